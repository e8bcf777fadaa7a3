#include "settingsform.h"

#include "devicetypes.h"
#include "document.h"
#include "formparts.h"
#include "keyfilters.h"
#include "ledcount.h"
#include "serialports.h"

#include <QApplication>
#include <QToolButton>
#include <QSpinBox>
#include <QRadioButton>
#include <QPushButton>
#include <QLabel>
#include <QFrame>
#include <QComboBox>
#include <QCoreApplication>
#include <QAbstractItemView>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace Tessaro {

namespace {

// The notice's buttons: as wide as their words, or as an arrow while both show.
constexpr int NoticeButtonWidth = 84;
constexpr int CompactNoticeButtonWidth = 30;

// An item of Output Device that shows more than it stands for: the port's path.
constexpr int PortPathRole = Qt::UserRole + 1;

QLineEdit *spinEdit(QSpinBox *spin)
{
    return spin->findChild<QLineEdit *>();
}

void setRadio(QRadioButton *button, bool selected)
{
    if (button->isChecked() == selected)
        return;
    if (selected) {
        button->setChecked(true);
        return;
    }
    // An exclusive button can only be cleared by switching its exclusiveness off for a moment.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

// An editable drop-down's list opens on the entry its text names, not on whichever was picked
// last: typing and loading change only the text.
void keepListAt(QComboBox *combo, const QString &text)
{
    const int item = combo->findText(text);
    if (item >= 0 && item != combo->currentIndex()) {
        const QSignalBlocker blocked(combo);
        combo->setCurrentIndex(item);
    }
}

// A text wider than its field (a popen command as the output) is shown whole at the head of the
// field's hint.
void showWholeText(QComboBox *combo, const QString &text)
{
    if (!combo->property("ownHint").isValid())
        combo->setProperty("ownHint", combo->toolTip());
    const QString own = combo->property("ownHint").toString();
    const int room = combo->lineEdit() ? combo->lineEdit()->width() : combo->width();
    combo->setToolTip(combo->fontMetrics().horizontalAdvance(text) > room - 4 ? text + QStringLiteral("\n\n") + own : own);
}

} // namespace

template <typename Control>
Control *SettingsForm::findControl(const char *name) const
{
    const QString wanted = QLatin1String(name);
    for (QWidget *part : m_parts) {
        if (part->objectName() == wanted)
            return qobject_cast<Control *>(part);
        if (auto *found = part->findChild<Control *>(wanted))
            return found;
    }
    return m_area->findChild<Control *>(wanted, Qt::FindDirectChildrenOnly);
}

template <typename Control>
QList<Control *> SettingsForm::controls() const
{
    QList<Control *> all;
    for (QWidget *part : m_parts) {
        if (auto *itself = qobject_cast<Control *>(part))
            all << itself;
        all << part->findChildren<Control *>();
    }
    return all;
}

SettingsForm::SettingsForm(QWidget *area, QObject *parent) : QObject(parent), m_area(area)
{
    for (QWidget *part : area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (isSettingsPart(part))
            m_parts << part;
    }
    findControls();
    m_ui.resetNotice->hide();
    fillChoices();
    for (const Field &field : settingsFields())
        m_controls.push_back(findControl<QWidget>(bindingOf(field).control));
    installInputRules();
    for (const Field &field : settingsFields())
        connectField(field);
    connect(m_ui.resetButton, &QPushButton::clicked, this, &SettingsForm::resetRequested);
    connect(m_ui.devicesButton, &QPushButton::clicked, this, &SettingsForm::devicesRequested);
    connect(m_ui.undoResetButton, &QPushButton::clicked, this, &SettingsForm::undoRequested);
    connect(m_ui.redoButton, &QPushButton::clicked, this, &SettingsForm::redoRequested);
    // The usual places to start a strip, without counting LEDs.
    auto *starts = new QMenu(m_ui.stripStartButton);
    const std::pair<const char *, StripStart> places[] = {
        {QT_TR_NOOP("At the Gap"), StripStart::Gap},
        {QT_TR_NOOP("Bottom Left Corner"), StripStart::BottomLeft},
        {QT_TR_NOOP("Top Left Corner"), StripStart::TopLeft},
        {QT_TR_NOOP("Top Right Corner"), StripStart::TopRight},
        {QT_TR_NOOP("Bottom Right Corner"), StripStart::BottomRight},
    };
    for (const auto &place : places) {
        const StripStart start = place.second;
        connect(starts->addAction(tr(place.first)), &QAction::triggered, this,
                [this, start] { setStartOffset(startOffsetAt(m_document->settings(), start)); });
    }
    m_ui.stripStartButton->setMenu(starts);
    nameFieldsByTheirCaptions();
}

// A caption beside its field names it, for a screen reader and for the caption's Alt key: the
// focusable control of the same group to its right, on its line.
void SettingsForm::nameFieldsByTheirCaptions()
{
    // The groups' layouts place their children now, before the form is first shown.
    for (QWidget *group : controls<QWidget>()) {
        if (group->layout())
            group->layout()->activate();
    }
    for (QLabel *caption : controls<QLabel>()) {
        if (caption->buddy() || !caption->text().endsWith(u':'))
            continue;
        const QRect place = caption->geometry();
        QWidget *nearest = nullptr;
        for (QWidget *field : caption->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect at = field->geometry();
            if (field == caption || field->focusPolicy() == Qt::NoFocus || at.left() < place.right() - 4
                || at.center().y() < place.top() || at.center().y() > place.bottom())
                continue;
            if (!nearest || at.left() < nearest->geometry().left())
                nearest = field;
        }
        if (nearest)
            caption->setBuddy(nearest);
    }
}

void SettingsForm::setStartOffset(int offset)
{
    m_ui.startOffsetSpin->setValue(offset); // an edit like any other, if it changes the value
}

SettingsForm::~SettingsForm() = default;

void SettingsForm::fillChoices()
{
    // The fixed list first; a port of it that this machine has says what is on it in its place,
    // the other present ports follow, each once.
    QComboBox *outputs = m_ui.outputDeviceCombo;
    std::vector<SerialPort> others = presentSerialPorts();
    for (const QString &path : outputDeviceChoices()) {
        const auto present = std::find_if(others.begin(), others.end(), [&](const SerialPort &p) { return p.path == path; });
        if (present == others.end()) {
            outputs->addItem(path);
            continue;
        }
        outputs->addItem(portLine(*present));
        outputs->setItemData(outputs->count() - 1, path, PortPathRole);
        others.erase(present);
    }
    if (!others.empty())
        outputs->insertSeparator(outputs->count());
    for (const SerialPort &port : others) {
        outputs->addItem(portLine(port));
        outputs->setItemData(outputs->count() - 1, port.path, PortPathRole);
    }
    for (const DeviceType &type : deviceTypes()) {
        if (!type.offered)
            continue;
        m_ui.deviceTypeCombo->addItem(QLatin1String(type.name));
        m_ui.deviceTypeCombo->setItemData(m_ui.deviceTypeCombo->count() - 1, type.hintText(), Qt::ToolTipRole);
    }
    m_ui.baudrateCombo->addItems(baudrateChoices());
    m_ui.channelOrderCombo->addItems(channelOrderChoices());
    // A drop-down's list is as wide as its longest entry, however narrow the field.
    for (QComboBox *combo : {m_ui.outputDeviceCombo, m_ui.deviceTypeCombo, m_ui.baudrateCombo}) {
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
        combo->view()->setMinimumWidth(widest + 2 * combo->iconSize().width());
    }
}

// The control of a field, found once by its name in the form.
QWidget *SettingsForm::controlOf(const Field &field) const
{
    return m_controls[size_t(&field - settingsFields().data())];
}

void SettingsForm::connectField(const Field &field)
{
    QWidget *control = controlOf(field);
    switch (field.kind) {
    case FieldKind::WholeNumber: {
        auto *spin = static_cast<QSpinBox *>(control);
        connect(spin, &QSpinBox::valueChanged, this, [this, &field](int value) {
            Settings changed = m_document->settings();
            changed.*std::get<int Settings::*>(field.member) = value;
            m_document->typeInto(field, changed);
        });
        // An emptied count reads 0; the spin box itself would keep its last value.
        QLineEdit *edit = spinEdit(spin);
        connect(edit, &QLineEdit::textChanged, this, [edit](const QString &text) {
            if (text.isEmpty())
                edit->setText(QStringLiteral("0"));
        });
        break;
    }
    case FieldKind::Fraction:
    case FieldKind::Text:
        connect(static_cast<QLineEdit *>(control), &QLineEdit::textChanged, this,
                [this, &field](const QString &text) { onTextEdited(field, text); });
        break;
    case FieldKind::Choice: {
        auto *combo = static_cast<QComboBox *>(control);
        connect(combo, &QComboBox::currentTextChanged, this, [this, &field, combo](const QString &text) {
            // A port chosen with its description stands for its path: the field shows the path.
            const int item = combo->findText(text);
            const QString path = item >= 0 ? combo->itemData(item, PortPathRole).toString() : QString();
            if (!path.isEmpty() && path != text) {
                combo->setEditText(path);
                return;
            }
            keepListAt(combo, text);
            showWholeText(combo, text);
            onTextEdited(field, text);
        });
        break;
    }
    case FieldKind::Flag:
        connect(static_cast<QAbstractButton *>(control), &QAbstractButton::toggled, this, [this, &field](bool on) {
            Settings changed = m_document->settings();
            changed.*std::get<bool Settings::*>(field.member) = on;
            m_document->typeInto(field, changed);
        });
        break;
    case FieldKind::Separator:
        connect(m_ui.periodButton, &QRadioButton::toggled, this, [this, &field](bool on) {
            if (on)
                onSeparatorChosen(field, PeriodSeparator);
        });
        connect(m_ui.commaButton, &QRadioButton::toggled, this, [this, &field](bool on) {
            if (on)
                onSeparatorChosen(field, CommaSeparator);
        });
        break;
    }
}

void SettingsForm::installInputRules()
{
    // A paste or a program-set text arrives as one line: a line break in a value would start a
    // new line, even a new section, in the settings and configuration files.
    for (QLineEdit *edit : controls<QLineEdit>()) {
        if (!qobject_cast<QAbstractSpinBox *>(edit->parentWidget())) // spin boxes take digits only
            edit->setValidator(new SingleLineValidator(edit));
    }
    for (const Field &field : settingsFields()) {
        const KeyRule rule = keyRuleFor(bindingOf(field).input);
        if (!rule)
            continue;
        QWidget *control = controlOf(field);
        // An editable drop-down types into its own line edit, which sees the keys first.
        auto *combo = qobject_cast<QComboBox *>(control);
        QWidget *target = combo ? combo->lineEdit() : control;
        if (bindingOf(field).input == InputRule::Fraction) {
            auto *edit = static_cast<QLineEdit *>(control);
            edit->installEventFilter(new FractionKeyFilter([this] { return m_document->settings().decimalSeparator; }, edit));
            // A pasted or dropped number takes the separator in force, as a typed one does. The
            // edit finishes telling of the paste first: a text set during that would be undone.
            connect(edit, &QLineEdit::textEdited, this, [this, edit] {
                QTimer::singleShot(0, edit, [this, edit] {
                    const QString converted = withSeparatorInForce(edit->text(), m_document->settings().decimalSeparator);
                    if (converted == edit->text())
                        return;
                    const int cursor = edit->cursorPosition();
                    edit->setText(converted);
                    edit->setCursorPosition(cursor);
                });
            });
        } else {
            target->installEventFilter(new KeyFilter(rule, target));
        }
    }
    for (QWidget *control : controls<QWidget>()) {
        if (qobject_cast<QAbstractSpinBox *>(control) || qobject_cast<QComboBox *>(control)) {
            control->setFocusPolicy(Qt::StrongFocus);
            control->installEventFilter(new WheelOnlyWhenFocused(control));
        }
    }
    for (QPushButton *button : {m_ui.resetButton, m_ui.devicesButton, m_ui.undoResetButton, m_ui.redoButton})
        button->installEventFilter(new PressOnEnter(button));
}

// The controls of the parts (and the counts beside them), found once by their names.
void SettingsForm::findControls()
{
    auto find = [this](auto *&slot, const char *name) { slot = findControl<std::remove_reference_t<decltype(*slot)>>(name); };
    find(m_ui.baudrateCombo, "baudrateCombo");
    find(m_ui.channelCountValue, "channelCountValue");
    find(m_ui.channelOrderCombo, "channelOrderCombo");
    find(m_ui.commaButton, "commaButton");
    find(m_ui.deviceTypeCombo, "deviceTypeCombo");
    find(m_ui.devicesButton, "devicesButton");
    find(m_ui.ledCountValue, "ledCountValue");
    find(m_ui.outputDeviceCombo, "outputDeviceCombo");
    find(m_ui.periodButton, "periodButton");
    find(m_ui.prefixEdit, "prefixEdit");
    find(m_ui.redoButton, "redoButton");
    find(m_ui.resetButton, "resetButton");
    find(m_ui.resetNotice, "resetNotice");
    find(m_ui.resetNoticeText, "resetNoticeText");
    find(m_ui.startInForceLabel, "startInForceLabel");
    find(m_ui.startOffsetSpin, "startOffsetSpin");
    find(m_ui.stripStartButton, "stripStartButton");
    find(m_ui.undoResetButton, "undoResetButton");
}

void SettingsForm::setDocument(Document *document)
{
    m_document = document;
    connect(document, &Document::changed, this, [this](unsigned char affects, Document::Origin origin) {
        showRecord(affects, origin != Document::Origin::Typing);
    });
    showRecord(AffectsCounts | AffectsPrefix | AffectsPreview, true);
}

// A whole record goes into every control without running its handlers; after typing, the control
// shows its value already and only what follows from it changes.
void SettingsForm::showRecord(unsigned char affects, bool whole)
{
    if (whole) {
        Settings shown = m_document->settings();
        for (const Field &field : settingsFields())
            pushField(field, shown);
        m_document->takeShown(shown);
    }
    if (whole || (affects & (AffectsCounts | AffectsPreview)))
        refreshCounts();
    if (whole || (affects & (AffectsCounts | AffectsPrefix)))
        refreshPrefix();
}

// Puts a field of the record into its control without running the control's handlers. A text
// is read back: what the control shows (one line) is what the record holds.
void SettingsForm::pushField(const Field &field, Settings &shown)
{
    QWidget *control = controlOf(field);
    const QSignalBlocker blocked(control);
    std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(shown.*member)>;
            Value &value = shown.*member;
            if constexpr (std::is_same_v<Value, int>) {
                auto *spin = static_cast<QSpinBox *>(control);
                const QSignalBlocker editBlocked(spinEdit(spin));
                spin->setValue(value);
            } else if constexpr (std::is_same_v<Value, QString>) {
                if (auto *combo = qobject_cast<QComboBox *>(control)) {
                    combo->setCurrentText(value);
                    keepListAt(combo, value);
                    showWholeText(combo, value);
                    value = combo->currentText();
                } else {
                    auto *edit = static_cast<QLineEdit *>(control);
                    edit->setText(value);
                    value = edit->text();
                }
            } else if constexpr (std::is_same_v<Value, bool>) {
                auto *button = static_cast<QAbstractButton *>(control);
                if (const char *otherControl = bindingOf(field).otherControl) {
                    auto *other = findControl<QRadioButton>(otherControl);
                    const QSignalBlocker otherBlocked(other);
                    setRadio(value ? static_cast<QRadioButton *>(button) : other, true);
                } else {
                    button->setChecked(value);
                }
            } else {
                const QSignalBlocker periodBlocked(m_ui.periodButton);
                const QSignalBlocker commaBlocked(m_ui.commaButton);
                const bool comma = value == CommaSeparator;
                setRadio(m_ui.commaButton, shown.separatorSelected && comma);
                setRadio(m_ui.periodButton, shown.separatorSelected && !comma);
            }
        },
        field.member);
}

