#include "golden_texts.h"
#include "heard_notices.h"
#include "keyboard_driver.h"
#include "saves.h"
#include "story/pictures.h"
#include "window/game_menu_bar.h"
#include "window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

QStringList &notices = heardNotices();

QString text(const Form1 &form) { return screenOf(form).text; }
QString picture(const Form1 &form) { return screenOf(form).picture; }
GameMenuBar *menuBar(Form1 &form) { return qobject_cast<GameMenuBar *>(form.menuBar()); }

bool anyButtonEnabled(const Form1 &form)
{
    const QList<QPushButton *> buttons = tabOrder(form);
    return std::any_of(buttons.begin(), buttons.end(), [](QPushButton *button) { return button->isEnabled(); });
}

void load(Form1 &form) { chooseFromMenu(form, 0, 1); }

// A window in a fresh program folder, shown and active, whose notifications
// are recorded.
struct Game : ShownWindow {
    Game() : ShownWindow(Until::Active) { notices.clear(); }
};

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeStoryByKeys();
    void gameOverAndLoadByKeys();
    void continueKeys_data();
    void continueKeys();
    void menuBarByKeys();
    void menuKeysWhileATextWaits_data();
    void menuKeysWhileATextWaits();
    void focusComesBack();
    void copiesTheText();
};

void KeyboardTest::initTestCase()
{
    // As when a screen reader runs: the window then reports its changes.
    listenAsAScreenReader();
}

void KeyboardTest::wholeStoryByKeys()
{
    Game game;
    Form1 &form = game.form;
    startOver(form);
    QCOMPARE(form.gameState().Scene, quint8(0));
    QCOMPARE(notices.size(), 1);

    // The shortest road: the continue keys in turn for the text, Tab or
    // Shift+Tab and Space for a verb button.
    const Qt::Key continueKeys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    int continued = 0;
    QString shownPicture = picture(form);
    int step = 0;
    for (const RoadStep &road : shortestRoad()) {
        const QByteArray where = QByteArray::number(++step);
        const bool buttonsWereOff = !anyButtonEnabled(form);
        const QString textBefore = text(form);
        const std::optional<story::Button> button = buttonOf(road.action);
        if (button)
            QVERIFY2(focusButton(form, int(story::indexOf(*button)) + 1), where);
        auto *focusBefore = qobject_cast<QPushButton *>(form.focusWidget());
        const QString captionBefore = focusBefore ? focusBefore->text() : QString();
        notices.clear();
        if (button) {
            press(form, Qt::Key_Space);
        } else {
            QVERIFY2(form.gameState().WaitClick == 1, where);
            const Qt::Key key = continueKeys[continued++ % std::size(continueKeys)];
            press(form, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        }
        QCOMPARE(text(form), road.text);
        // Exactly one notification for a new text, carrying it, led by the
        // description only when the picture changed; the last step puts
        // nothing new up, the credits start later. A second one names the
        // new caption of a button that kept the focus.
        if (road.text == textBefore) {
            QVERIFY2(notices.isEmpty(), where);
            continue;
        }
        const bool focusRenamed = form.focusWidget() == focusBefore && focusBefore && focusBefore->text() != captionBefore;
        QVERIFY2(notices.size() == (focusRenamed ? 2 : 1), where + " notices " + QByteArray::number(notices.size()));
        QString spoken = road.text;
        spoken.replace(QLatin1Char('\r'), QLatin1Char(' '));
        // The mark is said in words, the blank before it gone with it.
        spoken.remove(QRegularExpression(QStringLiteral(" ?▼")));
        QVERIFY2(notices.first().contains(spoken) && !notices.first().contains(u'▼'), qPrintable(notices.first()));
        const QString description = QString::fromUtf8(story::pictureDescription(road.picture));
        QCOMPARE(notices.first().startsWith(description), road.picture != shownPicture);
        shownPicture = road.picture;
        // Buttons that come back after a waiting text take the focus, Command4 first.
        if (buttonsWereOff && anyButtonEnabled(form))
            QCOMPARE(form.focusWidget(), verbButton(form, 4));
    }
    QCOMPARE(form.gameState().Scene, quint8(47));
    QVERIFY(creditsTimer(form)->isActive());

    for (int tick = 0; tick < 10; ++tick) {
        notices.clear();
        form.Timer1_Timer();
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.first().endsWith(text(form).replace(QLatin1Char('\r'), QLatin1Char(' '))));
    }
    QCOMPARE(text(form), golden::kHappyEnd);
    QVERIFY(!creditsTimer(form)->isActive());
}

