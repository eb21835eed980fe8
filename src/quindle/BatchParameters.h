#pragma once

#include <QString>
#include <QStringList>
#include <functional>

/// Walks the parameters of a batch mode (without the program name): the first one that is no
/// switch is the catalogue, "-dict:FILE" names the dictionary (a later one wins), and every other
/// switch goes to readSwitch without its "-". Switches that begin with ":" name no option.
void ReadBatchParameters(const QStringList &parameters, QString &poFile, QString &dictFile,
                         const std::function<void(const QString &word)> &readSwitch);
