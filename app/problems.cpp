#include "problems.h"

#include <QHash>

namespace Tessaro {

namespace {

struct FieldName
{
    QString label;
    QString widget;
};

FieldName deviceField(const QByteArray &key)
{
    static const QHash<QByteArray, std::pair<const char *, const char *>> fields = {
        {"name", {"Name", "deviceNameEdit"}},
        {"type", {"Type", "deviceTypeCombo"}},
        {"output", {"Output Device", "outputDeviceCombo"}},
        {"rate", {"Baudrate", "baudrateCombo"}},
        {"interval", {"Interval", "intervalEdit"}},
        {"delayafteropen", {"Open delay", "openDelayEdit"}},
        {"threadpriority", {"Thread Priority", "threadPriorityEdit"}},
        {"prefix", {"Prefix", "prefixEdit"}},
        {"channels", {"LED counts", "ledsTopSpin"}},
        {"debug", {"Enable Debugging", "debuggingCheck"}},
    };
    const auto found = fields.value(key, {nullptr, nullptr});
    if (!found.first)
        return {};
    return {QLatin1String(found.first), QLatin1String(found.second)};
}

FieldName colourField(const QByteArray &colour, const QByteArray &key)
{
    if (colour != "red" && colour != "green" && colour != "blue")
        return {};
    const QString lower = QString::fromLatin1(colour);
    const QString title = lower.left(1).toUpper() + lower.mid(1);
    if (key == "rgb")
        return {title, lower + QStringLiteral("ColourEdit")};
    if (key == "gamma")
        return {title + QStringLiteral(" Gamma"), lower + QStringLiteral("GammaEdit")};
    if (key == "adjust")
        return {title + QStringLiteral(" Adjust"), lower + QStringLiteral("AdjustEdit")};
    if (key == "blacklevel")
        return {title + QStringLiteral(" Blacklevel"), lower + QStringLiteral("BlacklevelEdit")};
    return {};
}

// The layout fields a light's scan range comes from: a row's width from the side margins and the
// corner padding of rows, its height from the top/bottom margin and the row depth; a column the
// other way round.
FieldName scanField(const QByteArray &light, const QByteArray &key, const QString &message)
{
    if (message.contains(QStringLiteral("period")))
        return {QStringLiteral("Decimal Separator"), QStringLiteral("periodButton")};
    const bool column = light.startsWith("left") || light.startsWith("right");
    if (key == "hscan")
        return {column ? QStringLiteral("Border Margin Left/Right, LED Block Depth Columns")
                       : QStringLiteral("Border Margin Left/Right, Corner Padding Rows"),
                QStringLiteral("borderMarginLeftRightEdit")};
    return {column ? QStringLiteral("Border Margin Top/Bottom, Corner Padding Columns")
                   : QStringLiteral("Border Margin Top/Bottom, LED Block Depth Rows"),
            QStringLiteral("borderMarginTopBottomEdit")};
}

FieldName fieldOf(const Finding &finding)
{
    if (finding.section == "device")
        return deviceField(finding.key);
    if (finding.section == "color")
        return colourField(finding.block, finding.key);
    if (finding.section == "light" && (finding.key == "hscan" || finding.key == "vscan"))
        return scanField(finding.block, finding.key, finding.message);
    // A colour line names the device; its channel follows from the counts, its colour is fixed.
    if (finding.section == "light" && finding.key == "color")
        return {QStringLiteral("Name"), QStringLiteral("deviceNameEdit")};
    if (finding.line == 0 && finding.message.contains(QStringLiteral("[light]")))
        return {QStringLiteral("LED counts"), QStringLiteral("ledsTopSpin")};
    return {};
}

// A message reads `key "value": what happens`; the value and what happens, apart.
std::pair<QString, QString> valueAndRest(const Finding &finding)
{
    const QString start = QString::fromUtf8(finding.key) + QStringLiteral(" \"");
    const qsizetype end = finding.message.indexOf(QStringLiteral("\": "));
    if (!finding.message.startsWith(start) || end < 0)
        return {QString(), finding.message};
    return {finding.message.mid(start.size(), end - start.size()), finding.message.mid(end + 3)};
}

} // namespace

std::vector<Problem> problemsInWindowTerms(const CheckResult &result)
{
    std::vector<Problem> problems;
    QHash<QString, size_t> alike;
    for (const Finding &finding : result.findings) {
        const FieldName field = fieldOf(finding);
        const auto [value, rest] = valueAndRest(finding);
        QString text;
        if (field.label.isEmpty())
            text = finding.message;
        else if (finding.section == "light")
            text = QStringLiteral("%1: LED %2, %3 %4: %5")
                       .arg(field.label, QString::fromUtf8(finding.block), QString::fromUtf8(finding.key), value, rest);
        else if (!value.isEmpty())
            text = QStringLiteral("%1 %2: %3").arg(field.label, value, rest);
        else
            text = QStringLiteral("%1: %2").arg(field.label, rest);
        // Lights repeat one fault with their own numbers: one entry per field and rule is enough.
        const QString rule = finding.section == "light" ? QString::fromUtf8(finding.key) : rest;
        const QString group = QString::number(int(finding.severity)) + field.label + u'\n' + rule;
        if (const auto known = alike.constFind(group); known != alike.cend() && !field.label.isEmpty()) {
            ++problems[*known].alike;
            continue;
        }
        alike.insert(group, problems.size());
        problems.push_back({finding.severity, text, field.widget, 0});
    }
    return problems;
}

} // namespace Tessaro
