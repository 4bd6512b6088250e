#include "open_window.h"

#include <QDir>
#include <QLibrary>

#include <cstdio>

namespace {

// The window's libraries look names up among their own first: each of their
// thousands of lookups is spared a walk through every library that the
// program started with. A sanitizer's runtime must come first in every
// lookup, so a sanitized build loads them as any library.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kOwnNamesFirst = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kOwnNamesFirst = false;
#else
constexpr bool kOwnNamesFirst = true;
#endif
#else
constexpr bool kOwnNamesFirst = true;
#endif

} // namespace

int playInWindow(int &argc, char **argv, const window_part::Request &request)
{
    // Never unloaded: the window's code runs until the program ends.
    QLibrary library(QDir(request.programFolder).filePath(QLatin1String(window_part::kFileName)));
    if (kOwnNamesFirst)
        library.setLoadHints(QLibrary::DeepBindHint);
    const auto entry = reinterpret_cast<window_part::Entry>(library.resolve(window_part::kEntryName));
    if (!entry) {
        std::fprintf(stderr, "morketta: the window cannot be opened: %s\n", qPrintable(library.errorString()));
        return 1;
    }
    return entry(argc, argv, request);
}
