#include "window/picture_cache.h"

#include "window/picture_file.h"

QImage PictureCache::scaled(const QString &path, const QSize &size, qreal ratio, QString *whyNot)
{
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    const std::optional<files::FileIdentity> identity = files::identityOf(path);
    if (identity) {
        const auto found = entries.constFind(path);
        if (found != entries.constEnd() && found->identity == *identity && found->picture.size() == pixels
            && found->picture.devicePixelRatio() == ratio)
            return found->picture;
    }
    entries.remove(path);
    QImage picture = readPicture(path, whyNot);
    if (picture.isNull())
        return {};
    // Scaled once with proper filtering: the files hold their pictures at up
    // to four times the view's size, and painting them down with only a smooth
    // transform would sample them and leave their outlines jagged. Scaled to
    // its own size a picture stays the same image, so setting the ratio on
    // its only copy copies nothing.
    picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    // A file changed a moment ago could change again unseen, so it is read
    // again until it has settled.
    if (identity && files::isSettled(*identity))
        entries.insert(path, {*identity, picture});
    return picture;
}
