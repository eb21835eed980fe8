/*
 * Derives the language prefixes of message keys and picks a default source language from them,
 * comparing names without regard to letter case.
 */
#include "ScriptLanguages.h"

QStringList ScriptLanguages(const QList<TScriptMessage> &messages)
{
    QStringList languages;
    for (const TScriptMessage &message : messages) {
        const qsizetype dot = message.Key.indexOf(u'.');
        // Keys without a dot, or starting with one, have no prefix.
        if (dot <= 0)
            continue;
        const QString language = message.Key.left(dot);
        if (!languages.contains(language, Qt::CaseInsensitive))
            languages.append(language);
    }
    return languages;
}

QString DefaultSourceLanguage(const QStringList &languages)
{
    const QString english = QStringLiteral("en");
    return languages.contains(english, Qt::CaseInsensitive) || languages.isEmpty()
               ? english
               : languages.first();
}
