#pragma once

#include <QString>

class TPoEntryList;
struct TFileStamp;

/// Saves list over poFile and keeps the previous file as poFile + ".bak": with keepLayout as
/// the file was read, changing only the entries that changed (SaveToDeviceKeepingLayout), else
/// in file order (SaveToDevice). The catalogue is written through WriteFileSafely, so poFile
/// is never missing or half written, and the backup is a copy. With readStamp, a file that
/// changed on disk since then is not overwritten (EFileChanged). Throws EUserError naming the
/// file and the reason; poFile and its backup are then as they were.
void SavePoFileWithBackup(TPoEntryList &list, const QString &poFile, bool keepLayout,
                          const TFileStamp *readStamp = nullptr);
