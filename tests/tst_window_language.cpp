// The window in English: its title, menus and boxes, and the game screen
// showing what the session says in English, down to the screen reader.
#include "golden_english.h"
#include "heard_notices.h"
#include "message_box_answerer.h"
#include "screen.h"
#include "story/game.h"
#include "story/pictures.h"
#include "window/browser.h"
#include "window/picture_view.h"
#include "window_driver.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace golden::english;

namespace {

const story::Language &english() { return *story::languageOf("en"); }

// A browser that opens nothing and remembers which page it was given.
class PageCatcher : public Browser {
public:
    explicit PageCatcher(QString &page) : page(page) {}
    void Navigate(const QString &path) override { page = path; }
    bool SetVisible(bool) override { return true; }

private:
    QString &page;
};

// The session's English for the same play, as the screen must show it.
struct EnglishModel {
    story::Game game{english()};
    Screen screen;
    QString told; // what a screen reader is told of the last step, if anything

    EnglishModel() { take(game.startOver()); }
    void play(Action action)
    {
        const std::optional<story::Button> button = buttonOf(action);
        take(button ? game.verb(*button) : game.continueClick());
    }
    void take(const story::Answer &answer)
    {
        screen.apply(answer.update);
        told = answer.notice ? QString::fromStdString(story::spokenForm(*answer.notice, english())) : QString();
    }
};

} // namespace

class WindowLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { listenAsAScreenReader(); }
    void menusAndTitle();
    void roadOnScreen();
    void boxes();
    void picturesWithWords_data();
    void picturesWithWords();
};

void WindowLanguageTest::menusAndTitle()
{
    ProgramFolder folder;
    Form1 form(folder.path(), english());
    QCOMPARE(form.windowTitle(), kTitle);
    const QList<QAction *> menus = form.menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), kFileMenu);
    QCOMPARE(menus[1]->text(), kHelpMenu);
    const auto texts = [](QMenu *menu) {
        QStringList items;
        for (const QAction *action : menu->actions())
            // A shortcut follows the caption after a tab.
            items << (action->isSeparator() ? QStringLiteral("-") : action->text().section(u'\t', 0, 0));
        return items;
    };
    QCOMPARE(texts(menus[0]->menu()), (QStringList{kSaveItem, kLoadItem, kStartOverItem, "-", kExitItem}));
    QCOMPARE(texts(menus[1]->menu()), (QStringList{kReadmeItem, kVersionItem}));
    // The shortcuts are the same keys in every language.
    QCOMPARE(child<QAction>(form, "idsave")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(child<QAction>(form, "idend")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
}

void WindowLanguageTest::roadOnScreen()
{
    ProgramFolder folder;
    Form1 form(folder.path(), english());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QStringList &heard = heardNotices();
    qsizetype before = heard.size();
    EnglishModel model;
    const auto check = [&] {
        QCOMPARE(screenOf(form), model.screen);
        const QString described = QString::fromUtf8(story::pictureDescription(model.screen.picture.toStdString(), english()));
        QCOMPARE(child<QWidget>(form, "Image1")->accessibleName(), described);
        // A screen reader hears the picture's description when it changed,
        // the text and the choices, in English.
        const QStringList told = heard.mid(before);
        QVERIFY2(model.told.isEmpty() ? told.isEmpty() : told.contains(model.told), qPrintable(told.join(u'|')));
        before = heard.size();
    };
    trigger(form, "idstr");
    check();
    for (const RoadStep &step : shortestRoad()) {
        play(form, step.action);
        model.play(step.action);
        check();
        if (QTest::currentTestFailed())
            return;
    }
}

void WindowLanguageTest::boxes()
{
    ProgramFolder folder;
    Form1 form(folder.path(), english());
    QString opened;
    form.setBrowserFactory([&opened] { return std::make_unique<PageCatcher>(opened); });
    MessageBoxAnswerer answerer;

    form.idver_Click();
    trigger(form, "onreadme");
    folder.writePage(kPage);
    trigger(form, "onreadme");
    trigger(form, "idstr");
    QFile::remove(folder.saveFilePath());
    trigger(form, "idload");

    QCOMPARE(answerer.seen().size(), 3);
    QCOMPARE(answerer.seen()[0].text, kVersionBox);
    QCOMPARE(answerer.seen()[0].title, kTitle);
    QCOMPARE(answerer.seen()[1].text, kPageMissing);
    QCOMPARE(opened, QDir::toNativeSeparators(QDir(folder.path()).filePath(kPage)));
    QCOMPARE(answerer.seen()[2].text, kNoSaveBox);
}

void WindowLanguageTest::picturesWithWords_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("drawnInIt"); // whether vorn/<code>/map.vorn is there
    QTest::addColumn<bool>("ownShown");
    QTest::newRow("english-map") << "en" << true << true;
    QTest::newRow("english-without-its-map") << "en" << false << false;
    QTest::newRow("japanese") << "ja" << true << false;
}

void WindowLanguageTest::picturesWithWords()
{
    // The map names its places, so a language has a map of its own: shown
    // where it is there, and the game's own map where it is not.
    QFETCH(QString, code);
    QFETCH(bool, drawnInIt);
    QFETCH(bool, ownShown);
    ProgramFolder folder;
    QImage own(27, 19, QImage::Format_RGB32);
    own.fill(Qt::white);
    if (drawnInIt) {
        QVERIFY(QDir(folder.assetFolder()).mkdir(code));
        QVERIFY(own.save(QDir(folder.assetFolder()).filePath(code + QStringLiteral("/map.vorn")), "PNG"));
    }
    Form1 form(folder.path(), *story::languageOf(code.toStdString()));
    form.gameState() = story::GameState{{9, 0, 0, 0, 0}, 0, 0, ".vorn"};
    form.ShowScene();
    const auto *view = child<PictureView>(form, "Image1");
    QCOMPARE(view->pictureName(), QStringLiteral("map"));
    QVERIFY(!view->picture().isNull());
    // The game's own pictures in the test folder are coloured; the language's own is white.
    const QImage &shown = view->picture();
    QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2) == QColor(Qt::white), ownShown);
}

QTEST_MAIN(WindowLanguageTest)
#include "tst_window_language.moc"
