#pragma once

#include "settings.h"

#include <span>

namespace Tessaro {

// The characters a user may type into a field.
enum class InputRule : unsigned char { Any, Digits, HexDigits, HexPairs, Fraction };

// How the window shows a setting: its control and the keys it takes.
struct FieldBinding
{
    FieldMember member;
    const char *control;      // object name; for a pair, the button that means "on" (or period)
    const char *otherControl; // for a pair of radio buttons, the button that means "off" (or comma)
    InputRule input;
};

// The binding of a setting of the field table.
const FieldBinding &bindingOf(const Field &field);

} // namespace Tessaro
