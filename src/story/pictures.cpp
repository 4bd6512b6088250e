#include "story/pictures.h"

#include <algorithm>

namespace story {

QString pictureDescription(const QString &name)
{
    const auto picture = std::ranges::find_if(kPictures, [&](const Picture &p) { return name == QLatin1String(p.name); });
    return picture == kPictures.end() ? QString() : QString::fromUtf16(picture->description);
}

} // namespace story
