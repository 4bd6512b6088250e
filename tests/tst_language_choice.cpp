// Which language the game speaks: --lang, else the system's languages, else
// Japanese; read from the command line, and seen in the real program's help
// and window under the environments a player's desktop gives it.
#include "command_line.h"
#include "language_choice.h"
#include "story/text_play.h"
#include "story/texts.h"
#include "virtual_display.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// GAME_DIR has to be a string literal set by the build, since it is joined to the name while
// compiling. The help, window and terminal tests start this binary, so it must be built before
// they run.
const QString kProgram = QStringLiteral(GAME_DIR "/morketta");

using Environment = QMap<QString, QString>;

// Only what a row names of the locale variables, over a plain environment.
QProcessEnvironment environmentWith(const Environment &variables,
                                    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
{
    // keys() returns a list of its own, so removing entries does not disturb the loop. The LC_
    // names and LANGUAGE have to go along with LANG: an LC_ALL inherited from the machine running
    // the tests would outrank the LANG a row sets, and the row would then test that machine's
    // language.
    for (const QString &name : environment.keys()) {
        if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") || name.startsWith(QLatin1String("LC_")))
            environment.remove(name);
    }
    // Put in after the removal, which would otherwise strip the row's own LANG or LC_ALL again. An
    // empty row such as "no-locale" leaves the program with none of these variables.
    for (auto it = variables.begin(); it != variables.end(); ++it)
        environment.insert(it.key(), it.value());
    return environment;
}

// The code must be one the game offers: languageOf gives null for others, and the result is used
// here unchecked.
QString said(const char *code, story::Words words) { return QString::fromUtf8(story::languageOf(code)->say(words)); }

} // namespace

// The tests climb from the parser to the program. languageRead checks what the arguments alone
// say, chosenFromTheSystem adds a given locale, and the remaining three start the real binary
// under a made-up environment. Their expected words come from the story texts themselves, so
// rewording a text does not break them.
class LanguageChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void languageRead_data();
    void languageRead();
    void chosenFromTheSystem_data();
    void chosenFromTheSystem();
    void helpInTheChosenLanguage_data();
    void helpInTheChosenLanguage();
    void windowInTheChosenLanguage_data();
    void windowInTheChosenLanguage();
    void terminalInTheChosenLanguage_data();
    void terminalInTheChosenLanguage();
};

// An empty refusal means the arguments are accepted. Refused rows expect an empty language too, so
// a refusal must not leave a half-read choice behind.
void LanguageChoiceTest::languageRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language"); // its code, or empty when none is given
    QTest::addColumn<QString>("refusal");
    QTest::newRow("none") << QStringList{} << ""
                          << "";
    QTest::newRow("english") << QStringList{"--lang", "en"} << "en"
                             << "";
    QTest::newRow("joined") << QStringList{"--lang=ja"} << "ja"
                            << "";
    QTest::newRow("any-case") << QStringList{"--lang", "EN"} << "en"
                              << "";
    QTest::newRow("with-scale") << QStringList{"--scale", "2", "--lang", "en"} << "en"
                                << "";
    // The two spellings are mixed on purpose: the later one wins whether its value is joined with
    // "=" or stands apart.
    QTest::newRow("last-wins") << QStringList{"--lang", "en", "--lang=ja"} << "ja"
                               << "";
    QTest::newRow("unknown") << QStringList{"--lang", "xx"} << ""
                             << "unknown language 'xx' (give ja, en)";
    // The option takes a bare code. A region is refused here, although the system's en_GB leads to
    // English in chosenFromTheSystem.
    QTest::newRow("region") << QStringList{"--lang=en_GB"} << ""
                            << "unknown language 'en_GB' (give ja, en)";
    QTest::newRow("empty") << QStringList{"--lang="} << ""
                           << "unknown language '' (give ja, en)";
    QTest::newRow("without-value") << QStringList{"--lang"} << ""
                                   << "option '--lang' requires an argument";
}

