#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace Tessaro {

// Shows the preview image. The preview widget draws straight into image() and then calls
// update(); painting here only puts the image on screen. What a point of the preview holds is the
// preview widget's business: the canvas asks it for the hint to show there and tells it of clicks.
class PreviewCanvas : public QWidget
{
public:
    using QWidget::QWidget;

    QImage &image() { return m_image; }

    std::function<QString(QPoint)> hintAt;      // empty: no hint
    std::function<void(QPoint)> clickedAt;
    // The left button held down and moved, then let go: a drag of the picked light.
    std::function<void(QPoint)> draggedTo;
    std::function<void(QPoint)> releasedAt;
    // A key the canvas takes while it has the focus (arrows, Home, End); whether it was used.
    std::function<bool(int key)> keyPressed;
    // An arrow with Ctrl (and Shift): moving (resizing) the picked light; whether it was used.
    std::function<bool(int key, bool resize)> lightKeyPressed;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QImage m_image;
};

} // namespace Tessaro
