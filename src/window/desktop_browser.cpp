#include "window/desktop_browser.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopBrowser::Navigate(const QString &path) { page = path; }

bool DesktopBrowser::SetVisible(bool)
{
    // The desktop opens a page in a window of its own, which is shown as it
    // opens: there is nothing to hide, and showing is opening.
    return !page.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}
