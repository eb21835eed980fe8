#pragma once

#include <QList>
#include <QStringView>

/// A placeholder of an Inno Setup message: "%1" to "%9", or a constant in braces such as
/// "{app}", "{cm:Name}" or "{#AppName}", taken whole with any constants inside it.
struct TInnoPlaceholder {
    QStringView Text;
    /// Where it begins in the text, in UTF-16 units.
    qsizetype Position = 0;
};

/// What a message text holds that the installer fills in or breaks at.
struct TInnoText {
    QList<TInnoPlaceholder> Placeholders;
    /// A line feed, a carriage return or "%n".
    bool LineBreak = false;
};

/// The placeholders of text in their order, and whether it breaks a line. "%%" and "{{" stand
/// for the characters themselves; a "{" without its closing "}" begins no constant.
TInnoText ScanInnoText(QStringView text);
