// README on an XDG desktop: the game runs the desktop's opener, xdg-open, with
// the page's path as its one argument and no shell, lets the window go on at
// once, and tells the player when the opener ends in failure, however late.
// Here a stand-in opener on PATH records its arguments and ends as told.

#include "golden_texts.h"
#include "message_box_answerer.h"
#include "window/desktop_browser.h"
#include "window_driver.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sets PATH for the scope.
class PathFor {
public:
    explicit PathFor(const QString &path) : old(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(path)); }
    ~PathFor() { qputenv("PATH", old); }

private:
    QByteArray old;
};

} // namespace

// Receives what QDesktopServices would have handed to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

class BrowserOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void openerEndsAsItEnds_data();
    void openerEndsAsItEnds();
    void withoutOpenerTheDesktopOpensFileUrl();
};

void BrowserOpenerTest::openerEndsAsItEnds_data()
{
    // What the opener does after recording its arguments.
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("told");

    QTest::newRow("opens") << "exit 0" << false;
    QTest::newRow("opens-after-a-while") << "sleep 1; exit 0" << false;
    QTest::newRow("action-failed") << "exit 4" << true;
    QTest::newRow("no-handler") << "exit 3" << true;
    QTest::newRow("fails-after-a-while") << "sleep 1; exit 4" << true;
    QTest::newRow("killed") << "kill -9 $$" << true;
}

void BrowserOpenerTest::openerEndsAsItEnds()
{
    QFETCH(QString, ending);
    QFETCH(bool, told);

    QTemporaryDir tools;
    const QString log = QDir(tools.path()).filePath(QStringLiteral("arguments"));
    const QString opener = QDir(tools.path()).filePath(QStringLiteral("xdg-open"));
    {
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nfor argument in \"$@\"; do printf '%s\\0' \"$argument\" >> '"
                     + QFile::encodeName(log) + "'; done\n" + ending.toUtf8() + "\n");
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    const PathFor path(tools.path() + QStringLiteral(":/usr/bin:/bin"));

    // A folder name that a shell would act on stays part of one argument.
    QTemporaryDir root;
    const QString folder = QDir(root.path()).filePath(QStringLiteral("a game; $(touch made) & 'q' *"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/vorn")));
    const QString page = QDir(folder).filePath(QStringLiteral("readme.html"));
    {
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<!doctype html><title>t</title>");
    }

    MessageBoxAnswerer answerer;
    Form1 form(folder);
    QElapsedTimer clock;
    clock.start();
    trigger(form, "onreadme");
    QVERIFY2(clock.elapsed() < 500, "the window waited for the opener");

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 5000);
    if (told) {
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), 1, 5000);
        QCOMPARE(answerer.seen().front().text, golden::kBrowserFailed + u'\n' + QDir::toNativeSeparators(page));
    } else {
        QTest::qWait(1500);
        QVERIFY(answerer.seen().isEmpty());
    }
    QFile arguments(log);
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    QCOMPARE(arguments.readAll(), QFile::encodeName(QDir::toNativeSeparators(page)) + '\0');
    QVERIFY(!QFile::exists(QDir(root.path()).filePath(QStringLiteral("made"))));
    QVERIFY(!QFile::exists(QStringLiteral("made")));
}

void BrowserOpenerTest::withoutOpenerTheDesktopOpensFileUrl()
{
    QTemporaryDir empty;
    const PathFor path(empty.path());
    const QString page = QDir::temp().filePath(QStringLiteral("a page; $(x) & ‘y’.html"));
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");

    DesktopBrowser browser;
    browser.Navigate(page);
    QVERIFY2(catcher.urls.isEmpty(), "nothing opens before the browser is made visible");
    QVERIFY(browser.SetVisible(true));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.front(), QUrl::fromLocalFile(page));
}

QTEST_MAIN(BrowserOpenerTest)
#include "tst_browser_opener.moc"
