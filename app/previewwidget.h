#pragma once

#include "ledtable.h"
#include "lightedits.h"

#include <optional>

#include "ledcells.h"
#include "pictureontv.h"
#include "simulation.h"
#include "previewplan.h"
#include "settings.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QActionGroup;

namespace Ui {
class PreviewWidget;
}

namespace Tessaro {

class Document;

// The picture of the TV's rear with the capture region of every LED over it, the direction arrow
// and the START marker. It knows which LED each cell shows: it names the LED under the pointer,
// picks one at a click (the strip test lights it) and numbers them when asked; its context menu
// holds the numbers and the picture.
class PreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewWidget(QWidget *parent = nullptr);
    ~PreviewWidget() override;

    // The record drawn, the picture on its TV and the window's choices of them, followed from
    // then on.
    void useDocument(Document *document);
    // Draws the document's layout: its cells, the arrow of its direction and the START marker.
    // The picked LED goes when the strip has no such LED any more.
    void showLayout();

    // At points of the preview's own pixels: the hint shown there, and picking the LED there.
    QString hintAt(QPoint point) const;
    void selectAt(QPoint point);
    void clearSelection();
    // Picks the LED (NoLed for none) as a click on it does.
    void selectLed(int led);
    // The picked LED (NoLed for none); marking one does not count as picking it.
    int selectedLed() const { return m_selectedLed; }
    void markLed(int led);

    bool ledNumbersShown() const { return m_ledNumbers; }
    void showLedNumbers(bool shown);

    // The television area as it is shown: the picture, the cells, the LED numbers when they are
    // on, the picked LED, the arrow and the START marker.
    QImage shownPicture() const;

    // The capture regions of an opened file (hscan from, to, vscan from, to, in percent), drawn
    // in their own outline over the layout's cells; none to take them away.
    void showFileRegions(std::vector<std::array<double, 4>> regions);
    // What the strip shows in the Sides and Colours modes, LED by LED: the cells take it too.
    void showStripColours(const std::vector<QColor> &colours);
    // Over the TV while a file's own lights are the layout (0 lights: no note): how many, from
    // which file, with Edit Lights… and Describe with the Fields as links.
    void showOwnLayoutNote(int lights, const QString &origin);
    QString ownLayoutNote() const { return m_ownLayoutNote; }
    // The picture on the TV by its name ("" none, a test picture's name, else a file): the menu
    // marks it, and offers Hide Picture only while there is one.
    void markPictureInUse(const QString &name);
    // The capture client the picture is grabbed by, as the menu offers it (a word of
    // ClientChoices), and its gamma ("" for the client's own): the menu marks them.
    void markClientInUse(const QString &choice, const QString &gamma);
    // Match Colours… lights the strip: offered once the strip test is connected.
    void offerMatchColours(bool connected);
    size_t fileRegionCount() const { return m_fileRegions.size(); }

    bool pictureShown() const { return m_pictureOnTv && m_pictureOnTv->isShown(); }
    // The LED's computed colour line for the hint, empty without a picture.
    QString simulatedText(int led) const;
    // Where the glow of a picture lies in this widget's pixels (beyond the widget itself).
    static QRect glowArea();

    // Where to begin, over the picture of a first start.
    void showFirstRunHint(bool shown);

Q_SIGNALS:
    void selectionChanged(int led); // a click or Escape picked another LED, or none
    void pointClicked(QPoint point); // any click on the picture, in the overlay's pixels
    void ledNumbersToggled(bool shown);
    // "Start Here" on a LED of the context menu: the strip should start at that LED.
    void startHereRequested(int led);
    void openConfigurationRequested();
    void matchColoursRequested();
    void editLightsRequested();
    void editStripRequested();
    void describeWithFieldsRequested();
    // The picked light dragged to a new region (moved, or an edge moved), snapped to a tenth of
    // a percent: for the window to make it so.
    void lightRegionDragged(int led, const LightRegion &region, bool nudged);
    // Show Picture…, a test picture (by its name), or Hide Picture (an empty name).
    void pictureRequested(const QString &name);
    // Capture Client: another client, or another client gamma ("" for the client's own).
    void clientRequested(const QString &choice, const QString &gamma);
    void savePictureRequested();
    void copyPictureRequested();
    void failed(const QString &message); // a field that is no number stopped the redraw
    // What the LEDs show of the picture changed (a new layout, colours or picture, or none); the
    // glow goes with it, a null image without a picture.
    void pictureColoursChanged(const QImage &glow);

private:
    // The picture on the TV, mirrored as the rear view shows it, and every LED's cell filled with
    // what it shows of it; the glow round the TV goes with it.
    void followPicture(const PictureOnTv *picture);
    const Settings &settings() const;
    void showPictureChoice();
    void showOwnLayout();
    std::optional<LedRow> ledRowOf(int led) const;
    void showPictures();
    QMenu *clientMenu();
    const std::vector<SimulatedLed> &simulatedLeds() const; // what each LED shows of the picture
    void installMenu();
    void describeLayout();
    void nameSelection();
    void paintOverlay();
    void pick(int led);
    void showHint();
    void startDrag(QPoint point);
    void drag(QPoint point);
    void endDrag();
    bool stepWithKey(int key);
    int ledOfCell(int cell) const;
    bool moveWithKey(int key, bool resize);
    bool eventFilter(QObject *watched, QEvent *event) override;

    std::unique_ptr<Ui::PreviewWidget> ui;
    Document *m_document = nullptr;
    PreviewPlan m_plan;
    std::vector<int> m_cellLeds; // the LED of each of its cells
    MarkerState m_marker;
    int m_selectedLed = NoLed;
    bool m_ledNumbers = false;
    QImage m_television;
    LabelMetrics m_labelMetrics{};
    QAction *m_ledNumbersAction = nullptr;
    QAction *m_startHereAction = nullptr;
    int m_menuLed = NoLed; // the LED under the pointer when the context menu opened
    std::vector<std::array<double, 4>> m_fileRegions;
    std::vector<QColor> m_stripColours; // by LED, while the strip shows them
    // A drag of the picked light: what is held (the whole light or one edge), from where.
    enum class Held : unsigned char { Nothing, Light, LeftEdge, RightEdge, TopEdge, BottomEdge };
    Held m_held = Held::Nothing;
    bool m_firstRun = false;
    QString m_firstRunText;
    QString m_ownLayoutNote;
    int m_firstRunHeight = 0; // as designed, for the first-run text
    QPoint m_dragStart;
    LightRegion m_dragFrom;
    LightRegion m_dragTo;
    std::vector<std::array<double, 4>> m_dragSegment; // a segment's LEDs where a drag takes them
    QAction *m_hidePictureAction = nullptr;
    QAction *m_matchColoursAction = nullptr;
    QAction *m_describeAction = nullptr;
    QActionGroup *m_pictureChoices = nullptr; // From a File… and the test pictures
    QActionGroup *m_gridChoices = nullptr;
    QActionGroup *m_clientChoices = nullptr;  // Capture Client's clients
    QActionGroup *m_gammaChoices = nullptr;   // and its gammas
    QString m_clientInUse;
    QString m_gammaInUse;
    const PictureOnTv *m_pictureOnTv = nullptr;
    QImage m_pictureBackground;            // the TV with the picture on it, mirrored
    bool m_glowShown = false;              // a glow was last sent
};

} // namespace Tessaro
