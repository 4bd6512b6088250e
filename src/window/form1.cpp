/*
 * Builds the window and puts the session's answers on it. The constructor creates controls,
 * actions, menus and keys, and then Form_Load performs the first answer on them. After that,
 * perform works through the optional parts of a story::Answer in a fixed order and leaves the
 * buttons, the picture, the text and the timer to apply. It must look at the focus before apply
 * changes the captions, because what is spoken afterwards depends on what changed under the
 * focused button.
 */
#include "window/form1.h"

#include "files/printable.h"
#include "story/pictures.h"
#include "story/texts.h"
#include "window/announcer.h"
#include "window/desktop_browser.h"
#include "window/focus_order.h"
#include "window/form1_layout.h"
#include "window/game_font.h"
#include "window/game_menu_bar.h"
#include "window/key_sequences.h"
#include "window/keyboard_play.h"
#include "window/menus_and_boxes.h"
#include "window/picture_view.h"
#include "window/placement.h"
#include "window/text_label.h"
#include "window/verb_button.h"
#include "window/story_text.h"
#include "window/voice.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// The keys of these inputs are the File menu's shortcuts.
const QList<story::Input> kMenuInputs{story::Input::Save, story::Input::Load, story::Input::Exit};

void paintBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // A child widget does not fill itself with its Window colour by default; without this the
    // palette change would stay unseen.
    widget->setAutoFillBackground(true);
}

