/*
 * Drives the real main window through its widgets, menu actions, keys and mouse, and compares what
 * it shows and saves with fixed expectations. The tests build a ProgramFolder first and then a
 * Form1 on its path, so the folder outlives the form that reads and writes there. Widgets are
 * looked up by object name, and screenOf() gathers what they show into one Screen for a single
 * comparison. Some tests set the game state directly and call ShowScene(), others go through the
 * menu, the shortcuts or a click. The placement and font choice functions are tested alone,
 * without a window.
 */
#include "golden_texts.h"
#include "story/pictures.h"
#include "story/story.h"
#include "window/game_font.h"
#include "window/picture_view.h"
#include "window/placement.h"
#include "window_driver.h"

#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <span>

namespace {

// Finds a widget, action or timer by object name and ends the whole test program if it is missing,
// so callers may use the result without a check. QVERIFY would not compile here, since on failure
// it returns without a value.
template <typename T> T *child(const Form1 &form, const char *name)
{
    T *found = form.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// The rows of a widget's picture that hold text-coloured pixels, as bands of
// consecutive rows: one band a line of text.
int textLines(const QImage &image)
{
    // Rows that are light, dark, dark, light, dark give 2 bands. An image without dark pixels
    // gives 0, and two lines of text whose pixels touch would count as one.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool dark = false;
        // Stops at the first dark pixel, since one is enough to mark the row. qGray() ranges from
        // 0 to 255, so 128 is the middle.
        for (int x = 0; x < image.width() && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 128;
        if (dark && !inBand)
            ++bands;
        inBand = dark;
    }
    return bands;
}

} // namespace

// Has no fields, so the tests share nothing through it and each one sets up what it needs.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void controlsAndColours_data();
    void controlsAndColours();
    void windowSettings();
    void fontFamilyChoice_data();
    void fontFamilyChoice();
    void fonts();
    void menuBar();
    void tabOrderAndFocus();
    void startUp();
    void titlePictureLetGoInGame_data();
    void titlePictureLetGoInGame();
    void placement_data();
    void placement();
    void picturesByContent();
    void missingPictureLeavesViewEmpty();
    void textLabelLines();
    void applierPutsUpdatesOnWidgets_data();
    void applierPutsUpdatesOnWidgets();
    void accessibility();
    void clicksOnPictures();
    void shortcutsOnBothScreens();
    void exitEndsWithoutSaving();
    void closingSaves();
};

void WindowTest::controlsAndColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("background"); // invalid: not painted by the control itself

    // Frame2 and Frame1 cover the same area, as the title screen and the game screen take turns in
    // one place.
    QTest::newRow("Frame2") << "Frame2" << "client" << QRect(0, 0, 201, 153) << QColor(255, 192, 255);
    QTest::newRow("Image2") << "Image2" << "Frame2" << QRect(0, 0, 200, 150) << QColor();
    QTest::newRow("Frame1") << "Frame1" << "client" << QRect(0, 0, 201, 153) << QColor(0, 0, 255);
    QTest::newRow("Image1") << "Image1" << "Frame1" << QRect(0, 0, 135, 96) << QColor();
    // The buttons are 25 high but only 24 apart, so neighbours share one row of pixels, and
    // Command4 reaches into the first row of Label1. Which one is on top is checked in
    // windowSettings().
    QTest::newRow("Command1") << "Command1" << "Frame1" << QRect(136, 0, 65, 25) << QColor(128, 128, 255);
    QTest::newRow("Command2") << "Command2" << "Frame1" << QRect(136, 24, 65, 25) << QColor(128, 128, 255);
    QTest::newRow("Command3") << "Command3" << "Frame1" << QRect(136, 48, 65, 25) << QColor(128, 128, 255);
    QTest::newRow("Command4") << "Command4" << "Frame1" << QRect(136, 72, 65, 25) << QColor(128, 128, 255);
    QTest::newRow("Label1") << "Label1" << "Frame1" << QRect(0, 96, 201, 57) << QColor(255, 255, 255);
}

