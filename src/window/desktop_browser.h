#pragma once

#include "window/browser.h"

#include <functional>

// The desktop's default browser. On an XDG desktop the game runs the
// desktop's opener, xdg-open, itself, with the page's path as its one
// argument and no shell, and watches how it ends without waiting for it;
// elsewhere, or without xdg-open, the page goes to Qt's desktop services as a
// file URL.
class DesktopBrowser : public Browser {
public:
    // failedLater runs on the window's thread should the opener, once
    // started, end in failure.
    explicit DesktopBrowser(std::function<void()> failedLater = {});

    void Navigate(const QString &path) override;
    bool SetVisible(bool visible) override;

private:
    QString page;
    std::function<void()> failedLater;
};
