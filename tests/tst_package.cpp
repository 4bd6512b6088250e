#include "story/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both values arrive as string literal macros. The version is also part of the package file names,
// so it must be the one the packaging script uses, or no package is found.
const QString kId = QStringLiteral(MORKETTA_APP_ID);
const QString kVersion = QStringLiteral(MORKETTA_VERSION);

// An exit code of -1 stands for a program that did not start, ran out of time or crashed.
struct Run {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// Blocks until the program ends or the time is up, and never fails the test itself: callers judge
// the exit code or the output.
Run run(const QString &program, const QStringList &arguments, int timeoutMs = 60000)
{
    QProcess process;
    process.start(program, arguments);
    // The wait also returns false for a program that could not start. The exit status is tested
    // apart because the exit code of a crashed program means nothing.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return {-1, process.readAllStandardOutput(), process.errorString().toUtf8() + process.readAllStandardError()};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// What a package holds: each path with its kind, "file", "program" or the
// target of a link.
using Contents = QMap<QString, QString>;

// The kind is read from the mode column of the listing. If dpkg-deb fails there are no lines, and
// the map comes back empty.
Contents contentsOf(const QString &deb)
{
    Contents contents;
    const Run listed = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb});
    for (const QString &line : QString::fromUtf8(listed.output).split(u'\n', Qt::SkipEmptyParts)) {
        // -rwxr-xr-x root/root 200136 2026-12-20 11:46 ./usr/lib/morketta/morketta
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        // Mode, owner, size, date, time and path make six fields; a shorter line names no path.
        // Directories are left out, so an empty one goes unnoticed.
        if (fields.size() < 6 || line.startsWith(u'd'))
            continue;
        // Drops the leading "./", so that paths compare equal to those in expectedContents().
        const QString path = fields.at(5).mid(2);
        // A link's line goes on with "->" and the target, which are fields 6 and 7.
        if (line.startsWith(u'l'))
            contents.insert(path, fields.value(7));
        else
            contents.insert(path, fields.at(0).contains(u'x') ? QStringLiteral("program") : QStringLiteral("file"));
    }
    return contents;
}

// The one list behind both holdsTheGame() and holdsNothingElse(): a file added to the package has
// to be added here too.
Contents expectedContents()
{
    Contents expected = {
        {QStringLiteral("usr/games/morketta"), QStringLiteral("../lib/morketta/morketta")},
        {QStringLiteral("usr/lib/morketta/morketta"), QStringLiteral("program")},
        {QStringLiteral("usr/lib/morketta/morketta-voice.so"), QStringLiteral("file")},
        {QStringLiteral("usr/lib/morketta/morketta-window.so"), QStringLiteral("file")},
        {QStringLiteral("usr/lib/morketta/readme.html"), QStringLiteral("file")},
        {QStringLiteral("usr/lib/morketta/readme.en.html"), QStringLiteral("file")},
        {QStringLiteral("usr/lib/morketta/readme.css"), QStringLiteral("file")},
        {QStringLiteral("usr/share/applications/%1.desktop").arg(kId), QStringLiteral("file")},
        {QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(kId), QStringLiteral("file")},
        {QStringLiteral("usr/share/man/man6/morketta.6.gz"), QStringLiteral("file")},
        {QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(kId), QStringLiteral("file")},
        {QStringLiteral("usr/share/doc/morketta/copyright"), QStringLiteral("file")},
        {QStringLiteral("usr/share/doc/morketta/changelog.gz"), QStringLiteral("file")},
    };
    // The first language is skipped, as its pictures lie directly in vorn/ and the others in a
    // folder named by language code. subspan(1) needs at least one language in the list.
    for (const story::Picture &picture : story::kPictures) {
        expected.insert(QStringLiteral("usr/lib/morketta/vorn/%1.vorn").arg(QLatin1String(picture.name)),
                        QStringLiteral("file"));
        // A translation's own drawing of a picture with words.
        for (const story::Language &language : story::languages().subspan(1)) {
            if (picture.drawsWords)
                expected.insert(QStringLiteral("usr/lib/morketta/vorn/%1/%2.vorn")
                                    .arg(QString::fromUtf8(language.code()), QLatin1String(picture.name)),
                                QStringLiteral("file"));
        }
    }
    // The first arg() fills both places of %1 and the second fills %2: 16 gives
    // hicolor/16x16/apps/ and then the id with .png.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        expected.insert(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kId),
                        QStringLiteral("file"));
    return expected;
}

// The GNU build id that names the program's debug information.
QString buildIdOf(const QString &program)
{
    // Empty when readelf fails or the program has no build id; debugInformationApart() checks for
    // that before it cuts the id up.
    const Run notes = run(QStringLiteral("readelf"), {QStringLiteral("--notes"), program});
    return QRegularExpression(QStringLiteral("Build ID: ([0-9a-f]+)")).match(QString::fromLatin1(notes.output)).captured(1);
}

