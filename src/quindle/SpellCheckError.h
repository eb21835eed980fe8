#pragma once

#include "UserError.h"

/// A dictionary file or a personal word list could not be read or written.
class ESpellCheckError : public EUserError
{
public:
    using EUserError::EUserError;
};
