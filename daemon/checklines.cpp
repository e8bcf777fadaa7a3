/*
 * Judges single configuration lines by what the daemon would make of them: an error where it would
 * not start, a warning where it would start but read something other than the line says.
 * checkOtherLine picks the rules by the section of m_current and afterwards records the key in
 * that block, so the checks still see the block as it was before the line. checkColorLine and
 * scanRange judge their own kinds of line and try a quick path for well-formed values first. The
 * judgements rest on a Reading: how many bytes were used, the value, and whether the word ended
 * there.
 */
#include "checker.h"

#include <bit>

namespace Tessaro::CheckRules {

// Turns a number already read into reports. The result is empty only when nothing could be read;
// after a warning the caller still gets r.value, the number the daemon goes on with. A result
// therefore says that the number is readable, not that it is in range, which stays the caller's
// check.
std::optional<long long> Checker::judgedWholeNumber(int line, QByteArrayView key, QByteArrayView value,
                                                    QByteArrayView word, const Reading<long long> &r, long long *wide)
{
    if (r.used == 0) {
        // The message lambdas here and below capture locals by reference, so they may be called
        // only while this method is still running and must not be stored.
        error(Rule::NotWholeNumber, line, key, value, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "not a whole number; the daemon will not start (wrong value %1 for key %2)")
                .arg(shown(value), QString::fromUtf8(key));
        });
        return std::nullopt;
    }
    // Written only once a number was read. A caller must test the result before it looks at wide,
    // which is otherwise left as it was.
    if (wide)
        *wide = r.wide;
    // At most one of the three warnings is given, in this order: a number that wraps is reported
    // as wrapping even if it also starts with 0 or has text after it. "12abc" gets to the last
    // branch and is reported as 12.
    if (r.wrapped)
        warning(Rule::NumberWraps, line, key, word, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "the daemon keeps only 32 bits of a whole number and reads this as %1")
                .arg(r.value);
        });
    else if (r.octal)
        warning(Rule::OctalNumber, line, key, word, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", 
                       "a leading 0 makes the daemon read an octal number, %1; write it without the leading "
                       "zeros")
                .arg(r.value);
        });
    else if (!r.whole)
        warning(Rule::NumberCutShort, line, key, word, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "the daemon reads only the whole number at its start, %1").arg(r.value);
        });
    return r.value;
}

// Checks a list of hex bytes word by word. A word the daemon refuses ends the check; a word it
// merely reads differently gets a warning and the loop goes on. A value without words reports
// nothing.
void Checker::hexBytes(int line, QByteArrayView key, QByteArrayView value)
{
    for (const QByteArrayView word : wordsOf(value)) {
        const Reading<std::uint32_t> r = readHex(word);
        // The upper limit is tested on the signed value, so a word with the top bit set counts as
        // negative and is not refused. FFFFFF41 passes the test against 0xFF and ends in the
        // warning below, with 41 as the byte sent.
        const auto signedValue = static_cast<std::int32_t>(r.value);
        if (r.used == 0 || signedValue > 0xFF) {
            error(Rule::HexByte, line, key, word, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", 
                           "every byte is a hex number up to FF, separated by blanks; the daemon will not "
                           "start (wrong value %1 for key %2)")
                    .arg(shown(value), QString::fromUtf8(key));
            });
            return;
        }
        // Two digits are the most a byte needs, or four characters with 0x. "0041" is 65, within
        // the limit, but is four characters long and so is reported as the single byte 41; "0102"
        // is 258 and has already been refused above. "4G" stops after the 4 and is reported as 04.
        if (!r.whole || word.size() > 2 + (word.startsWith("0x") || word.startsWith("0X") ? 2 : 0) ||
            signedValue < 0) {
            warning(Rule::HexBytesJoined, line, key, word, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", 
                           "the daemon reads this as one number and sends only the byte %1; put a blank "
                           "between the bytes")
                    .arg(QStringLiteral("%1").arg(r.value & 0xFF, 2, 16, QLatin1Char('0')).toUpper());
            });
        }
    }
}

