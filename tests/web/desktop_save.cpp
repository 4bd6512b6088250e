// Writes the save file as the desktop game writes it, for the browser tests
// to compare with: desktop_save FOLDER SCENE KAQ SWORD FLUTE BLOWN.
#include "savefile/progress_file.h"
#include "story/progress_format.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 7) {
        std::fputs("usage: desktop_save FOLDER SCENE KAQ SWORD FLUTE BLOWN\n", stderr);
        return 2;
    }
    story::Progress progress;
    for (std::size_t i = 0; i < story::kProgressFields.size(); ++i)
        progress.*story::kProgressFields[i] = static_cast<std::uint8_t>(std::atoi(argv[i + 2]));
    const QString path = savefile::progressFilePath(QString::fromLocal8Bit(argv[1]));
    return savefile::writeProgressFile(path, story::encodeProgress(progress)) ? 0 : 1;
}
