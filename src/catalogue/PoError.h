#pragma once

#include "UserError.h"

/// An error of the PO catalogue: a duplicate msgid, a file that cannot be read or written,
/// a misused entry. The message is translated.
class EPoError : public EUserError
{
public:
    using EUserError::EUserError;
};

/// A line of a PO file that the reader does not accept; LineNumber is 1-based.
class EPoSyntaxError : public EPoError
{
public:
    EPoSyntaxError(int lineNumber, QString message)
        : EPoError(std::move(message)), LineNumber(lineNumber)
    {
    }

    int LineNumber;
};

/// A character that the catalogue's charset cannot hold, met while writing.
class EPoUnencodable : public EPoError
{
public:
    EPoUnencodable(char32_t character, QString message)
        : EPoError(std::move(message)), Character(character)
    {
    }

    char32_t Character;
};

/// The message of a syntax error: "Error in line N of po file!" followed by the reader's
/// reason when there is one, translated.
QString SyntaxErrorText(int line, const QString &reason);