QWidget *createFrame(QWidget *parent, const char *name, const QColor &colour)
{
    auto *frame = new QWidget(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(layout::kFrame);
    paintBackground(frame, colour);
    return frame;
}

QPushButton *createButton(QWidget *frame, story::Button which, const QString &caption, const QRect &geometry)
{
    const std::size_t index = story::indexOf(which);
    auto *button = new VerbButton(caption, frame);
    // Object names count from one while the index counts from zero: index 0 gives "Command1",
    // index 3 gives "Command4".
    const QByteArray name = "Command" + QByteArray::number(int(index) + 1);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(gameFont());
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, layout::kButtonFace);
    button->setPalette(palette);
    // Tab can reach the button, but a mouse click does not move the focus to it.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

// With Qt::CustomizeWindowHint the title bar is asked for just the parts listed beside it: the
// title, the system menu and the close button, hence no minimize or maximize button.
Form1::Form1(const QString &programFolder, const story::Language &language, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint),
      programFolder(programFolder), saveSlot(programFolder), game(language), browserFactory([this] {
          // The opener may fail after this window is gone.
          return std::make_unique<DesktopBrowser>([window = QPointer<Form1>(this)] {
              // The factory is a member of the window, so its own captured this stays valid; this
              // callback can outlive the window, and the QPointer turns null once the window is
              // destroyed.
              if (window)
                  window->tellBrowserFailed();
          });
      })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(say(story::texts::kGameTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icon/viza.xpm")));
    useGameLookForMenusAndBoxes();
    createControls();
    createActions();
    createMenus();
    createKeys();
    // The first answer may touch the frames, the buttons, the timer and the voice, so it is
    // performed only when all of them exist.
    Form_Load();
    // Holds the window at its size hint, which follows from the fixed client area and the menu
    // bar, so the player cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    placeOnScreen();
}

void Form1::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(layout::kClientArea);
    paintBackground(client, layout::kWindowBackground);
    setCentralWidget(client);

    Frame1 = createFrame(client, "Frame1", layout::kGameBackground);
    Image1 = new PictureView(false, Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(layout::kImage1);

    Label1 = new TextLabel(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(layout::kLabel1);
    Label1->setFont(gameFont());
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::Window, layout::kTextBackground);
    labelPalette.setColor(QPalette::WindowText, labelPalette.color(QPalette::ButtonText));
    Label1->setPalette(labelPalette);
    Label1->setAutoFillBackground(true);
    connect(Label1, &TextLabel::clicked, this, &Form1::Label1_Click);

    // Created after the label, so that the buttons lie above it where they overlap,
    // and from the bottom up: each covers the top pixel of the one below it, and
    // Tab starts at the bottom button (Qt's setTabOrder cannot move Command1 to
    // the end of the chain).
    const auto created = [this](story::Button which) {
        // An update without a caption leaves a button's words alone, so each button starts with
        // the caption the session holds for it.
        return fromStory(game.shown().buttons[story::indexOf(which)].caption);
    };
    Command4 = createButton(Frame1, story::Button::Command4, created(story::Button::Command4), layout::kCommand4);
    Command3 = createButton(Frame1, story::Button::Command3, created(story::Button::Command3), layout::kCommand3);
    Command2 = createButton(Frame1, story::Button::Command2, created(story::Button::Command2), layout::kCommand2);
    Command1 = createButton(Frame1, story::Button::Command1, created(story::Button::Command1), layout::kCommand1);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);

    Timer1 = new QTimer(Frame1);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer is not started here: it repeats at this interval from an update with
    // TimerChange::Start until one with TimerChange::Stop.
    Timer1->setInterval(story::kCreditsIntervalMs);
    // A coarse timer may drift by 5 %; the slides keep their five seconds.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);

    // Both frames fill the client area; only one is visible at a time.
    Frame2 = createFrame(client, "Frame2", layout::kTitleBackground);
    Image2 = new PictureView(true, Frame2);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(layout::kImage2);
    connect(Image2, &PictureView::clicked, this, &Form1::Image2_Click);

    // The client area stays on screen on both screens.
    announcer = new Announcer(client);
    voice = new Voice(QLocale(fromStory(game.language().code())).language(), this);
    // The session decides what a lost voice means for the player, and its answer goes through
    // perform like the others.
    connect(voice, &Voice::lost, this, [this] { perform(game.voiceMissing()); });
}

void Form1::createKeys()
{
    // KeyboardPlay reaches the window through these callbacks alone: it can ask whether the
    // session would take an input, send one the same way the menu does, and silence the voice on a
    // key press. The inputs in kMenuInputs are already bound as action shortcuts in createActions.
    new KeyboardPlay(this, kMenuInputs,
                     {.canTake = [this](story::Input input) { return game.canTake(input); },
                      .take = [this](story::Input input) { take(input); },
                      .keyPressed = [this] { voice->stop(); }});
}

void Form1::createActions()
{
    idsave = new QAction(say(story::texts::kSaveItem), this);
    idsave->setShortcuts(keySequencesOf(story::Input::Save));
    connect(idsave, &QAction::triggered, this, &Form1::idsave_Click);

    idload = new QAction(say(story::texts::kLoadItem), this);
    idload->setShortcuts(keySequencesOf(story::Input::Load));
    connect(idload, &QAction::triggered, this, &Form1::idload_Click);

    idstr = new QAction(say(story::texts::kStartOverItem), this);
    connect(idstr, &QAction::triggered, this, &Form1::idstr_Click);

    wake = new QAction(this);
    wake->setSeparator(true);

    idend = new QAction(say(story::texts::kExitItem), this);
    idend->setShortcuts(keySequencesOf(story::Input::Exit));
    connect(idend, &QAction::triggered, this, &Form1::idend_Click);

    onreadme = new QAction(say(story::texts::kReadmeItem), this);
    connect(onreadme, &QAction::triggered, this, &Form1::onreadme_Click);

    idver = new QAction(say(story::texts::kVersionItem), this);
    connect(idver, &QAction::triggered, this, &Form1::idver_Click);

    const std::pair<QAction *, const char *> names[] = {{idsave, "idsave"},   {idload, "idload"},
                                                        {idstr, "idstr"},     {wake, "wake"},
                                                        {idend, "idend"},     {onreadme, "onreadme"},
                                                        {idver, "idver"}};
    // An action with several key sequences shows its first one: "Save" with Ctrl+S as its first
    // would become "Save", a tab and "Ctrl+S". Actions without a shortcut, such as the separator
    // wake, keep their text.
    for (const auto &[action, name] : names) {
        action->setObjectName(QString::fromLatin1(name));
        // Shortcuts work on both screens, whichever control has the focus.
        action->setShortcutContext(Qt::WindowShortcut);
        // A menu shows what follows a tab as the shortcut, as it would show
        // the shortcut itself; a screen reader then reads the item with it.
        if (!action->shortcut().isEmpty())
            action->setText(action->text() + u'\t' + action->shortcut().toString(QKeySequence::NativeText));
    }
}

void Form1::createMenus()
{
    auto *bar = new GameMenuBar(this);
    // The bar must be set before the first menuBar() call below, which would otherwise create a
    // plain QMenuBar and put the menus there.
    setMenuBar(bar);
    connect(bar, &GameMenuBar::leftToNothing, this, [this] { take(story::Input::Repeat); });
    // No caption carries an access key, so no "&" may be read as one.
    idfiles = menuBar()->addMenu(say(story::texts::kFileMenu));
    idfiles->setObjectName(QStringLiteral("idfiles"));
    idfiles->addActions({idsave, idload, idstr, wake, idend});
    help = menuBar()->addMenu(say(story::texts::kHelpMenu));
    help->setObjectName(QStringLiteral("help"));
    help->addActions({onreadme, idver});
    addActions({idsave, idload, idstr, idend});
}

void Form1::placeOnScreen()
{
    // The window has not been shown when the constructor calls this, so size hints stand in for
    // its real size. Without a screen the window is not moved.
    if (const QScreen *screen = this->screen())
        move(windowPosition(screen->availableGeometry(), sizeHint(), menuBar()->sizeHint().height()));
}

void Form1::Form_Load() { perform(game.start()); }

void Form1::ShowGameScreen()
{
    Frame1->setVisible(true);
    Frame2->setVisible(false);
}

void Form1::showTitleScreen()
{
    Frame2->setVisible(true);
    Frame1->setVisible(false);
}

void Form1::SetPicture(const QString &name, PictureView *view)
{
    // Callers that name no view mean the picture on the game screen.
    if (!view)
        view = Image1;
    QString path;
    // The candidates are tried in order and the first existing file wins. If none exists, path
    // keeps the last one tried, so showFile fails on it and the warning below names it. A picture
    // that cannot be shown does not stop the story.
    for (const std::string &file : story::pictureFiles(toStory(name), game.language())) {
        path = QDir(assetFolder()).filePath(fromStory(file) + fromStory(game.state().PicExt));
        if (QFileInfo::exists(path))
            break;
    }
    QString whyNot;
    if (!view->showFile(path, name, fromStory(story::pictureDescription(toStory(name), game.language())), &whyNot))
        qWarning("cannot show the picture %s: %s", qPrintable(files::printable(QDir::toNativeSeparators(path))),
                 qPrintable(files::printable(whyNot)));
}

void Form1::apply(const story::ScreenUpdate &update)
{
    const auto buttons = verbButtons();
    // Bottom button first, matching the order in which createControls made them; keepFocusIn
    // prefers the earliest enabled one.
    const QList<QWidget *> tabOrder{Command4, Command3, Command2, Command1};
    // The flag is optional, and an unset one is not equal to false. The focus is released only if
    // the update disables all four; with three disabled and one left unset, it is not.
    if (std::ranges::all_of(update.buttons, [](const story::ButtonUpdate &cell) { return cell.enabled == false; }))
        releaseFocusFrom(tabOrder);
    // All captions change before any button is enabled or disabled: disabling the focused button
    // can pass the focus to another, which should by then carry its new words.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (update.buttons[i].caption)
            buttons[i]->setText(fromStory(*update.buttons[i].caption));
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (update.buttons[i].enabled)
            buttons[i]->setEnabled(*update.buttons[i].enabled);
    }
    if (update.picture)
        SetPicture(fromStory(*update.picture));
    if (update.text)
        Label1->setText(fromStory(story::linesOf(*update.text)));
    // Starting a running timer begins its full interval again; any other value leaves the timer as
    // it is.
    if (update.timer == story::TimerChange::Start)
        Timer1->start();
    else if (update.timer == story::TimerChange::Stop)
        Timer1->stop();
    // This has to follow the enabling above, since only an enabled button can take the focus.
    keepFocusIn(tabOrder);
}

