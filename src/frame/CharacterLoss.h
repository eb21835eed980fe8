#pragma once

#include <QList>
#include <QString>

/// Characters of one message that the output's code page cannot hold (they are written as
/// "?"): where the message stands in the input, its name and how many characters it lost.
struct TCharacterLoss {
    QString File;
    int Line = 0;
    QString Name;
    qsizetype Count = 0;
};

/// The batch modes' report of one loss: "FILE:LINE: NAME: N characters not in CODEPAGE".
QString CharacterLossLine(const TCharacterLoss &loss, const QString &codePage);
/// That report without "FILE:LINE: ".
QString CharacterLossText(const TCharacterLoss &loss, const QString &codePage);

/// The windows' warning about the losses: how many messages lost characters, the names of
/// the first of them, and the advice to choose UTF-8.
QString CharacterLossWarning(const QList<TCharacterLoss> &losses, const QString &codePage);
