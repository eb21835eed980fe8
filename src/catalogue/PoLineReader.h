#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

/// Reads a device line by line in large blocks. A line ends with a line feed; the last line
/// needs none. Throws EPoError when the device fails.
class TPoLineReader
{
public:
    explicit TPoLineReader(QIODevice &device);

    bool AtEnd();
    /// The next line without its line feed; valid until the next call.
    QByteArrayView ReadLine();

private:
    bool Fill();

    QIODevice &FDevice;
    QByteArray FBuffer;
    qsizetype FPos = 0;
    bool FDeviceAtEnd = false;
};