void SettingsForm::onTextEdited(const Field &field, const QString &typed)
{
    Settings changed = m_document->settings();
    const QString text = fieldText(field, typed);
    changed.*std::get<QString Settings::*>(field.member) = text;
    if (text != typed)
        pushField(field, changed); // an emptied number field shows its "0"
    m_document->typeInto(field, changed);
}

// The colour calibration follows the new separator; the layout fields keep what the user typed.
void SettingsForm::onSeparatorChosen(const Field &separatorField, QChar separator)
{
    Settings changed = m_document->settings();
    changed.decimalSeparator = separator;
    changed.separatorSelected = true;
    for (const Field &field : settingsFields()) {
        if (!field.colourCalibration)
            continue;
        QString &text = changed.*std::get<QString Settings::*>(field.member);
        text = convertDecimalSeparators(text, separator);
        pushField(field, changed);
    }
    m_document->typeInto(separatorField, changed);
}

// The count as large as the label's width allows; a note (how many are dark) small after it.
void SettingsForm::showCount(QLabel *label, qsizetype count, const QString &note)
{
    const QString text = QString::number(count);
    constexpr int NoteSize = 11;
    QFont noteFont = label->font();
    noteFont.setPixelSize(NoteSize);
    const int noteWidth = note.isEmpty() ? 0 : QFontMetrics(noteFont).horizontalAdvance(u' ' + note);
    QFont font = label->font();
    constexpr int Largest = 21;
    int size = Largest;
    font.setPixelSize(size);
    while (size > 9 && QFontMetrics(font).horizontalAdvance(text) + noteWidth > label->width()) {
        font.setPixelSize(--size);
    }
    if (label->property("countSize").toInt() != size) {
        label->setStyleSheet(QStringLiteral("color: grey; font-size: %1px;").arg(size));
        label->setProperty("countSize", size);
    }
    if (note.isEmpty()) {
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    } else {
        label->setTextFormat(Qt::RichText);
        label->setText(QStringLiteral("%1<span style=\"font-size: %2px\"> %3</span>")
                           .arg(text)
                           .arg(NoteSize)
                           .arg(note.toHtmlEscaped()));
    }
}