// Checks the first word of a value against low and high, both ends included. An infinite high
// means there is no upper limit. The checks run from what stops the daemon to what merely looks
// wrong, and the first that applies ends the method.
void Checker::colourFraction(int line, QByteArrayView key, QByteArrayView value, double low, double high)
{
    const QByteArrayView word = firstWord(value);
    const Reading<double> checked = readFraction(word);
    if (checked.used == 0) {
        error(Rule::NotFraction, line, key, value, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "not a number; the daemon will not start (wrong value %1 for key %2)")
                .arg(shown(value), QString::fromUtf8(key));
        });
        return;
    }
    // Shared by two messages. With an infinite high it gives "from 0" rather than naming infinity
    // as the upper end.
    const auto range = [low, high] {
        return std::isinf(high) ? QCoreApplication::translate("Tessaro::ConfigCheck", "from %1").arg(number(low))
                                : QCoreApplication::translate("Tessaro::ConfigCheck", "%1 to %2").arg(number(low), number(high));
    };
    if (checked.value < low || checked.value > high) {
        error(Rule::FractionRange, line, key, word, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "the daemon accepts %1 and will not start (wrong value %2 for key %3)")
                .arg(range(), shown(value), QString::fromUtf8(key));
        });
        return;
    }
    // The range check reads up to a comma; the colour is then built with the comma as a period.
    const Reading<double> built = word.contains(',') ? readFraction(word.toByteArray().replace(',', '.')) : checked;
    // With limits 0 and 1, "1,5" passes the check above as 1 but is used as 1.5 and gets this
    // warning. "0,5" is checked as 0 and used as 0.5, which is within the limits, so it passes
    // without a report.
    if (word.contains(',') && (built.value < low || built.value > high)) {
        warning(Rule::CommaPastRange, line, key, word, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", 
                       "the daemon's range check stops at the comma, but it uses %1, outside %2; write a "
                       "value %2 with a period")
                .arg(number(built.value), range());
        });
        return;
    }
    // NaN gets past both range checks because every comparison with it is false, and infinity gets
    // past them when high is infinite, as for gamma. This test has to stand by itself for that
    // reason.
    if (!std::isfinite(built.value)) {
        warning(Rule::NotFinite, line, key, word,
                [&] { return QCoreApplication::translate("Tessaro::ConfigCheck", "not a finite number; the colour will not show as meant"); });
        return;
    }
    // Tests the built value, not the checked one: a gamma of "0,5" is checked as 0 but used as 0.5
    // and must not be reported.
    if (key == "gamma" && built.value == 0)
        warning(Rule::GammaZero, line, key, word, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", 
                "a gamma of 0 keeps this colour fully on whatever the picture shows; use 1 for none");
        });
}

