#include "window/form1.h"

#include "story/texts.h"
#include "window/announcer.h"
#include "window/history_dialog.h"
#include "window/story_text.h"
#include "window/voice.h"

#include <QEvent>

// What a player who listens hears, and the keys that are there for them.

void Form1::speak(const QStringList &lines)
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

bool Form1::switchVoice(bool on)
{
    if (!on) {
        voice->switchOff();
        return true;
    }
    return voice->switchOn();
}

bool Form1::switchVoiceOn()
{
    if (!voice->switchOn())
        return false;
    // On from the start, without the word that V says.
    game.take(story::Input::Voice);
    return true;
}
