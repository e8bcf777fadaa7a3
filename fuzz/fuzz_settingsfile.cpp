// The settings file loader on any bytes, and a save of what it loaded.
#include "decimal.h"
#include "fuzzinput.h"
#include "settingsstore.h"

using namespace Tessaro;

// Loads the bytes, checks the ranges of what came out, renders that into the same bytes and loads
// the result again. parseSettings has no way to report failure, so even garbage has to yield a
// record within the bounds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(bytes), qsizetype(size));
    const Settings loaded = parseSettings(file);
    for (int value : {loaded.ledsTop, loaded.ledsLeft, loaded.ledsRight, loaded.ledsBottomLeft,
                      loaded.bottomCenterPadding, loaded.ledsBottomRight})
        FuzzInput::require(value >= SpinMinimum && value <= SpinMaximum, "counts stay in 0..1000");
    FuzzInput::require(loaded.startOffset >= 0 && loaded.startOffset <= StartOffsetMaximum,
                       "the start offset stays in 0..4999");
    FuzzInput::require(loaded.decimalSeparator == PeriodSeparator || loaded.decimalSeparator == CommaSeparator,
                       "the separator in force is a period or a comma");

    // Saving into the same file and loading again keeps every number, flag and separator.
    const Settings again = parseSettings(renderSettings(file, loaded));
    // Compares the numbers of the two records. The original bytes are passed to renderSettings
    // along with the record, so the save is tested on top of whatever malformed or repeated lines
    // the input held.
    FuzzInput::require(again.ledsTop == loaded.ledsTop && again.ledsLeft == loaded.ledsLeft
                           && again.ledsRight == loaded.ledsRight
                           && again.ledsBottomLeft == loaded.ledsBottomLeft
                           && again.bottomCenterPadding == loaded.bottomCenterPadding
                           && again.ledsBottomRight == loaded.ledsBottomRight
                           && again.startOffset == loaded.startOffset,
                       "counts survive a save");
    FuzzInput::require(again.clockwise == loaded.clockwise && again.debugging == loaded.debugging
                           && again.useMagicWord == loaded.useMagicWord,
                       "flags survive a save");
    FuzzInput::require(again.decimalSeparator == loaded.decimalSeparator, "the separator in force survives a save");
    // Walks the table of fields, so a text field added there is checked here without a change.
    // get_if gives null for members of another kind; for a text, *text is the member pointer and
    // again.**text the value. The expected side goes through singleLine, because a text with line
    // breaks comes back on one line.
    for (const Field &field : settingsFields()) {
        if (const auto *text = std::get_if<QString Settings::*>(&field.member))
            FuzzInput::require(again.**text == singleLine(loaded.**text), "every text survives a save, on one line");
    }
    return 0;
}
