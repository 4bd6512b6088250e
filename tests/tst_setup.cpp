#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// The defaults describe a run that did not finish: a script's exit status lies between 0 and 255,
// so -1 matches no expected code.
struct Run {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

void writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    // QVERIFY returns from the function it stands in, so a helper that uses it has to return void.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("#!/bin/sh\n" + body + "\n") > 0);
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The logged calls of the given stand-ins, in order.
QList<QByteArray> callsOf(const QString &log, const QList<QByteArray> &names)
{
    QList<QByteArray> calls;
    for (const QByteArray &line : bytesOf(log).split('\n')) {
        if (std::any_of(names.begin(), names.end(), [&](const QByteArray &name) { return line.startsWith(name + ' '); }))
            calls.append(line);
    }
    return calls;
}

// A copy of the set-up scripts in a tree of their own, run with a PATH that
// holds only the tools they use: the real text tools and stand-ins for those
// that would change the machine. The stand-ins write what they were asked
// into calls.log.
class SetupTree {
public:
    SetupTree()
    {
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("tools")) && QDir(root.path()).mkpath(QStringLiteral("debian"))
                && QDir(root.path()).mkpath(QStringLiteral("stand-ins")));
        for (const char *file : {"tools/deps.sh", "tools/build.sh", "debian/control"})
            QVERIFY(QFile::copy(QStringLiteral(SOURCE_DIR "/") + QLatin1String(file), path(QLatin1String(file))));
        for (const char *tool : {"bash", "awk", "sed", "tr", "grep", "dirname", "env"})
            useReal(QLatin1String(tool));
    }

    // The machine's own tool, instead of a stand-in.
    void useReal(const QString &tool)
    {
        const QString real = QStandardPaths::findExecutable(tool);
        QVERIFY2(!real.isEmpty(), qPrintable(tool));
        QVERIFY(QFile::link(real, path(QStringLiteral("stand-ins/") + tool)));
    }

    void write(const QString &relative, const QByteArray &bytes)
    {
        QVERIFY(QDir(root.path()).mkpath(QFileInfo(path(relative)).path()));
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    QString path(const QString &relative) const { return QDir(root.path()).filePath(relative); }

    // A stand-in that logs its name and arguments, then runs body.
    void standIn(const QString &name, const QByteArray &body = {})
    {
        writeScript(path(QStringLiteral("stand-ins/") + name),
                    "echo \"" + name.toUtf8() + " $*\" >> \"" + QFile::encodeName(calls()) + "\"\n" + body);
    }

    QString calls() const { return path(QStringLiteral("calls.log")); }

    // Runs a script in a session of its own, without a controlling terminal,
    // or at a terminal of its own, which then shows its output and errors
    // together.
    enum class Terminal { None, Own };
    Run run(const QString &script, const QStringList &arguments, Terminal terminal = Terminal::None)
    {
        QProcess process;
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), path(QStringLiteral("stand-ins")));
        process.setProcessEnvironment(environment);
        QStringList command{QStringLiteral("/bin/bash"), path(script)};
        command += arguments;
        if (terminal == Terminal::Own) {
            QStringList quoted;
            for (const QString &word : command)
                quoted.append(QLatin1Char('\'') + QString(word).replace(QLatin1Char('\''), QStringLiteral("'\\''"))
                              + QLatin1Char('\''));
            command = QStringList{QStandardPaths::findExecutable(QStringLiteral("script")), QStringLiteral("-qec"),
                                  quoted.join(QLatin1Char(' ')), QStringLiteral("/dev/null")};
        }
        process.start(QStandardPaths::findExecutable(QStringLiteral("setsid")), QStringList{QStringLiteral("-w")} + command);
        if (!process.waitForFinished(30000))
            return {};
        QByteArray output = process.readAllStandardOutput();
        output.replace("\r\n", "\n");
        return {process.exitCode(), output, process.readAllStandardError()};
    }

private:
    QTemporaryDir root;
};

} // namespace