namespace {

// Up to the first four words of a value, and how many there are. Bytes up to readable from the
// value's start may be read: a value of up to 32 bytes with 32 readable is split at once.
qsizetype firstFourWords(QByteArrayView value, qsizetype readable, QByteArrayView (&words)[4])
{
    qsizetype count = 0;
#if defined(__SSE2__)
    // Both conditions are needed: 32 bytes are loaded however short the value is, and the masks
    // below hold one bit for each of them. Values near the end of the text, or longer ones, take
    // the loop further down.
    if (value.size() <= 32 && readable >= 32) {
        // Has a bit set for each byte of the value, so bytes loaded from beyond its end never
        // count as words. The shift is done in 64 bits because a size of 32 would be undefined in
        // a 32-bit type. An empty value gives 0 and so no words.
        const std::uint64_t inside = (std::uint64_t(1) << value.size()) - 1;
        const std::uint64_t blanks = blankBits32(value.data());
        const std::uint64_t word = ~blanks & inside; // the bytes of words
        // A word starts where a bit is set and the one below it is not. "red dev 1" gives word
        // bits 0-2, 4-6 and 8, and starts 0, 4 and 8. Clearing the lowest set bit moves on to the
        // next start.
        for (std::uint64_t starts = word & ~(word << 1); starts != 0 && count < 4; starts &= starts - 1) {
            const int start = std::countr_zero(starts);
            // The run of ones from the start is the word's length. It ends at a blank or at the
            // end of the value, since bits past the end were masked out.
            words[count++] = value.sliced(start, std::countr_one(word >> start));
        }
        return count;
    }
#else
    Q_UNUSED(readable);
#endif
    // The same result byte by byte. Both ways must agree on what a blank is and on stopping at
    // four words, or a line would be judged differently by its length or its place in the text.
    for (const char *p = value.begin(), *end = value.end(); count < 4;) {
        while (p != end && isBlank(*p))
            ++p;
        if (p == end)
            break;
        const char *start = p;
        while (p != end && !isBlank(*p))
            ++p;
        words[count++] = QByteArrayView(start, p - start);
    }
    return count;
}

// A plain decimal word ("43.8", "100") as a whole number of units of 10^-decimals.
struct Decimal
{
    // All digits with the point left out: "43.8" is mantissa 438 with decimals 1, and "43.80" is
    // 4380 with 2.
    std::int64_t mantissa = 0;
    int decimals = 0;
};

// The digits of a plain decimal from p ("43.8", "100", ".5"): where they end, or null when there
// are none or too many to hold.
const char *plainDecimal(const char *p, const char *end, Decimal &d)
{
    // Digits are added onto d, so it must come in zeroed. After a null return it may be partly
    // filled and must not be used.
    int digits = 0;
    bool point = false;
    for (; p < end; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            // Leading and trailing zeros count too. The limit keeps the mantissa below 10^15 and
            // decimals at 15 or less, which isValidScan relies on for its table and its products.
            if (++digits > 15)
                return nullptr;
            d.mantissa = d.mantissa * 10 + (c - '0');
            d.decimals += point ? 1 : 0;
        } else if (c == '.' && !point) {
            // A second point ends the number instead of failing it: for "1.2.3" the returned
            // pointer is at the second point, and the caller has to check what stands there.
            point = true;
        } else {
            break;
        }
    }
    return digits > 0 ? p : nullptr;
}

// Whether a scan from a to b lies from 0 to 100, the first not past the second, judged in whole
// numbers: what nearly every line of a large file holds, so it needs no division.
bool isValidScan(const Decimal &a, const Decimal &b)
{
    // Indexed by decimals, 0 to 15. Raising the digit limit in plainDecimal would need more
    // entries here.
    static constexpr std::int64_t powers[] = {1,
                                              10,
                                              100,
                                              1000,
                                              10000,
                                              100000,
                                              1000000,
                                              10000000,
                                              100000000,
                                              1000000000,
                                              10000000000,
                                              100000000000,
                                              1000000000000,
                                              10000000000000,
                                              100000000000000,
                                              1000000000000000};
    const auto hundred = [](const Decimal &d) { return __int128(100) * powers[d.decimals]; };
    // Both sides are scaled to a common unit. For "43.8 50", 438 is at most 1000, 50 is at most
    // 100, and 438 * 1 is at most 50 * 10. The cross products can come near 10^30, hence the 128
    // bits. No lower limit is tested, as plainDecimal takes no sign.
    return a.mantissa <= hundred(a) && b.mantissa <= hundred(b) &&
           __int128(a.mantissa) * powers[b.decimals] <= __int128(b.mantissa) * powers[a.decimals];
}