void SettingsForm::refreshCounts()
{
    const Settings &settings = m_document->settings();
    const int total = ledTotal(settings);
    const int dark = darkLedTotal(settings);
    const QString darkNote = dark ? tr("%n dark", "LEDs that light nothing", dark) : QString();
    showCount(m_ui.ledCountValue, total + dark, darkNote);
    showCount(m_ui.channelCountValue, channelsInUse(settings), darkNote);
    const QString darkHint = dark ? tr("%n of them dark: LEDs on the strip that take their channels and light nothing.", "", dark)
                                  : QString();
    m_ui.ledCountValue->setToolTip(darkHint);
    m_ui.channelCountValue->setToolTip(darkHint);
    // An offset past the strip's end wraps round: the window says which LED it comes to.
    // An arrow to the LED it comes to is short enough for every language beside the caption; the
    // hint says it in words.
    const int inForce = startOffsetInForce(settings);
    const bool wraps = inForce != settings.startOffset;
    m_ui.startInForceLabel->setText(wraps ? QStringLiteral("→ %1").arg(inForce) : QString());
    m_ui.startInForceLabel->setToolTip(
        wraps ? tr("Past the strip's end the offset wraps round: %1 comes to LED %2 after the gap, the offset in force.")
                    .arg(settings.startOffset)
                    .arg(inForce)
              : QString());
    m_ui.startInForceLabel->setAccessibleName(m_ui.startInForceLabel->toolTip());
}