class SetupTest : public QObject {
    Q_OBJECT

private slots:
    void depsAsksOnlyWhoMayInstall_data();
    void depsAsksOnlyWhoMayInstall();
    void refusedSudoIsToldAsNoSudo();
    void buildConfiguresOnlyWhenNeeded_data();
    void buildConfiguresOnlyWhenNeeded();
    void buildSaysNothingWhenAllIsBuilt();
};

void SetupTest::depsAsksOnlyWhoMayInstall_data()
{
    QTest::addColumn<QByteArray>("uid");
    QTest::addColumn<QByteArray>("sudo"); // the stand-in's body; null: no sudo at all
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QList<QByteArray>>("asked"); // what sudo is asked before it installs, if it does

    // sudo as it answers a user whose rules all need a password, one with a
    // rule that needs none (beside the sudo group's), and one it refuses.
    const QByteArray withPassword = "case \"$1\" in -n) echo 'sudo: a password is required' >&2; exit 1 ;; -v) exit 0 ;; esac; \"$@\"";
    const QByteArray withoutPassword = "case \"$1\" in -n) shift ;; -v) echo 'password for tester:' >&2; exit 1 ;; esac; \"$@\"";
    const QByteArray refusing = "echo 'Sorry, user tester may not run sudo on host.' >&2; exit 1";
    const QList<QByteArray> none;

    QTest::newRow("root") << QByteArray("0") << QByteArray() << false << 0 << none;
    QTest::newRow("user-without-sudo") << QByteArray("1000") << QByteArray() << true << 1 << none;
    QTest::newRow("user-whom-sudo-refuses") << QByteArray("1000") << refusing << true << 1 << none;
    QTest::newRow("password-at-a-terminal") << QByteArray("1000") << withPassword << true << 0
                                            << QList<QByteArray>{"sudo -n true", "sudo -v"};
    QTest::newRow("password-without-terminal") << QByteArray("1000") << withPassword << false << 1 << none;
    QTest::newRow("no-password-at-a-terminal") << QByteArray("1000") << withoutPassword << true << 0
                                               << QList<QByteArray>{"sudo -n true"};
    QTest::newRow("no-password-without-terminal") << QByteArray("1000") << withoutPassword << false << 0
                                                  << QList<QByteArray>{"sudo -n true"};
}

void SetupTest::depsAsksOnlyWhoMayInstall()
{
    QFETCH(QByteArray, uid);
    QFETCH(QByteArray, sudo);
    QFETCH(bool, terminal);
    QFETCH(int, exitCode);
    QFETCH(QList<QByteArray>, asked);

    SetupTree tree;
    // Nothing is installed yet.
    tree.standIn(QStringLiteral("dpkg-query"), "exit 1");
    tree.standIn(QStringLiteral("id"), "echo " + uid);
    tree.standIn(QStringLiteral("apt-get"));
    if (!sudo.isNull())
        tree.standIn(QStringLiteral("sudo"), sudo);

    const Run deps =
        tree.run(QStringLiteral("tools/deps.sh"), {}, terminal ? SetupTree::Terminal::Own : SetupTree::Terminal::None);
    QCOMPARE(deps.exitCode, exitCode);
    const QList<QByteArray> aptCalls = callsOf(tree.calls(), {"apt-get"});
    if (exitCode != 0) {
        QCOMPARE(aptCalls, QList<QByteArray>());
        // The packages that building and playing need, build and run time.
        const QByteArray told = deps.output + deps.errors;
        QVERIFY2(told.contains("Missing Debian packages: g++ cmake "), told.constData());
        QVERIFY2(told.contains("fonts-ipafont-gothic"), told.constData());
        QVERIFY2(!told.contains("debhelper") && !told.contains("${"), told.constData());
        QVERIFY2(told.contains("\n  apt-get update && apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends g++ cmake "),
                 told.constData());
        return;
    }
    QVERIFY2(aptCalls.size() == 2, bytesOf(tree.calls()).constData());
    QVERIFY(aptCalls.first().endsWith(" update"));
    QVERIFY(aptCalls.last().contains("install -y --no-install-recommends g++ cmake "));
    const QList<QByteArray> sudoCalls = callsOf(tree.calls(), {"sudo"});
    QCOMPARE(sudoCalls.mid(0, asked.size()), asked);
    // Then the two calls of apt-get, through sudo where it was asked.
    QCOMPARE(sudoCalls.size(), asked.isEmpty() ? 0 : asked.size() + 2);
}

