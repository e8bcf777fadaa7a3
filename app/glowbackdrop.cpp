#include "glowbackdrop.h"

#include <QPaintEvent>
#include <QPainter>


namespace Tessaro {

GlowBackdrop::GlowBackdrop(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void GlowBackdrop::showGlow(const QImage &glow)
{
    m_glow = glow;
    setVisible(!glow.isNull());
    update();
}

QRegion GlowBackdrop::shownRegion() const
{
    return freeRegion ? freeRegion() & rect() : QRegion(rect());
}

void GlowBackdrop::paintEvent(QPaintEvent *event)
{
    if (m_glow.isNull())
        return;
    QPainter painter(this);
    painter.setClipRegion(shownRegion() & event->region());
    painter.drawImage(rect(), m_glow);
}

} // namespace Tessaro
