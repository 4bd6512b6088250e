#include "window/picture_view.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>

PictureView::PictureView(bool bordered, QWidget *parent) : QWidget(parent), bordered(bordered)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureView::setPicture(const QImage &newImage, const QString &newName, const QString &description)
{
    image = newImage;
    name = newName;
    setAccessibleName(description);
    update();
}

void PictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inside = bordered ? rect().adjusted(1, 1, -1, -1) : rect();
    if (!image.isNull())
        painter.drawImage(inside.topLeft(), scaledTo(inside.size()));
    if (bordered) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

const QImage &PictureView::scaledTo(const QSize &size)
{
    // Scaled once per size and device pixel ratio with proper filtering:
    // painting a picture four times larger with only a smooth transform
    // would sample it and leave its outlines jagged.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (scaled.size() != pixels || scaledFrom != image.cacheKey()) {
        scaled = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        scaledFrom = image.cacheKey();
    }
    return scaled;
}

void PictureView::hideEvent(QHideEvent *event)
{
    // A window minimised by the desktop comes back as it was: keep the pixels.
    if (!event->spontaneous())
        releasePicture();
}

void PictureView::releasePicture()
{
    image = QImage();
    scaled = QImage();
    scaledFrom = 0;
}

void PictureView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