void SetupTest::refusedSudoIsToldAsNoSudo()
{
    // The same words, so that a user whom sudo refuses learns what to ask root for.
    const auto toldBy = [](const QByteArray &sudo) {
        SetupTree tree;
        tree.standIn(QStringLiteral("dpkg-query"), "exit 1");
        tree.standIn(QStringLiteral("id"), "echo 1000");
        tree.standIn(QStringLiteral("apt-get"));
        if (!sudo.isNull())
            tree.standIn(QStringLiteral("sudo"), sudo);
        return tree.run(QStringLiteral("tools/deps.sh"), {QStringLiteral("--tests")}, SetupTree::Terminal::Own).output;
    };
    const QByteArray refusal = "Sorry, user tester may not run sudo on host.\n";
    const QByteArray withoutSudo = toldBy({});
    QVERIFY(!withoutSudo.isEmpty());
    QCOMPARE(toldBy("printf '" + refusal + "' >&2; exit 1"), refusal + withoutSudo);
}

void SetupTest::buildConfiguresOnlyWhenNeeded_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QByteArray>("cache"); // null: never configured
    QTest::addColumn<bool>("built");       // nothing left to build
    QTest::addColumn<QByteArray>("configured"); // the testing value configured; empty: not configured
    QTest::addColumn<QByteArray>("builtTarget"); // empty: nothing built
    QTest::addColumn<bool>("webTarget");          // the build has the browser version's target

    const QByteArray withoutTests = "CMAKE_BUILD_TYPE:STRING=RelWithDebInfo\nBUILD_TESTING:BOOL=OFF\n";
    const QByteArray withTests = "CMAKE_BUILD_TYPE:STRING=RelWithDebInfo\nBUILD_TESTING:BOOL=ON\n";
    QTest::newRow("play-first-time") << QString() << QByteArray() << false << QByteArray("OFF") << QByteArray("game") << true;
    QTest::newRow("play-all-built") << QString() << withoutTests << true << QByteArray() << QByteArray() << true;
    QTest::newRow("play-after-a-change") << QString() << withoutTests << false << QByteArray() << QByteArray("game") << true;
    // A build with the tests serves for playing as it is.
    QTest::newRow("play-in-test-build") << QString() << withTests << false << QByteArray() << QByteArray("game") << true;
    QTest::newRow("tests-first-time") << "--tests" << QByteArray() << false << QByteArray("ON") << QByteArray("all") << true;
    QTest::newRow("tests-after-play") << "--tests" << withoutTests << false << QByteArray("ON") << QByteArray("all") << true;
    QTest::newRow("tests-all-built") << "--tests" << withTests << true << QByteArray() << QByteArray() << true;
    QTest::newRow("other-build-type") << QString() << QByteArray("CMAKE_BUILD_TYPE:STRING=Debug\nBUILD_TESTING:BOOL=OFF\n")
                                      << false << QByteArray("OFF") << QByteArray("game") << true;
    QTest::newRow("web-first-time") << "--web" << QByteArray() << false << QByteArray("OFF") << QByteArray("morketta_web")
                                    << false;
    QTest::newRow("web-all-built") << "--web" << withTests << true << QByteArray() << QByteArray() << true;
    // Configured before emscripten was installed.
    QTest::newRow("web-after-play") << "--web" << withoutTests << false << QByteArray("OFF")
                                    << QByteArray("morketta_web") << false;
}

