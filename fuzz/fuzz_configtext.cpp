// Settings to configuration text: any text in any field, any counts.
#include "configtext.h"
#include "fuzzinput.h"
#include "ledcount.h"

using namespace Tessaro;

// Draws a whole record from the input, writes it as configuration text, then counts fixed patterns
// in the result to see that no field's text has changed its structure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const Settings s = FuzzInput::settings(data);
    const auto text = buildConfigText(s, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    // A refusal is an accepted outcome if its message has one of two forms; the return keeps the
    // checks below from reading a text that is not there.
    if (!text) {
        FuzzInput::require(text.error().endsWith(QStringLiteral("\" is an invalid float"))
                               || text.error().startsWith(QStringLiteral("The field ")),
                           "a failure names a field");
        return 0;
    }
    FuzzInput::require(text->count("\n[global]\n") == 1 && text->count("\n[device]\n") == 1,
                       "no value adds a section");
    FuzzInput::require(text->count("\n[light]\nname ") == ledTotal(s), "one [light] section per LED");
    FuzzInput::require(text->endsWith("\n\n"), "the file ends with the empty line of its last block");
    // The line breaks at both ends make the number match whole: for 10 LEDs it looks for 30, which
    // 300 cannot satisfy.
    FuzzInput::require(text->contains("\nchannels        " + QByteArray::number(ledTotal(s) * 3) + '\n'),
                       "channels are three per LED");
    return 0;
}
