#pragma once

#include "tvlayout.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace Tessaro {

// The LED counts for a TV: the inputs, and the counts and total they give as they are typed.
class TvSizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TvSizeDialog(const TvInputs &inputs, QWidget *parent = nullptr);

    TvInputs inputs() const;
    // The counts of the inputs as they stand, or why there are none.
    Expected<TvCounts> counts() const;

private:
    void recount();

    QLineEdit *m_diagonal;
    QComboBox *m_diagonalUnit;
    QComboBox *m_aspect;
    QComboBox *m_density;
    QLineEdit *m_stand;
    QComboBox *m_standUnit;
    QLabel *m_result;
    QDialogButtonBox *m_buttons;
};

} // namespace Tessaro
