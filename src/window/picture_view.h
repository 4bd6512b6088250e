#pragma once

#include <QImage>
#include <QWidget>

// An image view that draws its picture stretched over its whole rectangle.
// The source image is kept at full size and scaled to the screen's pixels, so
// a large picture stays sharp at any scale factor. Hidden by its program,
// the view lets its pixels go (the title screen never comes back, and its
// picture is the largest); whoever shows it again gives it a picture again.
class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(bool bordered, QWidget *parent = nullptr);

    // An empty image leaves the view empty; the name is kept either way, and
    // a screen reader is told the description.
    void setPicture(const QImage &image, const QString &name, const QString &description);
    // Frees the pixels without repainting, for a new picture that follows
    // at once: decoded into the memory just freed, it loads faster.
    void releasePicture();
    QString pictureName() const { return name; }
    const QImage &picture() const { return image; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const QImage &scaledTo(const QSize &size);

    QImage image;
    QImage scaled;
    qint64 scaledFrom = 0;
    QString name;
    bool bordered;
};