// A scan value of two plain decimals with one blank between them ("43.8 50"), as Tessaro writes
// it, and within bounds. From p; where the value ends, or null.
const char *plainValidScan(const char *p, const char *end)
{
    Decimal a;
    Decimal b;
    const char *first = plainDecimal(p, end, a);
    // Just one space is allowed here. A tab, a second space or a sign gives null, which means only
    // that this path does not judge the value; scanRange then reads it in full.
    if (!first || first == end || *first != ' ')
        return nullptr;
    const char *second = plainDecimal(first + 1, end, b);
    return second && isValidScan(a, b) ? second : nullptr;
}

} // namespace

// Checks the two ends of a scan. After the quick path the steps go from unreadable to out of
// range, not finite and read only in part, and at most one report is given for a line.
void Checker::scanRange(int line, QByteArrayView key, QByteArrayView value)
{
    // The scan must end exactly at the end of the value; with anything left over, even a blank,
    // the full reading below decides.
    if (plainValidScan(value.begin(), value.end()) == value.end())
        return;
    // sscanf("%f %f") on the value: the second number starts after the blanks that follow the first.
    const Reading<double> first = readFraction(value);
    Reading<double> second;
    qsizetype secondStart = first.used;
    if (first.used > 0) {
        while (secondStart < value.size() && isBlank(value[secondStart]))
            ++secondStart;
        second = readFraction(value.sliced(secondStart));
    }
    // "43,8 50,0" reads as 43 and then meets the comma, where no second number starts. That case
    // gets a message about the comma instead of the general one, so this test has to come before
    // the next.
    if ((first.used == 0 || second.used == 0) && value.contains(',')) {
        error(Rule::ScanComma, line, key, value, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", 
                       "the daemon reads numbers with a period and refuses this line; choose Force Period "
                       "(not enough values for key %1)")
                .arg(QString::fromUtf8(key));
        });
        return;
    }
    if (first.used == 0 || second.used == 0) {
        error(Rule::ScanNeedsTwoNumbers, line, key, value, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", 
                       "two numbers from 0 to 100 are needed; the daemon will not start (%1 for key %2)")
                .arg(first.used == 0 ? QCoreApplication::translate("Tessaro::ConfigCheck", "wrong value ") + shown(value)
                                     : QCoreApplication::translate("Tessaro::ConfigCheck", "not enough values"),
                     QString::fromUtf8(key));
        });
        return;
    }
    const double a = first.value;
    const double b = second.value;
    if (a < 0 || a > 100 || b < 0 || b > 100 || a > b) {
        error(Rule::ScanRange, line, key, value, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", 
                       "each end must lie from 0 to 100 and the first must not pass the second; the daemon "
                       "will not start (wrong value %1 for key %2)")
                .arg(shown(value), QString::fromUtf8(key));
        });
        return;
    }
    // Infinities have already failed the range check, so it is NaN that gets here: it is neither
    // below 0, above 100 nor past the other end.
    if (!std::isfinite(a) || !std::isfinite(b)) {
        warning(Rule::NotFinite, line, key, value, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", 
                "not a finite number; the daemon takes it but the light mirrors nothing sensible");
        });
        return;
    }
    // Each number must end its word, or the daemon reads less of it than the line says.
    const qsizetype secondEnd = secondStart + second.used;
    // The numbers are good here, but text may follow them. "43 50,5" reads as 43 and 50 with the
    // comma left over, so it is reported as 43 to 50.
    const bool firstWhole = first.used == value.size() || isBlank(value[first.used]);
    const bool secondWhole = secondEnd == value.size() || isBlank(value[secondEnd]);
    if (!firstWhole || !secondWhole) {
        warning(Rule::ScanReadOtherwise, line, key, value, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "the daemon reads this as %1 to %2; write numbers with a period")
                .arg(number(a), number(b));
        });
    }
}

