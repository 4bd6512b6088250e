#include "window/form1.h"

#include "story/texts.h"
#include "window/announcer.h"
#include "window/history_dialog.h"
#include "window/story_text.h"
#include "window/voice.h"

#include <QEvent>

// What a player who listens hears, and the keys that are there for them.

void Form1::speak(const QStringList &lines, Speech speech)
{
    if (!activatedOnce) {
        // Only the latest still holds when the window comes.
        if (!lines.isEmpty())
            heldLines = lines;
        return;
    }
    for (const QString &line : lines)
        announcer->announce(line);
    // One utterance, so that the second line does not cut off the first.
    if (speech == Speech::AfterWhatIsSaid)
        voice->sayAfter(lines.join(u' '));
    else
        voice->say(lines.join(u' '));
}

bool Form1::someoneListens() const { return !activatedOnce || Announcer::heard() || voice->isOn(); }

void Form1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activatedOnce) {
        activatedOnce = true;
        speak(std::exchange(heldLines, {}));
    }
    QMainWindow::changeEvent(event);
}

void Form1::showHistory(const std::vector<story::Lines> &texts)
{
    QStringList lines;
    for (const story::Lines &text : texts)
        lines << fromStory(text);
    HistoryDialog history(say(story::texts::kHistoryTitle), lines, say(story::texts::kClose), this);
    history.exec();
}

void Form1::switchVoice(bool on, const QString &said)
{
    if (!on) {
        voice->switchOff();
        if (!said.isEmpty())
            speak({said});
        return;
    }
    voice->switchOn([this, said](bool working) {
        if (!working)
            perform(game.voiceMissing());
        else if (!said.isEmpty())
            speak({said});
    });
}

void Form1::switchVoiceOn(std::function<void()> noVoice)
{
    // On from the start, without the word that V says.
    game.take(story::Input::Voice);
    voice->switchOn([this, noVoice = std::move(noVoice)](bool working) {
        if (working)
            return;
        game.voiceMissing();
        noVoice();
    });
}

bool Form1::closeVoice() { return voice->close(); }
