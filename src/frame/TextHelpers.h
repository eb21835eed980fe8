#pragma once

#include <QString>
#include <QStringView>

/// Text without its leading and trailing characters whose code is 32 or lower (space and
/// control characters).
QString Trim(QStringView text);
/// The same as a view into text.
QStringView TrimmedView(QStringView text);
