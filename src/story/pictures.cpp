/*
 * Looks pictures up by name in kPictures, for their spoken description and for the files to try.
 * An unknown name gives an empty description, yet still its own name as a file.
 */
#include "story/pictures.h"

#include <algorithm>

namespace story {

namespace {

const Picture *pictureCalled(std::string_view name)
{
    const auto picture = std::find_if(kPictures.begin(), kPictures.end(), [&](const Picture &p) { return name == p.name; });
    return picture == kPictures.end() ? nullptr : &*picture;
}

} // namespace

std::string_view pictureDescription(std::string_view name, const Language &language)
{
    const Picture *picture = pictureCalled(name);
    return picture ? language.say(picture->description) : std::string_view();
}

std::vector<std::string> pictureFiles(std::string_view name, const Language &language)
{
    std::vector<std::string> files;
    const Picture *picture = pictureCalled(name);
    // The translated file goes before the plain one, which stays as the fallback: "map" in "en"
    // gives "en/map", then "map".
    if (picture && picture->drawsWords && language.code() != japanese().code())
        files.push_back((std::string(language.code()) += '/') += name);
    files.emplace_back(name);
    return files;
}

} // namespace story
