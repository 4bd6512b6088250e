// How the window finds and shows its pictures: the title picture, pictures
// told by their content, missing ones, and clicks on them.
#include "golden_texts.h"
#include "saves.h"
#include "window/picture_view.h"
#include "window_driver.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

// Each test builds its own ProgramFolder and Form1, so none depends on what another left behind.
// The folder is declared first because the form takes its path, and being destroyed in reverse
// order it outlives the form.
class WindowPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void startUp();
    void titlePictureLetGoInGame_data();
    void titlePictureLetGoInGame();
    void picturesByContent();
    void missingPictureLeavesViewEmpty();
    void clicksOnPictures();
};

// A save lies ready, yet the window must come up on the title with a zeroed state: building the
// form does not load the file. Scene 20 and the two flags would stand out against the zeros
// compared below. The form is not shown here, so the checks use isHidden, which tells of an
// explicit hide; isVisible would be false for both frames.
void WindowPicturesTest::startUp()
{
    ProgramFolder folder;
    folder.writeSaveFile(saveOf({.Scene = 20, .KaqMoved = 1, .GotSword = 1}));
    Form1 form(folder.path());
    QVERIFY(!child<QWidget>(form, "Frame2")->isHidden());
    QVERIFY(child<QWidget>(form, "Frame1")->isHidden());
    QCOMPARE(child<PictureView>(form, "Image2")->pictureName(), QStringLiteral("open"));
    QVERIFY(!child<PictureView>(form, "Image2")->picture().isNull());
    QCOMPARE(form.gameState(), (GameState{{}, 0, 0, ".vorn"}));
    QCOMPARE(screenOf(form), (Screen{{golden::kCreatedCaption1, golden::kCreatedCaption2, golden::kFight, golden::kGo},
                                     "++++", QString(), QString(), false}));
}

void WindowPicturesTest::titlePictureLetGoInGame_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("start-over") << "idstr";
    QTest::newRow("load") << "idload";
}

void WindowPicturesTest::titlePictureLetGoInGame()
{
    QFETCH(QString, entry);
    ProgramFolder folder;
    folder.writeSaveFile(saveOf({.Scene = 20, .KaqMoved = 1, .GotSword = 1}));
    Form1 form(folder.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto *title = child<PictureView>(form, "Image2");
    QVERIFY(!title->picture().isNull());

    trigger(form, qPrintable(entry));

    // The title screen never returns, so its full-size picture is not kept.
    QVERIFY(child<QWidget>(form, "Frame2")->isHidden());
    // Only the pixels go. The name stays, so a name that is set does not prove that a picture is
    // held. The check before the trigger shows that there was a picture to let go.
    QVERIFY(title->picture().isNull());
    QCOMPARE(title->pictureName(), QStringLiteral("open"));
    QVERIFY(!child<PictureView>(form, "Image1")->picture().isNull());
}

void WindowPicturesTest::picturesByContent()
{
    ProgramFolder folder;
    // PNG files under the game's extension, which says nothing of the format.
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The format is named because Qt would otherwise choose it from the suffix, and it knows no
    // format for this one.
    QVERIFY(red.save(folder.assetFolder() + QStringLiteral("/home.vorn"), "PNG"));
    QImage green(64, 48, QImage::Format_RGB32);
    green.fill(Qt::green);
    QVERIFY(green.save(folder.assetFolder() + QStringLiteral("/map.vorn"), "PNG"));

    Form1 form(folder.path());
    auto *view = child<PictureView>(form, "Image1");
    // The middle of what the view draws, near enough for a JPEG.
    const auto shows = [view](const QColor &colour) {
        // Adds up the channel differences: pure red against pure green gives 255 + 255 = 510, far
        // above the limit of 16. The centre of the 40 by 30 image is (19, 14). The picture is
        // fetched at every call, so the lambda follows each SetPicture.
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
    QVERIFY(changed.save(folder.assetFolder() + QStringLiteral("/home.vorn"), "PNG"));
    // The same name as the first call, now with other content: a picture kept by name would still
    // be red here.
    form.SetPicture(QStringLiteral("home"));
    QVERIFY(shows(Qt::blue));

    // Drawn stretched over the whole view, smoothly.
    form.ShowGameScreen();
    const QImage shown = view->grab().toImage();
    // The source is only 10 by 8, so blue in opposite corners means it was stretched to the edges.
    // Smoothing a single colour leaves it unchanged, which allows an exact comparison.
    QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(shown.pixelColor(view->width() - 1, view->height() - 1), QColor(Qt::blue));
}

void WindowPicturesTest::missingPictureLeavesViewEmpty()
{
    ProgramFolder folder;
    folder.removePicture(QStringLiteral("home"));
    // The second kind of failure: the file is there but cannot be decoded, while "home" is absent
    // altogether. WriteOnly truncates, so nothing of an earlier picture remains.
    QFile garbage(folder.assetFolder() + QStringLiteral("/map.vorn"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture");
    garbage.close();

    Form1 form(folder.path());
    form.ShowGameScreen();
    auto *view = child<PictureView>(form, "Image1");
    const std::pair<std::uint8_t, const QString &> scenes[] = {{2, golden::kHouse}, {9, golden::kMap}};
    for (const auto &[scene, text] : scenes) {
        // Asks for another picture first, so that the null picture below comes from the failed
        // load and not from the round before.
        form.SetPicture(QStringLiteral("kq"));
        const QString name = scene == 2 ? QStringLiteral("home") : QStringLiteral("map");
        // Must be set before ShowScene, which sets off the warning. QTest also fails the test if
        // the announced message never comes, so this line checks the warning too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot show the picture .*%1\\.vorn").arg(name)));
        form.gameState().Scene = scene;
        form.ShowScene();
        QVERIFY(view->picture().isNull());
        // The scene goes on past its picture.
        QCOMPARE(screenOf(form).text, text);
    }
}

void WindowPicturesTest::clicksOnPictures()
{
    ProgramFolder folder;
    folder.writeSaveFile(saveOf({.Scene = 9}));
    Form1 form(folder.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // A click on the title picture loads the save: the scene goes from 0 to the 9 written above,
    // and the map comes up.
    QTest::mouseClick(child<QWidget>(form, "Image2"), Qt::LeftButton, {}, QPoint(100, 75));
    QVERIFY(child<QWidget>(form, "Frame2")->isHidden());
    QCOMPARE(int(form.gameState().Scene), 9);
    QCOMPARE(screenOf(form).picture, QStringLiteral("map"));

    const Screen before = screenOf(form);
    // A copy, not a reference: gameState() gives access to the live state, which would otherwise
    // be compared with itself.
    const GameState state = form.gameState();
    QTest::mouseClick(child<QWidget>(form, "Image1"), Qt::LeftButton, {}, QPoint(60, 40));
    QCOMPARE(screenOf(form), before);
    QCOMPARE(form.gameState(), state);
}

QTEST_MAIN(WindowPicturesTest)
#include "tst_window_pictures.moc"
