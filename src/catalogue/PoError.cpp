#include "PoError.h"

#include "Format.h"
#include "Gettext.h"

#include <algorithm>

QString SyntaxErrorText(int line, const QString &reason)
{
    const QString text = Format(_("Error in line %u of po file!"), line);
    return reason.isEmpty() ? text : text + u' ' + reason;
}

QString QuotedLine(QByteArrayView line)
{
    constexpr qsizetype Longest = 200;
    // Decoding only what can be shown keeps a line of megabytes cheap.
    const QString text = QString::fromUtf8(line.first(std::min(line.size(), Longest * 4)));
    QString quoted;
    qsizetype shown = 0;
    for (const QChar character : text) {
        if (shown == Longest)
            return quoted + QStringLiteral("...");
        const char16_t code = character.unicode();
        if (code == u'\t')
            quoted += QStringLiteral("\\t");
        else if (code < 0x20 || code == 0x7F)
            quoted += QStringLiteral("\\x%1").arg(int(code), 2, 16, QChar(u'0'));
        else
            quoted += character;
        ++shown;
    }
    return line.size() > Longest * 4 ? quoted + QStringLiteral("...") : quoted;
}