void SetupTest::buildConfiguresOnlyWhenNeeded()
{
    QFETCH(QString, argument);
    QFETCH(QByteArray, cache);
    QFETCH(bool, built);
    QFETCH(QByteArray, configured);
    QFETCH(QByteArray, builtTarget);
    QFETCH(bool, webTarget);

    SetupTree tree;
    writeScript(tree.path(QStringLiteral("tools/deps.sh")), "exit 0");
    if (!cache.isNull()) {
        QVERIFY(QDir(tree.path({})).mkpath(QStringLiteral("build")));
        QFile cacheFile(tree.path(QStringLiteral("build/CMakeCache.txt")));
        QVERIFY(cacheFile.open(QIODevice::WriteOnly) && cacheFile.write(cache) == cache.size());
        QFile manifest(tree.path(QStringLiteral("build/build.ninja")));
        QVERIFY(manifest.open(QIODevice::WriteOnly));
    }
    tree.standIn(QStringLiteral("cmake"), "echo 'cmake talks'");
    // Ninja answers its dry run, and knows the browser version's target
    // only in a build configured with its tools.
    tree.standIn(QStringLiteral("ninja"),
                 QByteArray("case \"$*\" in\n")
                     + "  *'-t query morketta_web'*) exit " + (webTarget ? "0" : "1") + " ;;\n"
                     + "  *' -n '*) echo 'ninja: Entering directory'; echo '"
                     + (built ? "ninja: no work to do." : "[1/2] Building") + "' ;;\n"
                     + "esac");

    const Run build = tree.run(QStringLiteral("tools/build.sh"), argument.isEmpty() ? QStringList() : QStringList{argument});
    QCOMPARE(build.exitCode, 0);
    QList<QByteArray> configures, builds;
    for (const QByteArray &call : callsOf(tree.calls(), {"cmake"}))
        (call.startsWith("cmake -S") ? configures : builds).append(call);
    QCOMPARE(configures.size(), configured.isEmpty() ? 0 : 1);
    if (!configured.isEmpty())
        QVERIFY2(configures.first().endsWith("-DBUILD_TESTING=" + configured), configures.first().constData());
    QCOMPARE(builds.size(), builtTarget.isEmpty() ? 0 : 1);
    if (!builtTarget.isEmpty())
        QVERIFY2(builds.first().endsWith("--target " + builtTarget), builds.first().constData());
    // All built: not a word of CMake or Ninja.
    if (configured.isEmpty() && builtTarget.isEmpty())
        QCOMPARE(build.output + build.errors, QByteArray());
}

void SetupTest::buildSaysNothingWhenAllIsBuilt()
{
    // Real CMake and Ninja, on a project that globs a folder as the game's does.
    SetupTree tree;
    writeScript(tree.path(QStringLiteral("tools/deps.sh")), "exit 0");
    tree.useReal(QStringLiteral("cmake"));
    tree.useReal(QStringLiteral("ninja"));
    tree.write(QStringLiteral("CMakeLists.txt"),
               "cmake_minimum_required(VERSION 3.20)\n"
               "project(globbing NONE)\n"
               "file(GLOB pages CONFIGURE_DEPENDS \"${CMAKE_SOURCE_DIR}/pages/*.txt\")\n"
               "add_custom_command(OUTPUT game.txt COMMAND cat ${pages} > game.txt DEPENDS ${pages})\n"
               "add_custom_target(game ALL DEPENDS game.txt)\n");
    tree.write(QStringLiteral("pages/a.txt"), "a\n");
    tree.useReal(QStringLiteral("cat"));

    const Run first = tree.run(QStringLiteral("tools/build.sh"), {});
    QVERIFY2(first.exitCode == 0, first.errors.constData());
    QCOMPARE(bytesOf(tree.path(QStringLiteral("build/game.txt"))), QByteArray("a\n"));
    const Run again = tree.run(QStringLiteral("tools/build.sh"), {});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.output + again.errors, QByteArray());

    // A new file in the globbed folder is work.
    tree.write(QStringLiteral("pages/b.txt"), "b\n");
    const Run afterNewFile = tree.run(QStringLiteral("tools/build.sh"), {});
    QVERIFY2(afterNewFile.exitCode == 0, afterNewFile.errors.constData());
    QCOMPARE(bytesOf(tree.path(QStringLiteral("build/game.txt"))), QByteArray("a\nb\n"));
    const Run thenAgain = tree.run(QStringLiteral("tools/build.sh"), {});
    QCOMPARE(thenAgain.output + thenAgain.errors, QByteArray());
}

// QProcess gets a core application, and no display is needed.
QTEST_GUILESS_MAIN(SetupTest)
#include "tst_setup.moc"
