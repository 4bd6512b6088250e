// The game screen shows what the session answers (captions, enabled states,
// the picture, the text, the credits timer), tells it to accessibility, and
// takes the player's clicks and keys.
#include "golden_texts.h"
#include "story/pictures.h"
#include "window/picture_view.h"
#include "window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// A window in a fresh program folder, shown and active, on the game screen.
struct Game : StartedGame {
    Game() : StartedGame(Until::Active) {}

    // Through the opening to the house, where Command1 and Command4 are enabled.
    void goHome()
    {
        clickText(form);
        clickText(form);
        if (form.gameState().Scene != 2)
            qFatal("not at the house");
    }

    QWidget *focused() const { return QApplication::focusWidget(); }
};

// Command1 to Command4 by their number.
QPushButton *button(const Form1 &form, int number) { return verbButton(form, story::Button(number - 1)); }

} // namespace

class GameScreenTest : public QObject {
    Q_OBJECT

private slots:
    void applierPutsUpdatesOnWidgets_data();
    void applierPutsUpdatesOnWidgets();
    void accessibility();
    void firstTabFocusesBottomButton();
    void keysPressFocusedButton_data();
    void keysPressFocusedButton();
    void doubleClickOnTextStepsOnce();
};

Q_DECLARE_METATYPE(story::ScreenUpdate)

void GameScreenTest::applierPutsUpdatesOnWidgets_data()
{
    QTest::addColumn<story::ScreenUpdate>("update");
    using story::ButtonUpdate;
    using story::ScreenUpdate;
    using story::TimerChange;
    const ButtonUpdate kept;
    QTest::newRow("everything") << ScreenUpdate{{ButtonUpdate{"見", true}, ButtonUpdate{"", false},
                                                 ButtonUpdate{"戦", false}, ButtonUpdate{"移", true}},
                                                "map", golden::kMap.toStdString(), TimerChange::Start};
    QTest::newRow("nothing") << ScreenUpdate{};
    QTest::newRow("captions-only") << ScreenUpdate{.buttons = {ButtonUpdate{"一", {}}, kept, ButtonUpdate{"", {}}, kept}};
    QTest::newRow("states-only") << ScreenUpdate{
        .buttons = {ButtonUpdate{{}, false}, ButtonUpdate{{}, true}, kept, ButtonUpdate{{}, false}}};
    QTest::newRow("picture-only") << ScreenUpdate{.picture = "kq"};
    QTest::newRow("text-only") << ScreenUpdate{.text = golden::kAskKaq.toStdString()};
    QTest::newRow("blank-text") << ScreenUpdate{.text = std::string()};
    QTest::newRow("timer-stops") << ScreenUpdate{.timer = TimerChange::Stop};
}

void GameScreenTest::applierPutsUpdatesOnWidgets()
{
    QFETCH(story::ScreenUpdate, update);

    ProgramFolder folder;
    Form1 form(folder.path());
    form.ShowGameScreen();
    // Something on every widget first, so that what an update keeps shows.
    const story::ScreenUpdate before{{story::ButtonUpdate{"甲", true}, story::ButtonUpdate{"乙", false},
                                      story::ButtonUpdate{"丙", true}, story::ButtonUpdate{"丁", false}},
                                     "home", golden::kHouse.toStdString(), story::TimerChange::Start};
    Screen expected;
    expected.apply(before);
    expected.apply(update);

    form.apply(before);
    form.apply(update);

    QCOMPARE(screenOf(form), expected);
    QCOMPARE(form.findChild<PictureView *>(QStringLiteral("Image1"))->picture().isNull(), false);
}

void GameScreenTest::accessibility()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    form.ShowGameScreen();
    form.gameState().Scene = 2;
    form.ShowScene();

    QAccessibleInterface *look = QAccessible::queryAccessibleInterface(child<QWidget>(form, "Command1"));
    QCOMPARE(look->text(QAccessible::Name), golden::kLook);
    QVERIFY(!look->state().disabled);
    QAccessibleInterface *blank = QAccessible::queryAccessibleInterface(child<QWidget>(form, "Command2"));
    QVERIFY(blank->state().disabled);
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(child<QWidget>(form, "Label1"));
    QCOMPARE(text->text(QAccessible::Name), golden::kHouse);
    // Each picture is described in words.
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(child<QWidget>(form, "Image1"));
    for (const story::Picture &shown : story::kPictures) {
        form.SetPicture(QLatin1String(shown.name));
        QCOMPARE(picture->text(QAccessible::Name), QString::fromUtf8(shown.description.japanese));
    }
}

void GameScreenTest::firstTabFocusesBottomButton()
{
    Game game;
    for (int number = 1; number <= 4; ++number)
        button(game.form, number)->setEnabled(true);
    QCOMPARE(game.focused(), nullptr);
    for (const int expected : {4, 3, 2, 1, 4}) {
        QTest::keyClick(game.form.windowHandle(), Qt::Key_Tab);
        QCOMPARE(game.focused(), button(game.form, expected));
    }

    // Disabled buttons are passed over.
    button(game.form, 3)->setEnabled(false);
    button(game.form, 2)->setEnabled(false);
    QTest::keyClick(game.form.windowHandle(), Qt::Key_Tab);
    QCOMPARE(game.focused(), button(game.form, 1));
    QTest::keyClick(game.form.windowHandle(), Qt::Key_Tab);
    QCOMPARE(game.focused(), button(game.form, 4));
}

void GameScreenTest::keysPressFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("return") << Qt::Key_Return;
    QTest::newRow("enter") << Qt::Key_Enter;
    QTest::newRow("space") << Qt::Key_Space;
}

void GameScreenTest::keysPressFocusedButton()
{
    QFETCH(Qt::Key, key);
    Game game;
    game.goHome();
    // The bottom button, "移動", opens the map.
    button(game.form, 4)->setFocus(Qt::TabFocusReason);
    QCOMPARE(game.focused(), button(game.form, 4));
    QTest::keyClick(game.form.windowHandle(), key);
    QCOMPARE(game.form.gameState().Scene, 9);
}

void GameScreenTest::doubleClickOnTextStepsOnce()
{
    Game game;
    auto *label = game.form.findChild<QLabel *>(QStringLiteral("Label1"));
    // The opening waits at scene 0 and again at scene 1.
    QCOMPARE(game.form.gameState().WaitClick, 1);
    // Through the window, as from a real mouse: Qt makes the double-click out
    // of two quick presses (QTest's widget double-click sends no press at all).
    QTest::mouseDClick(game.form.windowHandle(), Qt::LeftButton, {}, label->mapTo(&game.form, QPoint(20, 20)));
    QCOMPARE(game.form.gameState().Scene, 1);
    QCOMPARE(game.form.gameState().WaitClick, 1);

    // The next single click steps again.
    clickText(game.form);
    QCOMPARE(game.form.gameState().Scene, 2);
}

QTEST_MAIN(GameScreenTest)
#include "tst_game_screen.moc"
