#include "LineCheck.h"

#include "CustomMessages.h"
#include "Format.h"
#include "Gettext.h"
#include "InnoPlaceholders.h"
#include "PoEntry.h"

#include <QByteArrayAlgorithms>
#include <QHash>
#include <array>
#include <utility>

namespace
{

/// The column of position in text, in characters (code points) from 1.
int ColumnOf(QStringView text, qsizetype position)
{
    qsizetype column = 1;
    for (qsizetype i = 0; i < position; ++i)
        if (!text[i].isLowSurrogate())
            ++column;
    return int(column);
}

/// Placeholders compare as the installer reads them: constants without regard to letter case.
bool SamePlaceholder(QStringView a, QStringView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

/// Whether placeholders[0, end) holds one like text.
bool HoldsPlaceholder(const TInnoText &text, qsizetype end, QStringView placeholder)
{
    for (qsizetype i = 0; i < end; ++i)
        if (SamePlaceholder(text.Placeholders[i].Text, placeholder))
            return true;
    return false;
}

/// How NameHash takes each byte: in lower case, and whether an identifier may hold it
/// (Identifier) and begin with it (First).
struct TNameByte {
    uchar Folded;
    uchar Kind;
};
constexpr uchar Identifier = 1;
constexpr uchar First = 2;
constexpr std::array<TNameByte, 256> NameBytes = [] {
    std::array<TNameByte, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool upper = c >= 'A' && c <= 'Z';
        const bool letter = upper || (c >= 'a' && c <= 'z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        table[size_t(c)] = {uchar(upper ? c - 'A' + 'a' : c),
                            uchar((letter || digit ? Identifier : 0) | (letter ? First : 0))};
    }
    return table;
}();

/// FNV-1a of name with ASCII letters in lower case; identifier tells whether name is one the
/// installer takes: ASCII letters, digits and "_", no digit first. One pass with a look into
/// a table for each byte, as every line's name is looked at.
quint32 NameHash(QByteArrayView name, bool &identifier)
{
    quint32 hash = 2166136261U;
    uchar kinds = name.isEmpty() ? 0 : NameBytes[uchar(name[0])].Kind | Identifier;
    for (const char c : name) {
        const TNameByte byte = NameBytes[uchar(c)];
        kinds &= byte.Kind | First;
        hash = (hash ^ byte.Folded) * 16777619U;
    }
    identifier = kinds == (Identifier | First);
    return hash;
}

QString RuleId(TLineRule rule)
{
    switch (rule) {
    case lrPlaceholderMissing:
    case lrPlaceholderAdded:
        return QStringLiteral("placeholder");
    case lrBreakLost:
    case lrBreakAdded:
        return QStringLiteral("line-break");
    case lrDuplicateName:
        return QStringLiteral("duplicate-name");
    case lrInvalidName:
        return QStringLiteral("invalid-name");
    case lrPluralForms:
        return QStringLiteral("plural-forms");
    case lrNulCharacter:
        break;
    }
    return QStringLiteral("nul-character");
}

/// The translated text of rule, with "%s" or "%u" where a finding fills something in.
QString RulePattern(TLineRule rule)
{
    switch (rule) {
    case lrPlaceholderMissing:
        return _("%s of the source text is missing");
    case lrPlaceholderAdded:
        return _("%s is not in the source text");
    case lrBreakLost:
        return _("note: the source text breaks the line, the translation does not");
    case lrBreakAdded:
        return _("note: the translation breaks the line, the source text does not");
    case lrDuplicateName:
        return _("the entry at line %u gives this name too; the installer keeps only the later "
                 "line, this one");
    case lrInvalidName:
        return _("not a name the installer takes: use letters, digits and \"_\", and no digit "
                 "first");
    case lrPluralForms:
        return _("only the first of the plural forms is written");
    case lrNulCharacter:
        break;
    }
    return _("the text after the NUL character is left out");
}

QString RuleText(const QString &pattern, const TLineFinding &finding)
{
    switch (finding.Rule) {
    case lrPlaceholderMissing:
    case lrPlaceholderAdded:
        return Format(pattern, finding.Placeholder.toString());
    case lrDuplicateName:
        return Format(pattern, finding.EarlierLine);
    default:
        return pattern;
    }
}

} // namespace

bool IsNote(TLineRule rule)
{
    return rule == lrBreakLost || rule == lrBreakAdded;
}

TLineCheck::TLineCheck(qsizetype expectedLines)
{
    FNames.reserve(size_t(expectedLines));
}

std::vector<TLineFinding> TLineCheck::TakeFindings()
{
    FindDuplicateNames();
    FNames.clear();
    return std::exchange(FFindings, {});
}

