#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QTextStream;

/// The name of the batch replacement's option: "-replace:OLD=NEW".
inline constexpr char ReplaceOption[] = "replace";

/// The command line of the batch replacement:
/// "quindle -replace:OLD=NEW [-replace:OLD2=NEW2 ...] [-dict:FILE.dic] FILE.po".
struct TReplaceOptions {
    /// OLD and NEW of every -replace, in order; "\=" inside them stands for "=".
    QList<QPair<QString, QString>> Pairs;
    QString DictFile;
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

/// Replaces the whole-word occurrences of every OLD by its NEW in the translations of each of
/// options.PoFiles (as the window's Replace does, plural forms included; never in msgids or
/// comments) and saves each catalogue with a backup, keeping its layout. Prints
/// "FILE.po:LINE: OLD -> NEW" for every entry changed and a count once the file is saved;
/// nothing is written when no OLD occurs. A catalogue that changed on disk since it was read
/// is not overwritten. With a dictionary, a NEW that it does not know goes into the personal
/// list. The exit code is the worst of the files': reError before reNotFound before
/// reReplaced.
TReplaceExitCode RunBatchReplace(const TReplaceOptions &options, QTextStream &out,
                                 QTextStream &err);
