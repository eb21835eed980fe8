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

/// The translation as it goes into a custom-message line: empty for a fuzzy entry, the first
/// form of a plural entry, line breaks written as Inno Setup's "%n".
QString CustomMessageText(const TPoEntry &entry);

/// The custom-message lines of a catalogue ("prefix.Name=translation"), ordered by reference
/// number and, for equal numbers, by their text without regard to letter case; a line equal to
/// an earlier one of the same number apart from letter case is left out.
QStringList BuildCustomMessages(const QString &prefix, const TPoEntryList &list);
/// Hands the same lines to add one at a time, in the same order, building each line only when
/// it is handed on: a catalogue's lines are never all held at once.
void ForEachCustomMessage(const QString &prefix, const TPoEntryList &list,
                          const std::function<void(const QString &line)> &add);