void TLineCheck::FindDuplicateNames()
{
    // A catalogue may give a million names, nearly all of them different: a bit for each hash
    // seen, sixteen bits a name, tells the few that may have been given before (twice); only
    // these are compared. One in sixteen different names looks like an earlier one.
    size_t bits = 1024;
    while (bits < FNames.size() * 16)
        bits *= 2;
    std::vector<quint64> seen(bits / 64);
    std::vector<quint64> twice(bits / 64);
    const size_t mask = bits - 1;
    // In a loop of their own, the looks into the table do not wait for each other, where one
    // for each line, amid the line's other work, would wait for memory each time the table is
    // larger than the cache.
    for (const TNameRecord &record : FNames) {
        const size_t bit = record.Hash & mask;
        const quint64 flag = quint64(1) << (bit % 64);
        if (seen[bit / 64] & flag)
            twice[bit / 64] |= flag;
        seen[bit / 64] |= flag;
    }
    QHash<QByteArray, const TPoEntry *> first;
    for (const TNameRecord &record : FNames) {
        const size_t bit = record.Hash & mask;
        if (!(twice[bit / 64] >> (bit % 64) & 1))
            continue;
        const QByteArray key = record.Name.toByteArray().toLower();
        const auto earlier = first.constFind(key);
        if (earlier == first.cend()) {
            first.insert(key, record.Entry);
            continue;
        }
        TLineFinding &finding = FFindings.emplace_back();
        finding.Entry = record.Entry;
        finding.Name = record.Name;
        finding.Rule = lrDuplicateName;
        finding.EarlierLine = earlier.value()->IdLine;
    }
}

void TLineCheck::Add(const TCustomMessage &message)
{
    CheckName(message);
    // A line filled in for a missing translation has nothing of its own to compare.
    if (message.Text != ltTranslation)
        return;
    const TInnoText source = ScanInnoText(message.Entry.MsgId);
    const TInnoText translation = ScanInnoText(message.Entry.MsgStr);
    CheckPlaceholders(message, source, translation);
    // What follows the first NUL is left out: the other plural forms, or text after a NUL.
    if (source.Length != message.Entry.MsgId.size())
        Found(message, lrPluralForms);
    else if (translation.Length != message.Entry.MsgStr.size())
        Found(message, lrNulCharacter);
}

TLineFinding &TLineCheck::Found(const TCustomMessage &message, TLineRule rule)
{
    TLineFinding &finding = FFindings.emplace_back();
    finding.Entry = &message.Entry;
    finding.Name = message.NameUtf8;
    finding.Rule = rule;
    return finding;
}

void TLineCheck::CheckPlaceholders(const TCustomMessage &message, const TInnoText &sourceText,
                                   const TInnoText &translationText)
{
    if (sourceText.LineBreak != translationText.LineBreak)
        Found(message, sourceText.LineBreak ? lrBreakLost : lrBreakAdded);
    if (sourceText.Placeholders.isEmpty() && translationText.Placeholders.isEmpty())
        return;

    // Each placeholder is reported once, where it first stands.
    for (qsizetype i = 0; i < sourceText.Placeholders.size(); ++i) {
        const QStringView placeholder = sourceText.Placeholders[i].Text;
        if (!HoldsPlaceholder(translationText, translationText.Placeholders.size(), placeholder) &&
            !HoldsPlaceholder(sourceText, i, placeholder))
            Found(message, lrPlaceholderMissing).Placeholder = placeholder;
    }
    for (qsizetype i = 0; i < translationText.Placeholders.size(); ++i) {
        const TInnoPlaceholder &placeholder = translationText.Placeholders[i];
        if (HoldsPlaceholder(sourceText, sourceText.Placeholders.size(), placeholder.Text) ||
            HoldsPlaceholder(translationText, i, placeholder.Text))
            continue;
        TLineFinding &finding = Found(message, lrPlaceholderAdded);
        finding.Placeholder = placeholder.Text;
        finding.Column = ColumnOf(message.Entry.MsgStr, placeholder.Position);
    }
}

void TLineCheck::CheckName(const TCustomMessage &message)
{
    bool identifier = false;
    const quint32 hash = NameHash(message.NameUtf8, identifier);
    if (!identifier)
        Found(message, lrInvalidName);
    FNames.push_back({&message.Entry, message.NameUtf8, hash});
}

TFindingTexts::TFindingTexts(const QString &poFile) : FPoFile(poFile)
{
}

TFinding TFindingTexts::Reported(const TLineFinding &finding)
{
    QString &pattern = FPatterns[size_t(finding.Rule)];
    if (pattern.isNull())
        pattern = RulePattern(finding.Rule);
    TFinding reported;
    reported.File = FPoFile;
    reported.Line = finding.Entry->IdLine;
    reported.Column = finding.Column;
    reported.Rule = RuleId(finding.Rule);
    reported.Severity = IsNote(finding.Rule) ? QStringLiteral("note") : QStringLiteral("warning");
    const QString name =
        finding.Name.isEmpty() ? QStringLiteral("\"\"") : QString::fromUtf8(finding.Name);
    reported.GccText = name + QStringLiteral(": ") + RuleText(pattern, finding);
    reported.Message = reported.GccText;
    reported.MsgId = finding.Entry->MsgId;
    return reported;
}
