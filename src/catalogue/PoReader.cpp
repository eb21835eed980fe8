// Reading a catalogue: TPoEntryList's loading operations.
#include "Format.h"
#include "Gettext.h"
#include "PoEntryList.h"
#include "PoLineReader.h"
#include "PoParser.h"

#include <QFile>

int TPoEntryList::LoadFromFile(const QString &fileName, QString *syntaxError)
{
    Clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EPoError(
            Format(_("Cannot open the catalogue \"%s\": %s"), fileName, file.errorString()));
    return LoadFromDevice(file, syntaxError);
}

int TPoEntryList::LoadFromDevice(QIODevice &device, QString *syntaxError)
{
    Clear();
    // readAll grows its buffer by doubling and copying; a file of known size is read at once.
    QByteArray text;
    if (const qint64 size = device.isSequential() ? 0 : device.size() - device.pos(); size > 0) {
        text = QByteArray(size, Qt::Uninitialized);
        text.resize(qMax<qint64>(device.read(text.data(), size), 0));
    }
    text += device.readAll(); // a sequential device, or a file that grew meanwhile
    if (auto *file = qobject_cast<QFileDevice *>(&device);
        file && file->error() != QFileDevice::NoError)
        throw EPoError(Format(_("Error when reading the catalogue: %s"), file->errorString()));
    return LoadFromText(text, syntaxError);
}

int TPoEntryList::LoadFromText(const QByteArray &text, QString *syntaxError)
{
    Clear();
    FCharset = std::make_shared<TPoCharset>(HeaderCharsetName(text));
    TLayout layout;
    layout.Text = text;
    const qsizetype lf = text.indexOf('\n');
    layout.LineEnd = lf > 0 && text[lf - 1] == '\r' ? "\r\n" : "\n";
    layout.FinalLineEnd = text.isEmpty() || text.endsWith('\n');
    // Room for blocks of 64 bytes or more: growing the array would copy it; room that stays
    // unused is never touched and costs no memory.
    layout.Blocks.reserve(size_t(text.size() / 64 + 2));
    TPoLineReader reader(text);
    TPoParser parser;
    parser.SetCharset(FCharset.get());
    for (int block = 0;; ++block) {
        TPoEntry *entry;
        try {
            entry = parser.ReadNextEntry(reader);
        } catch (const EPoSyntaxError &error) {
            if (syntaxError)
                *syntaxError = error.message();
            return parser.CurrentLineNumber();
        }
        if (!entry) {
            layout.Blocks.push_back({text.size(), nullptr});
            FLayout = std::move(layout);
            return 0;
        }
        entry->IdEntry = block;
        TPoEntry *stored = StoreEntry(*entry);
        stored->FReadPrint = parser.EntryFingerprint();
        layout.Blocks.push_back({parser.BlockStart(), stored});
    }
}