void WindowTest::controlsAndColours()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QColor, background);

    ProgramFolder folder;
    Form1 form(folder.path());
    const QWidget *widget = form.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    // For the two pictures the row gives no colour, so the test ends after parent and geometry.
    if (!background.isValid())
        return;
    // A button takes its colour from the Button role. The other controls use the Window role,
    // which a child widget paints only when autoFillBackground is on.
    if (qobject_cast<const QPushButton *>(widget)) {
        QCOMPARE(widget->palette().color(QPalette::Button), background);
    } else {
        QVERIFY(widget->autoFillBackground());
        QCOMPARE(widget->palette().color(QPalette::Window), background);
    }
}

void WindowTest::windowSettings()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.windowTitle(), golden::kTitle);
    QCOMPARE(form.centralWidget()->size(), QSize(201, 151));
    QCOMPARE(form.centralWidget()->palette().color(QPalette::Window), QColor(255, 128, 128));
    QVERIFY(form.centralWidget()->autoFillBackground());
    // Equal minimum and maximum sizes are what keeps the player from resizing the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.size(), form.minimumSize());
    // The client area has to begin right under the menu bar, without a gap or an overlap.
    QCOMPARE(form.centralWidget()->y(), form.menuBar()->height());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!form.windowIcon().isNull());

    const QLabel *label = child<QLabel>(form, "Label1");
    QCOMPARE(label->palette().color(QPalette::WindowText), label->palette().color(QPalette::ButtonText));
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(label->text().isEmpty());
    // The buttons lie above the label where Command4 overlaps it.
    const QWidget *over = child<QWidget>(form, "Frame1")->childAt(150, 96);
    // The point (150, 96) lies in both: Command4 covers rows 72 to 96 and Label1 begins at row 96.
    QCOMPARE(over->objectName(), QStringLiteral("Command4"));
    // Row 24 is the last one of Command1 and the first one of Command2, and the upper button has
    // to win.
    QCOMPARE(child<QWidget>(form, "Frame1")->childAt(150, 24)->objectName(), QStringLiteral("Command1"));
    const auto *timer = child<QTimer>(form, "Timer1");
    // The interval of five seconds is set from the start, but the timer must not run until an
    // update starts it.
    QCOMPARE(timer->interval(), 5000);
    QVERIFY(!timer->isActive());
}

void WindowTest::fontFamilyChoice_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("family");
    const QString designed = QStringLiteral("ＭＳ Ｐゴシック");
    const QString sameMetrics = QStringLiteral("IPAPGothic");
    QTest::newRow("designed-face-preferred") << QStringList{sameMetrics, designed} << designed;
    QTest::newRow("only-the-designed-face") << QStringList{designed} << designed;
    QTest::newRow("same-metrics-face-in-its-place") << QStringList{sameMetrics} << sameMetrics;
    // With neither face installed the answer is still the second name, and finding a replacement
    // is left to Qt.
    QTest::newRow("neither-left-to-qt") << QStringList{QStringLiteral("DejaVu Sans")} << sameMetrics;
}

void WindowTest::fontFamilyChoice()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, family);
    // The function asks a callback whether a family is installed, so each row can pretend a set of
    // fonts without regard to the machine.
    QCOMPARE(gameFontFamily([&](const QString &name) { return installed.contains(name); }), family);
}

void WindowTest::fonts()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    // QFont only tells what was asked for, while QFontInfo tells which face is really used. The
    // last check therefore needs IPAPGothic installed on the testing machine.
    for (const char *name : {"Command1", "Command2", "Command3", "Command4", "Label1"}) {
        const QFont font = child<QWidget>(form, name)->font();
        // Only the face that is there is named, so Qt need not search for one.
        QCOMPARE(font.families(), QStringList({QStringLiteral("IPAPGothic")}));
        // QCOMPARE compares floating-point numbers with a small tolerance, so 9.6 need not be
        // stored exactly.
        QCOMPARE(font.pointSizeF(), 9.6);
        QCOMPARE(font.weight(), QFont::Normal);
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
        // The fallback that this platform installs is the one in use.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("IPAPGothic"));
    }
}