void LanguageChoiceTest::languageRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QString, refusal);
    const CommandLine command = readCommandLine(arguments);
    // The action follows from the refusal column: no message means Play, a message means Refuse.
    QCOMPARE(command.action, refusal.isEmpty() ? CommandLine::Action::Play : CommandLine::Action::Refuse);
    QCOMPARE(command.refusal, refusal);
    // No language is a null pointer, turned into an empty string to match the column.
    QCOMPARE(command.language ? QString::fromUtf8(command.language->code()) : QString(), language);
}

void LanguageChoiceTest::chosenFromTheSystem_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("english-desktop") << QStringList{} << "en_US"
                                     << "en";
    QTest::newRow("british-desktop") << QStringList{} << "en_GB"
                                     << "en";
    QTest::newRow("japanese-desktop") << QStringList{} << "ja_JP"
                                      << "ja";
    // No German is offered, so the choice falls back to Japanese, as it does for the C locale.
    QTest::newRow("untranslated-desktop") << QStringList{} << "de_DE"
                                          << "ja";
    QTest::newRow("c-locale") << QStringList{} << "C"
                              << "ja";
    QTest::newRow("asked-for-japanese") << QStringList{"--lang", "ja"} << "en_US"
                                        << "ja";
    QTest::newRow("asked-for-english") << QStringList{"--lang", "en"} << "C"
                                       << "en";
}

void LanguageChoiceTest::chosenFromTheSystem()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, system);
    QFETCH(QString, chosen);
    // The locale is built from the row's name, so the settings of the machine running the test
    // play no part.
    QCOMPARE(QString::fromUtf8(chooseLanguage(readCommandLine(arguments), QLocale(system)).code()), chosen);
}

void LanguageChoiceTest::helpInTheChosenLanguage_data()
{
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::newRow("english-desktop") << Environment{{"LANG", "en_US.UTF-8"}} << QStringList{} << "en";
    QTest::newRow("english-desktop-asks-japanese")
        << Environment{{"LANG", "en_US.UTF-8"}} << QStringList{"--lang", "ja"} << "ja";
    QTest::newRow("japanese-desktop") << Environment{{"LANG", "ja_JP.UTF-8"}} << QStringList{} << "ja";
    QTest::newRow("c-locale") << Environment{{"LC_ALL", "C"}} << QStringList{} << "ja";
    QTest::newRow("posix-locale") << Environment{{"LANG", "POSIX"}} << QStringList{} << "ja";
    QTest::newRow("no-locale") << Environment{} << QStringList{} << "ja";
    QTest::newRow("c-locale-asks-english") << Environment{{"LC_ALL", "C"}} << QStringList{"--lang=en"} << "en";
    // As for every program, a list of languages counts only outside the C locale.
    QTest::newRow("c-locale-with-a-list") << Environment{{"LC_ALL", "C"}, {"LANGUAGE", "en"}} << QStringList{} << "ja";
    // The list is tried in order: "de" is not offered, so "en" is taken, although LANG itself
    // names German.
    QTest::newRow("first-offered-of-a-list")
        << Environment{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de:en"}} << QStringList{} << "en";
    // LC_MESSAGES outranks LANG for the language of messages, so the English LANG does not count
    // here.
    QTest::newRow("messages-in-c") << Environment{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "C"}} << QStringList{}
                                   << "ja";
}

void LanguageChoiceTest::helpInTheChosenLanguage()
{
    QFETCH(Environment, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QProcess process;
    process.setProcessEnvironment(environmentWith(environment));
    // --help goes after the row's own arguments, so a --lang before it has to shape the help as
    // well.
    process.start(kProgram, arguments + QStringList{QStringLiteral("--help")});
    // This also fails when the program could not be started, so the exit code below belongs to a
    // run that really ended.
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    // The help text has a place for the list of codes, which say fills in. The whole output is
    // compared, so one stray line on standard output fails the test.
    const std::string help =
        story::languageOf(language.toStdString())->say(story::texts::kHelp, story::languageCodes());
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), QString::fromStdString(help));
}