// A ticked "Use Magic Word" keeps the prefix in step with the word and the counts (the document
// works it out); unticking it leaves the last prefix in place.
void SettingsForm::refreshPrefix()
{
    const Settings &settings = m_document->settings();
    if (!settings.useMagicWord || m_ui.prefixEdit->text() == settings.prefix)
        return;
    const QSignalBlocker blocked(m_ui.prefixEdit);
    m_ui.prefixEdit->setText(settings.prefix);
}

void SettingsForm::showChangeNotice(const QString &text, const QString &undoWhat, const QString &redoWhat)
{
    const bool shown = !undoWhat.isEmpty() || !redoWhat.isEmpty();
    QWidget *focused = QApplication::focusWidget();
    const bool noticeHadFocus = focused && m_ui.resetNotice->isAncestorOf(focused);
    m_ui.resetNoticeText->setText(text);
    m_ui.resetNoticeText->setToolTip(text);
    m_ui.undoResetButton->setVisible(!undoWhat.isEmpty());
    m_ui.undoResetButton->setToolTip(tr("Undo: %1 (Ctrl+Z)").arg(undoWhat));
    m_ui.redoButton->setVisible(!redoWhat.isEmpty());
    m_ui.redoButton->setToolTip(tr("Redo: %1 (Ctrl+Shift+Z)").arg(redoWhat));
    // Both in the notice's narrow room: arrows, which leave the words their room; the names stay
    // in the hints and for screen readers.
    const bool both = !undoWhat.isEmpty() && !redoWhat.isEmpty();
    m_ui.undoResetButton->setText(both ? QStringLiteral("↶") : tr("Undo"));
    m_ui.redoButton->setText(both ? QStringLiteral("↷") : tr("Redo"));
    m_ui.undoResetButton->setAccessibleName(tr("Undo"));
    m_ui.redoButton->setAccessibleName(tr("Redo"));
    for (QPushButton *button : {m_ui.undoResetButton, m_ui.redoButton})
        button->setMaximumWidth(both ? CompactNoticeButtonWidth : NoticeButtonWidth);
    m_ui.resetNotice->setVisible(shown);
    // The focus stays in the notice while it can, else goes where the reset started.
    if (noticeHadFocus && !focused->isVisible()) {
        if (m_ui.undoResetButton->isVisible())
            m_ui.undoResetButton->setFocus();
        else if (m_ui.redoButton->isVisible())
            m_ui.redoButton->setFocus();
        else
            m_ui.resetButton->setFocus();
    }
}