void WindowTest::menuBar()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    const QList<QAction *> menus = form.menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("ファイル"));
    QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("idfiles"));
    QCOMPARE(menus[1]->text(), QStringLiteral("ヘルプ"));
    QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("help"));

    // An empty caption marks a separator, which check() below relies on.
    struct Item {
        const char *name;
        const char *caption;
        QKeySequence shortcut;
    };
    // The order is that of the menu, since actions are compared by position.
    const Item files[] = {{"idsave", "保存", QKeySequence(QStringLiteral("Ctrl+S"))},
                          {"idload", "呼出", QKeySequence(QStringLiteral("Ctrl+L"))},
                          {"idstr", "はじめから", QKeySequence()},
                          {"wake", "", QKeySequence()},
                          {"idend", "終了", QKeySequence(QStringLiteral("Ctrl+E"))}};
    const Item helps[] = {{"onreadme", "README(要IE3～)", QKeySequence()}, {"idver", "バージョン", QKeySequence()}};
    // A failed QCOMPARE in here leaves only the lambda, not the test, so the remaining checks
    // still run although the test is already marked as failed.
    const auto check = [](QMenu *menu, std::span<const Item> items) {
        const QList<QAction *> actions = menu->actions();
        // Has to come before the loop, which uses one index for both lists.
        QCOMPARE(actions.size(), qsizetype(items.size()));
        for (std::size_t i = 0; i < items.size(); ++i) {
            QCOMPARE(actions[i]->objectName(), QString::fromLatin1(items[i].name));
            QCOMPARE(actions[i]->text(), QString::fromUtf8(items[i].caption));
            QCOMPARE(actions[i]->shortcut(), items[i].shortcut);
            QCOMPARE(actions[i]->isSeparator(), items[i].caption[0] == '\0');
            QVERIFY(actions[i]->isEnabled() && actions[i]->isVisible());
        }
    };
    check(menus[0]->menu(), files);
    check(menus[1]->menu(), helps);
    // Qt takes "&" in a menu text as the mark of an access key, so its absence shows that there is
    // none.
    for (QAction *menu : menus)
        QVERIFY2(!menu->text().contains(QLatin1Char('&')), "no access keys");
}

void WindowTest::tabOrderAndFocus()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    // Starts at the last button, because Tab goes upwards here, from Command4 to Command1.
    QWidget *at = child<QWidget>(form, "Command4");
    for (const char *next : {"Command3", "Command2", "Command1"}) {
        // Moves on at least once and then skips the widgets that take no focus, which also belong
        // to Qt's focus chain.
        do
            at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus);
        QCOMPARE(at->objectName(), QString::fromLatin1(next));
    }
    for (const char *name : {"Frame1", "Frame2", "Image1", "Image2", "Label1"})
        QCOMPARE(child<QWidget>(form, name)->focusPolicy(), Qt::NoFocus);
}

