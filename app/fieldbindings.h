#pragma once

#include "settings.h"

#include <span>

namespace Tessaro {

// The characters a user may type into a field.
enum class InputRule : unsigned char { Any, Digits, HexDigits, HexPairs, Fraction };

// What else changes when a field does.
enum Affects : unsigned char {
    AffectsNothing = 0,
    AffectsCounts = 1,    // the LED and channel counts (and a magic-word prefix, which holds them)
    AffectsPreview = 2,   // the capture regions over the TV
    AffectsPrefix = 4,    // the magic-word prefix
    AffectsDirection = 8, // the direction arrow
};

// How the window shows a setting: its control, the keys it takes and what else an edit changes.
struct FieldBinding
{
    FieldMember member;
    const char *control;      // object name; for a pair, the button that means "on" (or period)
    const char *otherControl; // for a pair of radio buttons, the button that means "off" (or comma)
    InputRule input;
    unsigned char affects;
};

// The binding of a setting of the field table.
const FieldBinding &bindingOf(const Field &field);

} // namespace Tessaro
