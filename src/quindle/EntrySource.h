#pragma once

#include <QString>

class TPoEntry;

/// One line that tells what an entry translates: its msgid (the two forms of a plural
/// separated by " | ", line breaks shown as "↵"), followed in brackets by its context
/// (msgctxt, quoted, so that an empty context shows) and its fuzzy mark when it has them.
QString SourceLine(const TPoEntry &entry);
