#include "Format.h"

// Scans the pattern once, filling directives from arguments in order and copying all other
// characters.
QString FormatList(const QString &pattern, const QStringList &arguments)
{
    QString result;
    result.reserve(pattern.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // A "%" at the very end has no directive and is copied as it is.
        if (c != u'%' || i + 1 >= pattern.size()) {
            result += c;
            continue;
        }
        const QChar directive = pattern[i + 1];
        if (directive == u'%') {
            result += u'%';
            ++i;
        } else if (directive == u'x' && next < arguments.size()) {
            bool ok = false;
            const qlonglong number = arguments[next].toLongLong(&ok);
            // "%x" writes a numeric argument in upper-case hex, "255" as "FF"; a non-numeric one
            // is written as text.
            result += ok ? QString::number(number, 16).toUpper() : arguments[next];
            ++next;
            ++i;
        } else if ((directive == u's' || directive == u'd' || directive == u'u')
                   && next < arguments.size()) {
            result += arguments[next++];
            ++i;
        } else {
            // Only the "%" is copied here; the character after it is copied on the next pass.
            result += c;
        }
    }
    return result;
}
