#include "ScriptCatalogue.h"

#include "CatalogueLanguage.h"
#include "PoEntryList.h"

#include <QDir>
#include <QHash>
#include <QSet>

namespace
{

/// A date as the header fields of catalogues carry it: "2026-12-15 09:30+0100".
QString HeaderDate(const QDateTime &time)
{
    const int offset = time.offsetFromUtc() / 60;
    const int minutes = qAbs(offset);
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

/// "en.Welcome" as the language "en" and the name "Welcome"; false for a key without a dot.
bool SplitKey(const QString &key, QString &language, QString &name)
{
    const qsizetype dot = key.indexOf(u'.');
    if (dot < 0)
        return false;
    language = key.left(dot);
    name = key.mid(dot + 1);
    return true;
}

/// A language prefix as typed, with or without its dot ("en" or "en.").
QString LanguageOf(const QString &prefix)
{
    return prefix.endsWith(u'.') ? prefix.chopped(1) : prefix;
}

/// The texts of one language's messages by their names (case-folded); the first of each name.
QHash<QString, QString> LanguageTexts(const QList<TScriptMessage> &messages, const QString &prefix)
{
    QHash<QString, QString> texts;
    QString language, name;
    for (const TScriptMessage &message : messages) {
        if (!SplitKey(message.Key, language, name) ||
            language.compare(LanguageOf(prefix), Qt::CaseInsensitive) != 0)
            continue;
        const QString folded = message.Section + u':' + name.toCaseFolded();
        if (!texts.contains(folded))
            texts.insert(folded, message.Value);
    }
    return texts;
}

QString Reference(const TCatalogueRequest &request, const TScriptMessage &message)
{
    QString file = QDir(request.ScriptFolder).relativeFilePath(message.File);
    file.replace(u'\\', u'/');
    return QStringLiteral("#: ") + file + u':' + QString::number(message.Line);
}

} // namespace

QString ScriptCatalogueHeader(const TCatalogueRequest &request)
{
    const QString date = HeaderDate(request.Time);
    QString header = QStringLiteral("Project-Id-Version: ") + request.ProjectId + u'\n';
    header += QStringLiteral("POT-Creation-Date: ") + date + u'\n';
    QString languageCode, pluralForms;
    if (request.TargetLanguage.isEmpty()) {
        // The placeholders that translators' tools recognise and fill in.
        header += QStringLiteral("PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
                                 "Last-Translator: FULL NAME <EMAIL@ADDRESS>\n"
                                 "Language-Team: LANGUAGE <LL@li.org>\n");
    } else {
        languageCode = CatalogueLanguageCode(LanguageOf(request.TargetLanguage));
        pluralForms = PluralFormsOf(languageCode);
        header += QStringLiteral("PO-Revision-Date: ") + date + u'\n';
        header += QStringLiteral("Last-Translator: \nLanguage-Team: \n");
    }
    header += QStringLiteral("Language: ") + languageCode + u'\n';
    header += QStringLiteral("MIME-Version: 1.0\n"
                             "Content-Type: text/plain; charset=UTF-8\n"
                             "Content-Transfer-Encoding: 8bit\n");
    if (!pluralForms.isEmpty())
        header += QStringLiteral("Plural-Forms: ") + pluralForms + u'\n';
    return header;
}

QString InnoTextToCatalogue(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size()) {
            if (text[i + 1] == u'n') {
                result += u'\n';
                ++i;
                continue;
            }
            if (text[i + 1] == u'%') {
                result += QStringLiteral("%%");
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

TScriptCatalogue BuildScriptCatalogue(TPoEntryList &list, const QList<TScriptMessage> &messages,
                                      const TCatalogueRequest &request)
{
    const bool isTemplate = request.TargetLanguage.isEmpty();
    const QHash<QString, QString> translations =
        isTemplate ? QHash<QString, QString>() : LanguageTexts(messages, request.TargetLanguage);

    const QString source = LanguageOf(request.SourceLanguage);
    TPoEntry entry;
    entry.IdEntry = 0;
    entry.MsgStr = ScriptCatalogueHeader(request);
    entry.Fuzzy = isTemplate;
    list.AddEntry(entry);

    TScriptCatalogue result;
    QSet<QString> msgIds;
    QSet<QString> names;
    QString language, name;
    for (const TScriptMessage &message : messages) {
        if (!SplitKey(message.Key, language, name) ||
            language.compare(source, Qt::CaseInsensitive) != 0)
            continue;
        const QString section =
            message.Section.isEmpty() ? QStringLiteral("CustomMessages") : message.Section;
        const QString folded = section + u':' + name.toCaseFolded();
        if (names.contains(folded))
            continue; // the first message of a name, as the extraction takes it
        names.insert(folded);
        const QString msgId = InnoTextToCatalogue(message.Value);
        // A catalogue knows its entries by their texts: an empty text would be its header and a
        // repeated one a single entry for two messages. The message's name as the context
        // keeps such an entry apart, as gettext's tools do.
        const bool needsContext = msgId.isEmpty() || msgIds.contains(msgId);
        msgIds.insert(msgId);

        entry.Clear();
        entry.IdEntry = result.Count + 1;
        entry.AutoCommentList = {QStringLiteral("#. ") + section + u':' + name,
                                 Reference(request, message)};
        entry.HasMsgCtxt = needsContext;
        entry.MsgCtxt = needsContext ? name : QString();
        entry.MsgId = msgId;
        entry.MsgStr = InnoTextToCatalogue(
            translations.value(message.Section + u':' + name.toCaseFolded()));
        list.AddEntry(entry);
        ++result.Count;
        if (!entry.MsgStr.isEmpty())
            ++result.Translated;
    }
    return result;
}
