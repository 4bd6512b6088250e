/*
 * Opens the README page in a browser from browserFactory and passes the version request to the
 * session.
 */
#include "window/form1.h"

#include "story/texts.h"
#include "window/story_text.h"

#include <QDir>
#include <QFileInfo>

QString Form1::readmePage() const
{
    return QDir(programFolder).filePath(fromStory(game.say(story::texts::kReadmePage)));
}

void Form1::onreadme_Click()
{
    // A folder of that name counts as missing too.
    if (!QFileInfo(readmePage()).isFile()) {
        tell(fromStory(game.say(story::texts::kReadmeMissing, game.say(story::texts::kReadmePage))),
             QMessageBox::Warning);
        return;
    }
    // The browser object goes when this method returns; an opener's later failure arrives through
    // the callback given in Form1's constructor.
    const std::unique_ptr<Browser> browser = browserFactory();
    browser->Navigate(QDir::toNativeSeparators(readmePage()));
    if (!browser->SetVisible(true))
        tellBrowserFailed();
}

void Form1::tellBrowserFailed()
{
    // The player is told where the page is, to open it by hand.
    tell(say(story::texts::kBrowserFailed) + u'\n' + QDir::toNativeSeparators(readmePage()), QMessageBox::Warning);
}

void Form1::idver_Click() { take(story::Input::Version); }
