/*
 * Paints a picture's glow over the room its neighbours leave free. showGlow keeps the image and
 * shows or hides the widget, paintEvent stretches it over the widget's whole area within the clip,
 * and glowRoom works out a region that freeRegion can hand back.
 */
#include "glowbackdrop.h"

#include <functional>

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

QRegion glowRoom(const GlowBackdrop *glow, const QWidget *client, const QWidget *picture,
                 const QList<const QWidget *> &parts)
{
    constexpr int ClearMargin = 3;
    const QWidget *window = client->window();
    QRegion room(glow->rect());
    std::function<void(const QWidget *)> keepClear = [&](const QWidget *widget) {
        // Asks whether the widget would show along with its window, so the answer also holds
        // before the window itself is shown.
        if (!widget->isVisibleTo(window))
            return;
        if (parts.contains(widget)) {
            for (const QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                keepClear(child);
            return;
        }
        // Goes by way of the window, which must hold both widgets. One at (10, 10), 20 by 20 in
        // size, takes 26 by 26 from (7, 7) out of the room.
        const QRect place(glow->mapFrom(window, widget->mapTo(window, QPoint(0, 0))), widget->size());
        room -= place.adjusted(-ClearMargin, -ClearMargin, ClearMargin, ClearMargin);
    };
    for (const QWidget *child : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != picture && child != glow)
            keepClear(child);
    }
    return room;
}

} // namespace Tessaro
