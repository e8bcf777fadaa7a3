#pragma once

#include "stripdescription.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace Tessaro {

// Edit Strip…: the layout as strips, a row a segment in channel order (its device, the side it
// runs along, its LEDs, from and to along the side, its depth and inset, a pitch, the dark LEDs
// before it), with Add, Remove, Up, Down, Split and Join. Each edit is one change the window
// records and Undo takes back; what the editor shows always comes from the window.
class StripEditor : public QDialog
{
    Q_OBJECT

public:
    explicit StripEditor(QWidget *parent = nullptr);
    ~StripEditor() override;

    // The segments shown; null: the lights in force are placed one by one, which no segments describe.
    void showStrip(std::shared_ptr<const StripDescription> strip);
    // Why the last edit was not taken, in words; empty once one is.
    void showRefusal(const QString &why);

    QTableWidget *table() const { return m_table; }

    enum Column { DeviceColumn, SideColumn, LedsColumn, FromColumn, ToColumn, DepthColumn, InsetColumn, PitchColumn, DarkColumn, ColumnCount };

    // The description with one cell of a row typed; nullopt, said in why, for a value it cannot take.
    static std::optional<StripDescription> withCell(const StripDescription &strip, int row, int column, const QString &text,
                                                    QString *why);

Q_SIGNALS:
    void edited(const Tessaro::StripDescription &strip, const QString &what);

private:
    void fill();
    void cellTyped(int row, int column);
    void selectRow(int row);
    int currentRow() const;
    void updateButtons();

    std::shared_ptr<const StripDescription> m_strip;
    QTableWidget *m_table;
    QLabel *m_status;
    QPushButton *m_add;
    QPushButton *m_remove;
    QPushButton *m_up;
    QPushButton *m_down;
    QPushButton *m_split;
    QSpinBox *m_splitAt;
    QPushButton *m_join;
    bool m_filling = false;
};

} // namespace Tessaro
