/*
 * Runs the build's install step with cmake into temporary folders and checks the tree that comes
 * out, from file names and permissions to the desktop entry, the icons and the start of the
 * installed program. The set-up makes two installs, one per layout, and the later tests only read
 * them, so their order does not matter. Tests that hold for both layouts get the layout's name
 * from their data rows and turn it into a folder, while the others look at the plain prefix
 * install alone. The stripping test makes a third install of its own and compares it with the
 * plain one.
 */
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The desktop entry, the metainfo file and the icons are all named after this id, and the entry
// and metainfo must also state it inside.
const QString kId = QStringLiteral(MORKETTA_APP_ID);
// Kept as strings because they go into paths and row names. The same list drives the check that
// the files exist and the check of their pixels, so a size added here gets both.
const QStringList kIconSizes = {QStringLiteral("16"),  QStringLiteral("22"),  QStringLiteral("24"),
                                QStringLiteral("32"),  QStringLiteral("48"),  QStringLiteral("64"),
                                QStringLiteral("128"), QStringLiteral("256")};

struct Run {
    // Stays -1 for a program that did not start, crashed or ran out of time, so a comparison with
    // 0 fails for those too.
    int exitCode = -1;
    QByteArray output; // standard output and error together
};

// Waits at most a minute. On failure the output begins with Qt's own error text, so that a test's
// message tells a missing program from one that reported an error.
Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The exit status is asked as well because the exit code of a crashed process means nothing.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, process.errorString().toUtf8() + process.readAll()};
    return {process.exitCode(), process.readAll()};
}

// One key of the [Desktop Entry] group, as the file spells it.
QString entryValue(const QString &entryFile, const QString &key)
{
    QFile file(entryFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Anchored at the line start so that "Exec" does not match inside "TryExec=morketta"; the
    // multiline option makes ^ and $ hold at each line and not just at the ends of the text. A key
    // that is absent gives an empty string, as does a file that cannot be opened.
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(file.readAll());
    // Action groups may have an Exec or Icon of their own, so the text is cut before the first of
    // them. Without such a group indexOf gives -1, and left(-1) keeps the whole text.
    const QString entry = text.left(text.indexOf(QLatin1String("\n[Desktop Action")));
    return line.match(entry).captured(1);
}

} // namespace

// The installed tree as a packager lays it out: with --prefix alone, and with
// DESTDIR under /usr as distributions build their packages.
class InstallTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void filesInPlace_data();
    void filesInPlace();
    void nothingLoose_data();
    void nothingLoose();
    void validatorsAccept_data();
    void validatorsAccept();
    void iconsAreTransparentSquares_data();
    void iconsAreTransparentSquares();
    void entryNamesWhatIsInstalled();
    void launcherStartsTheInstalledProgram();
    void stripsWhenAsked();

private:
    void addLayoutRows();
    QString root(const QString &layout) const;

    QTemporaryDir prefixDir;
    QTemporaryDir destDir;
};

// Qt Test calls this before the other tests and skips them if it fails, so they can rely on both
// trees being there.
void InstallTest::initTestCase()
{
    QVERIFY(prefixDir.isValid() && destDir.isValid());
    const QString cmake = QStringLiteral(CMAKE_COMMAND_PATH);
    const QString build = QStringLiteral(BUILD_DIR);

    const Run prefixed = run(cmake, {QStringLiteral("--install"), build, QStringLiteral("--prefix"), prefixDir.path()});
    QVERIFY2(prefixed.exitCode == 0, prefixed.output.constData());

    // cmake puts DESTDIR in front of the prefix, so this install lands in the temporary folder's
    // usr and leaves the system's /usr alone.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), destDir.path());
    const Run staged = run(cmake, {QStringLiteral("--install"), build, QStringLiteral("--prefix"), QStringLiteral("/usr")},
                           environment);
    QVERIFY2(staged.exitCode == 0, staged.output.constData());
}

void InstallTest::addLayoutRows()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("prefix") << QStringLiteral("prefix");
    QTest::newRow("destdir") << QStringLiteral("destdir");
}

// Takes the row names of addLayoutRows; whatever is not "prefix" counts as the staged layout.
QString InstallTest::root(const QString &layout) const
{
    return layout == QLatin1String("prefix") ? prefixDir.path() : QDir(destDir.path()).filePath(QStringLiteral("usr"));
}

