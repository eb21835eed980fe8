#pragma once

#include <QByteArray>

class QFile;

/// A file's bytes read through a read-only mapping, for reading them once from start to end:
/// the pages come from the system's file cache without a copy, and ReleaseBefore gives the
/// ones read already back while the reading goes on. The file must stay open while mapped.
class TMappedFile
{
public:
    /// Maps the whole of an open file; IsMapped() is false when it cannot be mapped (an empty
    /// file, a pipe, a device).
    explicit TMappedFile(QFile &file);
    TMappedFile(const TMappedFile &) = delete;
    TMappedFile &operator=(const TMappedFile &) = delete;
    ~TMappedFile();

    bool IsMapped() const { return FData != nullptr; }
    /// The bytes, without a copy: valid while this object lives.
    const QByteArray &Text() const { return FText; }
    /// Takes the pages before offset out of the process's memory; reading them again reads
    /// them from the file cache.
    void ReleaseBefore(qsizetype offset);

private:
    QFile &FFile;
    uchar *FData = nullptr;
    QByteArray FText;
    qsizetype FReleased = 0;
};
