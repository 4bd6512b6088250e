#include "story/pictures.h"

#include <algorithm>

namespace story {

std::string_view pictureDescription(std::string_view name)
{
    const auto picture = std::find_if(kPictures.begin(), kPictures.end(), [&](const Picture &p) { return name == p.name; });
    return picture == kPictures.end() ? std::string_view() : picture->description;
}

} // namespace story
