#pragma once

#include <QString>

/// The start page of the suite's help, relative to the program folder. The text is translated,
/// so a translation can point to help pages in its own language.
QString HelpFileName();

/// The help target of a topic such as "tools.html#spell": the page named by the topic beside
/// the translated help file, with its anchor; the help file itself when the topic is empty.
/// The help file is looked for in the program folder, then in the installed data folder
/// (../share/vanterel/ from the program folder).
QString HelpTarget(const QString &topic);

/// The file part of a help target, without its "#anchor" (only a "#" after the last "/"
/// starts one).
QString HelpPage(const QString &target);
