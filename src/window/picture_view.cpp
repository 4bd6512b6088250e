#include "window/picture_view.h"

#include "window/picture_descriptions.h"

#include <QMouseEvent>
#include <QPainter>

PictureView::PictureView(bool bordered, QWidget *parent) : QWidget(parent), bordered(bordered)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureView::setPicture(const QImage &newImage, const QString &newName)
{
    image = newImage;
    name = newName;
    setAccessibleName(pictureDescription(name));
    update();
}

void PictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inside = bordered ? rect().adjusted(1, 1, -1, -1) : rect();
    if (!image.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(inside, image);
    }
    if (bordered) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