// Each path is checked in both layouts: 11 listed files, 12 pictures, the English map and 8 icon
// sizes make 32 paths, hence 64 rows.
void InstallTest::filesInPlace_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");

    QList<std::pair<QString, bool>> expected = {
        {QStringLiteral("bin/morketta"), true},
        {QStringLiteral("lib/morketta/morketta"), true},
        {QStringLiteral("lib/morketta/morketta-window.so"), false},
        // The game's voice, which the window loads from beside the program.
        {QStringLiteral("lib/morketta/morketta-voice.so"), false},
        {QStringLiteral("lib/morketta/readme.html"), false},
        {QStringLiteral("lib/morketta/readme.en.html"), false},
        {QStringLiteral("lib/morketta/readme.css"), false},
        {QStringLiteral("share/applications/%1.desktop").arg(kId), false},
        {QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kId), false},
        {QStringLiteral("share/man/man6/morketta.6"), false},
        {QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kId), false},
    };
    for (const char *picture : {"open", "noth", "ikiru", "home", "map", "kq", "kqn", "kam", "kamk", "nac", "nacn", "sen"})
        expected.append({QStringLiteral("lib/morketta/vorn/%1.vorn").arg(QLatin1String(picture)), false});
    expected.append({QStringLiteral("lib/morketta/vorn/en/map.vorn"), false});
    // Both %1 take the size and %2 the id, so "16" gives a path under hicolor/16x16/apps.
    for (const QString &size : kIconSizes)
        expected.append({QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size, kId), false});

    for (const char *layout : {"prefix", "destdir"})
        for (const auto &[path, executable] : expected)
            QTest::addRow("%s:%s", layout, qPrintable(path)) << QString::fromLatin1(layout) << path << executable;
}

void InstallTest::filesInPlace()
{
    QFETCH(QString, layout);
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo file(QDir(root(layout)).filePath(path));
    // isFile follows links, so a launcher that is a link to a file passes and a dangling one does
    // not.
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
    // Compared both ways: a library or text installed with the executable bit fails just as a
    // program without it does.
    QCOMPARE(file.isExecutable(), executable);
}

void InstallTest::nothingLoose_data() { addLayoutRows(); }

void InstallTest::nothingLoose()
{
    // The lists below are exact and in entryList's default order, by name, so a newly installed
    // file must be added at its sorted place.
    QFETCH(QString, layout);
    QCOMPARE(QDir(root(layout)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("bin"), QStringLiteral("lib"), QStringLiteral("share")}));
    // Only the staged layout has a level above its root, where a file installed to an absolute
    // path outside /usr would show up.
    if (layout == QLatin1String("destdir"))
        QCOMPARE(QDir(destDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("usr")});
    // Under lib/ only the game folder, which the game finds beside its program.
    QCOMPARE(QDir(QDir(root(layout)).filePath(QStringLiteral("lib"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("morketta")});
    // Without the build's portable marker: installed, the game saves in the
    // user's folder, never in its own.
    QCOMPARE(QDir(QDir(root(layout)).filePath(QStringLiteral("lib/morketta")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("morketta"), QStringLiteral("morketta-voice.so"),
                          QStringLiteral("morketta-window.so"), QStringLiteral("readme.css"),
                          QStringLiteral("readme.en.html"), QStringLiteral("readme.html"), QStringLiteral("vorn")}));
    // Proves that the marker exists in the build, so that its absence from the list above says
    // something about the install rules.
    QVERIFY(QFileInfo::exists(QStringLiteral(GAME_DIR "/portable.txt")));
}

void InstallTest::validatorsAccept_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("desktop-entry") << QStringLiteral("desktop-file-validate") << QStringList{}
                                   << QStringLiteral("share/applications/%1.desktop").arg(kId);
    QTest::newRow("metainfo") << QStringLiteral("appstreamcli")
                              << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                                             QStringLiteral("--pedantic")}
                              << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kId);
}

void InstallTest::validatorsAccept()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    // The file goes last, after the options. A validator that is not on the machine gives -1 and
    // fails the test.
    const Run validated = run(program, arguments << QDir(prefixDir.path()).filePath(file));
    QVERIFY2(validated.exitCode == 0, validated.output.constData());
    // Both speak only of what is wrong, and appstreamcli of its verdict, whose
    // mark comes out as "?" where the locale cannot show it.
    const QString said = QString::fromUtf8(validated.output).trimmed();
    // Advice printed before the verdict adds a line break and fails here even when the exit code
    // was 0. Only the end of the line is compared, so the mark in front may be anything.
    const bool verdictOnly = !said.contains(QLatin1Char('\n')) && said.endsWith(QLatin1String(" Validation was successful."));
    QVERIFY2(said.isEmpty() || verdictOnly, qPrintable(said));
}