// A file that cannot be opened gives the same empty string as an empty file, so callers check for
// emptiness where it matters.
QString textOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The paragraphs of a machine-readable copyright file, each as its fields,
// continuation lines unfolded as the format says (" ." an empty line).
QList<QMap<QString, QString>> paragraphsOf(const QString &text)
{
    QList<QMap<QString, QString>> paragraphs;
    // Only a truly empty line ends a paragraph. Blank lines inside a licence are written " ." and
    // so do not split it.
    for (const QString &paragraph : text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
        QMap<QString, QString> fields;
        QString field;
        for (const QString &line : paragraph.split(u'\n')) {
            if (line.startsWith(u' ')) {
                // "License: X" followed by " one", " ." and " two" becomes "X", "one", an empty
                // line and "two", joined by newlines. Just one leading space is removed, so deeper
                // indentation survives.
                fields[field] += u'\n' + (line == QLatin1String(" .") ? QString() : line.mid(1));
            } else {
                field = line.section(u':', 0, 0);
                // Everything after the first colon is the value, later colons included. The empty
                // line after a final newline lands under an empty field name, which no caller
                // looks up.
                fields[field] = line.section(u':', 1).trimmed();
            }
        }
        paragraphs.append(fields);
    }
    return paragraphs;
}

} // namespace

// The Debian package as tools/package.sh builds it from this source tree:
// what it holds, what lintian says of it, and its debug information apart.
class PackageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before the other tests and skips them all if it fails.
    void initTestCase();
    void lintianFindsNothing();
    void holdsTheGame_data();
    void holdsTheGame();
    void holdsNothingElse();
    void declaresItself_data();
    void declaresItself();
    void debugInformationApart();
    void commandStartsTheProgram();
    void copyrightFollowsTheLicences();

private:
    QString deb(const QString &name) const;

    QTemporaryDir out;
    QTemporaryDir unpacked;
    // Part of the file names, so it must be set before deb() is called.
    QString architecture;
    Contents contents;
};

void PackageTest::initTestCase()
{
    QVERIFY(out.isValid() && unpacked.isValid());
    architecture = QString::fromLatin1(run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).output.trimmed());
    QVERIFY(!architecture.isEmpty());
    // Building may take up to fifteen minutes. On failure the last 4000 bytes of the errors are
    // shown, where the cause most likely stands.
    const Run built = run(QStringLiteral("bash"), {QStringLiteral(SOURCE_DIR "/tools/package.sh"), out.path()}, 900000);
    QVERIFY2(built.exitCode == 0, built.errors.right(4000).constData());
    for (const char *name : {"morketta", "morketta-dbgsym"})
        QVERIFY2(QFileInfo(deb(QLatin1String(name))).isFile(), name);
    // Extracting only unpacks the files: nothing is installed and no root rights are needed.
    QCOMPARE(run(QStringLiteral("dpkg-deb"), {QStringLiteral("--extract"), deb(QStringLiteral("morketta")), unpacked.path()})
                 .exitCode,
             0);
    contents = contentsOf(deb(QStringLiteral("morketta")));
}

QString PackageTest::deb(const QString &name) const
{
    // The three values are filled in by one call, so a percent sign in one of them is not taken
    // for a place marker.
    return QDir(out.path()).filePath(QStringLiteral("%1_%2_%3.deb").arg(name, kVersion, architecture));
}

void PackageTest::lintianFindsNothing()
{
    // lintian is given the .changes file, through which it checks the packages listed there, debug
    // symbols included.
    const QString changes = QDir(out.path()).filePath(QStringLiteral("morketta_%1_%2.changes").arg(kVersion, architecture));
    const Run lintian = run(QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error,warning"), changes},
                            300000);
    QVERIFY2(lintian.exitCode == 0, (lintian.output + lintian.errors).constData());
    // Only errors and warnings are shown by default: there must be none.
    QVERIFY2(lintian.output.trimmed().isEmpty(), lintian.output.constData());
}

void PackageTest::holdsTheGame_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    const Contents expected = expectedContents();
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
}

void PackageTest::holdsTheGame()
{
    QFETCH(QString, path);
    QFETCH(QString, kind);
    // Checked first, because value() gives an empty string for a missing path and the failure
    // would then not name it.
    QVERIFY2(contents.contains(path), qPrintable(path));
    QCOMPARE(contents.value(path), kind);
}

void PackageTest::holdsNothingElse()
{
    // Nothing loose; above all no portable marker, for an installed game never
    // writes into its own folder.
    QStringList extra = contents.keys();
    for (const QString &path : expectedContents().keys())
        extra.removeAll(path);
    // Compared with an empty list, and not just by size, so that a failure shows a surplus path.
    QCOMPARE(extra, QStringList());
}