void Form1::perform(const story::Answer &answer, Speech speech)
{
    // An answer that names neither frame leaves the current screen in place.
    if (answer.frame == story::Frame::Game)
        ShowGameScreen();
    else if (answer.frame == story::Frame::Title)
        showTitleScreen();
    if (answer.titlePicture)
        SetPicture(fromStory(*answer.titlePicture), Image2);
    // saved is also true when there was nothing to save; it is false only after a failed write,
    // and then the confirmation further down is left unspoken.
    const bool saved = !answer.save || SaveProgress(*answer.save);
    if (!saved)
        tell(fromStory(game.saveFailed(toStory(saveSlot.where()))), QMessageBox::Warning);
    // tell returns only once its box is closed, so the buttons and the text of the new step appear
    // after the player has dismissed the message.
    if (answer.message)
        tell(fromStory(*answer.message), QMessageBox::Warning);
    if (answer.information)
        tell(fromStory(*answer.information), QMessageBox::NoIcon);
    if (answer.history)
        showHistory(*answer.history);
    // Both values are taken before apply: afterwards the button would already bear the new caption
    // and no change could be found.
    const QWidget *focused = focusWidget();
    const std::optional<std::string> focusedCaption = newCaptionOfFocus(answer.update);
    apply(answer.update);
    if (answer.copy)
        QApplication::clipboard()->setText(fromStory(*answer.copy));
    // The voice's own word waits for the voice: one that cannot come on is
    // told of instead.
    if (answer.voice)
        switchVoice(*answer.voice, answer.confirmation ? fromStory(*answer.confirmation) : QString());
    if (someoneListens()) {
        // A screen reader hears each step once, and the focus stays on the buttons.
        QStringList spoken;
        if (answer.notice)
            spoken << fromStory(story::spokenForm(*answer.notice, game.language()));
        // If the focus moved during apply, the screen reader reads the newly focused button by
        // itself, and speaking the caption here would repeat it.
        if (focusedCaption && focusWidget() == focused)
            spoken << fromStory(story::spokenFocus(*focusedCaption, game.language()));
        // A failed save has had its warning box instead, and a voice answer has already handed its
        // confirmation to switchVoice.
        if (answer.confirmation && saved && !answer.voice)
            spoken << fromStory(*answer.confirmation);
        speak(spoken, speech);
    }
    // Leaves the event loop without closing the window; should the platform
    // still deliver a close on the way out, the session saves nothing.
    if (answer.ends)
        QCoreApplication::exit(0);
}

