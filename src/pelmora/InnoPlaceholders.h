#pragma once

#include <QStringView>
#include <QVarLengthArray>

/// A placeholder of an Inno Setup message: "%1" to "%9", or a constant in braces such as
/// "{app}", "{cm:Name}" or "{#AppName}", taken whole with any constants inside it.
struct TInnoPlaceholder {
    QStringView Text;
    /// Where it begins in the text, in UTF-16 units.
    qsizetype Position = 0;
};

/// What a message text holds that the installer fills in or breaks at.
struct TInnoText {
    /// Held in place for the few that a message has.
    QVarLengthArray<TInnoPlaceholder, 8> Placeholders;
    /// A line feed, a carriage return or "%n".
    bool LineBreak = false;
    /// The length of the text up to its first NUL (the first of plural forms), which is all
    /// that is scanned.
    qsizetype Length = 0;
};

/// The placeholders of text in their order, whether it breaks a line, and where its first NUL
/// stands. "%%" and "{{" stand for the characters themselves; a "{" without its closing "}"
/// begins no constant.
TInnoText ScanInnoText(QStringView text);
