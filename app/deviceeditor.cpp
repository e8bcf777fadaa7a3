#include "deviceeditor.h"

#include "devicetypes.h"
#include "lightedits.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Tessaro {

namespace {

QString keyHint(const QByteArray &key, const QByteArray &type)
{
    const auto keys = deviceKeys();
    const auto found =
        std::find_if(keys.begin(), keys.end(), [&](const DeviceKey &row) { return key == row.key; });
    QString hint =
        found == keys.end() ? QString() : QCoreApplication::translate("Tessaro::DeviceKeys", found->hint);
    const DeviceType *row = deviceType(type);
    if (row && !row->keysUsed.empty() && !row->uses(key))
        hint = DeviceEditor::tr("A %1 device does not use it: the daemon ignores it. %2")
                   .arg(QString::fromUtf8(type), hint);
    return hint.trimmed();
}

} // namespace

DeviceEditor::DeviceEditor(QWidget *parent)
    : QDialog(parent), m_devices(new QComboBox(this)), m_typeHint(new QLabel(this)), m_keys(new QFormLayout),
      m_status(new QLabel(this)), m_interface(new QLineEdit(this)), m_port(new QLineEdit(this)),
      m_add(new QPushButton(tr("&Add a Device"), this))
{
    setObjectName(QStringLiteral("deviceEditor"));
    setWindowTitle(tr("Devices"));
    m_devices->setObjectName(QStringLiteral("deviceEditorDevices"));
    m_devices->setAccessibleName(tr("Device"));
    m_typeHint->setObjectName(QStringLiteral("deviceEditorTypeHint"));
    m_typeHint->setWordWrap(true);
    m_status->setObjectName(QStringLiteral("deviceEditorStatus"));
    m_status->setWordWrap(true);
    auto *top = new QFormLayout;
    top->addRow(tr("&Device:"), m_devices);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Return in a field takes the value, not the dialog away.
    close->button(QDialogButtonBox::Close)->setAutoDefault(false);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_typeHint);
    layout->addLayout(m_keys);
    // Where the daemon listens for its clients (the strip test among them): the file's [global].
    auto *daemon = new QGroupBox(tr("The daemon listens on"), this);
    auto *daemonForm = new QFormLayout(daemon);
    m_interface->setObjectName(QStringLiteral("daemonInterfaceEdit"));
    m_interface->setPlaceholderText(tr("every interface"));
    m_port->setObjectName(QStringLiteral("daemonPortEdit"));
    m_port->setPlaceholderText(QString::number(DaemonPort));
    m_interface->setToolTip(tr("The address the daemon listens on. 127.0.0.1: this machine only. Blank: every "
                               "network interface, where anyone on the network can drive the lights."));
    m_port->setToolTip(tr("The port the daemon listens on; blank: %1.").arg(DaemonPort));
    for (QLineEdit *field : {m_interface, m_port}) {
        field->setAccessibleDescription(field->toolTip());
        const QByteArray key = field == m_interface ? QByteArrayLiteral("interface") : QByteArrayLiteral("port");
        connect(field, &QLineEdit::editingFinished, this, [this, field, key] {
            if (m_file && field->text().trimmed() != QString::fromUtf8(globalValue(*m_file, key)))
                Q_EMIT globalKeyEdited(key, field->text());
        });
    }
    daemonForm->addRow(tr("&Interface:"), m_interface);
    daemonForm->addRow(tr("P&ort:"), m_port);
    layout->addWidget(daemon);
    layout->addWidget(m_status);
    m_add->setObjectName(QStringLiteral("deviceAddButton"));
    m_add->setAutoDefault(false);
    m_add->hide();
    connect(m_add, &QPushButton::clicked, this, &DeviceEditor::deviceAddRequested);
    layout->addWidget(m_add, 0, Qt::AlignLeft);
    layout->addStretch();
    layout->addWidget(close);
    setMinimumWidth(460);
    connect(m_devices, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            fillKeys();
    });
}

DeviceEditor::~DeviceEditor()
{
    // A field that loses the focus as the dialog hides on its way out hands in no value: the
    // dialog hides while it is whole, every field (one on its way out too) let go of first.
    for (QLineEdit *field : findChildren<QLineEdit *>())
        field->disconnect(this);
    hide();
}

void DeviceEditor::showDevices(std::shared_ptr<const ConfigFile> file)
{
    m_file = std::move(file);
    const int kept = std::max(0, m_devices->currentIndex());
    m_filling = true;
    m_devices->clear();
    for (int i = 0; i < deviceCount(*m_file); ++i) {
        const ConfigBlock *device = deviceBlock(*m_file, i);
        m_devices->addItem(tr("%1 (%2)").arg(QString::fromUtf8(device->name()),
                                             QString::fromUtf8(device->value("type").trimmed())));
    }
    m_devices->setCurrentIndex(std::min(kept, m_devices->count() - 1));
    m_devices->setEnabled(m_devices->count() > 1);
    m_filling = false;
    fillKeys();
    fillGlobal();
}