void KeyboardTest::gameOverAndLoadByKeys()
{
    Game game;
    Form1 &form = game.form;
    startAtTheHouse(form);
    // To Kanbar without the sword, saved there, then asked: game over.
    QVERIFY(focusButton(form, 4));
    press(form, Qt::Key_Space);
    QVERIFY(focusButton(form, 3));
    press(form, Qt::Key_Space);
    QCOMPARE(form.gameState().Scene, quint8(20));
    press(form, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(focusButton(form, 2));
    press(form, Qt::Key_Space);
    notices.clear();
    press(form, Qt::Key_Return);
    QCOMPARE(form.gameState().Scene, quint8(21));
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices.first().endsWith(text(form)));
    QVERIFY(!anyButtonEnabled(form));

    // Nothing waits, so the continue keys do nothing; Load leads on.
    press(form, Qt::Key_Space);
    QCOMPARE(form.gameState().Scene, quint8(21));
    notices.clear();
    load(form);
    QCOMPARE(form.gameState().Scene, quint8(20));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(form.focusWidget(), verbButton(form, 4));
}

void KeyboardTest::continueKeys_data()
{
    QTest::addColumn<bool>("onTitle");
    QTest::addColumn<int>("focused"); // the verb button with the focus, 0 for none
    QTest::addColumn<int>("key");
    QTest::addColumn<quint8>("sceneAfter");

    // At the house (scene 2) nothing waits; Command4 goes to the map (9).
    QTest::newRow("space-on-title-loads") << true << 0 << int(Qt::Key_Space) << quint8(0);
    QTest::newRow("return-on-title-loads") << true << 0 << int(Qt::Key_Return) << quint8(0);
    QTest::newRow("space-presses-the-focused-button") << false << 4 << int(Qt::Key_Space) << quint8(9);
    QTest::newRow("return-with-nothing-waiting-does-nothing") << false << 0 << int(Qt::Key_Return) << quint8(2);
}

void KeyboardTest::continueKeys()
{
    QFETCH(bool, onTitle);
    QFETCH(int, focused);
    QFETCH(int, key);
    QFETCH(quint8, sceneAfter);

    Game game;
    Form1 &form = game.form;
    if (!onTitle) {
        startAtTheHouse(form);
        QCOMPARE(form.gameState().Scene, quint8(2));
        if (focused)
            QVERIFY(focusButton(form, focused));
        else
            form.focusWidget()->clearFocus();
    } else {
        // The title leads to the saved game, here a fresh one.
        game.folder.writeSaveFile(saveOf({}));
    }
    press(form, Qt::Key(key));
    QVERIFY(form.findChild<QWidget *>(QStringLiteral("Frame1"))->isVisible());
    QCOMPARE(form.gameState().Scene, sceneAfter);
}