void WindowTest::startUp()
{
    ProgramFolder folder;
    // A save is in place on purpose: the window must not load it by itself, so the state below is
    // still all zero.
    folder.writeSaveFile(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n");
    Form1 form(folder.path());
    // isHidden() is used because the form is never shown here, and isVisible() is false for any
    // child of a window that is not shown.
    QVERIFY(!child<QWidget>(form, "Frame2")->isHidden());
    QVERIFY(child<QWidget>(form, "Frame1")->isHidden());
    QCOMPARE(child<PictureView>(form, "Image2")->pictureName(), QStringLiteral("open"));
    QVERIFY(!child<PictureView>(form, "Image2")->picture().isNull());
    QCOMPARE(form.gameState(), (GameState{{}, 0, 0, ".vorn"}));
    // The captions and enabled buttons are those the controls are created with, before the story
    // has sent any update.
    QCOMPARE(screenOf(form), (Screen{{golden::kCreatedCaption1, golden::kCreatedCaption2, golden::kFight, golden::kGo},
                                     "++++", QString(), QString(), false}));
}

void WindowTest::titlePictureLetGoInGame_data()
{
    // The three ways out of the title screen: two menu actions and a click on the title picture.
    QTest::addColumn<QString>("entry");
    QTest::newRow("start-over") << "idstr";
    QTest::newRow("load") << "idload";
    QTest::newRow("title-click") << "Image2";
}

void WindowTest::titlePictureLetGoInGame()
{
    QFETCH(QString, entry);
    ProgramFolder folder;
    // Gives the load entry something to find: scene 20 with the first two flags set.
    folder.writeSaveFile(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n");
    Form1 form(folder.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto *title = child<PictureView>(form, "Image2");
    QVERIFY(!title->picture().isNull());

    // Image2 is a widget and needs a real mouse click, here in the middle of its 200 by 150
    // pixels. The other two names are actions and can be triggered.
    if (entry == QLatin1String("Image2"))
        QTest::mouseClick(child<QWidget>(form, "Image2"), Qt::LeftButton, {}, QPoint(100, 75));
    else
        child<QAction>(form, entry.toLatin1().constData())->trigger();

    // The title screen never returns, so its full-size picture is not kept.
    QVERIFY(child<QWidget>(form, "Frame2")->isHidden());
    QVERIFY(title->picture().isNull());
    // Only the pixels are let go: the view still knows the name of the picture it showed.
    QCOMPARE(title->pictureName(), QStringLiteral("open"));
    QVERIFY(!child<PictureView>(form, "Image1")->picture().isNull());
}

void WindowTest::placement_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");
    // The wished position is (404, 328), and a window of 201 by 171 there ends at 605 and 499. The
    // next row offers exactly that space, which still counts as fitting.
    QTest::newRow("fits") << QRect(0, 0, 1024, 768) << QPoint(404, 328);
    QTest::newRow("exactly-fits") << QRect(0, 0, 605, 499) << QPoint(404, 328);
    // 605 does not fit into a width of 600, so the window is centred in both directions: (600 -
    // 201) / 2 gives 199 and (768 - 171) / 2 gives 298, rounded down.
    QTest::newRow("too-narrow") << QRect(0, 0, 600, 768) << QPoint(199, 298);
    // The wished top of 328 lies above the available area, which begins at 340. Centring counts
    // from there: 340 + (428 - 171) / 2 gives 468, and (1024 - 201) / 2 gives 411.
    QTest::newRow("panel-on-top") << QRect(0, 340, 1024, 428) << QPoint(411, 468);
}

void WindowTest::placement()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, position);
    QCOMPARE(windowPosition(available, QSize(201, 171), 20), position);
}

void WindowTest::picturesByContent()
{
    ProgramFolder folder;
    // A BMP and a JPEG under the game's extension; the loader must not care.
    QImage bmp(40, 30, QImage::Format_RGB32);
    bmp.fill(Qt::red);
    // The format has to be named, since Qt cannot derive one from the extension ".vorn".
    QVERIFY(bmp.save(folder.assetFolder() + QStringLiteral("/home.vorn"), "BMP"));
    QImage jpeg(64, 48, QImage::Format_RGB32);
    jpeg.fill(Qt::green);
    QVERIFY(jpeg.save(folder.assetFolder() + QStringLiteral("/map.vorn"), "JPEG"));

    Form1 form(folder.path());
    auto *view = child<PictureView>(form, "Image1");
    // The middle of what the view draws, near enough for a JPEG.
    const auto shows = [view](const QColor &colour) {
        // JPEG does not keep colours exactly, so the differences of the three channels are added
        // up and may reach 15. A middle of (254, 0, 0) still passes for red.
        const QColor middle = view->picture().pixelColor(view->picture().rect().center());
        return qAbs(middle.red() - colour.red()) + qAbs(middle.green() - colour.green())
                   + qAbs(middle.blue() - colour.blue()) < 16;
    };
    form.SetPicture(QStringLiteral("home"));
    QVERIFY(shows(Qt::red));
    form.SetPicture(QStringLiteral("map"));
    QVERIFY(shows(Qt::green));
    QCOMPARE(view->pictureName(), QStringLiteral("map"));

    // Checked anew at every call: a changed file shows at the next call.
    QImage changed(10, 8, QImage::Format_RGB32);
    changed.fill(Qt::blue);
    // Overwrites a picture that was already shown, and in a third format. A copy kept under the
    // name "home" would still be red.
    QVERIFY(changed.save(folder.assetFolder() + QStringLiteral("/home.vorn"), "PNG"));
    form.SetPicture(QStringLiteral("home"));
    QVERIFY(shows(Qt::blue));

    // Drawn stretched over the whole view, smoothly.
    form.ShowGameScreen();
    // The picture is only 10 by 8 pixels, so blue in both opposite corners of the view shows that
    // it is stretched over the full area.
    const QImage shown = view->grab().toImage();
    QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(shown.pixelColor(view->width() - 1, view->height() - 1), QColor(Qt::blue));
}