// Warns when a name has a second word. The word in what is put into the message as it stands and
// says what kind of thing is named.
void Checker::firstWordOnly(int line, QByteArrayView key, QByteArrayView value, const char *what)
{
    const QByteArrayView first = firstWord(value);
    if (first.size() == value.size())
        return; // one word, as names nearly always are
    // The offset comes from the two data pointers, so firstWord must return a view into value and
    // not a copy. Trailing blanks alone leave no further word and give no warning.
    const QByteArrayView rest = value.sliced(first.data() - value.data() + first.size());
    if (!firstWord(rest).isEmpty())
        warning(Rule::NameCutAtBlank, line, key, value, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", 
                       "the daemon takes only the first word, so this %1 is called \"%2\"; use a name "
                       "without blanks")
                .arg(QLatin1String(what), shown(first));
        });
}

// Checks the port and records any key of a [global] block. It does its own recording because a
// repeated key is allowed here and the later one replaces the earlier.
void Checker::checkGlobal(int line, QByteArrayView key, QByteArrayView value)
{
    if (key == "port") {
        const auto port = wholeNumber(line, key, value);
        // The kept value is tested, not the wide one: 4294967376 is 2^32 + 80, is kept as 80 and
        // so passes this range.
        if (port && (*port < 0 || *port > 65535))
            error(Rule::PortRange, line, key, value, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", 
                           "the daemon accepts 0 to 65535 and will not start (wrong value %1 for key port)")
                    .arg(shown(value));
            });
    }
    // [global] blocks merge, and the last interface and port count.
    m_global.keys.insert(key, {value, line});
}

// Picks the rule for a key of a [device] block. It only judges the value and notes channels;
// checkOtherLine records the key afterwards. A key without a branch here passes without a report.
void Checker::checkDevice(int line, QByteArrayView key, QByteArrayView value)
{
    const QByteArrayView k = key;
    if (isOneOf(k, "channels", "rate", "interval", "delayafteropen", "period", "precision")) {
        // The daemon judges these in 64 bits and only then keeps 32 of them.
        long long wide = 0;
        const auto n = wholeNumber(line, key, value, &wide);
        // 4294967296 is kept as 0 but passes, since the wide value is at least 1. Testing *n
        // instead would report a line the daemon accepts.
        if (n && wide < 1)
            error(Rule::BelowOne, line, key, value, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", "the daemon accepts whole numbers from 1 and will not start (wrong "
                                      "value %1 for key "
                                      "%2)")
                    .arg(shown(value), QString::fromUtf8(key));
            });
        // The first channels line counts. This works because the key is recorded only after this
        // method returns; recording it earlier would leave channels unset.
        if (n && is(key, "channels") && !m_current->keys.contains("channels"))
            m_current->channels = *n;
    } else if (k == "threadpriority") {
        long long wide = 0;
        const auto n = wholeNumber(line, key, value, &wide);
        if (n && (wide < 1 || wide > 99))
            error(Rule::ThreadPriorityRange, line, key, value, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", 
                    "the daemon accepts 1 to 99 and will not start (threadpriority must be between 1 "
                    "and 99)");
            });
    } else if (k == "prefix" || k == "postfix") {
        hexBytes(line, key, value);
    } else if (k == "debug" || k == "allowsync") {
        const QByteArrayView word = firstWord(value);
        // A word outside the list still passes if it starts with a number, as used is then above
        // 0.
        if (!isOneOf(word, "1", "true", "on", "yes", "0", "false", "off", "no") && readWhole(word).used == 0)
            error(Rule::NotASwitch, line, key, value, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", 
                           "the daemon takes on or off (lower case), yes or no, true or false, or a number, "
                           "and will not start (wrong value %1 for key %2)")
                    .arg(shown(value), QString::fromUtf8(key));
            });
    } else if (k == "bits") {
        long long wide = 0;
        const auto n = wholeNumber(line, key, value, &wide);
        if (n && wide > 32)
            error(Rule::BitsRange, line, key, value, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", 
                           "the daemon accepts at most 32 and will not start (wrong value %1 for key bits)")
                    .arg(shown(value));
            });
    } else if (k == "max") {
        wholeNumber(line, key, value);
    } else if (k == "bus" || k == "address") {
        const auto n = wholeNumber(line, key, value);
        if (n && (*n < 0 || *n > 255))
            error(Rule::ByteRange, line, key, value, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", 
                           "the daemon accepts 0 to 255 and will not start (wrong value %1 for key %2)")
                    .arg(shown(value), QString::fromUtf8(key));
            });
    } else if (k == "latency") {
        const Reading<double> r = readFraction(firstWord(value));
        // Written as a negation so that NaN is refused as well; r.value <= 0 would let it through.
        if (r.used == 0 || !(r.value > 0))
            error(Rule::LatencyRange, line, key, value, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", 
                           "the daemon accepts a number above 0 and will not start (wrong value %1 for key "
                           "latency)")
                    .arg(shown(value));
            });
    } else if (k == "name") {
        firstWordOnly(line, key, value, "device");
    } else if (k == "output") {
        // Tested before the comment case, so a line with both faults gets only this warning. The
        // message shows the output without its last character, as the carriage return could not be
        // seen.
        if (value.endsWith('\r'))
            saying(Severity::Warning, Rule::OutputCarriageReturn, line, key, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck",
                    "output: the line ends in a carriage return (a Windows line end), which the daemon takes as part of "
                    "the output: it opens \"%1\" with a carriage return at its end, which is not there; save the file with Unix "
                    "line ends")
                    .arg(shown(value.chopped(1)));
            });
        else if (wordsOf(value).size() > 1 && value.contains('#'))
            warning(Rule::OutputComment, line, key, value, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", 
                    "the daemon takes the whole rest of the line, the comment included; put comments "
                    "on lines of their own");
            });
    }
}

