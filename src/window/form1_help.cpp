#include "window/form1.h"

#include "story/texts.h"
#include "window/story_text.h"

#include <QDir>
#include <QFileInfo>

void Form1::onreadme_Click()
{
    const std::string_view name = game.say(story::texts::kReadmePage);
    const QString page = QDir(programFolder).filePath(fromStory(name));
    if (!QFileInfo(page).isFile()) {
        tell(fromStory(game.say(story::texts::kReadmeMissing, name)), QMessageBox::Warning);
        return;
    }
    const std::unique_ptr<Browser> browser = browserFactory();
    browser->Navigate(QDir::toNativeSeparators(page));
    if (!browser->SetVisible(true))
        tell(say(story::texts::kBrowserFailed) + u'\n' + QDir::toNativeSeparators(page), QMessageBox::Warning);
}

void Form1::idver_Click()
{
    // Qt's message box starts a new line at a line feed, not at a carriage return.
    QString text = fromStory(game.versionBox());
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    tell(text, QMessageBox::NoIcon);
}
