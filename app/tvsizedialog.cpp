/*
 * Lets the user describe a TV in four fields and shows the LED layout that follows. The widgets
 * hold the only state: inputs() reads them back as text, counts() turns that text into a result or
 * an error message, and recount() puts either one in the label. Each edit runs this path again and
 * nothing is cached, so a caller can ask for inputs() or counts() at any time and get what the
 * fields say now.
 */
#include "tvsizedialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Tessaro {

namespace {

// "55 in" into its number and unit; a bare number keeps the unit given.
std::pair<QString, QString> numberAndUnit(const QString &text, const QString &unit)
{
    const QString trimmed = text.trimmed();
    for (const QString &known : {QStringLiteral("in"), QStringLiteral("cm")}) {
        // "55 in" loses its last two characters and then the space, leaving "55" and "in". The
        // match is case-sensitive.
        if (trimmed.endsWith(known))
            return {trimmed.chopped(known.size()).trimmed(), known};
    }
    return {trimmed, unit};
}

QComboBox *unitChoice(const QString &unit, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->addItems({QStringLiteral("in"), QStringLiteral("cm")});
    combo->setCurrentText(unit);
    return combo;
}

QComboBox *editableChoice(const QStringList &items, const QString &current, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    // This comes before setCurrentText(): a combo that is not editable ignores text missing from
    // its list, so a density of "120" would be lost.
    combo->setEditable(true);
    combo->addItems(items);
    combo->setCurrentText(current);
    // Pressing Enter on a typed value leaves the list of suggestions as it is.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

} // namespace

TvSizeDialog::TvSizeDialog(const TvInputs &inputs, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("LED Counts from the TV's Size"));
    // The fallback units differ: a bare "55" here means inches, while a bare "30" for the stand
    // means centimetres.
    const auto [diagonal, diagonalUnit] = numberAndUnit(inputs.diagonal, QStringLiteral("in"));
    const auto [stand, standUnit] = numberAndUnit(inputs.stand, QStringLiteral("cm"));
    m_diagonal = new QLineEdit(diagonal, this);
    m_diagonal->setObjectName(QStringLiteral("diagonalEdit"));
    m_diagonal->setAccessibleName(tr("Picture diagonal"));
    m_diagonalUnit = unitChoice(diagonalUnit, this);
    m_aspect = editableChoice({QStringLiteral("16:9"), QStringLiteral("21:9"), QStringLiteral("16:10"), QStringLiteral("4:3")},
                              inputs.aspect, this);
    m_aspect->setObjectName(QStringLiteral("aspectCombo"));
    m_density = editableChoice({QStringLiteral("30"), QStringLiteral("60"), QStringLiteral("74"), QStringLiteral("96"),
                                QStringLiteral("144")},
                               inputs.density, this);
    m_density->setObjectName(QStringLiteral("densityCombo"));
    m_stand = new QLineEdit(stand, this);
    m_stand->setObjectName(QStringLiteral("standEdit"));
    m_stand->setAccessibleName(tr("Stand width"));
    m_standUnit = unitChoice(standUnit, this);
    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("resultLabel"));
    m_result->setWordWrap(true);
    m_result->setMinimumWidth(320);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto withUnit = [](QWidget *field, QWidget *unit) {
        auto *row = new QHBoxLayout;
        // The stretch of 1 gives the field all the spare width, and the unit keeps its natural
        // size.
        row->addWidget(field, 1);
        row->addWidget(unit);
        return row;
    };
    auto *form = new QFormLayout;
    form->addRow(tr("Picture diagonal:"), withUnit(m_diagonal, m_diagonalUnit));
    form->addRow(tr("Aspect ratio:"), m_aspect);
    form->addRow(tr("LEDs per metre:"), m_density);
    form->addRow(tr("Stand width (bottom gap):"), withUnit(m_stand, m_standUnit));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_result);
    layout->addWidget(m_buttons);

    m_diagonal->setToolTip(tr("The picture's diagonal, as the set is sold: 55 in is 140 cm"));
    m_density->setToolTip(tr("LEDs per metre, as printed on the strip's reel"));
    m_stand->setToolTip(tr("How wide the stand is where the strip goes round it; 0 for a set on the wall"));

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only now that every widget exists and is filled, because recount() reads all the
    // fields and writes to the label and the Ok button.
    for (QLineEdit *edit : {m_diagonal, m_stand})
        connect(edit, &QLineEdit::textChanged, this, &TvSizeDialog::recount);
    // currentTextChanged covers both picking an item and typing into an editable combo.
    for (QComboBox *combo : {m_diagonalUnit, m_aspect, m_density, m_standUnit})
        connect(combo, &QComboBox::currentTextChanged, this, &TvSizeDialog::recount);
    // No signal has reported the initial values, so the first result and the state of Ok are set
    // by hand.
    recount();
}

TvInputs TvSizeDialog::inputs() const
{
    // Number and unit are joined as "55 in", the form the constructor splits again, so the result
    // can be used to open another dialog. An empty field gives just a space and the unit.
    return {m_diagonal->text().trimmed() + u' ' + m_diagonalUnit->currentText(), m_aspect->currentText().trimmed(),
            m_density->currentText().trimmed(), m_stand->text().trimmed() + u' ' + m_standUnit->currentText()};
}

Expected<TvCounts> TvSizeDialog::counts() const
{
    TvInputs typed = inputs();
    // Only the local copy changes; inputs() still reports the stand as left blank.
    if (m_stand->text().trimmed().isEmpty())
        typed.stand = QStringLiteral("0"); // no stand
    const auto tv = readTvSize(typed, {tr("Diagonal"), tr("Aspect"), tr("Density"),
                                      tr("Stand")});
    if (!tv)
        return Failure{tv.error()};
    return countsForTv(*tv);
}

void TvSizeDialog::recount()
{
    const auto result = counts();
    // Ok can be pressed only while counts() has a value.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(result.hasValue());
    // Without a value, the result-> reads below would dereference an empty optional.
    if (!result) {
        m_result->setText(result.error());
        return;
    }
    // The first arg() fills %1 and %2 together, and each later one fills the lowest marker left,
    // so the calls must keep the order %3 to %9. A width of 1.2176 m shows as 121.8.
    m_result->setText(tr("A picture of %1 × %2 cm: top %3, left %4, right %5, bottom left %6, gap %7, "
                                     "bottom right %8 — %9 LEDs.")
                          .arg(QString::number(result->widthMetres * 100, 'f', 1),
                               QString::number(result->heightMetres * 100, 'f', 1))
                          .arg(result->top)
                          .arg(result->left)
                          .arg(result->right)
                          .arg(result->bottomLeft)
                          .arg(result->gap)
                          .arg(result->bottomRight)
                          .arg(result->total()));
}

} // namespace Tessaro
