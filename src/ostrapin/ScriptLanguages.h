#pragma once

#include "ScriptReader.h"

#include <QStringList>

/// The language prefixes of a script's messages ("en" of "en.Welcome"), each once, in the
/// order in which they first appear.
QStringList ScriptLanguages(const QList<TScriptMessage> &messages);

/// The language a template is made from when the user names none: "en" when the script has
/// messages of it, else the script's first language, else "en".
QString DefaultSourceLanguage(const QStringList &languages);
