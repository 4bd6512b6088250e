// What a player who listens hears from the real window, as a screen reader
// is told it, and the keys that are there for them.
#include "golden_texts.h"
#include "heard_notices.h"
#include "keyboard_driver.h"
#include "message_box_answerer.h"
#include "story/game.h"
#include "story/pictures.h"
#include "window/game_menu_bar.h"
#include "window/history_dialog.h"
#include "window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace golden;

namespace {

QStringList &heard = heardNotices();

std::vector<std::string> utf8(const QStringList &texts)
{
    std::vector<std::string> converted;
    for (const QString &text : texts)
        converted.push_back(text.toStdString());
    return converted;
}

// A notice in the session's spoken form: the picture's description, when
// one is named, the text and the choices.
QString notice(const char *described, const QString &text, const QStringList &choices)
{
    const std::string description = described ? std::string(story::pictureDescription(described)) : std::string();
    return QString::fromStdString(story::spokenForm({description, text.toStdString(), utf8(choices)}));
}

QString focusNotice(const QString &caption) { return QString::fromStdString(story::spokenFocus(caption.toStdString())); }

const QString kTitleNotice = notice("open", kTitleLine, {});
const QString kHouseNotice = notice("home", kHouse, {kLook, kGo});
const QStringList kPlaces{kBabon, kKeis, kChiyo, kPake};
const QString kMapNotice = notice("map", kMap, kPlaces);

// A window in a fresh program folder, shown and active, whose notices are
// heard from here on.
struct Listened : ShownWindow {
    Listened() : ShownWindow(Until::Active) { heard.clear(); }
};

// Presses a verb button by its number key, as a player who knows the road.
void pressNumber(Form1 &form, int number, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    press(form, Qt::Key(Qt::Key_1 + number - 1), modifiers);
}

void playByKeys(Form1 &form, const RoadStep &step)
{
    if (const std::optional<story::Button> button = buttonOf(step.action))
        pressNumber(form, int(story::indexOf(*button)) + 1);
    else
        press(form, Qt::Key_Space);
}

QWidget *frame(const Form1 &form, const char *name) { return form.findChild<QWidget *>(QString::fromLatin1(name)); }

// Runs check on the modal dialog that opens while what runs, then closes it
// with Escape, as a player would; false when none opened.
bool onDialog(const std::function<void()> &what, const std::function<void(QDialog *)> &check)
{
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || seen)
            return;
        seen = true;
        check(dialog);
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
    });
    poll.start(20);
    what();
    return seen;
}

} // namespace

class SpokenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void titleSpeaksOnceAtStartUp();
    void noticesOnTheRoad_data();
    void noticesOnTheRoad();
    void focusedCaption_data();
    void focusedCaption();
    void numberKeys_data();
    void numberKeys();
    void repeatKey_data();
    void repeatKey();
    void confirmations_data();
    void confirmations();
    void historyKey_data();
    void historyKey();
    void keysBox();
    void menuItemsWithTheirShortcuts();
    void fewNoticesServeALongPlay();
    void voiceKeyWithoutAnEngine();
};

void SpokenTest::initTestCase() { listenAsAScreenReader(); }

void SpokenTest::titleSpeaksOnceAtStartUp()
{
    heard.clear();
    ShownWindow window(ShownWindow::Until::Active);
    QCOMPARE(heard, QStringList{kTitleNotice});
    QCOMPARE(window.form.focusWidget(), nullptr);

    // Coming back to the window does not say it again.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QCOMPARE(heard, QStringList{kTitleNotice});
}