void SettingsForm::markProblems(const QHash<QString, bool> &errorByControl)
{
    // Errors red, warnings amber, as the indicator shows them; the control's own style stays.
    static const char OwnStyle[] = "tessaroOwnStyle";
    static const char Mark[] = "problem";
    for (const Field &field : settingsFields()) {
        QWidget *control = controlOf(field);
        QList<QWidget *> marked{control};
        if (const char *other = bindingOf(field).otherControl)
            marked << findControl<QWidget>(other);
        const auto found = errorByControl.constFind(control->objectName());
        const QString mark = found == errorByControl.cend() ? QString()
                           : *found                         ? QStringLiteral("error")
                                                            : QStringLiteral("warning");
        for (QWidget *widget : marked) {
            if (!widget || widget->property(Mark).toString() == mark)
                continue;
            if (!widget->property(OwnStyle).isValid())
                widget->setProperty(OwnStyle, widget->styleSheet());
            const QString own = widget->property(OwnStyle).toString();
            widget->setProperty(Mark, mark);
            widget->setStyleSheet(mark.isEmpty() ? own
                                  : own + (mark == QLatin1String("error") ? QStringLiteral(" background-color: #F9D6D5;")
                                                                         : QStringLiteral(" background-color: #FFF0B8;")));
        }
    }
}

void SettingsForm::focusControl(const QString &control)
{
    if (control.isEmpty())
        return;
    if (QWidget *field = findControl<QWidget>(qPrintable(control))) {
        field->setFocus(Qt::OtherFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->selectAll();
    }
}

} // namespace Tessaro
