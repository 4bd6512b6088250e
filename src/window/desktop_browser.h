#pragma once

#include "window/browser.h"

// The desktop's default browser. The page is handed over as a file URL, never
// through a shell or a command line built from the path.
class DesktopBrowser : public Browser {
public:
    void Navigate(const QString &path) override;
    bool SetVisible(bool visible) override;

private:
    QString page;
};
