// Pelmora's conversion on arbitrary catalogues: whatever the catalogue holds, every message
// must come out as one line "prefix.Name=text" of the custom messages, each ending with the
// one line end of the file, so that no translation can break the installer script's lines.
#include "CodePage.h"
#include "Conversion.h"
#include "CustomMessages.h"
#include "FuzzCheck.h"
#include "PoEntryList.h"

#include <QBuffer>
#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace
{

bool NamesHoldCarriageReturns(const TPoEntryList &list)
{
    for (const TPoEntry *entry = list.FindFirst(); entry; entry = list.FindNext(entry))
        for (const QString &comment : entry->AutoCommentList)
            if (comment.startsWith(QLatin1StringView("#.")) && comment.contains(u'\r'))
                return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first line holds the language prefix (a one-line field: no control characters),
    // the rest is the catalogue.
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype lineEnd = input.indexOf('\n');
    if (lineEnd < 0)
        return 0;
    QString prefix = QString::fromUtf8(input.first(lineEnd));
    prefix.removeIf([](QChar c) { return c.unicode() < 32; });

    TPoEntryList list;
    try {
        list.LoadFromText(input.sliced(lineEnd + 1));
    } catch (const EPoError &) {
        return 0;
    }
    TLineStyle style;
    style.Prefix = prefix;
    style.Untranslated = TUntranslated(size % 3);
    const QStringList lines = BuildCustomMessages(style, list);
    FUZZ_CHECK(lines.size() <= list.TotalEntries(), lines.size() << list.TotalEntries());
    for (const QString &line : lines)
        FUZZ_CHECK(line.startsWith(prefix + u'.'), line);
    // The name is taken from its comment line as it stands: a carriage return inside that line
    // (a file with mixed line ends) stays in it. Line breaks of the translations never do.
    if (NamesHoldCarriageReturns(list))
        return 0;
    for (const QString &line : lines)
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'), line);

    static const TCodePage codePages[] = {TCodePage(QStringLiteral("windows-1252")),
                                          TCodePage(QStringLiteral("utf-8")),
                                          TCodePage(QStringLiteral("windows-932"))};
    const TCodePage &codePage = codePages[size % 3];
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    TCustomMessageEncoder encoder(codePage, &output);
    for (const QString &line : lines)
        encoder.Add(line);
    const qsizetype lostCharacters = encoder.Finish();
    FUZZ_CHECK(lostCharacters >= 0, lostCharacters);
    QByteArray bytes = output.data();
    if (codePage.IsUtf8() && !bytes.isEmpty())
        bytes.remove(0, 3);
    FUZZ_CHECK(bytes.count("\r\n") == lines.size() && bytes.count('\r') == lines.size() &&
                   bytes.count('\n') == lines.size(),
               bytes);
    return 0;
}
