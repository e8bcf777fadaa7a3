#pragma once

#include "configfile.h"
#include "document.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace Tessaro {

// Lights: the lights of the layout in force, one row each in strip order (number, name, region
// as written, colour lines). Names and region ends are typed in place; Duplicate, Remove, Up and
// Down change the list. Each edit is one change the window records and Undo takes back; what the
// table shows always comes from the window. The rows are a model over the file's blocks that
// reads a row as it is drawn and tells the view which rows an edit changed, so that 10^5 lights
// open and change at once.
class LightTable : public QDialog
{
    Q_OBJECT

public:
    explicit LightTable(QWidget *parent = nullptr);
    ~LightTable() override;

    // The lights shown: a file's own, or those the fields make.
    void showLights(std::shared_ptr<const ConfigFile> lights, bool own);
    // What the daemon would say of each light, by its name.
    void showProblems(const QHash<QString, LightProblems> &problems);
    // The light picked in the preview (-1 for none).
    void selectLight(int light);
    int selectedLight() const;

    enum Column { Number, Name, HscanFrom, HscanTo, VscanFrom, VscanTo, Channels, ColumnCount };

Q_SIGNALS:
    // A row's edit: the lights as they are now, and what changed, in words.
    void edited(std::shared_ptr<const ConfigFile> lights, const QString &what);
    void lightChosen(int light);
    // Describe with the fields: the fields' nearest layout instead of the file's own lights.
    void describeWithFieldsRequested();

private:
    class Rows;

    void cellEdited(int row, int column, const QString &typed);
    void change(const ConfigFile &lights, const QString &what, int select);
    void setCurrentRow(int row);

    std::shared_ptr<const ConfigFile> m_lights;
    QLabel *m_source;
    Rows *m_rows;
    QTableView *m_table;
    QLabel *m_status;
    QPushButton *m_duplicate;
    QPushButton *m_remove;
    QPushButton *m_up;
    QPushButton *m_down;
    QPushButton *m_describe;
    bool m_own = false;
    bool m_filling = false;
};

} // namespace Tessaro
