/*
 * Event filters that decide which key presses and wheel turns reach a control, and the character
 * rules behind them. Returning true from eventFilter ends the event there; false lets it go on to
 * the control. keyRuleFor turns a field's input rule into a function that KeyFilter asks about
 * typed characters, while FractionKeyFilter handles the two separator keys itself and leaves the
 * rest to KeyFilter. The validator and withSeparatorInForce work on whole texts instead.
 */
#include "keyfilters.h"

#include "settings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace Tessaro {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

bool isBackspaceOrTab(QChar c)
{
    return c == u'\b' || c == u'\t';
}

QString currentText(QObject *watched)
{
    if (const auto *edit = qobject_cast<QLineEdit *>(watched))
        return edit->text();
    if (const auto *combo = qobject_cast<QComboBox *>(watched))
        return combo->currentText();
    return {};
}

} // namespace

bool acceptsDigit(QChar typed, const QString &)
{
    return isBackspaceOrTab(typed) || isDigit(typed);
}

bool acceptsHexDigit(QChar typed, const QString &)
{
    return isBackspaceOrTab(typed) || isHexDigit(typed);
}

bool acceptsPrefixCharacter(QChar typed, const QString &)
{
    return isBackspaceOrTab(typed) || typed == u' ' || isHexDigit(typed);
}

bool acceptsFractionCharacter(QChar typed, const QString &)
{
    return isBackspaceOrTab(typed) || isDigit(typed);
}

// A null result must not go into a KeyFilter, which calls its rule without asking whether there is
// one.
KeyRule keyRuleFor(InputRule rule)
{
    switch (rule) {
    case InputRule::Digits:
        return acceptsDigit;
    case InputRule::HexDigits:
        return acceptsHexDigit;
    case InputRule::HexPairs:
        return acceptsPrefixCharacter;
    case InputRule::Fraction:
        return acceptsFractionCharacter;
    case InputRule::Any:
        break;
    }
    return nullptr;
}

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true; // would confirm or add a drop-down item; typed into a number field it means nothing
    default:
        break;
    }
    // Shift is left out on purpose of the test: a capital A to F is typed with it and still has to
    // be judged.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    // Arrows, Home and the like carry no text, so they pass unjudged.
    if (text.isEmpty() || !text.front().isPrint())
        return false;
    const QString current = currentText(watched);
    // One refused character drops the whole key press: "1x" arriving as one event leaves no 1 in a
    // digits field.
    for (QChar typed : text) {
        if (!m_rule(typed, current))
            return true;
    }
    return false;
}

FractionKeyFilter::FractionKeyFilter(std::function<QChar()> separator, QObject *parent)
    : KeyFilter(acceptsFractionCharacter, parent), m_separator(std::move(separator))
{
}

bool FractionKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || event->type() != QEvent::KeyPress)
        return KeyFilter::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const QString typed = key->text();
    if (typed != QLatin1String(".") && typed != QLatin1String(","))
        return KeyFilter::eventFilter(watched, event);
    // What stays of the text once the typed key replaces the selection.
    QString kept = edit->text();
    if (edit->hasSelectedText())
        kept.remove(edit->selectionStart(), edit->selectedText().size());
    // Asked at each press, so a changed separator counts at once. With "2,2" all selected, kept is
    // empty and the separator replaces the selection; with nothing selected, kept holds one
    // already and the key is swallowed.
    const QChar separator = m_separator();
    if (!kept.contains(separator))
        edit->insert(QString(separator));
    return true;
}

QString withSeparatorInForce(const QString &text, QChar separator)
{
    // With a comma in force, "2.5" becomes "2,5".
    const QChar other = separator == u'.' ? u',' : u'.';
    QString converted = text;
    return converted.replace(other, separator);
}

QValidator::State SingleLineValidator::validate(QString &input, int &position) const
{
    if (holdsControlCharacter(input)) {
        // Cleans the part before the cursor to find its new place, and must do so while input is
        // still the old text. If one of three characters before the cursor is dropped, it goes
        // from 3 to 2.
        position = int(singleLine(input.left(position)).size());
        input = singleLine(input);
    }
    return Acceptable;
}

bool PressOnEnter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return false;
    // A disabled button ignores click. The key ends here either way, so a dialog around it does
    // not press its default button as well.
    button->click();
    return true;
}

bool TabLeavesLink::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Shift is not refused here, since Shift+Tab arrives as Backtab with Shift held.
    if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // The parent moves the focus on from the focused label, as it does for any other control.
    QWidget *parent = static_cast<QWidget *>(watched)->parentWidget();
    if (!parent)
        return false;
    QCoreApplication::sendEvent(parent, event);
    return true;
}

bool WheelOnlyWhenFocused::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || static_cast<QWidget *>(watched)->hasFocus())
        return false;
    // Not for this control: the scroll area around it gets the wheel instead.
    event->ignore();
    // True keeps the wheel from the control; the ignored event is what makes Qt offer it to the
    // parent.
    return true;
}

} // namespace Tessaro
