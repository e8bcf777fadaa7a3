// The pictures of the user guide: the real window, one task at a time, photographed off the
// screen it runs on (scripts/make-screenshots runs it under Xvfb with a window manager).
//
//   tessaro-screenshots LANGUAGE FOLDER
//
// writes FOLDER/describe.png, tv-size.png, find-strip.png, open.png, edit-lights.png, drag.png,
// devices.png, picture.png, clients.png, match-colours.png and strip-test.png, the window
// speaking LANGUAGE (en, de, fr).

#include "colourmatchpanel.h"
#include "fakedaemon.h"
#include "findstripdialog.h"
#include "ledcells.h"
#include "deviceeditor.h"
#include "lighttable.h"
#include "lightlist.h"
#include "previewplan.h"
#include "televisionarea.h"
#include "mainwindow.h"
#include "pictures.h"
#include "previewwidget.h"
#include "stripeditor.h"
#include "striptestpanel.h"
#include "tvsizedialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cstdio>

using namespace Tessaro;

namespace {

// Lets the window and the window manager draw, for a bounded while.
void settle(int milliseconds = 400)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Whether the condition came true within a few seconds.
template <typename Condition>
bool waitFor(Condition condition)
{
    const QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// The screen where the window stands, frame and title included.
bool photograph(const QWidget &window, const QString &path)
{
    settle();
    const QRect frame = window.frameGeometry();
    const QPixmap shot = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (shot.isNull() || !shot.save(path)) {
        std::fprintf(stderr, "tessaro-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: tessaro-screenshots LANGUAGE FOLDER\n");
        return 2;
    }
    const QString language = arguments[1];
    const QDir folder(arguments[2]);
    if (!QDir().mkpath(folder.path()))
        return 1;
    installTranslations(QLocale(language));

    QTemporaryDir home;
    const QString settingsPath = home.filePath(QStringLiteral("tessaro.cfg"));
    {
        QFile settings(settingsPath);
        if (!settings.open(QIODevice::WriteOnly))
            return 1;
        settings.write("[LEDsettings]\nLEDs_Top=16\nLEDs_Left=9\nLEDs_Right=9\nLEDs_BottomLeft=6\nLEDs_BottomRight=6\n"
                       "LEDs_BottomCenter=4\n");
    }
    QPointer<QMessageBox> notice;
    MainWindow::Dialogs dialogs = standardDialogs();
    dialogs.showNotice = [&notice](QWidget *parent, const QString &title, const QString &text) {
        notice = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
        notice->setAttribute(Qt::WA_DeleteOnClose);
        notice->show();
    };
    dialogs.openPage = [](const QUrl &) { return true; };
    auto window = std::make_unique<MainWindow>(settingsPath, dialogs);
    MainWindow &w = *window;
    w.move(20, 20);
    w.show();
    w.activateWindow();
    settle(800);
    bool ok = photograph(w, folder.filePath(QStringLiteral("describe.png")));

    {
        TvInputs inputs;
        inputs.diagonal = QStringLiteral("55 in");
        inputs.stand = QStringLiteral("30 cm");
        TvSizeDialog tvSize(inputs, &w);
        tvSize.show();
        tvSize.move(w.geometry().center() - QPoint(tvSize.width() / 2, tvSize.height() / 2));
        ok &= photograph(w, folder.filePath(QStringLiteral("tv-size.png")));
    }

    // A daemon whose file lists the layout's lights, for the strip test and Find My Strip.
    const std::vector<LedRow> layout = ledRows(*buildLightList(w.settings()));
    FakeDaemon daemon(FakeDaemon::lightsOf(layout));
    StripTestPanel *strip = w.stripTestPanel();
    strip->findChild<QLineEdit *>(QStringLiteral("stripAddressEdit"))
        ->setText(QStringLiteral("127.0.0.1:%1").arg(daemon.port()));
    strip->toggleConnection();
    auto *sides = strip->findChild<QPushButton *>(QStringLiteral("stripSidesButton"));
    if (!waitFor([sides] { return sides->isEnabled(); })) {
        std::fprintf(stderr, "tessaro-screenshots: the strip test did not connect\n");
        return 1;
    }
    sides->click();
    ok &= photograph(w, folder.filePath(QStringLiteral("strip-test.png")));
    sides->click();

    w.findStrip();
    if (FindStripDialog *find = w.findStripDialog()) {
        // LED 1 and LED 2 where the preview draws them, then every mark the strip needs, as a
        // user makes them: the result and its picture show.
        const PreviewPlan plan = planPreview(w.settings(), Television.previewGeometry());
        const std::vector<int> leds = ledsOfCells(w.settings(), plan);
        auto cellOf = [&](int led) {
            const PreviewCell &cell = plan.cells[size_t(std::find(leds.begin(), leds.end(), led) - leds.begin())];
            return QPoint((cell.x1 + cell.x2) / 2, (cell.y1 + cell.y2) / 2);
        };
        find->pointClicked(cellOf(0));
        find->pointClicked(cellOf(1));
        auto mark = [find](int led, const char *button) {
            while (find->litLed() < led)
                find->findChild<QPushButton *>(QStringLiteral("findForwardButton"))->click();
            find->findChild<QPushButton *>(QLatin1String(button))->click();
        };
        for (size_t i = 1; i < layout.size(); ++i) {
            if (layout[i].place.side != layout[i - 1].place.side)
                mark(int(i) + 1, "findCornerButton");
        }
        mark(int(layout.size()), "findLastButton");
        // The stand's gap lies between the last LED and the first.
        find->findChild<QPushButton *>(QStringLiteral("findBeforeGapButton"))->click();
        find->findChild<QSpinBox *>(QStringLiteral("findLedSpin"))->setValue(1);
        find->findChild<QPushButton *>(QStringLiteral("findAfterGapButton"))->click();
        ok &= photograph(w, folder.filePath(QStringLiteral("find-strip.png")));
        find->reject();
        settle();
    }

    strip->findChild<QPushButton *>(QStringLiteral("stripColoursButton"))->click();
    ok &= photograph(w, folder.filePath(QStringLiteral("match-colours.png")));
    w.colourMatchPanel()->findChild<QToolButton *>(QStringLiteral("colourMatchClose"))->click();
    strip->toggleConnection();

    Q_EMIT w.preview()->pictureRequested(TestPictureNames.value(2));
    ok &= photograph(w, folder.filePath(QStringLiteral("picture.png")));
    // The same picture as two capture clients grab it, side by side: the TV with its cells.
    {
        const QRect tv = Television.overlay.translated(w.preview()->mapTo(&w, QPoint(0, 0)));
        auto tvAs = [&](const QString &choice) {
            Q_EMIT w.preview()->clientRequested(choice, QString());
            settle();
            return w.grab(tv).toImage();
        };
        const QImage desktop = tvAs(QStringLiteral("desktop"));
        const QImage plain = tvAs(QStringLiteral("plain"));
        Q_EMIT w.preview()->clientRequested(QStringLiteral("desktop"), QString());
        const int caption = 28;
        QImage both(desktop.width() + plain.width() + 12, desktop.height() + caption, QImage::Format_RGB32);
        both.fill(w.palette().window().color());
        QPainter painter(&both);
        painter.drawImage(0, caption, desktop);
        painter.drawImage(desktop.width() + 12, caption, plain);
        QFont font = w.font();
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(w.palette().windowText().color());
        const QMenu *clients = nullptr;
        for (QAction *action : w.preview()->findChild<QWidget *>(QStringLiteral("previewCanvas"))->actions()) {
            if (action->menu() && action->menu()->actions().size() > 7)
                clients = action->menu();
        }
        if (clients) {
            painter.drawText(QRect(0, 0, desktop.width(), caption), Qt::AlignCenter, clients->actions().value(0)->text());
            painter.drawText(QRect(desktop.width() + 12, 0, plain.width(), caption), Qt::AlignCenter,
                             clients->actions().value(6)->text());
        }
        painter.end();
        if (!both.save(folder.filePath(QStringLiteral("clients.png")))) {
            std::fprintf(stderr, "tessaro-screenshots: cannot write clients.png\n");
            ok = false;
        }
    }
    Q_EMIT w.preview()->pictureRequested(QString());

    w.openConfiguration(QStringLiteral(TESSARO_TEST_DATA "/others/two-devices.conf"));
    if (notice)
        notice->move(w.geometry().center() - QPoint(notice->width() / 2, notice->height() / 2));
    ok &= photograph(w, folder.filePath(QStringLiteral("open.png")));
    if (notice)
        notice->close();

    // The file's own lights in the table, one of them picked.
    w.editLights();
    if (LightTable *table = w.lightTable()) {
        table->move(w.geometry().center() - QPoint(table->width() / 2, table->height() / 2 - 120));
        w.preview()->selectLed(2);
        ok &= photograph(w, folder.filePath(QStringLiteral("edit-lights.png")));
        table->close();
    }

    // A light's edge dragged, the values beside the pointer, with a picture on the TV.
    Q_EMIT w.preview()->pictureRequested(TestPictureNames.value(2));
    if (auto *canvas = w.preview()->findChild<QWidget *>(QStringLiteral("previewCanvas"))) {
        const PreviewPlan plan = planPreview(w.settings(), Television.previewGeometry());
        const PreviewCell &cell = plan.cells.at(2); // on the top row
        const QRect place = QRect(QPoint(cell.x1, cell.y1), QPoint(cell.x2, cell.y2)).normalized();
        const QPoint edge(place.center().x(), place.bottom());
        auto send = [canvas](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, canvas->mapToGlobal(at), Qt::LeftButton, buttons, {});
            QCoreApplication::sendEvent(canvas, &event);
        };
        w.preview()->selectLed(2);
        send(QEvent::MouseButtonPress, edge, Qt::LeftButton);
        for (int step = 1; step <= 4; ++step)
            send(QEvent::MouseMove, edge + QPoint(0, 10 * step), Qt::LeftButton);
        ok &= photograph(w, folder.filePath(QStringLiteral("drag.png")));
        send(QEvent::MouseButtonRelease, edge + QPoint(0, 40), Qt::NoButton);
        w.undo();
    }
    Q_EMIT w.preview()->pictureRequested(QString());

    // Its second device, with the keys its type uses.
    w.editDevices();
    if (DeviceEditor *devices = w.deviceEditor()) {
        devices->selectDevice(1);
        devices->move(w.geometry().center() - QPoint(devices->width() / 2, devices->height() / 2));
        ok &= photograph(w, folder.filePath(QStringLiteral("devices.png")));
        devices->close();
    }

    // A ring with dark LEDs at its corners, as segments.
    w.openConfiguration(QStringLiteral(TESSARO_TEST_DATA "/strips/dark-corners.conf"));
    if (notice)
        notice->close();
    w.editStrip();
    if (StripEditor *editor = w.stripEditor()) {
        // Low in the window, the TV with its dark corners in sight above it.
        editor->resize(editor->width(), 250);
        editor->move(w.geometry().center().x() - editor->width() / 2, w.geometry().bottom() - editor->height() - 20);
        editor->table()->setCurrentCell(1, StripEditor::DarkColumn);
        ok &= photograph(w, folder.filePath(QStringLiteral("edit-strip.png")));
        editor->close();
    }

    window->closeWithoutDialogs();
    return ok ? 0 : 1;
}
