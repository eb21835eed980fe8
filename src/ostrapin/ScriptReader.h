#pragma once

#include <QString>

/// One entry of a script's [CustomMessages]: "Key=Value" as it stands in File (an absolute
/// path) at Line (1-based).
struct TScriptMessage {
    QString Key;
    QString Value;
    QString File;
    int Line = 0;
};
