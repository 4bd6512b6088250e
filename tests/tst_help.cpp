/*
 * Checks the two help commands, onreadme and idver, by triggering them on a Form1 in a fresh
 * program folder. A factory hands the form a RecordingBrowser, which writes its calls into a
 * BrowserLog owned by the test, while a MessageBoxAnswerer collects the message boxes; the tests
 * compare both records with what is expected. The last test also notes the state, screen, timer
 * and save file before a command and compares them afterwards.
 */
#include "golden_texts.h"
#include "message_box_answerer.h"
#include "window_driver.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Stands in for the browser: records what each instance was asked to do.
struct BrowserLog {
    struct Instance {
        QStringList navigated;
        QList<bool> visible;
    };
    QList<Instance> instances;
    bool canShow = true;
};

class RecordingBrowser : public Browser {
public:
    // The index is read before the append, so the first browser gets 0 and the second 1. Entries
    // are reached by index because a growing QList may move them.
    RecordingBrowser(BrowserLog &log) : log(log), index(log.instances.size()) { log.instances.append(BrowserLog::Instance{}); }
    void Navigate(const QString &path) override { log.instances[index].navigated << path; }
    // Answers with canShow, so a test that sets it to false gets a browser that fails to show.
    bool SetVisible(bool visible) override
    {
        log.instances[index].visible << visible;
        return log.canShow;
    }

private:
    BrowserLog &log;
    qsizetype index;
};

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void readme_data();
    void readme();
    void versionBox();
    void commandsChangeNothing_data();
    void commandsChangeNothing();
};

void HelpTest::readme_data()
{
    QTest::addColumn<bool>("pageThere");
    QTest::addColumn<bool>("browserShows");
    QTest::addColumn<int>("browsers"); // made by two uses of the command
    QTest::addColumn<QString>("told");   // each time, before the page's path; empty: nothing
    QTest::newRow("opens-the-page") << true << true << 2 << QString();
    QTest::newRow("page-missing") << false << true << 0 << golden::kReadmeMissing;
    // The player is told where the page is, to open it by hand.
    QTest::newRow("browser-fails") << true << false << 2 << golden::kBrowserFailed + u'\n';
}

void HelpTest::readme()
{
    QFETCH(bool, pageThere);
    QFETCH(bool, browserShows);
    QFETCH(int, browsers);
    QFETCH(QString, told);
    ProgramFolder folder;
    if (pageThere)
        folder.writePage();
    const QString page = QDir::toNativeSeparators(QDir(folder.path()).filePath(QStringLiteral("readme.html")));
    BrowserLog log;
    log.canShow = browserShows;
    Form1 form(folder.path());
    // The browsers write into log through a reference; log is declared before the form and so
    // outlives it.
    form.setBrowserFactory([&log] { return std::make_unique<RecordingBrowser>(log); });
    MessageBoxAnswerer answerer;

    trigger(form, "onreadme");
    trigger(form, "onreadme");

    // A new browser each time, given the page and then shown.
    QCOMPARE(log.instances.size(), browsers);
    // With the page missing this list is empty, and the count above is the whole check.
    for (const BrowserLog::Instance &instance : log.instances) {
        QCOMPARE(instance.navigated, QStringList{page});
        QCOMPARE(instance.visible, QList<bool>{true});
    }
    QCOMPARE(answerer.seen().size(), told.isEmpty() ? 0 : 2);
    for (const MessageBoxAnswerer::Seen &box : answerer.seen()) {
        // Only a text ending in a line break is completed with the page's path, as in the
        // browser-fails row.
        QCOMPARE(box.text, told.endsWith(u'\n') ? told + page : told);
        QCOMPARE(box.title, golden::kTitle);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

void HelpTest::versionBox()
{
    ProgramFolder folder;
    Form1 form(folder.path());
    MessageBoxAnswerer answerer;

    trigger(form, "idver");

    // QCOMPARE leaves the function on a mismatch, so front() below is reached only when there is a
    // box.
    QCOMPARE(answerer.seen().size(), 1);
    const MessageBoxAnswerer::Seen &box = answerer.seen().front();
    QCOMPARE(box.text, golden::kVersionBox);
    QCOMPARE(box.title, golden::kTitle);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void HelpTest::commandsChangeNothing_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("command");
    // Three places by two commands make six rows, from title-onreadme to credits-idver.
    for (const char *where : {"title", "game", "credits"})
        for (const char *command : {"onreadme", "idver"})
            QTest::addRow("%s-%s", where, command) << where << command;
}

void HelpTest::commandsChangeNothing()
{
    QFETCH(QString, where);
    QFETCH(QString, command);

    ProgramFolder folder;
    folder.writePage();
    BrowserLog log;
    Form1 form(folder.path());
    form.setBrowserFactory([&log] { return std::make_unique<RecordingBrowser>(log); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The places build on each other: title skips both blocks, game runs this one, and credits
    // runs both.
    if (where != QLatin1String("title")) {
        trigger(form, "idstr");
        form.gameState() = at({.Scene = 10, .GotSword = 1});
        form.ShowScene();
        trigger(form, "idsave");
        verbButton(form, story::Button::Command2)->click(); // KaQ's answer waits for a click
    }
    if (where == QLatin1String("credits")) {
        form.gameState().Scene = 47;
        form.gameState().WaitClick = 0;
        form.ShowScene();
        // Called directly, so that the step does not depend on waiting for the timer.
        form.Timer1_Timer();
    }
    // Taken by value before the command runs, so the comparisons below set the old state against
    // the new one.
    const GameState state = form.gameState();
    const Screen screen = screenOf(form);
    const bool titleShown = form.findChild<QWidget *>(QStringLiteral("Frame2"))->isVisible();
    const bool running = creditsTimer(form)->isActive();
    const QByteArray saved = folder.saveFileBytes();

    {
        MessageBoxAnswerer answerer;
        trigger(form, qPrintable(command));
        // The page was written and canShow is still true, so onreadme has nothing to report and
        // only idver opens a box.
        QCOMPARE(answerer.seen().size(), command == QLatin1String("idver") ? 1 : 0);
    }

    QCOMPARE(form.gameState(), state);
    QCOMPARE(screenOf(form), screen);
    QCOMPARE(form.findChild<QWidget *>(QStringLiteral("Frame2"))->isVisible(), titleShown);
    QCOMPARE(creditsTimer(form)->isActive(), running);
    QCOMPARE(folder.saveFileBytes(), saved);
    QCOMPARE(log.instances.size(), command == QLatin1String("onreadme") ? 1 : 0);
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
