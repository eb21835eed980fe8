#pragma once

#include <QString>

class TPoEntryList;

/// Saves list over poFile and keeps the previous file as poFile + ".bak": with keepLayout as
/// the file was read, changing only the entries that changed (SaveToFileKeepingLayout), else
/// in file order (SaveToFile).
/// The catalogue goes to poFile + ".tmp" first and is flushed to disk; only then is the
/// backup made (replacing an older one) and the temporary file renamed to poFile, in one step,
/// so poFile is never missing. Throws EUserError naming the step that failed: a temporary file
/// that was written completely is then kept, and the message says where the changes are.
void SavePoFileWithBackup(TPoEntryList &list, const QString &poFile, bool keepLayout);
