#pragma once

#include "configfile.h"

#include <QDialog>
#include <QHash>

#include <memory>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Tessaro {

// Devices: every [device] of the layout in force, one at a time, with a field for each key its
// type uses and a hint of what the key does. An edited key is one change the window records and
// Undo takes back; what the editor shows always comes from the window.
class DeviceEditor : public QDialog
{
    Q_OBJECT

public:
    explicit DeviceEditor(QWidget *parent = nullptr);
    ~DeviceEditor() override;

    // The devices shown: a file's own, or the one the fields make.
    void showDevices(std::shared_ptr<const ConfigFile> file);
    void selectDevice(int device);
    // Why the last edit was not taken, in words; empty once one is.
    void showRefusal(const QString &why);

    QLineEdit *keyField(const QByteArray &key) const { return m_fields.value(key); }

Q_SIGNALS:
    // A key typed: the device (from 0 in file order), the key and its new value (blank removes it).
    void keyEdited(int device, const QByteArray &key, const QString &value);
    // The layout has no device, and the user asked for one.
    void deviceAddRequested();
    // The daemon's [global] interface or port typed (blank removes it).
    void globalKeyEdited(const QByteArray &key, const QString &value);

private:
    void fillKeys();
    void fillGlobal();
    void clearKeys();

    std::shared_ptr<const ConfigFile> m_file;
    QComboBox *m_devices;
    QLabel *m_typeHint;
    QFormLayout *m_keys;
    QLabel *m_status;
    QLineEdit *m_interface;
    QLineEdit *m_port;
    QPushButton *m_add;
    QHash<QByteArray, QLineEdit *> m_fields;
    QList<QByteArray> m_keyOrder; // the keys the fields are for, of the device m_fieldsOf
    int m_fieldsOf = -1;
    bool m_filling = false;
};

} // namespace Tessaro
