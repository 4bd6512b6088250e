/*
 * Puts things other than a plain file of the right size where the game looks for its save or a
 * picture: a FIFO, a folder, a link to a device, a file that is too long or a picture that is too
 * large. The tests prepare a fresh program folder before they create the form, time the step that
 * reads the file, and then compare what the window shows. A Fifo object frees a game that blocks,
 * so that a hang ends as a failed test. The last test measures the game's own pictures against the
 * memory bound.
 */
#include "golden_texts.h"
#include "saves.h"
#include "window/form1.h"
#include "window/picture_file.h"
#include "window/picture_view.h"
#include "window_driver.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTest>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A save the game can read. Through a link it must show the hermit's text; fed late through a FIFO
// it would show that text too, where the unreadable screen is expected.
const QByteArray kHermitSave(saveOf({.Scene = 40, .KaqMoved = 1, .GotSword = 1, .GotFlute = 1, .FluteBlown = 1}));

using namespace std::chrono_literals;

// Longer than any open of a file may take; a game blocked in an open for this
// long is hung.
constexpr auto kHangTime = 1000ms;

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A FIFO in place of a file. Should the game block in opening it, a writer
// comes after kHangTime and feeds it `late`, so that the blocked open returns
// and the test fails on what the game then shows, instead of hanging for good.
class Fifo {
public:
    Fifo(const QString &path, const QByteArray &late) : path(QFile::encodeName(path))
    {
        QFile::remove(path);
        // mkfifo fails on a path that exists, which is why the file is removed first.
        if (mkfifo(this->path.constData(), 0600) != 0)
            qFatal("cannot make a FIFO at %s", this->path.constData());
        // The thread takes its own copy of the late bytes, as the argument may be a temporary that
        // is gone before they are written. It also keeps a pointer to this object, which therefore
        // must not move.
        writer = std::thread([this, late] {
            const auto start = std::chrono::steady_clock::now();
            while (!stop) {
                // Short sleeps instead of one of the full hang time let the destructor's join
                // return quickly.
                std::this_thread::sleep_for(10ms);
                if (std::chrono::steady_clock::now() - start < kHangTime)
                    continue;
                // Succeeds only while a reader holds the FIFO open.
                const int fd = ::open(this->path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    [[maybe_unused]] const ssize_t written = ::write(fd, late.constData(), size_t(late.size()));
                    ::close(fd);
                    // One delivery is enough: closing the descriptor gives the reader its end of
                    // file.
                    return;
                }
            }
        });
    }
    ~Fifo()
    {
        // Set before the join: when no reader ever opens the FIFO, this flag is what ends the
        // writer's loop.
        stop = true;
        writer.join();
    }

private:
    QByteArray path;
    // Written by the test's thread and read by the writer's, hence atomic.
    std::atomic<bool> stop = false;
    std::thread writer;
};

QImage filled(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

const PictureView *view(const Form1 &form, const char *name)
{
    return form.findChild<PictureView *>(QString::fromLatin1(name));
}

} // namespace

class OddFilesTest : public QObject {
    Q_OBJECT

private slots:
    void oddSaveFiles_data();
    void oddSaveFiles();
    void fifoPictureAtStartUp();
    void oddPictureFiles_data();
    void oddPictureFiles();
    void gamePicturesFitTheMemoryBound();
};

void OddFilesTest::oddSaveFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expectedText");
    QTest::newRow("fifo") << "fifo" << golden::kUnreadableSaveScreen;
    QTest::newRow("folder") << "folder" << golden::kUnreadableSaveScreen;
    QTest::newRow("device") << "device" << golden::kUnreadableSaveScreen;
    QTest::newRow("link-to-save") << "link" << golden::kHermit;
    // Cut at the old reading limit, the fifth line would read 12, not 123.
    QTest::newRow("long-file-cut-in-a-number") << "long-number" << golden::kUnreadableSaveScreen;
    // Cut there, the fifth line would read 0.99, not 1.
    QTest::newRow("long-file-cut-in-a-fraction") << "long-fraction" << golden::kUnreadableSaveScreen;
    // The first lines are a good save, yet the 5000 line feeds behind it must make the whole file
    // unreadable.
    QTest::newRow("long-file-of-extra-lines") << "extra-lines" << golden::kUnreadableSaveScreen;
}

