#pragma once

#include <QImage>
#include <QWidget>

namespace Tessaro {

// Shows the preview image. The window draws straight into image() and then calls update();
// painting here only puts the image on screen.
class PreviewCanvas : public QWidget
{
public:
    using QWidget::QWidget;

    QImage &image() { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

} // namespace Tessaro

using Tessaro::PreviewCanvas;
