#include "message_box_answerer.h"
#include "program_folder.h"
#include "window_driver.h"
#include "window/form1.h"
#include "window/game_font.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>

// Menus and message boxes on a screen scaled three times, as on a large
// high-resolution display.
class MenusAndBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void menusUseGameFont();
    void boxesUseGameFontAndSharpIcon();
    void windowAnswersAfterTwoBoxes();
};

void MenusAndBoxesTest::menusUseGameFont()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    const QString family = QFontInfo(gameFont()).family();
    QCOMPARE(QFontInfo(form.menuBar()->font()).family(), family);
    for (const char *name : {"idfiles", "help"})
        QCOMPARE(QFontInfo(form.findChild<QMenu *>(QString::fromLatin1(name))->font()).family(), family);
}

void MenusAndBoxesTest::boxesUseGameFontAndSharpIcon()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatio(), 3.0);
    trigger(form, "idstr");
    folder.removeAssetFolder();
    MessageBoxAnswerer answerer;
    trigger(form, "idsave"); // cannot save: a warning
    trigger(form, "idver");  // the version box
    QCOMPARE(answerer.seen().size(), 2);

    const QString family = QFontInfo(gameFont()).family();
    for (const MessageBoxAnswerer::Seen &box : answerer.seen())
        QCOMPARE(QFontInfo(box.font).family(), family);

    // The warning sign has a device pixel for every pixel of the screen, not
    // a small bitmap that the screen would blow up.
    const MessageBoxAnswerer::Seen &warning = answerer.seen().front();
    QCOMPARE(warning.icon, QMessageBox::Warning);
    const int size = form.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    QCOMPARE(warning.iconPixmap.devicePixelRatio(), 3.0);
    QCOMPARE(warning.iconPixmap.size(), QSize(size, size) * 3);
    // Drawn, not cut from a square: its corners are clear.
    const QImage image = warning.iconPixmap.toImage();
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QVERIFY(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) == 255);
}

void MenusAndBoxesTest::windowAnswersAfterTwoBoxes()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    trigger(form, "idstr");
    folder.removeAssetFolder();
    MessageBoxAnswerer answerer;
    // Two boxes in a row, each opened by a shortcut and answered; then the
    // window is no longer blocked and its shortcut still works. Headless, no
    // window manager gives the window back its activation after a box.
    for (int boxes = 1; boxes <= 3; ++boxes) {
        QTest::keyClick(form.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answerer.seen().size(), boxes);
        QVERIFY(!QGuiApplication::modalWindow());
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    // And a close request from the window manager closes it.
    QVERIFY(form.windowHandle()->close());
    QVERIFY(!form.isVisible());
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "3");
    QApplication app(argc, argv);
    MenusAndBoxesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menus_and_boxes.moc"
