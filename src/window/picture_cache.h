#pragma once

#include "files/file_identity.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

// The pictures a view has shown, each kept only as scaled to the pixels it was
// shown at, under the identity of its file (files::identityOf). The file is
// checked anew at every call: one changed on disk is read and decoded again at
// once, while one shown again unchanged costs a look at the file and nothing
// more. A file changed in the last two seconds is not kept, since a change
// within the same step of the file system's clock would not show. The
// decoded full-size picture is let go as soon as it is scaled.
class PictureCache {
public:
    // The picture in the file at path, scaled over size at the device pixel
    // ratio; a null image and the reason in whyNot when the file cannot be
    // shown.
    QImage scaled(const QString &path, const QSize &size, qreal ratio, QString *whyNot);
    void clear() { entries.clear(); }

private:
    struct Entry {
        files::FileIdentity identity;
        QImage picture;
    };

    // One entry for each file: a file that changes replaces its own.
    QHash<QString, Entry> entries;
};
