// Reading a catalogue: TPoEntryList's loading operations.
#include "Format.h"
#include "Gettext.h"
#include "PoEntryList.h"
#include "PoLineReader.h"
#include "PoParser.h"

#include <QBuffer>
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

int TPoEntryList::LoadFromText(const QByteArray &utf8, QString *syntaxError)
{
    QBuffer buffer;
    buffer.setData(utf8);
    buffer.open(QIODevice::ReadOnly);
    return LoadFromDevice(buffer, syntaxError);
}

int TPoEntryList::LoadFromDevice(QIODevice &device, QString *syntaxError)
{
    Clear();
    TPoLineReader reader(device);
    TPoParser parser;
    int block = 0;
    for (;;) {
        TPoEntry *entry;
        try {
            entry = parser.ReadNextEntry(reader);
        } catch (const EPoSyntaxError &error) {
            if (syntaxError)
                *syntaxError = error.message();
            return parser.CurrentLineNumber();
        }
        if (!entry)
            return 0;
        entry->IdEntry = block++;
        AddEntry(*entry);
    }
}