void DeviceEditor::fillGlobal()
{
    for (QLineEdit *field : {m_interface, m_port}) {
        const QString value = QString::fromUtf8(globalValue(*m_file, field == m_interface ? "interface" : "port"));
        if (field->text() != value)
            field->setText(value);
    }
}

void DeviceEditor::selectDevice(int device)
{
    m_devices->setCurrentIndex(device);
}

void DeviceEditor::showRefusal(const QString &why)
{
    m_status->setText(why);
}

// A field for each key the device's type uses and each other key it holds, as written.
void DeviceEditor::fillKeys()
{
    const int index = m_devices->currentIndex();
    const ConfigBlock *device = m_file ? deviceBlock(*m_file, index) : nullptr;
    m_add->setVisible(!device);
    if (!device) {
        // A file's own lights may come without a [device]: say so, and offer one.
        m_typeHint->setText(tr("The layout has no [device]: the daemon would send its lights to none. Add one, then "
                               "set its type and output."));
        clearKeys();
        return;
    }
    const QByteArray type = device->value("type").trimmed().toByteArray();
    const DeviceType *row = deviceType(type);
    m_typeHint->setText(row ? row->hintText()
                            : tr("The daemon knows no type \"%1\".").arg(QString::fromUtf8(type)));
    QList<QByteArray> held;
    for (const ConfigLine &line : device->lines) {
        if (!line.isComment() && !held.contains(line.key))
            held << line.key.toByteArray();
    }
    const QList<QByteArray> keys = keysToOffer(type, held);
    // The same keys of the same device (after an edit of one of them): the fields stay, with
    // the values as they are now. The edited field may be the one whose signal brought us here.
    if (index == m_fieldsOf && keys == m_keyOrder) {
        for (const QByteArray &key : keys)
            m_fields.value(key)->setText(QString::fromUtf8(device->value(key).trimmed()));
        return;
    }
    clearKeys();
    m_keyOrder = keys;
    m_fieldsOf = index;
    for (const QByteArray &key : keys) {
        // The type is picked from the daemon's types, or typed: a type it does not know stays as
        // written, and the hint above says so.
        QComboBox *types = nullptr;
        QLineEdit *field = nullptr;
        if (key == "type") {
            types = new QComboBox(this);
            types->setEditable(true);
            types->setInsertPolicy(QComboBox::NoInsert);
            for (const DeviceType &known : deviceTypes())
                types->addItem(QString::fromLatin1(known.name));
            field = types->lineEdit();
            field->setText(QString::fromUtf8(device->value(key).trimmed()));
            types->setObjectName(QStringLiteral("deviceTypeChoice"));
            types->setAccessibleName(QString::fromUtf8(key));
        } else {
            field = new QLineEdit(QString::fromUtf8(device->value(key).trimmed()), this);
        }
        field->setObjectName(QStringLiteral("deviceKey_") + QString::fromUtf8(key));
        field->setAccessibleName(QString::fromUtf8(key));
        field->setPlaceholderText(tr("not set"));
        const QString hint = keyHint(key, type);
        field->setToolTip(hint);
        field->setAccessibleDescription(hint);
        auto handIn = [this, index, key, field] {
            const ConfigBlock *now = deviceBlock(*m_file, index);
            if (now && field->text().trimmed() != QString::fromUtf8(now->value(key).trimmed()))
                Q_EMIT keyEdited(index, key, field->text());
        };
        connect(field, &QLineEdit::editingFinished, this, handIn);
        if (types) {
            types->setToolTip(hint);
            connect(types, &QComboBox::activated, this, handIn);
        }
        // The daemon's own word for the key, as the file has it.
        m_keys->addRow(new QLabel(QString::fromUtf8(key) + u':', this), types ? static_cast<QWidget *>(types) : field);
        m_fields.insert(key, field);
    }
}

void DeviceEditor::clearKeys()
{
    while (m_keys->rowCount() > 0) {
        const QFormLayout::TakeRowResult row = m_keys->takeRow(0);
        row.labelItem->widget()->deleteLater();
        row.fieldItem->widget()->deleteLater();
        delete row.labelItem;
        delete row.fieldItem;
    }
    m_fields.clear();
    m_keyOrder.clear();
    m_fieldsOf = -1;
}

} // namespace Tessaro
