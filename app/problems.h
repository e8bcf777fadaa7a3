#pragma once

#include "configcheck.h"

#include <QString>

#include <vector>

namespace Tessaro {

// A finding of the daemon's checker told in the window's terms: the field behind it, not the
// configuration line. Findings of one rule about the same field (every LED of a comma layout)
// are one problem with a count.
struct Problem
{
    Finding::Severity severity = Finding::Severity::Error;
    QString text;          // "Red Adjust 1.5: the daemon accepts 0 to 1 and will not start ..."
    QString widget;        // object name of the control to focus, or empty
    int alike = 0;         // how many more findings say the same

    // The text as lists show it: with how many more say the same.
    QString shownText() const
    {
        return alike > 0 ? text + QStringLiteral(" (and %1 more like it)").arg(alike) : text;
    }
};

std::vector<Problem> problemsInWindowTerms(const CheckResult &result);

} // namespace Tessaro
