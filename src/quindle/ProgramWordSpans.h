#pragma once

#include <QStringView>

/// The length of the placeholder, tag or entity that begins at text[i], 0 when none does:
/// printf (%s, %5.2f, %1$s, %%, %(name)s), Qt and Inno Setup (%1, %L1, %n, %t), Windows
/// (%APPDATA%), braces ({0}, {name}, {cm:Name}, {#Define}), shell ($(VAR), ${var}, $VAR), tags
/// (<b>, </a>, <a href="…">, <br/>) and entities (&amp;, &#8211;). They end a word wherever
/// they stand, also glued to one.
qsizetype NonWordSpanAt(QStringView text, qsizetype i);
