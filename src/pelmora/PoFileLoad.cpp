/*
 * Loads a po catalogue and records how loading ended, so a caller can show one translated message
 * for a missing file or a syntax error.
 */
#include "PoFileLoad.h"

#include "FileNames.h"
#include "Format.h"
#include "Gettext.h"
#include "PoEntryList.h"
#include "PoError.h"


QString TPoFileLoad::Message(const QString &poFile) const
{
    switch (Outcome) {
    case loNotFound:
        return Format(_("File not found: %s"), poFile);
    case loSyntaxError:
        return SyntaxErrorText(Line, Reason);
    case loLoaded:
        break;
    }
    return QString();
}

TPoFileLoad LoadPoCatalogue(const QString &poFile, TPoEntryList &list)
{
    TPoFileLoad result;
    if (!IsExistingFile(poFile)) {
        result.Outcome = TPoFileLoad::loNotFound;
        return result;
    }
    // Pelmora never writes the catalogue back: it needs none of the file's bytes kept.
    list.SetKeepLayout(false);
    result.Line = list.LoadFromFile(poFile, &result.Reason);
    // LoadFromFile gives 0 when it read the whole file, else the line where it stopped.
    if (result.Line != 0)
        result.Outcome = TPoFileLoad::loSyntaxError;
    return result;
}
