/*
 * Plays a session over the standard streams: input bytes are split into lines, each line goes to
 * the session, and show() writes the reply and applies its timer change. Credits ticks, the end of
 * input and termination requests pass through show() too, the one place that sets ended and leaves
 * the event loop.
 */
#include "terminal/text_front_end.h"

#include "system/failed_save_at_end.h"

#include <QCoreApplication>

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
    connect(&requests, &TerminationSignals::received, this, &TextFrontEnd::closeOnRequest);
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
    for (const std::string &line : lines.take(std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
        // A line from the same chunk may have ended the session; the lines after it are dropped.
        if (ended)
            return;
        show(play.line(line));
    }
}

void TextFrontEnd::inputEnded()
{
    if (const std::optional<std::string> last = lines.finish(); last && !ended)
        show(play.line(*last));
    close();
}

void TextFrontEnd::close()
{
    if (!ended)
        show(play.close());
}

void TextFrontEnd::closeOnRequest()
{
    if (ended)
        return;
    // Reset first, since closing may write no save at all, and a failure from an earlier write
    // would then count as one of this request.
    lastSaveWritten = true;
    const story::TextReply closing = play.close();
    // Settled before show(), which hands exitStatus to QCoreApplication::exit(); a status set
    // afterwards would not reach exec()'s caller.
    if (!lastSaveWritten)
        exitStatus = tellFailedSaveAtEnd(play.game().saveFailed(saveSlot.where().toStdString()));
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
    // A failed write ends the session even if the reply did not; play.close() is then called for
    // its effects and its own reply is dropped.
    const bool written = terminal::writeStandardOutput(reply.text);
    // Once nobody reads what the game says, it ends as closing does.
    if (!written && !reply.ends)
        play.close();
    if (reply.ends || !written) {
        ended = true;
        credits.stop();
        QCoreApplication::exit(exitStatus);
    }
}
