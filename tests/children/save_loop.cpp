// Saves progress into the file named on the command line, over and over, until
// it is killed. Says "saving" once the loop has begun. Every file it writes
// has all four flags set.
#include "savefile/progress_file.h"
#include "story/progress_format.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    std::puts("saving");
    std::fflush(stdout);
    for (unsigned round = 0;; ++round) {
        // Lines of one, two and three digits in turn, so that files differ in length.
        const story::Progress progress{std::uint8_t(round % 256), 1, 1, 1, 1};
        if (!savefile::writeProgressFile(path, story::encodeProgress(progress)))
            return 1;
    }
}