void SpokenTest::noticesOnTheRoad_data()
{
    QTest::addColumn<int>("step"); // the road's action, 0 for Start over
    QTest::addColumn<QStringList>("notices");

    const std::vector<RoadStep> &road = shortestRoad();
    const QStringList none;
    // What the step shows, with the picture's description when the picture
    // is new, and the caption of the button that kept the focus if it changed.
    const auto row = [&](const char *name, int step, bool described, const QStringList &choices,
                         const QString &focused = QString()) {
        const char *picture = step == 0 ? "noth" : road.at(std::size_t(step - 1)).picture;
        const QString text = step == 0 ? kOpening1 : road.at(std::size_t(step - 1)).text;
        QStringList notices{notice(described ? picture : nullptr, text, choices)};
        if (!focused.isEmpty())
            notices << focusNotice(focused);
        QTest::newRow(name) << step << notices;
    };
    row("opening", 0, true, none);
    row("opening-second-text", 1, true, none);
    // The buttons come back and Command4 takes the focus: that is read anyway.
    row("house", 2, true, {kLook, kGo});
    // Command4 keeps the focus under its new caption.
    row("map", 3, true, kPlaces, kPake);
    row("kaq", 4, true, {kLook, kAsk, kGo}, kGo);
    row("kaq-answers", 5, false, none);
    row("kaq-speech", 6, true, none);
    row("kaq-tears", 7, false, {kLook, kAsk, kGo});
    row("map-again", 8, true, kPlaces, kPake);
    row("naccho", 9, true, {kLook, kAsk, kFight, kGo}, kGo);
    row("sword", 10, true, {kLook, kAsk, kGo});
    row("map-with-the-sword", 11, true, kPlaces, kPake);
    row("kanbar-takes-the-sword", 12, true, {kLook, kAsk, kGiveSword, kGo}, kGo);
    row("hand-over", 13, false, none);
    row("flute-given", 14, false, {kLook, kAsk, kFight, kGo});
    row("map-with-the-flute", 15, true, kPlaces, kPake);
    row("house-with-the-flute", 16, true, {kLook, kBlowFlute, kGo}, kGo);
    row("flute-blown", 17, false, none);
    row("hermit", 18, true, {kLook, kAsk, kGo});
    row("hermit-answers", 19, false, none);
    for (int line = 0; line < 5; ++line)
        row(qPrintable(QStringLiteral("hermit-talk-%1").arg(line + 1)), 20 + line, false, none);
    row("hermit-leaves", 25, true, none);
    // The credits start without a new text; their slides come with the ticks.
    QTest::newRow("credits-start") << 26 << QStringList();
}

void SpokenTest::noticesOnTheRoad()
{
    QFETCH(int, step);
    QFETCH(QStringList, notices);

    Listened game;
    Form1 &form = game.form;
    const std::vector<RoadStep> &road = shortestRoad();
    if (step == 0) {
        startOver(form);
    } else {
        startOver(form);
        for (int i = 0; i < step - 1; ++i)
            playByKeys(form, road.at(std::size_t(i)));
        heard.clear();
        playByKeys(form, road.at(std::size_t(step - 1)));
        QCOMPARE(screenOf(form).text, road.at(std::size_t(step - 1)).text);
    }
    QCOMPARE(heard, notices);
}

void SpokenTest::focusedCaption_data()
{
    QTest::addColumn<GameState>("at");
    QTest::addColumn<int>("focused"); // the button that has the focus and is pressed
    QTest::addColumn<QString>("caption"); // its new caption as told, empty for none

    QTest::newRow("keis-to-kaq-on-ask") << at({.Scene = 9}) << 2 << kAsk;
    QTest::newRow("chiyo-to-kanbar-with-the-sword") << at({.Scene = 9, .KaqMoved = 1, .GotSword = 1}) << 3 << kGiveSword;
    QTest::newRow("babon-to-the-house-on-look") << at({.Scene = 9}) << 1 << kLook;
    QTest::newRow("pake-to-naccho-on-go") << at({.Scene = 9}) << 4 << kGo;
    // The caption stays: the screen reader knows it.
    QTest::newRow("look-keeps-its-caption") << at({.Scene = 2}) << 1 << QString();
    QTest::newRow("fight-disables-the-focused-button") << at({.Scene = 30}) << 3 << QString();
    // A waiting text takes the focus away; it comes back as a focus change.
    QTest::newRow("waiting-answer") << at({.Scene = 10}) << 2 << QString();
}

void SpokenTest::focusedCaption()
{
    QFETCH(GameState, at);
    QFETCH(int, focused);
    QFETCH(QString, caption);

    StartedGame game(ShownWindow::Until::Active);
    game.enter(at);
    QVERIFY(focusButton(game.form, focused));
    heard.clear();
    press(game.form, Qt::Key_Space);
    QCOMPARE(heard.size(), caption.isEmpty() ? 1 : 2);
    if (!caption.isEmpty())
        QCOMPARE(heard.last(), focusNotice(caption));
}

void SpokenTest::numberKeys_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<quint8>("sceneAfter");

    QTest::newRow("2-on-the-map-goes-to-keis") << "map" << 2 << false << quint8(10);
    QTest::newRow("keypad-4-at-the-house-goes-to-the-map") << "house" << 4 << true << quint8(9);
    QTest::newRow("blank-button-does-nothing") << "house" << 3 << false << quint8(2);
    QTest::newRow("while-a-text-waits") << "opening" << 1 << false << quint8(0);
    QTest::newRow("while-the-menu-bar-is-selected") << "menu-bar" << 4 << false << quint8(2);
    QTest::newRow("on-the-title") << "title" << 1 << false << quint8(0);
}

