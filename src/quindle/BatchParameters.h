#pragma once

#include <QString>
#include <QStringList>
#include <functional>

/// What every batch mode of Quindle reads from its command line.
struct TBatchParameters {
    /// The catalogues: every parameter that is no option (all after "--"), in order.
    QStringList PoFiles;
    /// The value of the last "-dict:FILE".
    QString DictFile;
    /// The first option, with its "-", that neither the mode nor every program knows.
    QString UnknownOption;
};

/// Walks the parameters of a batch mode (without the program name). Every option other than
/// "-dict:FILE" goes to readSwitch without its "-", which tells whether the mode knows it.
/// Options that begin with ":" name no option of Quindle.
TBatchParameters ReadBatchParameters(const QStringList &parameters,
                                     const std::function<bool(const QString &word)> &readSwitch);
