#include "story/pictures.h"

#include <algorithm>

namespace story {

std::string_view pictureDescription(std::string_view name)
{
    const auto picture = std::ranges::find_if(kPictures, [&](const Picture &p) { return name == p.name; });
    return picture == kPictures.end() ? std::string_view() : picture->description;
}

} // namespace story
