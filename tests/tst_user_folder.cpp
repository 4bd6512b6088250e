// The player's own data folder, where the save goes when the game folder
// refuses it, by the XDG rules: XDG_DATA_HOME when it is an absolute path,
// else ~/.local/share under an absolute HOME, else no folder at all. A
// relative path is never taken against the current folder, and a missing HOME
// is not the root folder.

#include "golden_texts.h"
#include "message_box_answerer.h"
#include "savefile/save_place.h"
#include "window_driver.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sets a variable for the scope, or removes it for a null value; the old
// value comes back afterwards.
class EnvironmentFor {
public:
    EnvironmentFor(const char *name, const QString &value) : name(name), old(qgetenv(name)), wasSet(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentFor()
    {
        if (wasSet)
            qputenv(name, old);
        else
            qunsetenv(name);
    }

private:
    const char *name;
    QByteArray old;
    bool wasSet;
};

} // namespace

class UserFolderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void folderByTheXdgRules_data();
    void folderByTheXdgRules();

private:
    QTemporaryDir workingFolder;
};

void UserFolderTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("morketta"));
    // Relative paths would land here: the test checks that none does.
    QVERIFY(QDir::setCurrent(workingFolder.path()));
}

void UserFolderTest::folderByTheXdgRules_data()
{
    // In the values, "DATA" and "HOME" stand for two absolute folders of the
    // test's own; a null value leaves the variable unset.
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("folder"); // "" when there is none

    QTest::newRow("data-home") << "DATA" << "HOME" << "DATA/morketta";
    QTest::newRow("home") << QString() << "HOME" << "HOME/.local/share/morketta";
    QTest::newRow("empty-data-home") << "" << "HOME" << "HOME/.local/share/morketta";
    QTest::newRow("relative-data-home") << "share" << "HOME" << "HOME/.local/share/morketta";
    QTest::newRow("data-home-without-home") << "DATA" << QString() << "DATA/morketta";
    QTest::newRow("no-home") << QString() << QString() << "";
    QTest::newRow("empty-home") << QString() << "" << "";
    QTest::newRow("relative-home") << QString() << "player" << "";
    QTest::newRow("relative-data-home-and-home") << "share" << "player" << "";
}

void UserFolderTest::folderByTheXdgRules()
{
    QFETCH(QString, dataHome);
    QFETCH(QString, home);
    QFETCH(QString, folder);

    QTemporaryDir data;
    QTemporaryDir homeFolder;
    const auto expand = [&](QString value) {
        return value.replace(QLatin1String("DATA"), data.path()).replace(QLatin1String("HOME"), homeFolder.path());
    };
    const EnvironmentFor dataHomeSet("XDG_DATA_HOME", dataHome.isNull() ? QString() : expand(dataHome));
    const EnvironmentFor homeSet("HOME", home.isNull() ? QString() : expand(home));
    QCOMPARE(savefile::userDataFolder(), expand(folder));

    // The game folder refuses the save here (there is none), so the game
    // saves in that folder, or tells why it cannot save anywhere.
    const QString rootUserFolder = QStringLiteral("/.local/share/morketta");
    const bool rootHadOne = QFileInfo::exists(rootUserFolder);
    const auto noneAtTheRoot = qScopeGuard([&] {
        if (!rootHadOne)
            QDir(rootUserFolder).removeRecursively();
    });
    ProgramFolder program;
    program.removeAssetFolder();
    MessageBoxAnswerer answerer;
    Form1 form(program.path());
    trigger(form, "idstr");
    if (folder.isEmpty()) {
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().front().text, golden::kSaveFailed + u'\n' + golden::kNoUserFolder);
    } else {
        QVERIFY(answerer.seen().isEmpty());
        QVERIFY(QFileInfo(QDir(expand(folder)).filePath(QStringLiteral("sp.quenz"))).isFile());
    }
    QCOMPARE(QFileInfo::exists(rootUserFolder), rootHadOne);
    QCOMPARE(QDir(workingFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(UserFolderTest)
#include "tst_user_folder.moc"
