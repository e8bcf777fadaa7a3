#pragma once

#include "fieldbindings.h"
#include "settings.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <memory>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QWidget;

namespace Tessaro {

class Document;

// Every setting's control, in the settings' parts (formparts.h) that the window places round the
// preview: the LED counts, the layout's percentages, the direction, the device, the colours and
// the separator. It binds them to the document's record: a whole record at once when it changes
// as a whole, the derived displays (LED and channel counts, a magic-word prefix) after a field's
// edit, which it hands to the document.
class SettingsForm : public QObject
{
    Q_OBJECT

public:
    // area: where the parts stand, with the LED and channel counts beside them.
    explicit SettingsForm(QWidget *area, QObject *parent = nullptr);
    ~SettingsForm() override;

    // The record shown, and where the edits go.
    void setDocument(Document *document);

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
    static void showCount(QLabel *label, qsizetype count, const QString &note = {});

Q_SIGNALS:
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
    void showRecord(unsigned char affects, bool whole);
    void pushField(const Field &field, Settings &shown);
    void onTextEdited(const Field &field, const QString &typed);
    void onSeparatorChosen(const Field &field, QChar separator);
    void refreshCounts();
    void refreshPrefix();

    void findControls();
    // A control of the parts (or a count beside them) by its name; every control of a kind.
    template <typename Control>
    Control *findControl(const char *name) const;
    template <typename Control>
    QList<Control *> controls() const;

    QWidget *m_area;
    QList<QWidget *> m_parts;
    // The controls the form works with beyond the field table's.
    struct Controls
    {
        QComboBox *baudrateCombo = nullptr;
        QLabel *channelCountValue = nullptr;
        QComboBox *channelOrderCombo = nullptr;
        QRadioButton *commaButton = nullptr;
        QComboBox *deviceTypeCombo = nullptr;
        QPushButton *devicesButton = nullptr;
        QLabel *ledCountValue = nullptr;
        QComboBox *outputDeviceCombo = nullptr;
        QRadioButton *periodButton = nullptr;
        QLineEdit *prefixEdit = nullptr;
        QPushButton *redoButton = nullptr;
        QPushButton *resetButton = nullptr;
        QFrame *resetNotice = nullptr;
        QLabel *resetNoticeText = nullptr;
        QLabel *startInForceLabel = nullptr;
        QSpinBox *startOffsetSpin = nullptr;
        QToolButton *stripStartButton = nullptr;
        QPushButton *undoResetButton = nullptr;
    } m_ui;
    Document *m_document = nullptr;
    std::vector<QWidget *> m_controls; // each field's control, in the order of the field table
};

} // namespace Tessaro
