#include "window/desktop_browser.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopBrowser::Navigate(const QString &path) { page = path; }

bool DesktopBrowser::SetVisible(bool visible)
{
    // The desktop opens a page in a window of its own, so there is nothing to
    // hide and showing is opening.
    if (!visible)
        return true;
    return !page.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}
