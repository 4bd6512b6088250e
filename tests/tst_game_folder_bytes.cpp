// The real program in a folder whose name is not valid UTF-8 (a Shift-JIS
// name unpacked from a Windows archive, a Latin-1 one), started through a
// link, from a current folder that holds another "vorn": it finds its own
// folder by its real path, shows its pictures, loads its own save and saves
// there, and leaves the other folder's save alone. A player clicks the title
// picture on a virtual display.

#include "saves.h"
#include "virtual_display.h"
#include "window/window_part.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// In KaQ's speech, holding the sword; a save on closing writes KaQ's place.
const QByteArray kSpeech(saveOf({.Scene = 11, .GotSword = 1}));
const QByteArray kKaqPlace(saveOf({.Scene = 10, .GotSword = 1}));
const QByteArray kOtherSave(saveOf({.Scene = 30, .KaqMoved = 1}));

// A path as its bytes, which no QString can carry.
fs::path bytePath(const QByteArray &bytes) { return fs::path(bytes.toStdString()); }

void writeBytes(const fs::path &path, const QByteArray &bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.constData(), bytes.size());
    QVERIFY(file.good());
}

QByteArray readBytes(const fs::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream read;
    read << file.rdbuf();
    return QByteArray::fromStdString(read.str());
}

} // namespace

class GameFolderBytesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void foundWhateverItsName_data();
    void foundWhateverItsName();

private:
    VirtualDisplay display;
};

void GameFolderBytesTest::initTestCase() { QVERIFY2(display.isUp(), "no virtual display"); }

void GameFolderBytesTest::foundWhateverItsName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("shift-jis") << QByteArray("\x83\x51\x81\x5b\x83\x80"); // ゲーム
    QTest::newRow("latin-1") << QByteArray("caf\xe9 jeux");
    QTest::newRow("utf-8") << QByteArray("ゲーム");
}

void GameFolderBytesTest::foundWhateverItsName()
{
    QFETCH(QByteArray, name);

    QTemporaryDir root;
    const QByteArray rootBytes = QFile::encodeName(root.path());
    const fs::path game = bytePath(rootBytes + '/' + name);
    // QTemporaryDir cannot name the folder to remove it.
    const auto removeGame = qScopeGuard([&] {
        std::error_code ignored;
        fs::remove_all(game, ignored);
    });
    fs::create_directories(game / "vorn");
    // A copy of the build's portable game folder, which saves in itself.
    fs::copy_file(bytePath(GAME_DIR "/morketta"), game / "morketta");
    fs::copy_file(bytePath(QByteArray(GAME_DIR "/") + window_part::kFileName), game / window_part::kFileName);
    fs::copy_file(bytePath(GAME_DIR "/portable.txt"), game / "portable.txt");
    for (const fs::directory_entry &picture : fs::directory_iterator(bytePath(GAME_ASSET_DIR))) {
        if (picture.path().extension() == ".vorn")
            fs::copy_file(picture.path(), game / "vorn" / picture.path().filename());
    }
    writeBytes(game / "vorn" / "sp.quenz", kSpeech);

    // The current folder holds a "vorn" of its own, with a save and no
    // pictures, which the game must not take for its own.
    const QString current = QDir(root.path()).filePath(QStringLiteral("current"));
    QVERIFY(QDir().mkpath(current + QStringLiteral("/vorn")));
    writeBytes(bytePath(QFile::encodeName(current) + "/vorn/sp.quenz"), kOtherSave);
    // Started through a link of a plain name, as bin/morketta starts an
    // installed game.
    const QString link = QDir(root.path()).filePath(QStringLiteral("morketta"));
    fs::create_symlink(game / "morketta", bytePath(QFile::encodeName(link)));

    QProcess program;
    QProcessEnvironment environment = display.environment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir(root.path()).filePath(QStringLiteral("data")));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(current);
    program.start(link, {});
    QVERIFY(program.waitForStarted());

    const QString window = display.windowOf(program.processId());
    QVERIFY2(!window.isEmpty(), "the game's window did not come up");
    // The title picture, below the menu bar. Later clicks there land on the
    // scene picture, which takes no clicks.
    for (int click = 0; click < 3; ++click) {
        QVERIFY(display.run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("60"),
                         QStringLiteral("70"), QStringLiteral("click"), QStringLiteral("1")}));
        QTest::qWait(300);
    }
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 0);

    const QByteArray errors = program.readAllStandardError();
    QVERIFY2(!errors.contains("cannot show the picture"), errors.constData());
    QCOMPARE(readBytes(game / "vorn" / "sp.quenz"), kKaqPlace);
    QCOMPARE(readBytes(bytePath(QFile::encodeName(current) + "/vorn/sp.quenz")), kOtherSave);
    QCOMPARE(QDir(current + QStringLiteral("/vorn")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("sp.quenz")});
}

QTEST_GUILESS_MAIN(GameFolderBytesTest)
#include "tst_game_folder_bytes.moc"
