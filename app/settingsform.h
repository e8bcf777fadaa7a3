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

class Document;

// Every setting's control, at its place around the preview: the LED counts, the layout's
// percentages, the direction, the device, the colours and the separator. It shows the document's
// record: a whole record at once when it changes as a whole, the derived displays (LED and channel
// counts, a magic-word prefix) after a field's edit, which it hands to the document.
class SettingsForm : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsForm(QWidget *parent = nullptr);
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
    static void showCount(QLabel *label, qsizetype count);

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

    std::unique_ptr<Ui::SettingsForm> ui;
    Document *m_document = nullptr;
    std::vector<QWidget *> m_controls; // each field's control, in the order of the field table
};

} // namespace Tessaro
