// How the window is built and laid out: its controls, colours, fonts, menus,
// focus order, text area and place on the screen.
#include "golden_texts.h"
#include "window/game_font.h"
#include "window/placement.h"
#include "window_driver.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <span>

namespace {

// The rows of a widget's picture that hold text-coloured pixels, as bands of
// consecutive rows: one band a line of text.
int textLines(const QImage &image)
{
    // Counts dark bands as they begin, so a band that runs to the bottom row still counts. Dark
    // rows 3 to 10 and 15 to 22 give 2. Two lines of text count apart only if at least one row
    // without a dark pixel lies between them.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool dark = false;
        // One dark pixel settles the row, so the scan stops there. Dark means a grey value below
        // 128, which relies on dark text over a light background, such as the white that Label1 is
        // given.
        for (int x = 0; x < image.width() && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 128;
        if (dark && !inBand)
            ++bands;
        inBand = dark;
    }
    return bands;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. Tests of the window each build a fresh Form1, so no state passes between
// them. The folder is declared before the form and therefore outlives it. The font choice and the
// placement are tested as plain functions, without a window.
class WindowLayoutTest : public QObject {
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
    void textLabelLines();
    void placement_data();
    void placement();
};

void WindowLayoutTest::controlsAndColours_data()
{
    // Geometry is relative to the parent named in the second column, not to the window. Neighbours
    // share a pixel row: Command1 covers rows 0 to 24 and Command2 starts at 24, while Command4
    // covers 72 to 96 and Label1 starts at 96. Which one shows there depends on the stacking
    // order, which windowSettings checks.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("background"); // invalid: not painted by the control itself

    QTest::newRow("Frame2") << "Frame2" << "client" << QRect(0, 0, 201, 153) << QColor(255, 192, 255);
    QTest::newRow("Image2") << "Image2" << "Frame2" << QRect(0, 0, 200, 150) << QColor();
    QTest::newRow("Frame1") << "Frame1" << "client" << QRect(0, 0, 201, 153) << QColor(0, 0, 255);
    QTest::newRow("Image1") << "Image1" << "Frame1" << QRect(0, 0, 135, 96) << QColor();
    QTest::newRow("Command1") << "Command1" << "Frame1" << QRect(136, 0, 65, 25) << QColor(128, 128, 255);
    QTest::newRow("Command2") << "Command2" << "Frame1" << QRect(136, 24, 65, 25) << QColor(128, 128, 255);
    QTest::newRow("Command3") << "Command3" << "Frame1" << QRect(136, 48, 65, 25) << QColor(128, 128, 255);
    QTest::newRow("Command4") << "Command4" << "Frame1" << QRect(136, 72, 65, 25) << QColor(128, 128, 255);
    QTest::newRow("Label1") << "Label1" << "Frame1" << QRect(0, 96, 201, 57) << QColor(255, 255, 255);
}

void WindowLayoutTest::controlsAndColours()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QColor, background);

    ProgramFolder folder;
    Form1 form(folder.path());
    const QWidget *widget = form.findChild<QWidget *>(name);
    // Stops the test here if no widget has that name, before the pointer is used.
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    // The rows for Image1 and Image2 carry an invalid colour, so only their parent and geometry
    // are compared.
    if (!background.isValid())
        return;
    // A push button takes its face colour from the Button role. Other widgets use the Window role,
    // and that colour is painted only when autoFillBackground is on, so both are checked.
    if (qobject_cast<const QPushButton *>(widget)) {
        QCOMPARE(widget->palette().color(QPalette::Button), background);
    } else {
        QVERIFY(widget->autoFillBackground());
        QCOMPARE(widget->palette().color(QPalette::Window), background);
    }
}

