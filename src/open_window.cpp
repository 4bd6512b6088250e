#include "open_window.h"

#include <QDir>
#include <QLibrary>

#include <cstdio>

int playInWindow(int &argc, char **argv, const window_part::Request &request)
{
    // Never unloaded: the window's code runs until the program ends.
    QLibrary library(QDir(request.programFolder).filePath(QLatin1String(window_part::kFileName)));
    const auto entry = reinterpret_cast<window_part::Entry>(library.resolve(window_part::kEntryName));
    if (!entry) {
        std::fprintf(stderr, "morketta: the window cannot be opened: %s\n", qPrintable(library.errorString()));
        return 1;
    }
    return entry(argc, argv, request);
}