void WindowTest::missingPictureLeavesViewEmpty()
{
    ProgramFolder folder;
    // Two ways to fail: "home" has no file at all, while "map" has one that no image format can
    // read.
    folder.removePicture(QStringLiteral("home"));
    QFile garbage(folder.assetFolder() + QStringLiteral("/map.vorn"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture");
    garbage.close();

    Form1 form(folder.path());
    form.ShowGameScreen();
    auto *view = child<PictureView>(form, "Image1");
    const std::pair<std::uint8_t, const QString &> scenes[] = {{2, golden::kHouse}, {9, golden::kMap}};
    for (const auto &[scene, text] : scenes) {
        // Puts a good picture into the view first. An empty view afterwards then comes from the
        // failed load and not from a view that was never filled.
        form.SetPicture(QStringLiteral("kq"));
        const QString name = scene == 2 ? QStringLiteral("home") : QStringLiteral("map");
        // Has to be set before ShowScene(), which causes the warning. Qt Test also fails the test
        // when an announced message does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot show the picture .*%1\\.vorn").arg(name)));
        form.gameState().Scene = scene;
        form.ShowScene();
        QVERIFY(view->picture().isNull());
        // The scene goes on past its picture.
        QCOMPARE(screenOf(form).text, text);
    }
}

void WindowTest::textLabelLines()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    form.ShowGameScreen();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *label = child<QLabel>(form, "Label1");

    // The text holds its own line break, so both lines have to show without any wrapping.
    const QString twoLines = golden::kOpening1;
    label->setText(twoLines);
    QCOMPARE(label->text(), twoLines);
    QCOMPARE(textLines(label->grab().toImage()), 2);

    label->setText(QStringLiteral("短い"));
    QCOMPARE(textLines(label->grab().toImage()), 1);

    // Too wide for one line: wraps, and what does not fit is cut off.
    label->setText(QString(25, QChar(u'あ')));
    QCOMPARE(textLines(label->grab().toImage()), 2);
    label->setText(QString(200, QChar(u'あ')));
    const QImage full = label->grab().toImage();
    // The label must not grow with its text: it keeps its 201 by 57 pixels and cuts the rest off.
    QCOMPARE(full.size(), QSize(201, 57));
    // At least four bands, because the last line may be cut in the middle and still counts when
    // dark pixels of it remain.
    QVERIFY(textLines(full) >= 4);
}

// Needed for ScreenUpdate as a column type of the test table, and it has to stand outside any
// namespace, class or function.
Q_DECLARE_METATYPE(story::ScreenUpdate)

void WindowTest::applierPutsUpdatesOnWidgets_data()
{
    QTest::addColumn<story::ScreenUpdate>("update");
    using story::ButtonUpdate;
    using story::ScreenUpdate;
    using story::TimerChange;
    // A default ButtonUpdate carries neither caption nor state, so the button stays as it was.
    const ButtonUpdate kept;
    QTest::newRow("everything") << ScreenUpdate{{ButtonUpdate{"見", true}, ButtonUpdate{"", false},
                                                 ButtonUpdate{"戦", false}, ButtonUpdate{"移", true}},
                                                "map", golden::kMap.toStdString(), TimerChange::Start};
    QTest::newRow("nothing") << ScreenUpdate{};
    // Tells a blank caption from no caption: the third button is emptied, while the second and
    // fourth keep theirs.
    QTest::newRow("captions-only") << ScreenUpdate{.buttons = {ButtonUpdate{"一", {}}, kept, ButtonUpdate{"", {}}, kept}};
    QTest::newRow("states-only") << ScreenUpdate{
        .buttons = {ButtonUpdate{{}, false}, ButtonUpdate{{}, true}, kept, ButtonUpdate{{}, false}}};
    QTest::newRow("picture-only") << ScreenUpdate{.picture = "kq"};
    QTest::newRow("text-only") << ScreenUpdate{.text = golden::kAskKaq.toStdString()};
    // An empty text is a change and clears the label, unlike the row "nothing", where no text is
    // given and the old one stays.
    QTest::newRow("blank-text") << ScreenUpdate{.text = std::string()};
    QTest::newRow("timer-stops") << ScreenUpdate{.timer = TimerChange::Stop};
}

void WindowTest::applierPutsUpdatesOnWidgets()
{
    QFETCH(story::ScreenUpdate, update);

    ProgramFolder folder;
    Form1 form(folder.path());
    form.ShowGameScreen();
    // Something on every widget first, so that what an update keeps shows.
    const story::ScreenUpdate before{{story::ButtonUpdate{"甲", true}, story::ButtonUpdate{"乙", false},
                                      story::ButtonUpdate{"丙", true}, story::ButtonUpdate{"丁", false}},
                                     "home", golden::kHouse.toStdString(), story::TimerChange::Start};
    // The expected screen comes from Screen::apply(), a second way to apply the same updates, so
    // window and model check each other.
    Screen expected;
    expected.apply(before);
    expected.apply(update);

    // Both updates go to the form in the same order as to the expected screen. For "picture-only"
    // the captions, the text and the running timer must still be those of the first.
    form.apply(before);
    form.apply(update);

    QCOMPARE(screenOf(form), expected);
    QCOMPARE(form.findChild<PictureView *>(QStringLiteral("Image1"))->picture().isNull(), false);
}

void WindowTest::accessibility()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    form.ShowGameScreen();
    // Changing the state alone shows nothing: ShowScene() has to follow to bring the widgets into
    // line.
    form.gameState().Scene = 2;
    form.ShowScene();

    // Qt keeps ownership of the interfaces it hands out here, so the test must not delete them.
    QAccessibleInterface *look = QAccessible::queryAccessibleInterface(child<QWidget>(form, "Command1"));
    QCOMPARE(look->text(QAccessible::Name), golden::kLook);
    QVERIFY(!look->state().disabled);
    QAccessibleInterface *blank = QAccessible::queryAccessibleInterface(child<QWidget>(form, "Command2"));
    QVERIFY(blank->state().disabled);
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(child<QWidget>(form, "Label1"));
    QCOMPARE(text->text(QAccessible::Name), golden::kHouse);
    // Each picture is described in words.
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(child<QWidget>(form, "Image1"));
    // The interface is fetched once and asked again after each change, so the name has to follow
    // the current picture.
    for (const story::Picture &shown : story::kPictures) {
        form.SetPicture(QLatin1String(shown.name));
        QCOMPARE(picture->text(QAccessible::Name), QString::fromUtf8(shown.description));
    }
}