void WindowLayoutTest::windowSettings()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.windowTitle(), golden::kTitle);
    // The client area is 151 high but both frames are 153, so the bottom two rows of a frame fall
    // outside it.
    QCOMPARE(form.centralWidget()->size(), QSize(201, 151));
    QCOMPARE(form.centralWidget()->palette().color(QPalette::Window), QColor(255, 128, 128));
    QVERIFY(form.centralWidget()->autoFillBackground());
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.size(), form.minimumSize());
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
    QCOMPARE(over->objectName(), QStringLiteral("Command4"));
    // Row 24 belongs to both Command1 and Command2, and the upper button must win it.
    QCOMPARE(child<QWidget>(form, "Frame1")->childAt(150, 24)->objectName(), QStringLiteral("Command1"));
    // The credits timer: off, one slide every five seconds, kept to time.
    const auto *timer = child<QTimer>(form, "Timer1");
    QCOMPARE(timer->interval(), 5000);
    // Qt's default coarse timer may be off by 5 percent, here 250 ms in 5000, so the precise type
    // has to be set explicitly.
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QVERIFY(!timer->isSingleShot());
    QVERIFY(!timer->isActive());
}

void WindowLayoutTest::fontFamilyChoice_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("family");
    const QString designed = QStringLiteral("ＭＳ Ｐゴシック");
    const QString sameMetrics = QStringLiteral("IPAPGothic");
    // The designed face stands second in the list, so this row shows that preference decides and
    // not the order of installation.
    QTest::newRow("designed-face-preferred") << QStringList{sameMetrics, designed} << designed;
    QTest::newRow("only-the-designed-face") << QStringList{designed} << designed;
    QTest::newRow("same-metrics-face-in-its-place") << QStringList{sameMetrics} << sameMetrics;
    // With neither face installed the answer is still a name, and Qt picks a substitute when it
    // resolves the font.
    QTest::newRow("neither-left-to-qt") << QStringList{QStringLiteral("DejaVu Sans")} << sameMetrics;
}

void WindowLayoutTest::fontFamilyChoice()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, family);
    // The choice asks about installed fonts through a callback, so the rows don't depend on the
    // fonts of the machine running the test.
    QCOMPARE(gameFontFamily([&](const QString &name) { return installed.contains(name); }), family);
}

void WindowLayoutTest::fonts()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    // This test does use the machine's real fonts: it needs IPAPGothic installed and the designed
    // face absent. The QFont holds what was requested, while QFontInfo tells which font Qt
    // actually matched.
    for (const char *name : {"Command1", "Command2", "Command3", "Command4", "Label1"}) {
        const QFont font = child<QWidget>(form, name)->font();
        // Only the face that is there is named, so Qt need not search for one.
        QCOMPARE(font.families(), QStringList({QStringLiteral("IPAPGothic")}));
        QCOMPARE(font.pointSizeF(), 9.6);
        QCOMPARE(font.weight(), QFont::Normal);
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
        // The fallback that this platform installs is the one in use.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("IPAPGothic"));
    }
}

void WindowLayoutTest::menuBar()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    const QList<QAction *> menus = form.menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("ファイル"));
    QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("idfiles"));
    QCOMPARE(menus[1]->text(), QStringLiteral("ヘルプ"));
    QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("help"));

    struct Item {
        const char *name;
        const char *caption;
        QKeySequence shortcut;
    };
    const Item files[] = {{"idsave", "保存", QKeySequence(QStringLiteral("Ctrl+S"))},
                          {"idload", "呼出", QKeySequence(QStringLiteral("Ctrl+L"))},
                          {"idstr", "はじめから", QKeySequence()},
                          {"wake", "", QKeySequence()},
                          {"idend", "終了", QKeySequence(QStringLiteral("Ctrl+E"))}};
    const Item helps[] = {{"onreadme", "README(要IE3～)", QKeySequence()}, {"idver", "バージョン", QKeySequence()}};
    // A failed QCOMPARE returns from this lambda only, so the other menu is still checked. The
    // size comparison comes first because the loop indexes the actions by the expected items.
    const auto check = [](QMenu *menu, std::span<const Item> items) {
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.size(), qsizetype(items.size()));
        for (std::size_t i = 0; i < items.size(); ++i) {
            QCOMPARE(actions[i]->objectName(), QString::fromLatin1(items[i].name));
            // The menu shows the shortcut after a tab, and a screen reader reads it there.
            QCOMPARE(actions[i]->text().section(u'\t', 0, 0), QString::fromUtf8(items[i].caption));
            // For "保存" followed by a tab and Ctrl+S, section 0 is the caption and the rest is the
            // shortcut. An item without a shortcut gives an empty string on both sides. NativeText
            // is used because the spelling of keys differs between platforms.
            QCOMPARE(actions[i]->text().section(u'\t', 1), items[i].shortcut.toString(QKeySequence::NativeText));
            QCOMPARE(actions[i]->shortcut(), items[i].shortcut);
            // An item without a caption must be a separator, and an item with one must not be.
            QCOMPARE(actions[i]->isSeparator(), items[i].caption[0] == '\0');
            QVERIFY(actions[i]->isEnabled() && actions[i]->isVisible());
        }
    };
    check(menus[0]->menu(), files);
    check(menus[1]->menu(), helps);
    // In Qt an ampersand in a menu text marks the next letter as its access key.
    for (QAction *menu : menus)
        QVERIFY2(!menu->text().contains(QLatin1Char('&')), "no access keys");
}

