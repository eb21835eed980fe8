#pragma once

#include <QByteArray>
#include <QString>

/// The contents of a named section of an ELF file (an executable or a shared library); the
/// empty array when the file cannot be read, is no ELF file of this machine's byte order or
/// has no such section.
QByteArray ReadElfSection(const QString &fileName, const QByteArray &sectionName);
