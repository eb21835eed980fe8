#pragma once

#include <QString>
#include <QStringList>
#include <concepts>

/// Fills a message pattern written with printf-style directives, as the translated messages
/// are: each "%s", "%d", "%u" or "%x" takes the next argument (in that order), "%%" gives "%".
/// A directive without an argument left stays as it is.
QString FormatList(const QString &pattern, const QStringList &arguments);

inline QString FormatArgument(const QString &text) { return text; }
inline QString FormatArgument(const char *text) { return QString::fromUtf8(text); }
template <std::integral T>
QString FormatArgument(T number)
{
    return QString::number(number);
}

/// FormatList with arguments of any text or integer type:
/// Format(_("%u strings written to \"%s\""), count, path).
template <typename... Args>
QString Format(const QString &pattern, const Args &...arguments)
{
    return FormatList(pattern, QStringList{FormatArgument(arguments)...});
}
