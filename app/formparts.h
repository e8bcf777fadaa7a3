#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QWidget>

namespace Tessaro {

// The settings' groups, each a part with its own form in app/form/ that the window's form places
// where it stands: orientation, depth, the counts of each side, corner padding, margins, the
// separator, the change notice, the device and the colours. A part holds controls only; the
// settings form binds them to the record, finding each by its name.
class StartOffsetPanel : public QWidget
{
public:
    explicit StartOffsetPanel(QWidget *parent = nullptr);
};

class LedsTopPanel : public QFrame
{
public:
    explicit LedsTopPanel(QWidget *parent = nullptr);
};

class OrientationGroup : public QGroupBox
{
public:
    explicit OrientationGroup(QWidget *parent = nullptr);
};

class DepthGroup : public QGroupBox
{
public:
    explicit DepthGroup(QWidget *parent = nullptr);
};

class LedsLeftPanel : public QFrame
{
public:
    explicit LedsLeftPanel(QWidget *parent = nullptr);
};

class CornerGroup : public QGroupBox
{
public:
    explicit CornerGroup(QWidget *parent = nullptr);
};

class MarginGroup : public QGroupBox
{
public:
    explicit MarginGroup(QWidget *parent = nullptr);
};

class LedsRightPanel : public QFrame
{
public:
    explicit LedsRightPanel(QWidget *parent = nullptr);
};

class SeparatorGroup : public QGroupBox
{
public:
    explicit SeparatorGroup(QWidget *parent = nullptr);
};

class ResetNotice : public QFrame
{
public:
    explicit ResetNotice(QWidget *parent = nullptr);
};

class LedsBottomLeftPanel : public QFrame
{
public:
    explicit LedsBottomLeftPanel(QWidget *parent = nullptr);
};

class BottomCenterPaddingPanel : public QFrame
{
public:
    explicit BottomCenterPaddingPanel(QWidget *parent = nullptr);
};

class LedsBottomRightPanel : public QFrame
{
public:
    explicit LedsBottomRightPanel(QWidget *parent = nullptr);
};

class DeviceGroup : public QGroupBox
{
public:
    explicit DeviceGroup(QWidget *parent = nullptr);
};

class ColoursGroup : public QGroupBox
{
public:
    explicit ColoursGroup(QWidget *parent = nullptr);
};

// Whether a widget is one of those parts.
bool isSettingsPart(const QWidget *widget);

} // namespace Tessaro