void WindowTest::clicksOnPictures()
{
    ProgramFolder folder;
    // Scene 9 is the map. A new window starts at scene 0, so a 9 further down can only come from
    // this file.
    folder.writeSaveFile(" 9 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    Form1 form(folder.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTest::mouseClick(child<QWidget>(form, "Image2"), Qt::LeftButton, {}, QPoint(100, 75));
    QVERIFY(child<QWidget>(form, "Frame2")->isHidden());
    QCOMPARE(int(form.gameState().Scene), 9);
    QCOMPARE(screenOf(form).picture, QStringLiteral("map"));

    const Screen before = screenOf(form);
    const GameState state = form.gameState();
    // The point lies well inside the 135 by 96 pixels of Image1. In the game a click on the
    // picture must change neither screen nor state.
    QTest::mouseClick(child<QWidget>(form, "Image1"), Qt::LeftButton, {}, QPoint(60, 40));
    QCOMPARE(screenOf(form), before);
    QCOMPARE(form.gameState(), state);
}

void WindowTest::shortcutsOnBothScreens()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    form.show();
    // Waits until the window is active and not merely exposed, because shortcuts work only in the
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // On the title screen, before any game: Save writes nothing.
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!folder.saveFileExists());
    // Load finds no save yet and says so on the game screen.
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(child<QWidget>(form, "Frame2")->isHidden());
    QCOMPARE(screenOf(form).text, golden::kNoSaveScreen);

    // In the opening all four buttons are disabled; the shortcuts still work.
    trigger(form, "idstr");
    QCOMPARE(screenOf(form).enabled, QStringLiteral("----"));
    // The file is replaced while the opening runs, and scene 30 afterwards shows that Ctrl+L read
    // it although the buttons are disabled.
    folder.writeSaveFile(" 30 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n");
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(int(form.gameState().Scene), 30);
    // Scene 11 is a step within the place of scene 10, so the save has to hold 10. The flags 1, 1,
    // 0, 0 are the ones loaded just before.
    form.gameState().Scene = 11;
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(folder.saveFileBytes(), QByteArray(" 10 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n"));
}

