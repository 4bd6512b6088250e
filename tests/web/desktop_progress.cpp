// The save file as the desktop game writes and reads it, for the browser
// tests to compare with:
//   desktop_progress write FOLDER SCENE KAQ SWORD FLUTE BLOWN
//   desktop_progress read FILE   (prints the five values, or "refused")
#include "savefile/progress_file.h"
#include "story/progress_format.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc == 8 && std::strcmp(argv[1], "write") == 0) {
        story::Progress progress;
        for (std::size_t i = 0; i < story::kProgressFields.size(); ++i)
            progress.*story::kProgressFields[i] = static_cast<std::uint8_t>(std::atoi(argv[i + 3]));
        const QString path = savefile::progressFilePath(QString::fromLocal8Bit(argv[2]));
        return savefile::writeProgressFile(path, story::encodeProgress(progress)) ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "read") == 0) {
        const story::SaveRead read = savefile::readProgressFile(QString::fromLocal8Bit(argv[2]));
        const std::optional<story::Progress> progress =
            read.found == story::SaveRead::Found::Bytes ? story::decodeProgress(read.bytes) : std::nullopt;
        if (!progress) {
            std::puts("refused");
            return 0;
        }
        for (const auto field : story::kProgressFields)
            std::printf("%d ", int((*progress).*field));
        std::puts("");
        return 0;
    }
    std::fputs("usage: desktop_progress write FOLDER SCENE KAQ SWORD FLUTE BLOWN | read FILE\n", stderr);
    return 2;
}