void PackageTest::declaresItself_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern");
    // Escaped because a dot in the version would otherwise match any character; the anchors rule
    // out a longer version.
    QTest::newRow("version") << "Version" << QStringLiteral("^%1$").arg(QRegularExpression::escape(kVersion));
    QTest::newRow("section") << "Section" << "^games$";
    // The libraries it links, found by the package build, and the font the
    // game's texts are drawn in, which no library pulls in.
    QTest::newRow("widgets") << "Depends" << "(^|, )libqt6widgets6( |,|$)";
    // Unlike the pattern above, this one allows no space after the name, so a version bound on the
    // font package would fail it.
    QTest::newRow("font") << "Depends" << "(^|, )fonts-ipafont-gothic(,|$)";
}

void PackageTest::declaresItself()
{
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    const Run shown = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb(QStringLiteral("morketta")), field});
    const QString value = QString::fromUtf8(shown.output.trimmed());
    QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(), qPrintable(field + QStringLiteral(": ") + value));
}

void PackageTest::debugInformationApart()
{
    const QString program = QDir(unpacked.path()).filePath(QStringLiteral("usr/lib/morketta/morketta"));
    QFile file(program);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Section names stand as plain text in an ELF file, so the name's absence shows that the
    // section was stripped.
    QVERIFY(!file.readAll().contains(".debug_info"));
    const QString id = buildIdOf(program);
    // The first two digits name a folder and the rest the file, as debuggers look them up: abcdef
    // is found at ab/cdef.debug. Both parts must hold something.
    QVERIFY(id.size() > 2);
    const Contents debug = contentsOf(deb(QStringLiteral("morketta-dbgsym")));
    const QString debugFile = QStringLiteral("usr/lib/debug/.build-id/%1/%2.debug").arg(id.left(2), id.mid(2));
    QVERIFY2(debug.contains(debugFile), qPrintable(QStringList(debug.keys()).join(u'\n')));
}

void PackageTest::commandStartsTheProgram()
{
    // Started through the link in usr/games, whose relative target resolves inside the unpacked
    // folder too, so the link itself is tested along with the program.
    const Run version = run(QDir(unpacked.path()).filePath(QStringLiteral("usr/games/morketta")), {QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.output, QByteArray("morketta " MORKETTA_VERSION "\n"));
}

void PackageTest::copyrightFollowsTheLicences()
{
    // The same files under the same licences as the licence checker's list.
    const auto filesParagraphs = [](const QString &path) {
        QStringList found;
        for (const auto &fields : paragraphsOf(textOf(path))) {
            if (fields.contains(QStringLiteral("Files")))
                found << fields.value(QStringLiteral("Files")) + u'|' + fields.value(QStringLiteral("Copyright")) + u'|'
                             + fields.value(QStringLiteral("License"));
        }
        return found;
    };
    const QStringList debian = filesParagraphs(QStringLiteral(SOURCE_DIR "/debian/copyright"));
    QVERIFY(!debian.isEmpty());
    // The order of the paragraphs counts as well, since lists are compared item by item.
    QCOMPARE(debian, filesParagraphs(QStringLiteral(SOURCE_DIR "/.reuse/dep5")));

    // Each licence named has its text: in full, as in LICENSES/, where Debian
    // does not hold it itself.
    QMap<QString, QString> texts;
    for (const auto &fields : paragraphsOf(textOf(QStringLiteral(SOURCE_DIR "/debian/copyright")))) {
        // A paragraph with a licence but no files carries the text: its first line is the short
        // name, the key here, and the rest is the text.
        if (!fields.contains(QStringLiteral("Files")) && fields.contains(QStringLiteral("License")))
            texts.insert(fields.value(QStringLiteral("License")).section(u'\n', 0, 0),
                         fields.value(QStringLiteral("License")).section(u'\n', 1));
    }
    for (const QString &paragraph : debian) {
        const QString licence = paragraph.section(u'|', 2);
        QVERIFY2(texts.contains(licence), qPrintable(licence));
        const QString full = textOf(QStringLiteral(SOURCE_DIR "/LICENSES/%1.txt").arg(licence));
        QVERIFY2(!full.isEmpty(), qPrintable(licence));
        // A reference to Debian's own copy replaces the text, so there is nothing to compare; the
        // file in LICENSES/ must exist even then.
        if (texts.value(licence).contains(QLatin1String("/usr/share/common-licenses/")))
            continue;
        // Line for line, blanks at line ends aside.
        const auto lines = [](const QString &text) {
            // Trimming the whole text first makes blank lines at its start and end, and the first
            // line's indentation, irrelevant.
            QStringList result = text.trimmed().split(u'\n');
            for (QString &line : result) {
                while (line.endsWith(u' ') || line.endsWith(u'\t'))
                    line.chop(1);
            }
            return result;
        };
        QCOMPARE(lines(texts.value(licence)), lines(full));
    }
}

// Runs without a GUI application object, so the test needs no display.
QTEST_GUILESS_MAIN(PackageTest)
#include "tst_package.moc"
