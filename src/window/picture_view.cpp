/*
 * Scales a picture from its file through the cache and paints the result. The path is kept so that
 * painting can scale again when the widget's size or the screen's scale no longer fits the pixels
 * held. Once a hide by the program has emptied the image and the cache, painting draws at most the
 * border until showFile runs again.
 */
#include "window/picture_view.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>

PictureView::PictureView(bool bordered, QWidget *parent) : QWidget(parent), bordered(bordered)
{
    setFocusPolicy(Qt::NoFocus);
}

bool PictureView::showFile(const QString &newPath, const QString &newName, const QString &description,
                           QString *whyNot)
{
    path = newPath;
    name = newName;
    shown = cache.scaled(path, inside().size(), devicePixelRatioF(), whyNot);
    setAccessibleName(description);
    update();
    return !shown.isNull();
}

QRect PictureView::inside() const { return bordered ? rect().adjusted(1, 1, -1, -1) : rect(); }

void PictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = inside();
    // A window moved to a screen of another scale needs other pixels.
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 1.5 an area of 101 by 80 needs 152 by 120 pixels, 151.5 being rounded up. An
    // empty view is left alone, so a file that failed is not read again at each paint.
    if (!shown.isNull() && (shown.devicePixelRatio() != ratio || shown.size() != (QSizeF(area.size()) * ratio).toSize())) {
        QString whyNot;
        shown = cache.scaled(path, area.size(), ratio, &whyNot);
    }
    if (!shown.isNull())
        painter.drawImage(area.topLeft(), shown);
    if (bordered) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureView::hideEvent(QHideEvent *event)
{
    // A window minimised by the desktop comes back as it was: keep the pixels.
    if (!event->spontaneous())
        releasePicture();
}

void PictureView::releasePicture()
{
    shown = QImage();
    cache.clear();
}

void PictureView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
