#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

// A private X server (Xvfb) for a real start of the program, with the X tools
// run against it: xdotool to find and click windows, xwininfo to measure them.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    bool isUp() const { return !name.isEmpty(); }
    // The environment of a program that shows its window here.
    QProcessEnvironment environment() const;

    // What the tool printed; nothing when it failed.
    std::optional<QString> run(const QString &tool, const QStringList &arguments) const;
    // The first visible window of the process, once there is one; empty when
    // none comes up.
    QString windowOf(qint64 pid) const;
    // The window's size in the server's pixels.
    QSize sizeOf(const QString &window) const;

private:
    QProcess server;
    QString name;
};