void SpokenTest::numberKeys()
{
    QFETCH(QString, where);
    QFETCH(int, number);
    QFETCH(bool, keypad);
    QFETCH(quint8, sceneAfter);

    Listened game;
    Form1 &form = game.form;
    if (where == QLatin1String("opening")) {
        startOver(form);
    } else if (where != QLatin1String("title")) {
        startAtTheHouse(form);
        if (where == QLatin1String("map"))
            press(form, Qt::Key_Space);
        if (where == QLatin1String("menu-bar"))
            press(form, Qt::Key_F10);
    }
    const Screen before = screenOf(form);
    const quint8 sceneBefore = form.gameState().Scene;
    pressNumber(form, number, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(form.gameState().Scene, sceneAfter);
    QCOMPARE(frame(form, "Frame2")->isVisible(), where == QLatin1String("title"));
    if (where == QLatin1String("menu-bar"))
        QVERIFY(qobject_cast<GameMenuBar *>(form.menuBar())->selectedMenu());
    if (sceneAfter == sceneBefore)
        QCOMPARE(screenOf(form), before);
}

void SpokenTest::repeatKey_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("repeated");

    QTest::newRow("title") << "title" << kTitleNotice;
    QTest::newRow("house") << "house" << kHouseNotice;
    // The map's notice, not the focused caption told after it.
    QTest::newRow("map") << "map" << kMapNotice;
    // A confirmation is no notice of the story.
    QTest::newRow("after-save") << "saved" << kHouseNotice;
}

void SpokenTest::repeatKey()
{
    QFETCH(QString, where);
    QFETCH(QString, repeated);

    Listened game;
    Form1 &form = game.form;
    if (where != QLatin1String("title"))
        startAtTheHouse(form);
    if (where == QLatin1String("map"))
        press(form, Qt::Key_Space);
    if (where == QLatin1String("saved"))
        press(form, Qt::Key_S, Qt::ControlModifier);
    const Screen before = screenOf(form);
    QWidget *focus = form.focusWidget();
    heard.clear();
    press(form, Qt::Key_R);
    press(form, Qt::Key_R);
    QCOMPARE(heard, (QStringList{repeated, repeated}));
    QCOMPARE(screenOf(form), before);
    QCOMPARE(form.focusWidget(), focus);
}

void SpokenTest::confirmations_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QString>("box");

    QTest::newRow("save") << "save" << QStringList{kSaved} << QString();
    QTest::newRow("copy") << "copy" << QStringList{kCopied} << QString();
    // A save that fails is told in a box, and never as done.
    QTest::newRow("save-that-fails") << "failing-save" << QStringList() << kSaveFailed;
    QTest::newRow("save-before-any-game") << "title-save" << QStringList() << QString();
}

void SpokenTest::confirmations()
{
    QFETCH(QString, what);
    QFETCH(QStringList, told);
    QFETCH(QString, box);

    Listened game;
    Form1 &form = game.form;
    if (what != QLatin1String("title-save"))
        startAtTheHouse(form);
    if (what == QLatin1String("failing-save"))
        game.folder.removeAssetFolder();
    const Screen before = screenOf(form);
    QApplication::clipboard()->clear();
    heard.clear();
    MessageBoxAnswerer answerer;
    press(form, what == QLatin1String("copy") ? Qt::Key_C : Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(heard, told);
    QCOMPARE(answerer.seen().size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QVERIFY(answerer.seen().front().text.startsWith(box));
    // Nothing on screen tells a sighted player.
    QCOMPARE(screenOf(form), before);
    QCOMPARE(QApplication::clipboard()->text(), what == QLatin1String("copy") ? kHouse : QString());
}

void SpokenTest::historyKey_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("before-any-text") << "title" << QStringList{kHistoryEmpty};
    // Without the mark, each line break as on the screen.
    QTest::newRow("at-the-house") << "house"
                                  << QStringList{kOpening1.chopped(2).replace(u'\r', u'\n'),
                                                 kOpening2.chopped(2).replace(u'\r', u'\n'), kHouse};
}

void SpokenTest::historyKey()
{
    QFETCH(QString, where);
    QFETCH(QStringList, lines);

    Listened game;
    Form1 &form = game.form;
    if (where == QLatin1String("house"))
        startAtTheHouse(form);
    heard.clear();
    QWidget *focus = form.focusWidget();
    QString title;
    QStringList shown;
    int chosen = -1;
    bool listFocused = false;
    QString close;
    const bool opened = onDialog([&] { press(form, Qt::Key_H); },
                                 [&](QDialog *dialog) {
                                     auto *history = qobject_cast<HistoryDialog *>(dialog);
                                     QVERIFY(history);
                                     title = history->windowTitle();
                                     for (int i = 0; i < history->list()->count(); ++i)
                                         shown << history->list()->item(i)->text();
                                     chosen = history->list()->currentRow();
                                     listFocused = history->list()->hasFocus();
                                     close = history->findChild<QPushButton *>()->text();
                                 });
    QVERIFY(opened);
    QCOMPARE(title, kHistoryTitle);
    QCOMPARE(shown, lines);
    // The newest is chosen, where a screen reader starts reading.
    QCOMPARE(chosen, int(lines.size()) - 1);
    QVERIFY(listFocused);
    QCOMPARE(close, kClose);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(form.focusWidget(), focus);
    QVERIFY(heard.isEmpty());
}

void SpokenTest::keysBox()
{
    Listened game;
    MessageBoxAnswerer answerer;
    press(game.form, Qt::Key_F1);
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().front().title, kTitle);
    QCOMPARE(answerer.seen().front().text, kKeysBox);
}

