#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QWidget>

namespace Tessaro {

// The settings' groups, each a part with its own form in app/form/ that the window's form places
// where it stands: orientation, depth, the counts of each side, corner padding, margins, the
// separator, the change notice, the device and the colours. A part holds controls only; the
// settings form binds them to the record, finding each by its name.
#define TESSARO_FORM_PART(Part, Base)                                                                 \
    class Part : public Base                                                                          \
    {                                                                                                 \
    public:                                                                                           \
        explicit Part(QWidget *parent = nullptr);                                                     \
    };

TESSARO_FORM_PART(StartOffsetPanel, QWidget)
TESSARO_FORM_PART(LedsTopPanel, QFrame)
TESSARO_FORM_PART(OrientationGroup, QGroupBox)
TESSARO_FORM_PART(DepthGroup, QGroupBox)
TESSARO_FORM_PART(LedsLeftPanel, QFrame)
TESSARO_FORM_PART(CornerGroup, QGroupBox)
TESSARO_FORM_PART(MarginGroup, QGroupBox)
TESSARO_FORM_PART(LedsRightPanel, QFrame)
TESSARO_FORM_PART(SeparatorGroup, QGroupBox)
TESSARO_FORM_PART(ResetNotice, QFrame)
TESSARO_FORM_PART(LedsBottomLeftPanel, QFrame)
TESSARO_FORM_PART(BottomCenterPaddingPanel, QFrame)
TESSARO_FORM_PART(LedsBottomRightPanel, QFrame)
TESSARO_FORM_PART(DeviceGroup, QGroupBox)
TESSARO_FORM_PART(ColoursGroup, QGroupBox)

#undef TESSARO_FORM_PART

// Whether a widget is one of those parts.
bool isSettingsPart(const QWidget *widget);

} // namespace Tessaro