// Picks the rule for a key of a [color] block. Keys other than name, rgb and gamma all end up as a
// fraction from 0 to 1, so a new key of another kind needs a branch of its own.
void Checker::checkColor(int line, QByteArrayView key, QByteArrayView value)
{
    if (key == "name") {
        firstWordOnly(line, key, value, "colour");
    } else if (key == "rgb") {
        const QByteArrayView word = firstWord(value);
        const Reading<std::uint32_t> r = readHex(word);
        if (r.used == 0 || r.value > 0xFFFFFF) {
            error(Rule::RgbRange, line, key, value, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", 
                           "six hex digits from 000000 to FFFFFF, without #, are needed; the daemon will not "
                           "start (wrong value %1 for key rgb)")
                    .arg(shown(value));
            });
        } else if (r.used < 6 || !r.whole) {
            // "FFF" is the number 0xFFF, so the message shows 000FFF and not FFFFFF.
            warning(Rule::RgbShort, line, key, word, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", 
                           "the daemon reads this as %1, not as a short form; write all six digits")
                    .arg(QStringLiteral("%1").arg(r.value, 6, 16, QLatin1Char('0')).toUpper());
            });
        }
    } else if (key == "gamma") {
        colourFraction(line, key, value, 0, std::numeric_limits<double>::infinity());
    } else {
        colourFraction(line, key, value, 0, 1);
    }
}

