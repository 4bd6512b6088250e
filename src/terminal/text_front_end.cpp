#include "terminal/text_front_end.h"

#include "system/save_at_end.h"

#include <QCoreApplication>

namespace {

// What the output may hold back before the game plays no more lines: a
// reader who stops reading does not make it keep all it would say.
constexpr std::size_t kMostWaitingBytes = 64 * 1024;
// What input is read ahead meanwhile, so that the end of input is still
// seen and answered at once, before the game reads no more.
constexpr std::size_t kMostHeldBytes = 1024 * 1024;
// How long the last words may take to be written as the game ends; the save
// is made before.
constexpr int kMostEndingMs = 500;

} // namespace

TextFrontEnd::TextFrontEnd(const QString &programFolder, const story::Language &language, QObject *parent)
    : QObject(parent), saveSlot(programFolder),
      play({.read = [this] { return saveSlot.read(); },
            .write =
                [this](std::string_view bytes) {
                    lastSaveWritten = saveSlot.write(bytes);
                    return lastSaveWritten;
                },
            .where = [this] { return saveSlot.where().toStdString(); }},
           language)
{
    credits.setInterval(story::kCreditsIntervalMs);
    // A coarse timer may drift by 5 %; the slides keep their five seconds.
    credits.setTimerType(Qt::PreciseTimer);
    connect(&credits, &QTimer::timeout, this, [this] { show(play.creditsTick()); });
    connect(&input, &terminal::StandardInput::bytesRead, this, &TextFrontEnd::take);
    connect(&input, &terminal::StandardInput::ended, this, &TextFrontEnd::inputEnded);
    connect(&output, &terminal::StandardOutput::drained, this, [this] { playHeldLines(Lines::WhileOutputKeepsUp); });
    // Once nobody reads what the game says, it ends as closing does.
    connect(&output, &terminal::StandardOutput::broken, this, &TextFrontEnd::close);
    connect(&requests, &TerminationSignals::received, this, &TextFrontEnd::close);
}

int TextFrontEnd::exec()
{
    // Begun inside the loop, so that an end at once can leave it.
    QTimer::singleShot(0, this, [this] {
        show(play.start());
        if (!ended)
            input.start();
    });
    return QCoreApplication::exec();
}

void TextFrontEnd::take(const QByteArray &bytes)
{
    for (std::string &line : lines.take(std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
        heldBytes += line.size() + 1;
        heldLines.push_back(std::move(line));
    }
    playHeldLines(Lines::WhileOutputKeepsUp);
}

void TextFrontEnd::playHeldLines(Lines which)
{
    while (!ended && !heldLines.empty()
           && (which == Lines::All || output.waiting() <= kMostWaitingBytes)) {
        const std::string line = std::move(heldLines.front());
        heldLines.pop_front();
        heldBytes -= line.size() + 1;
        show(play.line(line));
    }
    if (ended)
        return;
    if (heldBytes > kMostHeldBytes)
        input.pause();
    else
        input.resume();
}

void TextFrontEnd::inputEnded()
{
    if (std::optional<std::string> last = lines.finish()) {
        heldBytes += last->size() + 1;
        heldLines.push_back(std::move(*last));
    }
    playHeldLines(Lines::All);
    close();
}

void TextFrontEnd::close()
{
    if (ended)
        return;
    story::TextReply closing;
    exitStatus = saveAtTheEnd(
        [this, &closing] {
            lastSaveWritten = true;
            closing = play.close();
            return lastSaveWritten;
        },
        play.game(), saveSlot.where().toStdString());
    show(closing);
}

void TextFrontEnd::show(const story::TextReply &reply)
{
    if (ended)
        return;
    if (reply.timer == story::TimerChange::Start)
        credits.start();
    else if (reply.timer == story::TimerChange::Stop)
        credits.stop();
    output.write(reply.text);
    if (reply.ends) {
        ended = true;
        credits.stop();
        input.pause();
        output.finish(kMostEndingMs);
        QCoreApplication::exit(exitStatus);
    }
}
