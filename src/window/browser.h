#pragma once

#include <QString>

#include <functional>
#include <memory>

// The web browser as the README command drives it: a new instance for every
// use, told which page to open and then made visible. The program lets go of
// it at once and never waits for it or reads anything back.
class Browser {
public:
    virtual ~Browser() = default;

    virtual void Navigate(const QString &path) = 0;
    // False when no browser window could be shown.
    virtual bool SetVisible(bool visible) = 0;
};

using BrowserFactory = std::function<std::unique_ptr<Browser>()>;