void InstallTest::iconsAreTransparentSquares_data()
{
    QTest::addColumn<int>("size");
    for (const QString &size : kIconSizes)
        QTest::newRow(qPrintable(size + QStringLiteral("px"))) << size.toInt();
}

void InstallTest::iconsAreTransparentSquares()
{
    QFETCH(int, size);
    const QImage icon(QDir(prefixDir.path())
                          .filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kId)));
    // An icon that cannot be read is a null image of size 0 by 0 and stops here, before any pixel
    // is asked for.
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // The desktop's ground shows in the corners, and the hero stands in the middle.
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    // For 16 pixels this is (8, 8), one of the four around the centre, and it must be fully
    // opaque.
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

void InstallTest::entryNamesWhatIsInstalled()
{
    const QDir prefix(prefixDir.path());
    const QString entry = prefix.filePath(QStringLiteral("share/applications/%1.desktop").arg(kId));

    // Found by name on the standard paths, as the desktop looks them up.
    QCOMPARE(entryValue(entry, QStringLiteral("Exec")), QStringLiteral("morketta"));
    QCOMPARE(entryValue(entry, QStringLiteral("TryExec")), QStringLiteral("morketta"));
    QVERIFY(QFileInfo(prefix.filePath(QStringLiteral("bin/morketta"))).isExecutable());
    // A bare name without folder or ending, which the desktop looks up in the icon theme at the
    // size it needs.
    QCOMPARE(entryValue(entry, QStringLiteral("Icon")), kId);

    QFile metainfo(prefix.filePath(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kId)));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QByteArray xml = metainfo.readAll();
    // These are searches in the raw bytes, not parsed XML, so the spacing and the order of
    // attributes in the file matter.
    QVERIFY(xml.contains("<id>" + kId.toUtf8() + "</id>"));
    QVERIFY(xml.contains("<launchable type=\"desktop-id\">" + kId.toUtf8() + ".desktop</launchable>"));
    // Left open after the version so that more attributes may follow. A new program version needs
    // its own release entry in the metainfo.
    QVERIFY(xml.contains("<release version=\"" MORKETTA_VERSION "\""));
}

void InstallTest::launcherStartsTheInstalledProgram()
{
    const QDir prefix(prefixDir.path());
    const QFileInfo launcher(prefix.filePath(QStringLiteral("bin/morketta")));
    // The program finds its pictures beside itself, so the launcher must
    // lead to the program in the game folder, not to a copy.
    QCOMPARE(launcher.canonicalFilePath(),
             QFileInfo(prefix.filePath(QStringLiteral("lib/morketta/morketta"))).canonicalFilePath());
    const Run version = run(launcher.filePath(), {QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    // The output includes standard error, so a warning printed at start fails this as well.
    QCOMPARE(version.output, QByteArray("morketta " MORKETTA_VERSION "\n"));
}

void InstallTest::stripsWhenAsked()
{
    // The build keeps its debug information; an install asked to strip drops it.
    const auto hasDebugInfo = [](const QString &path) {
        // Looks for the name of the ELF section, which stands in the file's section name table for
        // as long as the section does.
        QFile program(path);
        return program.open(QIODevice::ReadOnly) && program.readAll().contains(".debug_info");
    };
    // A folder of its own, since the prefix install must keep its debug information for the
    // comparison.
    QTemporaryDir stripped;
    const Run install = run(QStringLiteral(CMAKE_COMMAND_PATH), {QStringLiteral("--install"), QStringLiteral(BUILD_DIR),
                                                                 QStringLiteral("--prefix"), stripped.path(),
                                                                 QStringLiteral("--strip")});
    QVERIFY2(install.exitCode == 0, install.output.constData());
    for (const char *file : {"lib/morketta/morketta", "lib/morketta/morketta-window.so", "lib/morketta/morketta-voice.so"}) {
        // Without this half, a build that never had debug information would pass the next check
        // and prove nothing about stripping.
        QVERIFY2(hasDebugInfo(QDir(prefixDir.path()).filePath(QLatin1String(file))), file);
        QVERIFY2(!hasDebugInfo(QDir(stripped.path()).filePath(QLatin1String(file))), file);
    }
    // Started directly from the game folder, to show that the program still runs after stripping.
    const QString program = QDir(stripped.path()).filePath(QStringLiteral("lib/morketta/morketta"));
    QCOMPARE(run(program, {QStringLiteral("--version")}).output, QByteArray("morketta " MORKETTA_VERSION "\n"));
}

// No window is opened in this process, and QImage reads the icons without a GUI application, so
// the test needs no display.
QTEST_GUILESS_MAIN(InstallTest)
#include "tst_install.moc"
