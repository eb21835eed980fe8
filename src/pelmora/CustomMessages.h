#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TPoEntry;
class TPoEntryList;

/// The place of a message in the installer script, read from an entry's comments: the number
/// after the colon of its first "#:" line and the name after the colon of its first "#." line.
struct TMessagePlace {
    qint32 RefNumber = 0;
    QString Name;
};

/// The place of an entry, or false when it lacks one of the two comments or its reference is
/// not a number. The header entry and entries without comments have none.
bool ReadMessagePlace(const TPoEntry &entry, TMessagePlace &place);

/// What becomes of an entry without translation, and of a fuzzy one. An entry whose source text
/// is empty counts as translated.
enum TUntranslated {
    unOmit,  ///< no line: the installer shows the script's default message
    unEmpty, ///< a line ending with "="
    unSource ///< a line with the source text (the msgid)
};

/// The setting's value of a name ("omit", "empty", "source", in any letter case); false for
/// another name.
bool ReadUntranslated(const QString &name, TUntranslated &value);
/// The name of a value, as ReadUntranslated reads it.
QString UntranslatedName(TUntranslated value);

/// How the lines are made.
struct TLineStyle {
    /// The language prefix: "prefix.Name=text".
    QString Prefix;
    /// Lines without prefix ("Name=text"), as a language file holds its messages.
    bool NoPrefix = false;
    TUntranslated Untranslated = unOmit;

    /// The text in front of each name: the prefix and "." (nothing with NoPrefix).
    QString Head() const { return NoPrefix ? QString() : Prefix + u'.'; }
};

/// Where the text of a line came from.
enum TLineText {
    ltTranslation,
    ltUntranslated, ///< an entry without translation, filled in as TUntranslated says
    ltFuzzy         ///< a fuzzy entry, filled in likewise
};

/// One line as it is handed on, with the entry it was made of.
struct TCustomMessage {
    const QString &Line;
    const TPoEntry &Entry;
    /// Where the name stands in Line: behind the head of TLineStyle::Head.
    qsizetype NameStart;
    qsizetype NameSize;
    TLineText Text;
    /// The name as the entry's comment holds it, UTF-8, trimmed: it lives as long as the
    /// catalogue, where Line changes with the next line.
    QByteArrayView NameUtf8;

    QStringView Name() const { return QStringView(Line).sliced(NameStart, NameSize); }
};

/// The entries with a place in the script that had no translation to give.
struct TUntranslatedCount {
    qsizetype Untranslated = 0;
    qsizetype Fuzzy = 0;
};

/// The custom-message lines of a catalogue ("prefix.Name=translation"), ordered by reference
/// number and, for equal numbers, by their text without regard to letter case; a line equal to
/// an earlier one of the same number apart from letter case is left out. A line takes the first
/// form of a plural translation, its line breaks written as Inno Setup's "%n".
QStringList BuildCustomMessages(const TLineStyle &style, const TPoEntryList &list);
/// Hands the same lines to add one at a time, in the same order, building each line only when
/// it is handed on: a catalogue's lines are never all held at once. Returns how many entries
/// had no translation or were fuzzy (left out or filled in, as style says).
TUntranslatedCount ForEachCustomMessage(const TLineStyle &style, const TPoEntryList &list,
                                        const std::function<void(const TCustomMessage &)> &add);
