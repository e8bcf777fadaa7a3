#include "problems.h"

#include "sides.h"

#include "fieldbindings.h"

#include <QCoreApplication>
#include <QHash>

namespace Tessaro {

namespace {

struct FieldName
{
    QString label;
    const Field *field = nullptr;
};

FieldName named(const Field *field)
{
    return field ? FieldName{QCoreApplication::translate("Tessaro::Fields", field->label), field} : FieldName{};
}

const Field *fieldOf(auto member)
{
    for (const Field &field : settingsFields()) {
        if (field.member == FieldMember(member))
            return &field;
    }
    return nullptr;
}

// The channels and the lights themselves come from the LED counts.
FieldName ledCounts()
{
    return {QCoreApplication::translate("Tessaro::Problems", "LED counts"), fieldOf(&Settings::ledsTop)};
}

// The layout fields a light's scan range comes from: a row's width from the side margins and the
// corner padding of rows, its height from the top/bottom margin and the row depth; a column the
// other way round.
FieldName scanField(const Finding &finding)
{
    if (finding.rule == Rule::ScanComma)
        return named(fieldOf(&Settings::decimalSeparator));
    const std::optional<RingPlace> place = placeOfName(finding.block);
    const bool column = place && (place->side == Side::Left || place->side == Side::Right);
    if (finding.key == "hscan")
        return {column ? QCoreApplication::translate("Tessaro::Problems", "Border Margin Left/Right, LED Block Depth Columns")
                       : QCoreApplication::translate("Tessaro::Problems", "Border Margin Left/Right, Corner Padding Rows"),
                fieldOf(&Settings::borderMarginLeftRight)};
    return {column ? QCoreApplication::translate("Tessaro::Problems", "Border Margin Top/Bottom, Corner Padding Columns")
                   : QCoreApplication::translate("Tessaro::Problems", "Border Margin Top/Bottom, LED Block Depth Rows"),
            fieldOf(&Settings::borderMarginTopBottom)};
}

FieldName fieldOf(const Finding &finding)
{
    if (finding.rule == Rule::NoLights)
        return ledCounts();
    if (finding.section == "device")
        return finding.key == "channels" ? ledCounts() : named(daemonField("device", finding.key));
    if (finding.section == "color")
        return named(daemonField(finding.block, finding.key));
    if (finding.section != "light")
        return {};
    if (finding.key == "hscan" || finding.key == "vscan")
        return scanField(finding);
    // A colour line names the device; its channel follows from the counts, its colour is fixed.
    if (finding.key == "color")
        return named(fieldOf(&Settings::deviceName));
    return {};
}

QString textOf(const Finding &finding, const FieldName &field)
{
    if (field.label.isEmpty())
        return finding.message();
    const QString &value = finding.value;
    if (finding.section == "light")
        return QStringLiteral("%1: LED %2, %3 %4: %5")
            .arg(field.label, QString::fromUtf8(finding.block), QString::fromUtf8(finding.key), value,
                 finding.explanation);
    if (!value.isEmpty())
        return QStringLiteral("%1 %2: %3").arg(field.label, value, finding.explanation);
    return QStringLiteral("%1: %2").arg(field.label, finding.explanation);
}

} // namespace

std::vector<Problem> problemsInWindowTerms(const CheckResult &result)
{
    std::vector<Problem> problems;
    QHash<QString, size_t> alike;
    for (const Finding &finding : result.findings) {
        const FieldName field = fieldOf(finding);
        // Lights repeat one fault with their own numbers: one entry per field and rule is enough.
        if (!field.label.isEmpty()) {
            const QString group = QStringLiteral("%1 %2 %3 %4")
                                      .arg(int(finding.severity))
                                      .arg(int(finding.rule))
                                      .arg(field.label,
                                           finding.section == "light" ? QString() : finding.explanation);
            if (const auto known = alike.constFind(group); known != alike.cend()) {
                ++problems[*known].alike;
                continue;
            }
            alike.insert(group, problems.size());
        }
        problems.push_back({finding.severity, textOf(finding, field),
                            field.field ? QLatin1String(bindingOf(*field.field).control) : QString(), 0});
    }
    return problems;
}

} // namespace Tessaro