// Checks that a line names a colour, a device and a channel, then keeps the use for later if it
// cannot be confirmed yet. Too few words, or a third word that is no number with more behind it,
// end the check; a bad channel is reported but the use is still looked up.
void Checker::checkColorLine(int line, QByteArrayView key, QByteArrayView value)
{
    // Up to a fourth word: that is enough to know there are too many.
    QByteArrayView words[4];
    // The second argument is how many bytes lie between the value's start and the end of the text,
    // so value must point into that text. Without m_textEnd it is 0, which selects the byte loop.
    const qsizetype count = firstFourWords(value, m_textEnd ? m_textEnd - value.data() : 0, words);
    if (count < 3) {
        error(Rule::ColorLineWords, line, key, value, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", 
                "a colour, a device and a channel are needed; the daemon will not start (not enough "
                "values for key color)");
        });
        return;
    }
    // Only three words are read: a device name with a blank shifts them.
    if (count > 3 && readWhole(words[2]).used == 0) {
        // In "red my lamp 1" the third word is "lamp", so the name is the likely cause and the
        // message says so. With just three words, a third that is no number is reported further
        // down as not a whole number.
        error(Rule::ColorLineWords, line, key, value, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "more than a colour, a device and a channel (a name with a blank?); "
                                  "the daemon will "
                                  "not start (wrong value %1 for key color)")
                .arg(shown(value));
        });
        return;
    }
    // Read here rather than through wholeNumber: its optional, built on the stack in two parts and
    // copied as one, stalled the processor on every colour line.
    const Reading<long long> number = readWhole(words[2]); // one word already
    long long channel = number.value;
    // Kept apart from channel so that an unreadable word, already reported and counted as 0, is
    // not reported a second time as a channel below 1.
    bool channelRead = true;
    if (!isPlainWhole(number)) {
        const auto judged = judgedWholeNumber(line, key, words[2], words[2], number, nullptr);
        channelRead = judged.has_value();
        channel = judged.value_or(0);
    }
    if (channelRead && channel < 1)
        error(Rule::ChannelBelowOne, line, key, value, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", 
                       "channels count from 1; the daemon will not start (wrong value %1 for key color)")
                .arg(shown(value));
        });
    // The rest is ignored: a comment there is fine, anything else is probably a name with a blank.
    if (count > 3 && !words[3].startsWith('#') && !words[2].contains('#'))
        warning(Rule::ColorLineExtraWords, line, key, value, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", 
                       "the daemon reads colour %1 of device %2, channel %3, and ignores the rest (a "
                       "device name with a blank?)")
                .arg(shown(words[0]), shown(words[1]), shown(words[2]));
        });
    // A use that does not hold yet may name a colour or device that comes further down, so it is
    // set aside with its line and the light's name as known at this point.
    if (!holdsSoFar(words[0], words[1], channel))
        m_pendingColorUses.emplace_back(ColorUse{{value, line}, words[0], words[1], channel}, m_light.firstName);
}

// Handles one key of the current block: judge the value, deal with a repeated key, then record it.
// m_current must point to the block the line belongs to.
void Checker::checkOtherLine(int line, QByteArrayView key, QByteArrayView value)
{
    switch (m_current->section) {
    case Section::Global:
        checkGlobal(line, key, value);
        return;
    case Section::Device:
        checkDevice(line, key, value);
        break;
    case Section::Color:
        checkColor(line, key, value);
        break;
    case Section::Light:
    case Section::None:
        return;
    }
    const Entry earlier = m_current->keys.value(key);
    if (m_current->section == Section::Color) {
        // A colour applies every line in turn: the last of a key counts, a later name too.
        if (earlier.line != 0)
            saying(Severity::Warning, Rule::KeyTwice, line, key, [&] {
                return QCoreApplication::translate("Tessaro::ConfigCheck", "%1 is given twice in this block; the daemon uses the last, on line %2")
                    .arg(shown(key))
                    .arg(line);
            });
        // The old name is dropped while firstName still holds it; the lines below overwrite it
        // with the new one.
        if (is(key, "name") && earlier.line != 0)
            forgetColourName(m_current->firstName);
    } else if (earlier.line != 0) {
        // In a device block the first line of a key stays in force: returning here keeps the
        // recorded entry, and for a repeated name also firstName, as they were.
        givenTwice(line, key, earlier.line);
        return;
    }
    m_current->keys.insert(key, {value, line});
    if (is(key, "name")) {
        // Only the first word is kept, in line with firstWordOnly: a device written as "my lamp"
        // is known as "my".
        m_current->firstName = firstWord(value);
        noteName(m_current->firstName);
    }
}

} // namespace Tessaro::CheckRules