void LanguageChoiceTest::windowInTheChosenLanguage_data()
{
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::newRow("english-desktop") << Environment{{"LANG", "en_US.UTF-8"}} << QStringList{} << "en";
    QTest::newRow("english-desktop-asks-japanese")
        << Environment{{"LANG", "en_US.UTF-8"}} << QStringList{"--lang", "ja"} << "ja";
    QTest::newRow("c-locale") << Environment{{"LC_ALL", "C"}} << QStringList{} << "ja";
}

void LanguageChoiceTest::windowInTheChosenLanguage()
{
    QFETCH(Environment, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);

    // Declared before the game's process and so destroyed after it: when a check returns early,
    // QProcess kills the game while its display and runtime folder still exist.
    VirtualDisplay display;
    QVERIFY2(display.isUp(), "Xvfb is part of the test set-up");
    QTemporaryDir runtime;
    // The runtime folder has to belong to its user alone, as the desktop rules for XDG_RUNTIME_DIR
    // ask.
    QVERIFY(QFile::setPermissions(runtime.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QProcessEnvironment withDisplay = environmentWith(environment, display.environment());
    withDisplay.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // With a Wayland session named in the environment, the game could open its window there, and
    // the X display would wait for it in vain.
    withDisplay.remove(QStringLiteral("WAYLAND_DISPLAY"));

    QProcess game;
    game.setProcessEnvironment(withDisplay);
    game.start(kProgram, arguments);
    QVERIFY(game.waitForStarted());
    const QString window = display.windowOf(game.processId());
    if (window.isEmpty()) {
        // Why none came: whether the game still runs, and its own words.
        const bool ended = game.waitForFinished(1000);
        // The second's wait above tells a game that quit from one still running without a window;
        // its error output usually says why.
        QFAIL(qPrintable(QStringLiteral("no window; the game %1 and said: %2")
                             .arg(ended ? QStringLiteral("ended") : QStringLiteral("runs"),
                                  QString::fromUtf8(game.readAllStandardError()))));
    }
    // The window's title, as the display knows it.
    QCOMPARE(display.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window}).value_or(QString()),
             said(language.toUtf8().constData(), story::texts::kGameTitle));
    // The game would go on waiting for its player, so it is ended here, and waited for before the
    // display goes.
    game.kill();
    game.waitForFinished();
}

void LanguageChoiceTest::terminalInTheChosenLanguage_data()
{
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::newRow("english-desktop") << Environment{{"LANG", "en_US.UTF-8"}} << QStringList{"--text"} << "en";
    QTest::newRow("english-desktop-asks-japanese")
        << Environment{{"LANG", "en_US.UTF-8"}} << QStringList{"--text", "--lang", "ja"} << "ja";
    QTest::newRow("c-locale-asks-english") << Environment{{"LC_ALL", "C"}} << QStringList{"--lang=en", "--text"} << "en";
}

void LanguageChoiceTest::terminalInTheChosenLanguage()
{
    // The title screen and Exit, as the session says them in that language.
    QFETCH(Environment, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QProcess process;
    process.setProcessEnvironment(environmentWith(environment));
    process.start(kProgram, arguments);
    QVERIFY(process.waitForStarted());
    // After "q" the input is closed, so a program that asked for another line would meet the end
    // of input instead of holding the test until its time is up.
    process.write("q\n");
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    // The same session built inside the test, with storage that holds no save, refuses writes and
    // names no place: nothing on disk is touched for the expected words.
    story::TextPlay play({.read = [] { return story::SaveRead::missing(); },
                          .write = [](std::string_view) { return false; },
                          .where = [] { return std::string(); }},
                         *story::languageOf(language.toStdString()));
    const std::string expected = play.start().text + play.line("q").text;
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), QString::fromStdString(expected));
}

// No window opens in this process, only in the game it starts, so an application object without a
// GUI is enough and the test itself needs no display.
QTEST_GUILESS_MAIN(LanguageChoiceTest)
#include "tst_language_choice.moc"
