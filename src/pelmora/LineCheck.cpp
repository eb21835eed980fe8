#include "LineCheck.h"

#include "CustomMessages.h"
#include "Format.h"
#include "Gettext.h"
#include "InnoPlaceholders.h"
#include "PoEntry.h"

#include <QStringList>

namespace
{

QStringView FirstForm(const QString &text)
{
    const qsizetype length = text.indexOf(QChar(0));
    return length < 0 ? QStringView(text) : QStringView(text).first(length);
}

/// The column of position in text, in characters (code points) from 1.
int ColumnOf(QStringView text, qsizetype position)
{
    qsizetype column = 1;
    for (qsizetype i = 0; i < position; ++i)
        if (!text[i].isLowSurrogate())
            ++column;
    return int(column);
}

/// The placeholders' keys: constants compare without regard to letter case, as the installer
/// reads them.
QStringList PlaceholderKeys(const TInnoText &text)
{
    QStringList keys;
    for (const TInnoPlaceholder &placeholder : text.Placeholders)
        keys.append(placeholder.Text.toString().toCaseFolded());
    return keys;
}

} // namespace

bool IsInnoIdentifier(QStringView name)
{
    if (name.isEmpty() || name[0].isDigit())
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
              u == '_'))
            return false;
    }
    return true;
}

TLineCheck::TLineCheck(const QString &poFile) : FPoFile(poFile)
{
}

void TLineCheck::Add(const TCustomMessage &message)
{
    CheckName(message);
    // A line filled in for a missing translation has nothing of its own to compare.
    if (message.Text != ltTranslation)
        return;
    CheckPlaceholders(message);
    CheckLeftOutText(message);
}

void TLineCheck::Report(const TCustomMessage &message, const QString &rule, const QString &text,
                        int column, const QString &severity)
{
    const QStringView name = message.Name();
    TFinding finding;
    finding.File = FPoFile;
    finding.Line = message.Entry.IdLine;
    finding.Column = column;
    finding.Rule = rule;
    finding.Severity = severity;
    finding.GccText =
        (name.isEmpty() ? QStringLiteral("\"\"") : name.toString()) + QStringLiteral(": ") + text;
    finding.Message = finding.GccText;
    finding.MsgId = message.Entry.MsgId;
    FFindings.append(finding);
}

void TLineCheck::CheckPlaceholders(const TCustomMessage &message)
{
    const QStringView source = FirstForm(message.Entry.MsgId);
    const QStringView translation = FirstForm(message.Entry.MsgStr);
    const TInnoText sourceText = ScanInnoText(source);
    const TInnoText translationText = ScanInnoText(translation);
    if (sourceText.LineBreak != translationText.LineBreak)
        Report(message, QStringLiteral("line-break"),
               sourceText.LineBreak ? _("note: the source text breaks the line, the "
                                        "translation does not")
                                    : _("note: the translation breaks the line, the source "
                                        "text does not"),
               1, QStringLiteral("note"));
    if (sourceText.Placeholders.isEmpty() && translationText.Placeholders.isEmpty())
        return;

    const QStringList sourceKeys = PlaceholderKeys(sourceText);
    const QStringList translationKeys = PlaceholderKeys(translationText);
    QStringList reported;
    for (qsizetype i = 0; i < sourceKeys.size(); ++i) {
        if (translationKeys.contains(sourceKeys[i]) || reported.contains(sourceKeys[i]))
            continue;
        reported.append(sourceKeys[i]);
        Report(message, QStringLiteral("placeholder"),
               Format(_("%s of the source text is missing"),
                      sourceText.Placeholders[i].Text.toString()));
    }
    for (qsizetype i = 0; i < translationKeys.size(); ++i) {
        if (sourceKeys.contains(translationKeys[i]) || reported.contains(translationKeys[i]))
            continue;
        reported.append(translationKeys[i]);
        const TInnoPlaceholder &placeholder = translationText.Placeholders[i];
        Report(message, QStringLiteral("placeholder"),
               Format(_("%s is not in the source text"), placeholder.Text.toString()),
               ColumnOf(translation, placeholder.Position));
    }
}

void TLineCheck::CheckName(const TCustomMessage &message)
{
    const QStringView name = message.Name();
    if (!IsInnoIdentifier(name))
        Report(message, QStringLiteral("invalid-name"),
               _("not a name the installer takes: use letters, digits and \"_\", and no digit "
                 "first"));
    const QString key = name.toString().toCaseFolded();
    const auto earlier = FNames.constFind(key);
    if (earlier == FNames.cend())
        FNames.insert(key, message.Entry.IdLine);
    else
        Report(message, QStringLiteral("duplicate-name"),
               Format(_("the entry at line %u gives this name too; the installer keeps only the "
                        "later line, this one"),
                      earlier.value()));
}

void TLineCheck::CheckLeftOutText(const TCustomMessage &message)
{
    if (message.Entry.MsgId.contains(QChar(0)))
        Report(message, QStringLiteral("plural-forms"),
               _("only the first of the plural forms is written"));
    else if (message.Entry.MsgStr.contains(QChar(0)))
        Report(message, QStringLiteral("nul-character"),
               _("the text after the NUL character is left out"));
}

QList<TFinding> CharacterLossFindings(const QList<TCharacterLoss> &losses, const QString &codePage)
{
    QList<TFinding> findings;
    for (const TCharacterLoss &loss : losses) {
        TFinding finding;
        finding.File = loss.File;
        finding.Line = loss.Line;
        finding.Rule = QStringLiteral("lost-characters");
        finding.GccText = CharacterLossText(loss, codePage);
        finding.Message = finding.GccText;
        findings.append(finding);
    }
    return findings;
}
