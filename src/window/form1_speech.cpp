#include "window/form1.h"

#include "story/texts.h"
#include "window/announcer.h"
#include "window/history_dialog.h"
#include "window/story_text.h"
#include "window/voice.h"

#include <QEvent>
#include <QPushButton>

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

void Form1::pressButton(std::size_t index)
{
    QPushButton *button = verbButtons().at(index);
    if (button->isEnabled() && button->isVisibleTo(this))
        button->click();
}

void Form1::repeatNotice() { perform(game.repeat()); }

void Form1::copyText() { perform(game.copy()); }

void Form1::showHistory()
{
    QStringList lines;
    for (const std::string &text : game.history())
        lines << fromStoryLines(text);
    HistoryDialog history(say(story::texts::kHistoryTitle), lines, say(story::texts::kClose), this);
    history.exec();
}

void Form1::showKeys() { tell(fromStoryLines(game.keyList()), QMessageBox::NoIcon); }

void Form1::switchVoice()
{
    if (voice->isOn()) {
        voice->switchOff();
        speak({say(story::texts::kVoiceOff)});
    } else {
        voice->switchOn([this](bool on) {
            if (on)
                speak({say(story::texts::kVoiceOn)});
            else
                tellNoVoice();
        });
    }
}

void Form1::switchVoiceOn(std::function<void()> noVoice)
{
    voice->switchOn([noVoice = std::move(noVoice)](bool on) {
        if (!on)
            noVoice();
    });
}

bool Form1::closeVoice() { return voice->close(); }

void Form1::tellNoVoice() { tell(say(story::texts::kNoVoice), QMessageBox::Warning); }
