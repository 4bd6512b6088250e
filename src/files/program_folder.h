#pragma once

#include <QString>

namespace files {

// The folder that holds the program, where its pictures, save and page lie,
// found from the program's real path as the system gives its bytes. A folder
// named in another encoding than the system's (a Shift-JIS name unpacked from
// a Windows archive, a Latin-1 one) has no QString that reaches it: the
// program then makes it the current folder and names it ".". Call once, after
// the application object exists.
QString programFolder();

} // namespace files