void KeyboardTest::menuBarByKeys()
{
    Game game;
    Form1 &form = game.form;
    startAtTheHouse(form);
    QVERIFY(focusButton(form, 1));
    GameMenuBar *bar = menuBar(form);
    const QList<QAction *> titles = bar->actions();

    press(form, Qt::Key_F10);
    QCOMPARE(bar->selectedMenu(), titles.at(0));
    QVERIFY(bar->hasFocus());
    // The continue keys do not act on the bar, and Left and Right go round.
    press(form, Qt::Key_Right);
    QCOMPARE(bar->selectedMenu(), titles.at(1));
    press(form, Qt::Key_Right);
    QCOMPARE(bar->selectedMenu(), titles.at(0));
    press(form, Qt::Key_Left);
    QCOMPARE(bar->selectedMenu(), titles.at(1));
    // Escape leaves the bar and gives the focus back, which a screen reader
    // reads: nothing else is said.
    notices.clear();
    press(form, Qt::Key_Escape);
    QCOMPARE(bar->selectedMenu(), nullptr);
    QCOMPARE(form.focusWidget(), verbButton(form, 1));
    QVERIFY(notices.isEmpty());
    press(form, Qt::Key_F10);
    press(form, Qt::Key_F10);
    QCOMPARE(bar->selectedMenu(), nullptr);
    QCOMPARE(form.focusWidget(), verbButton(form, 1));

    // Return opens the selected menu on its first item; Escape closes it.
    press(form, Qt::Key_F10);
    press(form, Qt::Key_Return);
    auto *file = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(file);
    QCOMPARE(file->objectName(), QStringLiteral("idfiles"));
    QCOMPARE(file->activeAction()->objectName(), QStringLiteral("idsave"));
    press(form, Qt::Key_Up);
    QCOMPARE(file->activeAction()->objectName(), QStringLiteral("idend"));
    press(form, Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    press(form, Qt::Key_Escape);
    QCOMPARE(form.focusWidget(), verbButton(form, 1));
    QCOMPARE(form.gameState().Scene, quint8(2));
}

void KeyboardTest::menuKeysWhileATextWaits_data()
{
    QTest::addColumn<int>("selectKey");
    QTest::newRow("f10") << int(Qt::Key_F10);
    // The toolkit's own way, where no screen reader is in between.
    QTest::newRow("alt") << int(Qt::Key_Alt);
}

void KeyboardTest::menuKeysWhileATextWaits()
{
    QFETCH(int, selectKey);
    Game game;
    Form1 &form = game.form;
    startOver(form);
    QCOMPARE(form.gameState().WaitClick, quint8(1));

    // Return on the bar opens the menu; it does not continue the text.
    press(form, Qt::Key(selectKey));
    QVERIFY(form.menuBar()->hasFocus());
    press(form, Qt::Key_Return);
    QCOMPARE(form.gameState().Scene, quint8(0));
    auto *file = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(file);
    QCOMPARE(file->activeAction()->objectName(), QStringLiteral("idsave"));
    notices.clear();
    press(form, Qt::Key_Escape);
    press(form, Qt::Key_Escape);
    QVERIFY(!form.menuBar()->hasFocus());
    // Nothing takes the focus back: the player hears where the game is.
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().contains(QStringLiteral("人は何故生きているのだろう")), qPrintable(notices.first()));

    press(form, Qt::Key_Space);
    QCOMPARE(form.gameState().Scene, quint8(1));
}

void KeyboardTest::focusComesBack()
{
    Game game;
    Form1 &form = game.form;
    startAtTheHouse(form);
    QVERIFY(focusButton(form, 1));

    // The version box, opened and closed from the keyboard.
    bool boxSeen = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&boxSeen] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxSeen = true;
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        }
    });
    answer.start(20);
    chooseFromMenu(form, 1, 1);
    answer.stop();
    QVERIFY(boxSeen);
    QCOMPARE(form.focusWidget(), verbButton(form, 1));
    // The headless platform does not hand the activation back by itself.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // A waiting text takes the buttons away; the next scene gives Command4 the focus.
    QVERIFY(focusButton(form, 4));
    press(form, Qt::Key_Space);
    QVERIFY(focusButton(form, 2));
    press(form, Qt::Key_Space);
    QCOMPARE(form.gameState().Scene, quint8(10));
    QVERIFY(focusButton(form, 2));
    // The focus leaves at once, without passing over the other buttons.
    QList<QWidget *> focusedOnTheWay;
    const QMetaObject::Connection watch = connect(qApp, &QApplication::focusChanged,
                                                  [&](QWidget *, QWidget *now) { focusedOnTheWay << now; });
    press(form, Qt::Key_Space);
    disconnect(watch);
    QVERIFY(!anyButtonEnabled(form));
    QCOMPARE(focusedOnTheWay, QList<QWidget *>{nullptr});
    press(form, Qt::Key_Space);
    QCOMPARE(form.gameState().Scene, quint8(11));
    press(form, Qt::Key_Space);
    QCOMPARE(form.gameState().Scene, quint8(10));
    QCOMPARE(form.focusWidget(), verbButton(form, 4));
}

void KeyboardTest::copiesTheText()
{
    Game game;
    Form1 &form = game.form;
    startOver(form);
    QApplication::clipboard()->clear();
    press(form, Qt::Key_C, Qt::ControlModifier);
    QString expected = text(form);
    QVERIFY(expected.contains(QLatin1Char('\r')));
    expected.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QCOMPARE(QApplication::clipboard()->text(), expected);
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
