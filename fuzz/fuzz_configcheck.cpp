// The daemon's rules on any bytes, and on what the writer makes of sound settings.
#include "configcheck.h"
#include "configtext.h"
#include "fuzzinput.h"

using namespace Tessaro;

namespace {

// A word the daemon takes whole: letters and digits only, never empty.
QString plainWord(FuzzedDataProvider &data)
{
    // The array holds 62 characters and a closing NUL, so sizeof gives 63 and the highest index
    // drawn below, sizeof letters - 2, is 61, the digit 9. With - 1 the NUL itself could end up in
    // a word.
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString word;
    const int length = data.ConsumeIntegralInRange(1, 12);
    for (int i = 0; i < length; ++i)
        word += QLatin1Char(letters[data.ConsumeIntegralInRange<size_t>(0, sizeof letters - 2)]);
    return word;
}

// Draws a whole number of tenths and writes it as text, so no floating-point rounding gets in: 37
// becomes "3.7" and 40 becomes plain "4". low must not be negative, because -5 would come out as
// "0.-5".
QString tenths(FuzzedDataProvider &data, int low, int high)
{
    const int value = data.ConsumeIntegralInRange(low * 10, high * 10);
    return QString::number(value / 10) + (value % 10 ? QStringLiteral(".%1").arg(value % 10) : QString());
}

// Settings every value of which the daemon accepts as it stands.
Settings soundSettings(FuzzedDataProvider &data)
{
    Settings s;
    s.clockwise = data.ConsumeBool();
    for (int *count : {&s.ledsTop, &s.ledsLeft, &s.ledsRight, &s.ledsBottomLeft, &s.bottomCenterPadding,
                       &s.ledsBottomRight})
        *count = data.ConsumeIntegralInRange(0, 12);
    // All six counts may be drawn as 0, and this leaves at least one LED whatever the others are.
    s.ledsTop = std::max(s.ledsTop, 1);
    s.borderMarginLeftRight = tenths(data, 0, 10);
    s.borderMarginTopBottom = tenths(data, 0, 10);
    s.cornerPaddingColumns = tenths(data, 0, 10);
    s.cornerPaddingRows = tenths(data, 0, 10);
    s.depthColumns = tenths(data, 1, 30);
    s.depthRows = tenths(data, 1, 30);
    s.deviceName = plainWord(data);
    s.deviceType = data.ConsumeBool() ? QStringLiteral("momo") : QStringLiteral("atmo");
    s.interval = QString::number(data.ConsumeIntegralInRange(1, 999999));
    s.openDelay = QString::number(data.ConsumeIntegralInRange(1, 9999999));
    // The empty text is drawn as well, so the writer meets a priority that is set and one that is
    // not.
    s.threadPriority = data.ConsumeBool() ? QString::number(data.ConsumeIntegralInRange(1, 99)) : QString();
    for (QString *value : {&s.redAdjust, &s.redBlacklevel, &s.greenAdjust, &s.greenBlacklevel, &s.blueAdjust,
                           &s.blueBlacklevel})
        *value = tenths(data, 0, 1);
    for (QString *value : {&s.redGamma, &s.greenGamma, &s.blueGamma})
        *value = tenths(data, 1, 5);
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(bytes), qsizetype(size));
    // Two calls on identical bytes: a difference would show that the verdict depends on something
    // besides the text.
    const CheckResult first = checkConfiguration(text);
    const CheckResult again = checkConfiguration(text);
    FuzzInput::require(first.errors == again.errors && first.warnings == again.warnings
                           && first.findings.size() == again.findings.size(),
                       "the same text gets the same verdict");
    FuzzInput::require(first.errors + first.warnings == int(first.findings.size()), "every finding is counted");
    FuzzInput::require(first.findings == again.findings, "the same findings, word for word");
    const CheckResult whole = checkConfiguration(ConfigFile::read(text.toByteArray()));
    FuzzInput::require(whole.findings == first.findings && whole.unlisted == first.unlisted,
                       "the text judged line by line as it is read and read whole, the same");

    // Inputs that start with "S" also drive the writer, which is slower than the checker: the rest
    // of the run goes to the checker alone.
    if (size == 0 || bytes[0] != 'S')
        return 0;
    // The leading "S" is a switch and no part of the data. size is at least 1 here, so size - 1
    // cannot wrap; when it is 0 the provider answers with the low end of each range.
    FuzzedDataProvider data(bytes + 1, size - 1);
    // A fixed date in place of the clock keeps the text the same on every run, so a kept input can
    // be replayed.
    const auto written = buildConfigText(soundSettings(data), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    FuzzInput::require(written.hasValue(), "sound settings make a file");
    const CheckResult checked = checkConfiguration(*written);
    // Printed ahead of the check below, because require aborts and names nothing but the property.
    if (checked.errors > 0)
        std::fprintf(stderr, "%s\n", qUtf8Printable(checked.findings.front().message()));
    FuzzInput::require(checked.errors == 0, "what the writer makes of sound settings starts the daemon");
    return 0;
}