void WindowLayoutTest::tabOrderAndFocus()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    QWidget *at = child<QWidget>(form, "Command4");
    // Tab runs from the bottom button up to the top one. Qt's focus chain also holds widgets that
    // take no focus, so the loop steps over those. Any other focusable widget between two buttons
    // would fail the name check.
    for (const char *next : {"Command3", "Command2", "Command1"}) {
        do
            at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus);
        QCOMPARE(at->objectName(), QString::fromLatin1(next));
    }
    for (const char *name : {"Frame1", "Frame2", "Image1", "Image2", "Label1"})
        QCOMPARE(child<QWidget>(form, name)->focusPolicy(), Qt::NoFocus);
}

void WindowLayoutTest::textLabelLines()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    // The label is grabbed as an image below, so the game screen has to be up and the window
    // exposed before lines are counted.
    form.ShowGameScreen();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *label = child<QLabel>(form, "Label1");

    const QString twoLines = golden::kOpening1;
    label->setText(twoLines);
    QCOMPARE(label->text(), twoLines);
    QCOMPARE(textLines(label->grab().toImage()), 2);

    label->setText(QStringLiteral("短い"));
    QCOMPARE(textLines(label->grab().toImage()), 1);

    // Too wide for one line: wraps, and what does not fit is cut off.
    label->setText(QString(25, QChar(u'あ')));
    QCOMPARE(textLines(label->grab().toImage()), 2);
    // Since 25 characters needed two lines, a line holds at most 24, and 200 characters need at
    // least nine. The label must keep its 201 by 57 size and show four or more of them; the count
    // is a lower bound because a line cut at the edge may add a band.
    label->setText(QString(200, QChar(u'あ')));
    const QImage full = label->grab().toImage();
    QCOMPARE(full.size(), QSize(201, 57));
    QVERIFY(textLines(full) >= 4);
}

void WindowLayoutTest::placement_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");
    // The expected corner (404, 328) is kept when the window fits there. In the next row it fits
    // to the pixel: 404 + 201 = 605 and 328 + 171 = 499.
    QTest::newRow("fits") << QRect(0, 0, 1024, 768) << QPoint(404, 328);
    QTest::newRow("exactly-fits") << QRect(0, 0, 605, 499) << QPoint(404, 328);
    // Here 404 + 201 exceeds 600, so the window is centred on both axes, even though the height
    // would fit: (600 - 201) / 2 gives 199 and (768 - 171) / 2 gives 298, rounded down.
    QTest::newRow("too-narrow") << QRect(0, 0, 600, 768) << QPoint(199, 298);
    // The area starts at y 340, below 328, so the window is centred within it: x is (1024 - 201) /
    // 2 = 411 and y is 340 + (428 - 171) / 2 = 468, rounded down. The area's own origin must be
    // added.
    QTest::newRow("panel-on-top") << QRect(0, 340, 1024, 428) << QPoint(411, 468);
}

void WindowLayoutTest::placement()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, position);
    QCOMPARE(windowPosition(available, QSize(201, 171), 20), position);
}

QTEST_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"
