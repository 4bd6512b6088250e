#include "story/pictures.h"

#include <algorithm>

namespace story {

std::string_view pictureDescription(std::string_view name, const Language &language)
{
    const auto picture = std::ranges::find_if(kPictures, [&](const Picture &p) { return name == p.name; });
    return picture == kPictures.end() ? std::string_view() : language.say(picture->description);
}

std::vector<std::string> pictureFiles(std::string_view name, const Language &language)
{
    std::vector<std::string> files;
    if (language.code() != japanese().code())
        files.push_back((std::string(language.code()) += '/') += name);
    files.emplace_back(name);
    return files;
}

} // namespace story
