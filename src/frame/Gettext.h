#pragma once

#include <QString>

/// The interface translation of a fixed text; the text itself when no catalogue translates it.
QString _(const char *msgid);
