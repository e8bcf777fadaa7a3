#include "glowbackdrop.h"

#include <QPaintEvent>
#include <QPainter>

#include <functional>

namespace Tessaro {

namespace {

// Room left round a caption or a frame, so that light never touches its outline.
constexpr int ClearMargin = 3;

} // namespace

GlowBackdrop::GlowBackdrop(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void GlowBackdrop::keepClearOf(const QList<QWidget *> &widgets)
{
    m_keptClear.clear();
    for (QWidget *widget : widgets)
        m_keptClear.append(widget);
    update();
}

void GlowBackdrop::showGlow(const QImage &glow)
{
    m_glow = glow;
    setVisible(!glow.isNull());
    update();
}

QRegion GlowBackdrop::shownRegion() const
{
    QRegion region(rect());
    std::function<void(const QWidget *)> keepClear = [&](const QWidget *widget) {
        if (!widget->isVisibleTo(window()) || !widget->parentWidget())
            return;
        // A part of the window (one of Tessaro's own widgets, holding others) takes only the places
        // of what it holds.
        if (QLatin1String(widget->metaObject()->className()).startsWith(QLatin1String("Tessaro::"))) {
            for (const QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                keepClear(child);
            return;
        }
        const QPoint topLeft = mapFromGlobal(widget->parentWidget()->mapToGlobal(widget->pos()));
        region -= QRect(topLeft, widget->size()).adjusted(-ClearMargin, -ClearMargin, ClearMargin, ClearMargin);
    };
    for (const QPointer<QWidget> &widget : m_keptClear) {
        if (widget)
            keepClear(widget);
    }
    return region;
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
