#pragma once

#include <QObject>
#include <QString>
#include <QValidator>

namespace Tessaro {

// The four kinds of number field and the characters a user may type into each. Only typed
// characters are judged; text the program puts into a field is never filtered.
bool EditIntNumbersOnly(QChar typed, const QString &currentText);
bool EditHexNumbersOnly(QChar typed, const QString &currentText);
bool PrefixKeyPress(QChar typed, const QString &currentText);
// The period only, and only while the field holds none, whichever separator is in force.
bool EditFloatNumbersOnly(QChar typed, const QString &currentText);

using KeyRule = bool (*)(QChar typed, const QString &currentText);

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

// Keeps a line edit's text on one line whichever way it arrives (typed, pasted, dropped or set by
// the program): line breaks become blanks and other control characters are dropped.
class SingleLineValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override;
};

} // namespace Tessaro
