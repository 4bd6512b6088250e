#pragma once

#include "story/game.h"

#include <QImage>
#include <QMainWindow>
#include <QString>

#include <array>

class QLabel;
class QPushButton;

// The least the game's window costs in bare Qt: the same widgets in the same
// places, named as the game names them, with the same font, colours and
// button painting, and the same menu bar. What a step of the story shows is
// given to it as the session's answer, so it decides nothing; it only does
// what the screen needs: the save file written or read, the picture read,
// decoded and scaled to the view's pixels (and kept so, as the game keeps
// it, until its file changes), the text and the buttons set, and the frame
// painted. What the game takes beyond it is the game's own.
class FloorWindow : public QMainWindow {
public:
    // Shows the title screen of the asset folder in programFolder.
    explicit FloorWindow(const QString &programFolder);

    // What the next click on a button, the text or the title picture, or the
    // next File command, puts on screen; readsSave when it reads the save
    // file first, as Load does.
    void setNext(const story::Answer &answer, bool readsSave = false);
    // Puts the next step on screen now, as a tick of the credits timer does.
    void takeNext();
    // Puts an answer on screen at once.
    void perform(const story::Answer &answer);

private:
    // A picture view that draws its picture, already scaled to its pixels.
    class PictureView;

    void showPicture(PictureView *view, const std::string &name);
    QString saveFile() const;

    QString assetFolder;
    QWidget *gameScreen = nullptr;
    QWidget *titleScreen = nullptr;
    PictureView *scenePicture = nullptr;
    PictureView *titlePicture = nullptr;
    QLabel *text = nullptr;
    std::array<QPushButton *, story::kButtonCount> verbs{};
    story::Answer next;
    bool nextReadsSave = false;
};
