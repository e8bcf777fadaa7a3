/*
 * Judges a configuration, given as parsed blocks or as raw text, and turns the resulting findings
 * into messages, folded lists and a summary. Both forms of input drive the same sequence: a block
 * is started, its lines are taken one by one, and finish() builds from what they left behind. The
 * Checker gathers its state in members along the way, so a line's meaning depends on the block
 * started last. Sections and block names are put on the findings at the end, by line number.
 */
#include "checker.h"

#include <QMetaEnum>

namespace Tessaro {

// Gives null for a number that is no enumerator of Rule.
const char *ruleName(Rule rule)
{
    return QMetaEnum::fromType<Rule>().valueToKey(int(rule));
}

namespace CheckRules {

CheckResult Checker::run(const ConfigFile &file)
{
    m_headers.reserve(file.blocks.size());
    m_lightNames.reserve(qsizetype(file.blocks.size()));
    for (const ConfigLine &line : file.preamble)
        takeLine(line);
    for (const ConfigBlock &block : file.blocks) {
        // The block has to be started before its lines are taken, since they are judged by the
        // keys of its section.
        startBlock(block.section, block.line);
        for (const ConfigLine &line : block.lines)
            takeLine(line);
    }
    return finish();
}

CheckResult Checker::run(QByteArrayView text)
{
    // Room for the blocks of a file as Tessaro writes it, a light in some 130 bytes.
    m_headers.reserve(size_t(text.size() / 100) + 8);
    // 13,000 bytes hold some 100 lights of 130 bytes, and this makes room for 138; the 8 serves
    // very short texts.
    m_lightNames.reserve(text.size() / 100 + 8);
    m_textEnd = text.data() + text.size();
    // Passes what readConfigLines() meets straight to the checker, so the text is judged without
    // building a ConfigFile first.
    struct Lines
    {
        Checker &checker;
        void header(Section section, int line, QByteArrayView) { checker.startBlock(section, line); }
        void line(const ConfigLine &line) { checker.takeLine(line); }
    } lines{*this};
    readConfigLines(text, lines);
    return finish();
}

// What the daemon ignores before the first header is said once; a byte-order mark glued to the
// first header hides it, and its block with it.
void Checker::preambleLine(const ConfigLine &line)
{
    if (line.key.isEmpty())
        return;
    const QByteArrayView bare = line.key.startsWith("\xEF\xBB\xBF") ? line.key.sliced(3) : line.key;
    if (bare == "[global]" || bare == "[device]" || bare == "[color]" || bare == "[light]") {
        saying(Severity::Warning, Rule::BomHidesHeader, line.number, {}, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", 
                "the file starts with a byte-order mark, which hides the first section header "
                "and its whole block; save the file as UTF-8 without BOM");
        });
        // The next line counted makes this 2, and the general warning below is given only at
        // exactly 1.
        m_ignoredBeforeHeader = 1; // the block's lines follow: this says it for them
    } else if (!bare.startsWith('#') && ++m_ignoredBeforeHeader == 1) {
        saying(Severity::Warning, Rule::LinesBeforeHeader, line.number, {}, [&] {
            return QCoreApplication::translate("Tessaro::ConfigCheck", "lines before the first section header are ignored by the daemon");
        });
    }
}

void Checker::noValue(const ConfigLine &line)
{
    saying(Severity::Error, Rule::NoValue, line.number, line.key, [&] {
        return QCoreApplication::translate("Tessaro::ConfigCheck", "%1: a value is needed; the daemon will not start (no value for key %1)")
            .arg(shown(line.key));
    });
}

// The order of the tests decides which error a line gets: an unknown key without a value is
// reported as NoValue, not as UnknownKey. Everything past the first test relies on m_current being
// set.
void Checker::takeOtherLine(const ConfigLine &line)
{
    if (!m_current) {
        preambleLine(line);
        return;
    }
    if (line.isComment())
        return;
    if (line.value.isEmpty()) {
        noValue(line);
        return;
    }
    if (!isKnownKey(m_current->section, line.key)) {
        unknownKey(line);
        return;
    }
    checkOtherLine(line.number, line.key, line.value);
}

void Checker::unknownKey(const ConfigLine &line)
{
    saying(Severity::Error, Rule::UnknownKey, line.number, line.key, [&] {
        return QCoreApplication::translate("Tessaro::ConfigCheck", "%1: not a key of [%2]; the daemon will not start (unknown key %1)")
            .arg(shown(line.key), QLatin1String(sectionName(m_current->section)));
    });
}

