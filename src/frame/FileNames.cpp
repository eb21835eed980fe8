/*
 * Maps between file names as the system's bytes and QString so that bytes which are no UTF-8
 * survive a round trip. DecodeFileName walks the bytes with Utf8SequenceAt, copies valid runs as
 * text and turns each other byte b into U+DC00 + b; EncodeFileName turns U+DC80..U+DCFF back into
 * bytes. Bytes below 0x80 always decode, so only 0x80..0xFF are ever kept, which is the range
 * IsKeptByte tests. The stat and open helpers hand the system EncodeFileName's bytes instead of
 * Qt's own encoding.
 */
#include "FileNames.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

/// The length of the valid UTF-8 sequence at bytes[i], 0 when there is none.
qsizetype Utf8SequenceAt(const QByteArray &bytes, qsizetype i)
{
    const auto byte = [&](qsizetype k) { return uchar(bytes[k]); };
    const uchar lead = byte(i);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    char32_t code = 0;
    char32_t lowest = 0;
    // Leads 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upward only codes past
    // U+10FFFF, so they fall to the last branch. Example: E2 82 AC gives code 2, then 0x82, then
    // 0x20AC, which is at least 0x800, so the length is 3.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name gives 0, so each of its bytes is kept on its own.
    if (i + length > bytes.size())
        return 0;
    for (qsizetype k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, encoded surrogates and codes past U+10FFFF are no UTF-8.
    if (code < lowest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

bool IsKeptByte(QChar character)
{
    return character.unicode() >= 0xDC80 && character.unicode() <= 0xDCFF;
}

bool StatName(const QString &name, struct stat &info)
{
    return !name.isEmpty() && ::stat(EncodeFileName(name).constData(), &info) == 0;
}

} // namespace

QString DecodeFileName(const QByteArray &native)
{
    QString name;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < native.size()) {
        const qsizetype length = Utf8SequenceAt(native, i);
        if (length > 0) {
            i += length;
            continue;
        }
        // The valid run before the bad byte is flushed first: "a\xFFb" becomes "a", U+DCFF, "b".
        name += QString::fromUtf8(native.constData() + start, i - start);
        name += QChar(char16_t(0xDC00 + uchar(native[i])));
        start = ++i;
    }
    return name + QString::fromUtf8(native.constData() + start, native.size() - start);
}

QByteArray EncodeFileName(const QString &name)
{
    QByteArray native;
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!IsKeptByte(name[i]))
            continue;
        native += QStringView(name).sliced(start, i - start).toUtf8();
        // The subtraction gives back the byte 0x80..0xFF.
        native += char(int(name[i].unicode()) - 0xDC00);
        start = i + 1;
    }
    return native + QStringView(name).sliced(start).toUtf8();
}

QString DisplayFileName(const QString &name)
{
    QString shown;
    for (const QChar character : name) {
        if (IsKeptByte(character))
            shown += QStringLiteral("\\x%1").arg(int(character.unicode()) - 0xDC00, 2, 16,
                                                  QChar(u'0'));
        else
            shown += character;
    }
    return shown;
}

bool OpenNamedFile(QFile &file, const QString &name, QIODevice::OpenMode mode, QString &reason)
{
    // Names without kept bytes go through QFile as usual; the others are opened with open(2) under
    // their exact bytes, and the descriptor is handed to QFile.
    if (!std::any_of(name.begin(), name.end(), IsKeptByte)) {
        file.setFileName(name);
        if (file.open(mode))
            return true;
        reason = file.errorString();
        return false;
    }
    int flags = O_CLOEXEC;
    if (mode & QIODevice::WriteOnly)
        flags |= ((mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY) | O_CREAT;
    if (mode & QIODevice::Truncate)
        flags |= O_TRUNC;
    if (mode & QIODevice::NewOnly)
        flags |= O_EXCL;
    const int fd = ::open(EncodeFileName(name).constData(), flags, 0666);
    if (fd >= 0 && file.open(fd, mode, QFileDevice::AutoCloseHandle))
        return true;
    // errno is read before close, which could change it.
    reason = QString::fromLocal8Bit(std::strerror(errno));
    // Once QFile has refused the descriptor it does not own it, so it is closed here.
    if (fd >= 0)
        ::close(fd);
    return false;
}

bool IsExistingFile(const QString &name)
{
    struct stat info;
    return StatName(name, info) && S_ISREG(info.st_mode);
}

bool IsExistingFolder(const QString &name)
{
    struct stat info;
    return StatName(name, info) && S_ISDIR(info.st_mode);
}

bool IsExistingPath(const QString &name)
{
    struct stat info;
    return StatName(name, info);
}

QString AbsoluteFileName(const QString &name)
{
    // cleanPath works on the string alone: "../x" in /home/a becomes "/home/x".
    return QDir::cleanPath(name.startsWith(u'/') ? name : QDir::currentPath() + u'/' + name);
}

bool IsSameFile(const QString &a, const QString &b)
{
    struct stat first;
    struct stat second;
    // When either name does not exist, the comparison falls back to the names.
    if (StatName(a, first) && StatName(b, second))
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return AbsoluteFileName(a) == AbsoluteFileName(b);
}
