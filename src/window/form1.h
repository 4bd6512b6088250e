#pragma once

#include "savefile/save_slot.h"
#include "story/game.h"
#include "window/browser.h"

#include <QMainWindow>
#include <QMessageBox>

#include <array>
#include <functional>

class Announcer;
class PictureView;
class QAction;
class QMenu;
class QPushButton;
class QTimer;
class TextLabel;
class Voice;

// The game's one window: the title screen, the game screen and the menu bar.
// Its handlers ask the game session what a player's action does and put the
// answer on screen; the window reads and writes the save file for it.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    // Pictures, the save file and the page are found in programFolder; every
    // word is in language.
    explicit Form1(const QString &programFolder, const story::Language &language = story::japanese(),
                   QWidget *parent = nullptr);

    // The README command's browser; the desktop's default browser unless set.
    void setBrowserFactory(BrowserFactory factory) { browserFactory = std::move(factory); }

    story::GameState &gameState() { return game.state(); }
    const story::GameState &gameState() const { return game.state(); }

    // File menu and title screen.
    void Form_Load();
    void idstr_Click();
    void idload_Click();
    void Image2_Click();
    void idsave_Click();
    void idend_Click();
    void Form_Unload();
    // The system ends the program and no box can be answered: saves as
    // closing does, tells a failure on standard error, and gives the exit
    // status.
    int saveAsTheProgramEnds();

    // Help menu.
    void onreadme_Click();
    void idver_Click();

    // Every input of the player goes to the session here, and its answer
    // onto the window.
    void take(story::Input input);
    // The game's own voice from the start; noVoice is called, later, when no
    // speech engine can be had.
    void switchVoiceOn(std::function<void()> noVoice);
    // Lets the voice go as the program ends; false when its engine still
    // waits on the speech server (see Voice::close).
    bool closeVoice();

    // Story.
    void ShowScene();
    void Label1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Timer1_Timer();

    void SetPicture(const QString &name, PictureView *view = nullptr);
    void ShowGameScreen();

    // Puts a step of the story on the game screen.
    void apply(const story::ScreenUpdate &update);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createControls();
    void createActions();
    void createMenus();
    void createKeys();
    void placeOnScreen();

    std::array<QPushButton *, story::kButtonCount> verbButtons() const { return {Command1, Command2, Command3, Command4}; }
    // How the game's voice takes new words: a player's step cuts off what
    // is being said, the credits' next slide waits for it.
    enum class Speech { InPlace, AfterWhatIsSaid };
    // Takes the session's answer: the frame, the save file, the boxes, the
    // game screen, the clipboard, and what a screen reader and the game's
    // voice hear, in this order.
    void perform(const story::Answer &answer, Speech speech = Speech::InPlace);
    // A modal box with an OK button, titled with the game's title.
    void tell(const QString &text, QMessageBox::Icon icon);
    // One of the game's own words, in the game's language.
    QString say(story::Words words) const;
    // Tells a screen reader and the game's voice, once the window has been
    // active: before, a screen reader would not hear it, or would cut it off
    // with the window's title.
    void speak(const QStringList &lines, Speech speech = Speech::InPlace);
    // Whether a screen reader or the game's voice would hear what is spoken;
    // until the window is first active, words are held for one that may come.
    bool someoneListens() const;
    // The caption that update gives the button with the focus, if it changes.
    std::optional<std::string> newCaptionOfFocus(const story::ScreenUpdate &update) const;
    void showHistory(const std::vector<story::Lines> &texts);
    // Switches the game's voice and then says said; one that cannot come
    // on is told of instead, later.
    void switchVoice(bool on, const QString &said);

    // Save file: a save reports whether it succeeded, a load what it found.
    bool SaveProgress(const std::string &bytes);
    story::SaveRead LoadProgress() const;

    void showTitleScreen();

    QString readmePage() const;
    void tellBrowserFailed();

    QString assetFolder() const;

    QString programFolder;
    savefile::SaveSlot saveSlot;
    story::Game game;
    BrowserFactory browserFactory;
    Announcer *announcer = nullptr;
    Voice *voice = nullptr;
    bool activatedOnce = false;
    QStringList heldLines;

    QWidget *Frame1 = nullptr;
    QWidget *Frame2 = nullptr;
    PictureView *Image1 = nullptr;
    PictureView *Image2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    TextLabel *Label1 = nullptr;
    QTimer *Timer1 = nullptr;

    QMenu *idfiles = nullptr;
    QMenu *help = nullptr;
    QAction *idsave = nullptr;
    QAction *idload = nullptr;
    QAction *idstr = nullptr;
    QAction *wake = nullptr;
    QAction *idend = nullptr;
    QAction *onreadme = nullptr;
    QAction *idver = nullptr;
};
