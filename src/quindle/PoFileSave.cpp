/*
 * Writes the catalogue to poFile through WriteFileSafely, naming poFile plus ".bak" as the backup
 * and passing the read stamp given; the device callback does the actual writing.
 */
#include "PoFileSave.h"

#include <PoEntryList.h>
#include <SafeWrite.h>

void SavePoFileWithBackup(TPoEntryList &list, const QString &poFile, bool keepLayout,
                          const TFileStamp *readStamp)
{
    TSafeWriteOptions options;
    options.BackupName = poFile + QStringLiteral(".bak");
    options.ReadStamp = readStamp;
    WriteFileSafely(
        poFile,
        [&](QIODevice &device) {
            // keepLayout picks the writer: the layout-keeping save, or SaveToDevice.
            if (keepLayout)
                list.SaveToDeviceKeepingLayout(device);
            else
                list.SaveToDevice(device, true);
        },
        options);
}
