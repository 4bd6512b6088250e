#pragma once

#include <span>
#include <string_view>

namespace story {

// A language's catalogue as the build compiles it into the program: the
// translation po/<code>.po, made into a .mo by msgfmt.
struct EmbeddedCatalogue {
    std::string_view code;
    std::string_view bytes;
};

// Every catalogue, in the order of po/LINGUAS.
std::span<const EmbeddedCatalogue> embeddedCatalogues();

} // namespace story
