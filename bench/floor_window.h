#pragma once

#include <QImage>
#include <QMainWindow>
#include <QSize>
#include <QString>

#include <array>

class QLabel;

// A save file of the size the game writes at its house: 25 bytes.
inline const QByteArray kSaveOfTheGameSize = " 2 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

class QPushButton;

// The least a window like the game's costs in bare Qt: the same size, a menu
// bar with the same commands, one picture, a text label and four buttons.
// What the game takes beyond it is the game's own.
class FloorWindow : public QMainWindow {
public:
    // Shows the title picture read from assetFolder.
    explicit FloorWindow(const QString &assetFolder);

    // What a picture costs before it can be painted: one read, one decode and
    // one scaling to the pixels it is shown at.
    static QImage readScaled(const QString &path, const QSize &pixels);

    // What saving costs: one file written through QSaveFile.
    static bool writeSave(const QString &path, const QByteArray &bytes);

    QLabel *text() const { return textLabel; }
    const std::array<QPushButton *, 4> &buttons() const { return verbs; }

private:
    void showPicture(const QString &name, const QRect &geometry);

    QString assetFolder;
    QLabel *picture = nullptr;
    QLabel *textLabel = nullptr;
    std::array<QPushButton *, 4> verbs{};
};
