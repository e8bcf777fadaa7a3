#pragma once

#include "fieldbindings.h"
#include "settings.h"

#include <QHash>
#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class SettingsForm;
}

class QLabel;

namespace Tessaro {

// Every setting's control, at its place around the preview: the LED counts, the layout's
// percentages, the direction, the device, the colours and the separator. It holds the record the
// controls show: setSettings() shows a whole record at once; an edit changes its one field, keeps
// the derived displays (LED and channel counts, a magic-word prefix) in step and says what else
// it affects.
class SettingsForm : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsForm(QWidget *parent = nullptr);
    ~SettingsForm() override;

    const Settings &settings() const { return m_settings; }
    // Shows a whole record: every control without running its handlers, the derived values once.
    void setSettings(const Settings &settings);

    // The notice after a change of the whole record: what it did, with Undo and Redo for what
    // they would take back or do again (blank: not offered). Nothing to offer hides it.
    void showChangeNotice(const QString &text, const QString &undoWhat, const QString &redoWhat);
    // Gives the control of a field (named as in the binding table) the focus.
    void focusControl(const QString &control);
    // The strip starts offset LEDs after the gap: an edit, as if typed.
    void setStartOffset(int offset);
    // Marks the controls with a problem where they are: each control named (as in the binding
    // table) with whether its worst problem is an error; every other control unmarked.
    void markProblems(const QHash<QString, bool> &errorByControl);

    // A count in its label, in a smaller type where its digits would not fit (a million lights).
    static void showCount(QLabel *label, qsizetype count);

Q_SIGNALS:
    // A user changed the record through the field of that stored key; affects says what else
    // changes with it (Affects flags). droppedOwnLayout: a layout field's edit made the fields
    // the layout in place of a file's own lights.
    void edited(unsigned char affects, const QString &field, bool droppedOwnLayout);
    void resetRequested();
    // Devices… was pressed: every device and every key its type uses.
    void devicesRequested();
    void undoRequested();
    void redoRequested();

private:
    void nameFieldsByTheirCaptions();
    void fillChoices();
    void connectField(const Field &field);
    void installInputRules();
    QWidget *controlOf(const Field &field) const;
    void pushField(const Field &field);
    void onTextEdited(const Field &field, const QString &typed);
    void onSeparatorChosen(QChar separator);
    void edit(unsigned char affects, const char *field);
    void refreshCounts();
    void refreshPrefix();

    std::unique_ptr<Ui::SettingsForm> ui;
    Settings m_settings;
    std::vector<QWidget *> m_controls; // each field's control, in the order of the field table
};

} // namespace Tessaro
