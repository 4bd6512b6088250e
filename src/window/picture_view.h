#pragma once

#include "window/picture_cache.h"

#include <QImage>
#include <QWidget>

// An image view that draws its picture stretched over its whole rectangle.
// The picture is scaled from its file to the screen's pixels, so a large
// picture stays sharp at any scale factor, and only the scaled copy is kept,
// with those of the pictures the view showed before (PictureCache). Hidden by
// its program, the view lets all its pixels go (the title screen never comes
// back, and its picture is the largest); whoever shows it again gives it a
// picture again.
class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(bool bordered, QWidget *parent = nullptr);

    // Shows the picture in the file at path under its name, and tells a
    // screen reader its description. A file that cannot be shown leaves the
    // view empty and gives false and the reason in whyNot; the name is kept
    // either way.
    bool showFile(const QString &path, const QString &name, const QString &description, QString *whyNot);
    QString pictureName() const { return name; }
    // What the view draws: the picture scaled to its pixels.
    const QImage &picture() const { return shown; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect inside() const;
    void releasePicture();

    PictureCache cache;
    QString path;
    QImage shown;
    QString name;
    bool bordered;
};