void SpokenTest::menuItemsWithTheirShortcuts()
{
    Listened game;
    auto *file = game.form.findChild<QMenu *>(QStringLiteral("idfiles"));
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(file);
    QVERIFY(menu);
    const QList<QAction *> actions = file->actions();
    QCOMPARE(menu->childCount(), int(actions.size()));
    int withShortcut = 0;
    for (int i = 0; i < menu->childCount(); ++i) {
        const QString name = menu->child(i)->text(QAccessible::Name);
        const QKeySequence shortcut = actions.at(i)->shortcut();
        if (shortcut.isEmpty()) {
            QVERIFY2(!name.contains(u'\t'), qPrintable(name));
            continue;
        }
        ++withShortcut;
        QVERIFY2(name.endsWith(u'\t' + shortcut.toString(QKeySequence::NativeText)), qPrintable(name));
    }
    QCOMPARE(withShortcut, 3); // Save, Load and Exit
}

void SpokenTest::fewNoticesServeALongPlay()
{
    Listened game;
    Form1 &form = game.form;
    startAtTheHouse(form);
    const auto noticeWidgets = [&] { return form.findChildren<QWidget *>(QStringLiteral("notice")).size(); };
    QStringList expected;
    qsizetype widgetsEarly = 0;
    heard.clear();
    // To the map and home again, with Command4 keeping the focus: each way
    // gives the place's notice and the new caption.
    for (int trip = 0; trip < 20; ++trip) {
        pressNumber(form, 4);
        pressNumber(form, 1);
        expected << kMapNotice << focusNotice(kPake) << notice("home", kHouse, {kLook, kGo}) << focusNotice(kGo);
        if (trip == 4)
            widgetsEarly = noticeWidgets();
    }
    // Each notice was read with its own words when it appeared.
    QCOMPARE(heard, expected);
    QCOMPARE(noticeWidgets(), widgetsEarly);
    QVERIFY(noticeWidgets() < expected.size() / 4);
}

void SpokenTest::voiceKeyWithoutAnEngine()
{
    // Where every plugin is found, the game's voice module too, but the
    // speech engines.
    QTemporaryDir plugins;
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    for (const QString &path : libraryPaths) {
        for (const QFileInfo &kind : QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (kind.fileName() != QLatin1String("texttospeech"))
                QFile::link(kind.absoluteFilePath(), QDir(plugins.path()).filePath(kind.fileName()));
        }
    }
    const QFileInfo voiceModule(QStringLiteral(GAME_DIR "/morketta-voice.so"));
    QVERIFY(QFile::link(voiceModule.absoluteFilePath(), QDir(plugins.path()).filePath(voiceModule.fileName())));
    QCoreApplication::setLibraryPaths({plugins.path()});
    Listened game;
    startAtTheHouse(game.form);
    heard.clear();
    for (int press = 0; press < 2; ++press) {
        MessageBoxAnswerer answerer;
        ::press(game.form, Qt::Key_V);
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().front().text, kNoVoice);
        // The headless platform does not hand the activation back by itself.
        game.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.form));
    }
    QVERIFY(heard.isEmpty());
    QCoreApplication::setLibraryPaths(libraryPaths);
}

QTEST_MAIN(SpokenTest)
#include "tst_spoken.moc"
