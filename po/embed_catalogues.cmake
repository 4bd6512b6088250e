# Writes a C++ source that holds each compiled catalogue as bytes.
#   cmake -DCODES=en;de -DMO_DIR=dir -DOUTPUT=file.cpp -P embed_catalogues.cmake
set(_arrays "")
set(_rows "")
foreach(_code IN LISTS CODES)
  file(READ "${MO_DIR}/${_code}.mo" _hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
  string(MAKE_C_IDENTIFIER "${_code}" _name)
  string(APPEND _arrays "constexpr unsigned char k_${_name}[] = {${_bytes}};\n")
  string(APPEND _rows "    EmbeddedCatalogue{\"${_code}\", bytesOf(k_${_name})},\n")
endforeach()
list(LENGTH CODES _count)
file(WRITE "${OUTPUT}.new" "// Made by po/embed_catalogues.cmake from the compiled translations.
#include \"story/embedded_catalogues.h\"

#include <array>
#include <cstddef>

namespace story {
namespace {

template <std::size_t N>
std::string_view bytesOf(const unsigned char (&bytes)[N])
{
    return {reinterpret_cast<const char *>(bytes), N};
}

${_arrays}
} // namespace

std::span<const EmbeddedCatalogue> embeddedCatalogues()
{
    static const std::array<EmbeddedCatalogue, ${_count}> all{
${_rows}    };
    return all;
}

} // namespace story
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
