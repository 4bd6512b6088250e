#include "window/form1.h"

#include "story/texts.h"
#include "window/story_text.h"

#include <QDir>
#include <QFileInfo>

void Form1::onreadme_Click()
{
    const QString page = QDir(programFolder).filePath(QStringLiteral("readme.html"));
    if (!QFileInfo(page).isFile()) {
        tell(fromStory(story::texts::kReadmeMissing), QMessageBox::Warning);
        return;
    }
    const std::unique_ptr<Browser> browser = browserFactory();
    browser->Navigate(QDir::toNativeSeparators(page));
    if (!browser->SetVisible(true))
        tell(fromStory(story::texts::kBrowserFailed) + u'\n' + QDir::toNativeSeparators(page), QMessageBox::Warning);
}

void Form1::idver_Click() { tell(fromStoryLines(story::texts::kVersion), QMessageBox::NoIcon); }
