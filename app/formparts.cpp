/*
 * Fills each part of the settings form with the controls of its generated Ui class, through the
 * shared build(), when the part is constructed. build() also marks the part with a dynamic
 * property, by which isSettingsPart() later tells it from other widgets without knowing its class.
 */
#include "formparts.h"

#include "ui_startoffsetpanel.h"
#include "ui_ledstoppanel.h"
#include "ui_orientationgroup.h"
#include "ui_depthgroup.h"
#include "ui_ledsleftpanel.h"
#include "ui_cornergroup.h"
#include "ui_margingroup.h"
#include "ui_ledsrightpanel.h"
#include "ui_separatorgroup.h"
#include "ui_resetnotice.h"
#include "ui_ledsbottomleftpanel.h"
#include "ui_bottomcenterpaddingpanel.h"
#include "ui_ledsbottomrightpanel.h"
#include "ui_devicegroup.h"
#include "ui_coloursgroup.h"

namespace Tessaro {

namespace {

// The key is shared by build(), which writes it, and isSettingsPart(), which reads it; both must
// use the same one.
constexpr char PartMark[] = "tessaroSettingsPart";

// A part's controls live on in the part; the generated class only builds them.
template <typename Form, typename Part>
void build(Part *part)
{
    // The form object is gone after this statement, and its pointers with it. The controls stay
    // because setupUi() makes them children of the part, where they can be found by object name.
    Form().setupUi(part);
    part->setProperty(PartMark, true);
}

} // namespace

StartOffsetPanel::StartOffsetPanel(QWidget *parent) : QWidget(parent)
{
    build<Ui::StartOffsetPanel>(this);
}

LedsTopPanel::LedsTopPanel(QWidget *parent) : QFrame(parent)
{
    build<Ui::LedsTopPanel>(this);
}

OrientationGroup::OrientationGroup(QWidget *parent) : QGroupBox(parent)
{
    build<Ui::OrientationGroup>(this);
}

DepthGroup::DepthGroup(QWidget *parent) : QGroupBox(parent)
{
    build<Ui::DepthGroup>(this);
}

LedsLeftPanel::LedsLeftPanel(QWidget *parent) : QFrame(parent)
{
    build<Ui::LedsLeftPanel>(this);
}

CornerGroup::CornerGroup(QWidget *parent) : QGroupBox(parent)
{
    build<Ui::CornerGroup>(this);
}

MarginGroup::MarginGroup(QWidget *parent) : QGroupBox(parent)
{
    build<Ui::MarginGroup>(this);
}

LedsRightPanel::LedsRightPanel(QWidget *parent) : QFrame(parent)
{
    build<Ui::LedsRightPanel>(this);
}

SeparatorGroup::SeparatorGroup(QWidget *parent) : QGroupBox(parent)
{
    build<Ui::SeparatorGroup>(this);
}

ResetNotice::ResetNotice(QWidget *parent) : QFrame(parent)
{
    build<Ui::ResetNotice>(this);
}

LedsBottomLeftPanel::LedsBottomLeftPanel(QWidget *parent) : QFrame(parent)
{
    build<Ui::LedsBottomLeftPanel>(this);
}

BottomCenterPaddingPanel::BottomCenterPaddingPanel(QWidget *parent) : QFrame(parent)
{
    build<Ui::BottomCenterPaddingPanel>(this);
}

LedsBottomRightPanel::LedsBottomRightPanel(QWidget *parent) : QFrame(parent)
{
    build<Ui::LedsBottomRightPanel>(this);
}

DeviceGroup::DeviceGroup(QWidget *parent) : QGroupBox(parent)
{
    build<Ui::DeviceGroup>(this);
}

ColoursGroup::ColoursGroup(QWidget *parent) : QGroupBox(parent)
{
    build<Ui::ColoursGroup>(this);
}

// A widget without the property yields an invalid QVariant, which toBool() turns into false. The
// pointer must not be null.
bool isSettingsPart(const QWidget *widget)
{
    return widget->property(PartMark).toBool();
}

} // namespace Tessaro
