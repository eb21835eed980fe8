#pragma once

#include "BatchParameters.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QTextStream;

/// The name of the batch replacement's option: "-replace:OLD=NEW".
inline constexpr char ReplaceOption[] = "replace";

/// The command line of the batch replacement:
/// "quindle -replace:OLD=NEW [-replace:OLD2=NEW2 ...] [-ignore-case] [-dict:NAME -personal] FILE.po".
struct TReplaceOptions {
    /// OLD and NEW of every -replace, in order; "\=" inside them stands for "=".
    QList<QPair<QString, QString>> Pairs;
    QString DictFile;
    /// The dictionaries (split from DictFile) and -personal; the first takes unknown NEWs.
    TDictionaryOptions Dictionaries;
    /// Replaces OLD in any letter case (-ignore-case), not only as written.
    bool IgnoreCase = false;
    /// The first catalogue.
    QString PoFile;
    /// Every catalogue to change, in order.
    QStringList PoFiles;
    /// A -replace without "=" or with an empty OLD.
    bool Malformed = false;
    /// A -replace whose NEW is its OLD, which would change nothing.
    bool ReplacesItself = false;
    /// The first option, with its "-", that the replacement does not know.
    QString UnknownOption;

    static TReplaceOptions Read(const QStringList &parameters);
    /// Whether the parameters ask for the batch replacement.
    static bool Asked(const QStringList &parameters);
};

/// Exit codes of the batch replacement.
enum TReplaceExitCode { reReplaced = 0, reError = 1, reIncomplete = 2, reNotFound = 3 };

/// Replaces the whole-word occurrences of every OLD, spelt as written (in any case with
/// IgnoreCase, a capital at the start kept), by its NEW in the translations of each of
/// options.PoFiles (plural forms included; never in msgids or comments) and saves each catalogue with a backup, keeping its layout. Prints
/// "FILE.po:LINE: OLD -> NEW" for every entry changed and a count once the file is saved;
/// nothing is written when no OLD occurs. A catalogue that changed on disk since it was read
/// is not overwritten. With a dictionary and Personal, a NEW that it does not know goes into the
/// personal list. The exit code is the worst of the files': reError before reNotFound before
/// reReplaced.
TReplaceExitCode RunBatchReplace(const TReplaceOptions &options, QTextStream &out,
                                 QTextStream &err);
