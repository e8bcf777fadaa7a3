/*
 * Input goes out through the std::function members and comes back as a repaint: PreviewWidget sets
 * them, redraws image() in answer and calls update(), which leads to paintEvent(). Each one is
 * tested before its call, so an unset one leaves the event to QWidget. Points are passed in the
 * canvas's own logical coordinates, not in image pixels.
 */
#include "previewcanvas.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace Tessaro {

bool PreviewCanvas::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && hintAt) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString hint = hintAt(help->pos());
        // An empty hint takes down the tip of the cell the pointer has just left.
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this);
        return true;
    }
    return QWidget::event(event);
}

void PreviewCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The source rectangle is in image pixels: at a ratio of 1.5, an exposed 100 × 40 at (10, 20)
    // reads 150 × 60 at (15, 30).
    painter.drawImage(event->rect(), m_image,
                      QRectF(QPointF(event->rect().topLeft()) * m_image.devicePixelRatio(),
                             QSizeF(event->rect().size()) * m_image.devicePixelRatio()));
    // With the focus, a frame says the arrow keys move along the strip here.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        // Inset by one, as the pen is two wide and would be cut off at the widget's edge.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void PreviewCanvas::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier && keyPressed && keyPressed(event->key()))
        return;
    // Arrows of the number pad carry KeypadModifier, which would defeat the exact comparisons
    // below.
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    // Shift+F10 opens the menu as the Menu key does, for keyboards that have none.
    if (event->key() == Qt::Key_F10 && held == Qt::ShiftModifier) {
        const QPoint centre = rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, mapToGlobal(centre));
        // Sent rather than handled here, so that PreviewWidget's event filter sees it first and,
        // for the Keyboard reason, takes the picked LED.
        QCoreApplication::sendEvent(this, &menu);
        return;
    }
    if ((held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)) && lightKeyPressed
        && lightKeyPressed(event->key(), held & Qt::ShiftModifier))
        return;
    QWidget::keyPressEvent(event);
}

void PreviewCanvas::focusInEvent(QFocusEvent *event)
{
    // The frame depends on hasFocus(), so a change of focus needs a repaint.
    update();
    QWidget::focusInEvent(event);
}

void PreviewCanvas::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void PreviewCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && clickedAt)
        clickedAt(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void PreviewCanvas::mouseMoveEvent(QMouseEvent *event)
{
    // A move event's button() is NoButton; only buttons() tells what is held.
    if ((event->buttons() & Qt::LeftButton) && draggedTo)
        draggedTo(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void PreviewCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    // Here buttons() no longer holds the released button, so button() is asked.
    if (event->button() == Qt::LeftButton && releasedAt)
        releasedAt(event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
}

} // namespace Tessaro
