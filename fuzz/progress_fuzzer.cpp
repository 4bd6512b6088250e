// Fuzzes the save file's reader, its writer, the file layer that Load uses and
// the session's Load. Every input must be refused, or read as five values that
// an independent reading of its lines confirms; the writer's bytes must read
// back unchanged; and the file layer and the session must answer exactly as
// the reader does.
#include "savefile/progress_file.h"
#include "story/game.h"
#include "story/progress_format.h"
#include "story/scene_table.h"
#include "story/story.h"
#include "story/story_rules.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using story::kProgressFields;
using story::Progress;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "progress fuzzer: %s\n", what);
    std::abort();
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The first five lines, each whole: ended by LF (a CR before it is not part
// of the line), the fifth also by the end of the bytes. Fewer: nothing.
std::optional<std::vector<std::string_view>> fiveWholeLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (lines.size() < 5) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            if (lines.size() < 4)
                return std::nullopt;
            lines.push_back(bytes);
            break;
        }
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

// An accepted input: five whole lines, each one number that strtod reads
// whole, whose floor is the value read.
void checkAccepted(std::string_view bytes, const Progress &progress)
{
    if (bytes.size() > story::kMostProgressBytes)
        fail("accepted a file beyond the limit");
    const auto lines = fiveWholeLines(bytes);
    if (!lines)
        fail("accepted fewer than five whole lines");
    for (std::size_t i = 0; i < kProgressFields.size(); ++i) {
        const std::string number(trimmed((*lines)[i]));
        char *end = nullptr;
        const double value = std::strtod(number.c_str(), &end);
        if (number.empty() || end != number.c_str() + number.size())
            fail("accepted a line that is not one number");
        if (std::floor(value) != double(progress.*kProgressFields[i]))
            fail("a value is not the floor of its line's number");
    }
}

// Five lines of nothing but blanks and one to three digits worth 0..255
// within the limit: the plainest hand-written file must be accepted.
bool isPlainFile(std::string_view bytes)
{
    const auto lines = fiveWholeLines(bytes);
    if (!lines || bytes.size() > story::kMostProgressBytes)
        return false;
    for (const std::string_view line : *lines) {
        const std::string_view number = trimmed(line);
        if (number.empty() || number.size() > 3)
            return false;
        int value = 0;
        for (const char c : number) {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255)
            return false;
    }
    return true;
}

void checkWriterRoundTrip(const Progress &progress)
{
    const std::string written = story::encodeProgress(progress);
    if (story::decodeProgress(written) != progress)
        fail("the writer's bytes do not read back");
}

const QString &scratchFile()
{
    static const QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("sp.quenz"));
    return path;
}

void checkFileLayerAgrees(std::string_view bytes, const std::optional<Progress> &read)
{
    {
        QFile file(scratchFile());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            fail("cannot write the scratch file");
    }
    const story::SaveRead fromFile = savefile::readProgressFile(scratchFile());
    if (fromFile.found != story::SaveRead::Found::Bytes)
        fail("a regular file that is there was not read");
    if (fromFile.bytes.size() > story::kMostProgressBytes + 1)
        fail("more of a long file was read than its refusal needs");
    if (story::decodeProgress(fromFile.bytes) != read)
        fail("the file layer and the reader disagree");

    // Load before any game: the game read, at the start of the conversation
    // its scene belongs to, or the failure screen and no game for a file
    // refused or a scene the story has not.
    story::Game game;
    game.start();
    const story::Answer answer = game.load(fromFile);
    if (read && story::findScene(read->Scene)) {
        Progress resumed = *read;
        resumed.Scene = story::CheckpointScene(read->Scene);
        story::GameState entered = game.state();
        story::enterGame(entered, resumed);
        if (!game.inProgress() || game.state() != entered)
            fail("the session did not enter the game that was read");
    } else if (game.inProgress() || !answer.update.text || answer.save) {
        fail("the session entered a game from a refused file");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::optional<Progress> read = story::decodeProgress(bytes);
    if (read) {
        checkAccepted(bytes, *read);
        checkWriterRoundTrip(*read);
    } else if (isPlainFile(bytes)) {
        fail("refused a plain file of five small numbers");
    }

    // Whatever the writer makes of any five values, it reads back.
    if (size >= 5)
        checkWriterRoundTrip(Progress{data[0], data[1], data[2], data[3], data[4]});

    checkFileLayerAgrees(bytes, read);
    return 0;
}