void WindowTest::exitEndsWithoutSaving()
{
    // The first round leaves from the title screen and the second one from the game.
    for (const bool onGameScreen : {false, true}) {
        ProgramFolder folder;
        Form1 form(folder.path());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        if (onGameScreen) {
            trigger(form, "idstr");
            // Changed in memory only, after idstr has already written its save. If leaving saved
            // the game, scene 20 and the sword would turn up in the file.
            form.gameState().Scene = 20;
            form.gameState().GotSword = 1;
        }
        const QByteArray before = folder.saveFileBytes();

        // Ctrl+E ends the event loop at once.
        QTimer::singleShot(0, &form, [&form] { QTest::keyClick(&form, Qt::Key_E, Qt::ControlModifier); });
        // A way out if the shortcut does nothing: the loop then ends after five seconds with
        // status 1 and the comparison below fails, where the test would otherwise hang.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);

        // On the title screen no file may appear. In the game there is the one from starting over,
        // with its bytes unchanged.
        QCOMPARE(folder.saveFileExists(), onGameScreen);
        QCOMPARE(folder.saveFileBytes(), before);
    }
}

void WindowTest::closingSaves()
{
    ProgramFolder folder;
    {
        // The inner block destroys this window before the second one opens on the same folder.
        Form1 form(folder.path());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.close());
        QVERIFY2(!folder.saveFileExists(), "nothing to save before a game was entered");
    }
    Form1 form(folder.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    trigger(form, "idstr");
    // Scene 46 belongs to the ending at the hermit's place, so it has to be saved as scene 40,
    // with all four flags kept.
    form.gameState() = GameState{{46, 1, 1, 1, 1}, 1, 0, ".vorn"};
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    QCOMPARE(folder.saveFileBytes(), QByteArray(" 40 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n"));

    // A fresh window on the same folder proves that the file can be loaded again. Triggering an
    // action works without showing the window.
    Form1 next(folder.path());
    trigger(next, "idload");
    QCOMPARE(screenOf(next).text, golden::kHermit);
}

// Widgets need a full QApplication, which this macro creates, so the tests run only where Qt finds
// a usable platform plugin.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"