CheckResult Checker::finish()
{
    finishLight();
    // Taken before build(), which may add errors of its own, so that it tells of errors in the
    // lines alone.
    m_lineErrors = m_result.errors > 0;
    m_current = nullptr;
    build();
    placeFindings();
    // Moves the result out of the member, so a Checker serves for one run.
    return std::move(m_result);
}

// Names the section and block of every finding on a line, for the window to find its field.
void Checker::placeFindings()
{
    // Findings of one block share its name's bytes, and the section names are the program's own
    // words: nothing is copied a finding.
    const Header *named = nullptr;
    QByteArray name;
    for (Finding &finding : m_result.findings) {
        if (finding.line == 0)
            continue;
        const auto after =
            std::upper_bound(m_headers.begin(), m_headers.end(), finding.line,
                             [](int line, const Header &header) { return line < header.line; });
        if (after == m_headers.begin())
            continue;
        const Header &header = *std::prev(after);
        const char *section = sectionName(header.section);
        finding.section = QByteArray::fromRawData(section, qsizetype(std::strlen(section)));
        if (finding.block.isEmpty()) {
            // Findings in a row under one header reuse the name; it is copied again only when the
            // header changes.
            if (named != &header) {
                named = &header;
                // A negative index means the header has no entry in m_blocks, so its own name is
                // used.
                name = (header.block >= 0 ? m_blocks[size_t(header.block)].firstName : header.name).toByteArray();
            }
            finding.block = name;
        }
    }
}

} // namespace CheckRules

using CheckRules::Checker;

QString Finding::message() const
{
    // Null and empty differ here: an empty value that is not null is still shown, as a pair of
    // quotes with nothing between.
    if (value.isNull())
        return explanation;
    // One arg() call fills all three places in a single pass, so a "%1" inside the value is left
    // as it is.
    return QStringLiteral("%1 \"%2\": %3").arg(QString::fromUtf8(key), value, explanation);
}

CheckResult checkConfiguration(const ConfigFile &file)
{
    return Checker().run(file);
}

CheckResult checkConfiguration(QByteArrayView text)
{
    return Checker().run(text);
}

// The entries point into result.findings, so the result must outlive them and its findings must
// not change meanwhile. Three findings of one rule and key give one entry with alike at 2, at the
// place of the first.
std::vector<FoldedFinding> foldedFindings(const CheckResult &result)
{
    std::vector<FoldedFinding> folded;
    QHash<std::pair<int, QByteArray>, size_t> known; // rule and key, to the entry
    for (const Finding &finding : result.findings) {
        const std::pair<int, QByteArray> cause{int(finding.rule), finding.key};
        if (const auto entry = known.constFind(cause); entry != known.cend()) {
            ++folded[*entry].alike;
            continue;
        }
        // The size before push_back() is the index the new entry will get; the two steps can't be
        // swapped.
        known.insert(cause, folded.size());
        folded.push_back({&finding, 0});
    }
    return folded;
}

QString findingLine(const QString &file, const Finding &finding)
{
    // A finding of the whole file (a missing section or key) has no line to name.
    const QString place = finding.line > 0 ? QStringLiteral("%1:%2").arg(file).arg(finding.line) : file;
    return QStringLiteral("%1: %2: %3")
        .arg(place, finding.severity == Finding::Severity::Error ? QStringLiteral("error") : QStringLiteral("warning"),
             finding.message());
}

QString checkSummary(const CheckResult &result)
{
    if (result.findings.empty())
        return QCoreApplication::translate("Tessaro::ConfigCheck", "no problems found: the daemon will start with this file");
    // Errors decide first: the optional library is mentioned only when nothing else stops the
    // daemon.
    const QString verdict = !result.daemonStarts()            ? QCoreApplication::translate("Tessaro::ConfigCheck", "will not start")
                          : result.needsOptionalLibrary ? QCoreApplication::translate("Tessaro::ConfigCheck", "will start only if it was built with the library its device type needs")
                                                        : QCoreApplication::translate("Tessaro::ConfigCheck", "will start");
    // The counts come from the totals, not from the list, so findings past MostListed are
    // included.
    return QCoreApplication::translate("Tessaro::ConfigCheck", "%1, %2: the daemon %3")
        .arg(countOf(result.errors, "error"), countOf(result.warnings, "warning"), verdict);
}

} // namespace Tessaro