void OddFilesTest::oddSaveFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, expectedText);

    ProgramFolder folder;
    const QString save = folder.saveFilePath();
    const QByteArray fourLines(" 40 \r\n 1 \r\n 1 \r\n 1 \r\n");
    const auto cutAt4096 = [&](const QByteArray &fifthLineEnd) {
        // The four lines take 6 + 5 + 5 + 5 = 21 bytes, so 4073 blanks fill them up to 4094. Two
        // characters of the fifth line then fall within the first 4096 bytes: "12" of "123".
        const QByteArray blanks(4094 - fourLines.size(), ' ');
        return fourLines + blanks + fifthLineEnd;
    };
    // Built in place by emplace, since its thread points to it. Declared after the folder and
    // before the form, it outlives the form and is joined before the folder goes.
    std::optional<Fifo> fifo;
    if (kind == u"fifo") {
        fifo.emplace(save, kHermitSave);
    } else if (kind == u"folder") {
        // Making a folder or a link fails where something already exists, so these cases need a
        // program folder that starts without a save.
        QVERIFY(QDir(folder.assetFolder()).mkdir(QStringLiteral("sp.quenz")));
    } else if (kind == u"device") {
        // This device never comes to an end, so reading it until the end of file would not return.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), save));
    } else if (kind == u"link") {
        const QString target = QDir(folder.path()).filePath(QStringLiteral("elsewhere"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kHermitSave);
        // Closing writes out the buffered bytes before the game reads them through the link.
        file.close();
        QVERIFY(QFile::link(target, save));
    } else if (kind == u"long-number") {
        folder.writeSaveFile(cutAt4096("123 \r\n"));
    } else if (kind == u"long-fraction") {
        folder.writeSaveFile(cutAt4096("0.99999999999999999999 \r\n"));
    } else {
        folder.writeSaveFile(kHermitSave + QByteArray(5000, '\n'));
    }

    Form1 form(folder.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QElapsedTimer clock;
    clock.start();
    trigger(form, "idload");
    // Half the hang time, 500 ms, tells the two outcomes apart: an open that waits for the late
    // writer takes at least 1000 ms.
    QVERIFY2(clock.elapsed() < std::chrono::milliseconds(kHangTime).count() / 2, "the load hung on the file");
    QCOMPARE(screenOf(form).text, expectedText);
    QVERIFY(form.findChild<QWidget *>(QStringLiteral("Frame1"))->isVisible());
}

void OddFilesTest::fifoPictureAtStartUp()
{
    ProgramFolder folder;
    Fifo fifo(QDir(folder.assetFolder()).filePath(QStringLiteral("open.vorn")), pngBytes(filled(8, 6, Qt::red)));
    QElapsedTimer clock;
    clock.start();
    // The constructor already reads this picture, so the clock runs around it and nothing has to
    // be triggered.
    Form1 form(folder.path());
    QVERIFY2(clock.elapsed() < std::chrono::milliseconds(kHangTime).count() / 2, "start-up hung on the picture");
    // A red picture here would mean that the game had waited for the writer. The name is set even
    // though no picture could be read.
    QVERIFY(view(form, "Image2")->picture().isNull());
    QCOMPARE(view(form, "Image2")->pictureName(), QStringLiteral("open"));
}

void OddFilesTest::oddPictureFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("fifo") << "fifo";
    QTest::addRow("folder") << "folder";
    QTest::addRow("device") << "device";
    // Decoded, this one would take 4200 × 4100 × 4 bytes, over 64 MB.
    QTest::addRow("beyond-the-memory-bound") << "huge";
}

void OddFilesTest::oddPictureFiles()
{
    QFETCH(QString, kind);
    ProgramFolder folder;
    const QString picture = QDir(folder.assetFolder()).filePath(QStringLiteral("noth.vorn"));
    // The folder comes with this picture, and neither mkdir nor link replaces an existing file.
    QFile::remove(picture);
    std::optional<Fifo> fifo;
    if (kind == u"fifo") {
        fifo.emplace(picture, pngBytes(filled(8, 6, Qt::red)));
    } else if (kind == u"folder") {
        QVERIFY(QDir(folder.assetFolder()).mkdir(QStringLiteral("noth.vorn")));
    } else if (kind == u"device") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), picture));
    } else {
        QVERIFY(filled(4200, 4100, Qt::darkCyan).save(picture, "PNG"));
    }

    Form1 form(folder.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QElapsedTimer clock;
    clock.start();
    trigger(form, "idstr"); // the opening shows "noth"
    QVERIFY2(clock.elapsed() < std::chrono::milliseconds(kHangTime).count() / 2, "the scene hung on its picture");
    QVERIFY(view(form, "Image1")->picture().isNull());
    QCOMPARE(view(form, "Image1")->pictureName(), QStringLiteral("noth"));
    // The story goes on past the missing picture.
    QCOMPARE(int(form.gameState().WaitClick), 1);
    clickText(form);
    QCOMPARE(view(form, "Image1")->pictureName(), QStringLiteral("ikiru"));
    // The next picture is an ordinary file and must load, so one unreadable picture does not
    // affect those after it.
    QVERIFY(!view(form, "Image1")->picture().isNull());
}

void OddFilesTest::gamePicturesFitTheMemoryBound()
{
    const QStringList pictures = QDir(QStringLiteral(GAME_ASSET_DIR)).entryList({QStringLiteral("*.vorn")});
    // Without a fixed count, a wrong folder would give an empty list and the loop would pass
    // without checking anything.
    QCOMPARE(pictures.size(), 12);
    for (const QString &name : pictures) {
        QString whyNot;
        const QImage image = readPicture(QDir(QStringLiteral(GAME_ASSET_DIR)).filePath(name), &whyNot);
        QVERIFY2(!image.isNull(), qPrintable(name + QStringLiteral(": ") + whyNot));
        // Room to spare: even a picture eight times as large would fit.
        QVERIFY(image.sizeInBytes() * 8 <= qsizetype(kPictureMemoryLimitMB) * 1024 * 1024);
    }
}

QTEST_MAIN(OddFilesTest)
#include "tst_odd_files.moc"