std::optional<std::string> Form1::newCaptionOfFocus(const story::ScreenUpdate &update) const
{
    // A button that keeps the focus under a new caption is not read again by
    // a screen reader, as a button that takes the focus is.
    const auto buttons = verbButtons();
    // With no focus, or with the focus on some other widget, nothing matches and there is no
    // caption to report.
    const auto focused = std::ranges::find(buttons, focusWidget());
    if (focused == buttons.end())
        return std::nullopt;
    // verbButtons and update.buttons share one order, so the position carries over: focus on
    // Command3 gives position 2 and thus update.buttons[2].
    const std::optional<std::string> &caption = update.buttons[std::size_t(focused - buttons.begin())].caption;
    // An unset caption, an empty one and one equal to the present text all count as no change.
    if (!caption || caption->empty() || fromStory(*caption) == (*focused)->text())
        return std::nullopt;
    return caption;
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Closing runs through the session first, so any save and any warning box are finished before
    // the event is accepted. The window closes even if the save failed.
    Form_Unload();
    event->accept();
}

void Form1::tell(const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, say(story::texts::kGameTitle), text, QMessageBox::Ok, this);
    // Blocks the caller in an event loop of its own until the player answers.
    box.exec();
}

QString Form1::say(story::Words words) const { return fromStory(game.say(words)); }

QString Form1::assetFolder() const { return savefile::assetFolderOf(programFolder); }
