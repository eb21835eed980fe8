#include "InnoPlaceholders.h"

namespace
{

/// The index of the "}" that closes the constant whose "{" stands at begin; -1 when it is not
/// closed. Constants nest: "{cm:Name,{app}}".
qsizetype ConstantEnd(QStringView text, qsizetype begin)
{
    int depth = 0;
    for (qsizetype i = begin; i < text.size(); ++i) {
        if (text[i] == u'{')
            ++depth;
        else if (text[i] == u'}' && --depth == 0)
            return i;
    }
    return -1;
}

} // namespace

TInnoText ScanInnoText(QStringView text)
{
    TInnoText result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n' || c == u'\r') {
            result.LineBreak = true;
        } else if (c == u'%' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next >= u'1' && next <= u'9')
                result.Placeholders.append({text.sliced(i, 2), i});
            else if (next == u'n')
                result.LineBreak = true;
            // "%%" is one "%": the character after it begins nothing.
            if (next == u'%' || next == u'n' || (next >= u'1' && next <= u'9'))
                ++i;
        } else if (c == u'{') {
            if (i + 1 < text.size() && text[i + 1] == u'{') {
                ++i;
                continue;
            }
            const qsizetype end = ConstantEnd(text, i);
            if (end < 0)
                continue;
            result.Placeholders.append({text.sliced(i, end - i + 1), i});
            i = end;
        }
    }
    return result;
}
