#pragma once

#include "fieldbindings.h"

#include <QObject>
#include <QString>
#include <QValidator>

#include <functional>

namespace Tessaro {

// The four kinds of number field and the characters a user may type into each. Only typed
// characters are judged; text the program puts into a field is never filtered.
bool acceptsDigit(QChar typed, const QString &currentText);
bool acceptsHexDigit(QChar typed, const QString &currentText);
// Hex digits and blanks.
bool acceptsPrefixCharacter(QChar typed, const QString &currentText);
// Digits; the decimal separator is the fraction filter's own business (FractionKeyFilter).
bool acceptsFractionCharacter(QChar typed, const QString &currentText);

using KeyRule = bool (*)(QChar typed, const QString &currentText);

// The key rule of a field's input rule; none for InputRule::Any.
KeyRule keyRuleFor(InputRule rule);

// Drops refused characters before they reach a line edit (or an editable drop-down's edit).
// Editing and navigation keys and shortcuts such as copy, paste, select all and undo pass as
// they are; a refused key changes nothing and makes no sound.
class KeyFilter : public QObject
{
public:
    KeyFilter(KeyRule rule, QObject *parent) : QObject(parent), m_rule(rule) {}

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyRule m_rule;
};

// The keys of a fraction field: digits, and either separator key types the separator in force,
// once per field, so that "2,2" never becomes 22 whichever key the user's keyboard offers.
class FractionKeyFilter : public KeyFilter
{
public:
    FractionKeyFilter(std::function<QChar()> separator, QObject *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<QChar()> m_separator;
};

// A paste or drop into a fraction field: the other separator becomes the one in force.
QString withSeparatorInForce(const QString &text, QChar separator);

// Keeps a line edit's text on one line whichever way it arrives (typed, pasted, dropped or set by
// the program): line breaks become blanks and other control characters are dropped.
class SingleLineValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override;
};

// Return or Enter on a focused push button presses it, as Space does.
class PressOnEnter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Tab and Shift+Tab leave a link label for the next or previous control: the label would
// otherwise keep the focus, stepping between its own links.
class TabLeavesLink : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;
};

// A spin box or drop-down takes the mouse wheel only while it has the focus: scrolling the window
// over it must not change a count on the way.
class WheelOnlyWhenFocused : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace Tessaro
