// The translations as a translator and the build see them, checked with
// gettext's own tools: each po/<code>.po complete, po/morketta.pot up to date
// with the sources, every Japanese text of the sources written as a word of
// the game, and every language in the built desktop files and pages.
#include "story/language.h"
#include "story/pictures.h"
#include "story/texts.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// SOURCE_DIR has to reach the compiler as a string literal, because QStringLiteral accepts nothing
// else.
const QString kSources = QStringLiteral(SOURCE_DIR);
// Built from kSources, so it has to stay below it: objects at namespace scope in one file are
// initialised in the order of their definitions.
const QString kPoDir = kSources + QStringLiteral("/po");

// The default exit code of -1 stands for a run that did not end normally, so a comparison with 0
// fails for it just as for a tool's own error.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts a tool and blocks until it ends, for at most 60 seconds. A program that cannot be
// started, runs too long or crashes yields a default Run, with exit code -1 and no output.
Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // The tools get relative paths, such as those of sourceFiles() and
    // tests/support/not_words.pot, and these resolve only from the source folder.
    process.setWorkingDirectory(kSources);
    // Messages in the tools' own words, whatever the tester's language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Gettext can prefer LANGUAGE to LC_ALL, so setting LC_ALL alone might still give translated
    // messages, and translationComplete() matches the English wording.
    environment.remove(QStringLiteral("LANGUAGE"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The codes po/LINGUAS lists, one a word, after any "#" a comment.
QStringList listedCodes()
{
    QFile linguas(kPoDir + QStringLiteral("/LINGUAS"));
    // An unreadable LINGUAS gives an empty list, and the data functions that loop over it then add
    // no rows.
    if (!linguas.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList codes;
    // A line "de fr # later" gives "de" and "fr". A line that is blank or holds only a comment
    // gives nothing, since empty parts are skipped.
    for (const QString &line : QString::fromUtf8(linguas.readAll()).split(u'\n'))
        codes << line.section(u'#', 0, 0).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return codes;
}

// xgettext stamps the time of extraction into the header, so two templates from the same sources
// would differ without this removal. For an unreadable file the result names its path, so two
// unreadable files at different paths do not compare equal as two empty strings would.
QString withoutDate(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read ") + path;
    return QString::fromUtf8(file.readAll())
        .remove(QRegularExpression(QStringLiteral("\"POT-Creation-Date: [^\"]*\"\n")));
}

// A file that cannot be read gives a null string, in which the callers' searches then find
// nothing.
QString contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Collects the headers and sources under src, with paths relative to the source folder, where
// run() starts the tools.
QStringList sourceFiles()
{
    QStringList files;
    QDirIterator it(kSources + QStringLiteral("/src"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(kSources).relativeFilePath(it.next());
    // QDirIterator promises no order, so sorting gives xgettext the same sequence on each machine.
    files.sort();
    return files;
}

} // namespace

class TranslationFilesTest : public QObject {
    Q_OBJECT

private slots:
    void everyListedLanguageIsOffered();
    void translationComplete_data();
    void translationComplete();
    void englishInItsOwnLetters();
    void templateUpToDate();
    void everyJapaneseTextIsAWord();
    void desktopFilesTranslated_data();
    void desktopFilesTranslated();
    void readmePageOfEveryLanguage_data();
    void readmePageOfEveryLanguage();
    void picturesInEveryLanguage_data();
    void picturesInEveryLanguage();
};

void TranslationFilesTest::everyListedLanguageIsOffered()
{
    // A catalogue the game could not read would leave its language out.
    QStringList offered;
    for (const story::Language &language : story::languages())
        offered << QString::fromUtf8(language.code());
    // Order counts as well: Japanese first, then the codes in the order of LINGUAS. "ja" is added
    // here because it is the language of the sources and is not listed there.
    QCOMPARE(offered, QStringList{QStringLiteral("ja")} + listedCodes());
}

void TranslationFilesTest::translationComplete_data()
{
    QTest::addColumn<QString>("po");
    for (const QString &code : listedCodes())
        QTest::newRow(qPrintable(code)) << kPoDir + u'/' + code + QStringLiteral(".po");
}

void TranslationFilesTest::translationComplete()
{
    QFETCH(QString, po);
    // msgfmt writes its statistics to the error stream, hence the checks on err, and the compiled
    // catalogue is thrown away. "12 translated messages." passes, while "11 translated messages, 1
    // fuzzy translation." fails at the comma.
    const Run checked = run(QStringLiteral("msgfmt"), {QStringLiteral("--check"), QStringLiteral("--statistics"),
                                                       QStringLiteral("--output-file=/dev/null"), po});
    QVERIFY2(checked.exitCode == 0, qPrintable(checked.err));
    // Nothing fuzzy, nothing untranslated: only "N translated messages."
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ translated messages?\\.\n$")).match(checked.err).hasMatch(),
             qPrintable(checked.err));
    const QString pot = kPoDir + QStringLiteral("/morketta.pot");
    // Every text of the template has its translation, and every translation
    // a text of the template.
    const Run covered = run(QStringLiteral("msgcmp"), {po, pot});
    QVERIFY2(covered.exitCode == 0, qPrintable(covered.err));
    // The roles are swapped here: the template stands in for the translation and the catalogue for
    // the reference, which finds entries the template no longer has. The template's own
    // translations are empty, so without --use-untranslated each of them would count as missing.
    const Run current = run(QStringLiteral("msgcmp"), {QStringLiteral("--use-untranslated"), pot, po});
    QVERIFY2(current.exitCode == 0, qPrintable(current.err));
}

void TranslationFilesTest::englishInItsOwnLetters()
{
    // The Japanese scripts and punctuation, the ideographic space and the
    // full-width forms: an English player reads "HAPPY END", not full-width
    // letters, and a terminal lines it up by columns. The mark that ends a
    // waiting text is the game's own.
    static const QRegularExpression notEnglish(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    const Run translations =
        run(QStringLiteral("msgexec"), {QStringLiteral("--input=") + kPoDir + QStringLiteral("/en.po"), QStringLiteral("0")});
    QCOMPARE(translations.exitCode, 0);
    QStringList written = translations.out.split(QChar(0));
    QVERIFY(written.size() > 100);
    written.removeFirst(); // the header
    QStringList foreign;
    for (const QString &translation : written) {
        if (notEnglish.match(translation).hasMatch())
            foreign << translation;
    }
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(u'\n')));
}

void TranslationFilesTest::templateUpToDate()
{
    // Apart from the creation date the two files have to agree in full, comments and order of
    // entries included.
    QVERIFY2(withoutDate(QStringLiteral(BUILT_POT)) == withoutDate(kPoDir + QStringLiteral("/morketta.pot")),
             "po/morketta.pot is older than the sources: cmake --build build --target update-po");
}

// Works by subtraction: take out all strings, keep those with non-ASCII characters, drop those
// also found as an argument of words(), and see whether a text remains.
void TranslationFilesTest::everyJapaneseTextIsAWord()
{
    // Every string in the sources that holds more than ASCII, against every
    // text written through words(): a Japanese text written otherwise would
    // have no entry to translate, and a player of another language would
    // meet it in Japanese.
    QTemporaryDir work;
    const QString all = work.filePath(QStringLiteral("all.pot"));
    const QString marked = work.filePath(QStringLiteral("marked.pot"));
    // A negated class: whatever is neither a control character nor between space and tilde. "あ"
    // matches, "Game" does not.
    const QString notAscii = QStringLiteral("[^[:cntrl:] -~]");
    const QStringList common{QStringLiteral("--from-code=UTF-8"), QStringLiteral("--language=C++")};
    const QStringList sources = sourceFiles();
    // Shows that the search found the sources at all, since with an empty list the later steps
    // would have nothing to check.
    QVERIFY(sources.contains(QStringLiteral("src/story/texts.h")));
    QCOMPARE(
        run(QStringLiteral("xgettext"), common
                                            + QStringList{QStringLiteral("--extract-all"),
                                                          QStringLiteral("--exclude-file=tests/support/not_words.pot"),
                                                          QStringLiteral("--output=") + all}
                                            + sources)
            .exitCode,
        0);
    // The empty --keyword= switches off xgettext's default keywords, and words:2 then takes the
    // second argument of each words() call.
    QCOMPARE(run(QStringLiteral("xgettext"),
                 common
                     + QStringList{QStringLiteral("--keyword="), QStringLiteral("--keyword=words:2"),
                                   QStringLiteral("--output=") + marked}
                     + sources)
                 .exitCode,
             0);
    const QString japanese = work.filePath(QStringLiteral("japanese.pot"));
    QCOMPARE(run(QStringLiteral("msggrep"), {QStringLiteral("--msgid"), QStringLiteral("--regexp=") + notAscii, all,
                                             QStringLiteral("--output=") + japanese})
                 .exitCode,
             0);
    const QString unique = work.filePath(QStringLiteral("unique.pot"));
    // --unique keeps the entries that occur in just one of the two inputs, so a Japanese text that
    // is also marked drops out.
    QCOMPARE(run(QStringLiteral("msgcomm"),
                 {QStringLiteral("--unique"), japanese, marked, QStringLiteral("--output=") + unique})
                 .exitCode,
             0);
    // The filter is needed a second time because an ASCII text written through words() is in
    // marked.pot alone and therefore survives --unique.
    const Run unmarked =
        run(QStringLiteral("msggrep"), {QStringLiteral("--msgid"), QStringLiteral("--regexp=") + notAscii, unique});
    QCOMPARE(unmarked.exitCode, 0);
    // Only the header may be left.
    const qsizetype texts =
        unmarked.out.count(QRegularExpression(QStringLiteral("^msgid "), QRegularExpression::MultilineOption));
    // The header counts as one entry through its empty msgid, so each forgotten text raises the
    // count above 1. No entry at all passes too.
    QVERIFY2(texts <= 1, qPrintable(unmarked.out));
}

void TranslationFilesTest::desktopFilesTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : listedCodes())
        QTest::newRow(qPrintable(code)) << code;
}

void TranslationFilesTest::desktopFilesTranslated()
{
    QFETCH(QString, code);
    const QString entry = contentsOf(QStringLiteral(BUILT_DESKTOP_ENTRY));
    // The newline in front ties the key to the start of a line. Without it "Name[de]=" would also
    // be found inside "GenericName[de]=".
    for (const char *key : {"Name", "GenericName", "Comment", "Keywords"})
        QVERIFY2(entry.contains(u'\n' + QLatin1String(key) + u'[' + code + QStringLiteral("]=")), key);
    const QString metainfo = contentsOf(QStringLiteral(BUILT_METAINFO));
    // One translated element of each kind is enough here. The test does not count whether each
    // paragraph or caption has its translation.
    for (const char *element : {"name", "summary", "p", "caption"})
        QVERIFY2(metainfo.contains(u'<' + QLatin1String(element) + QStringLiteral(" xml:lang=\"") + code + u'"'),
                 element);
    QVERIFY(metainfo.contains(QStringLiteral("<lang>") + code + QStringLiteral("</lang>")));
}

void TranslationFilesTest::readmePageOfEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    // These rows come from the game's own list instead of LINGUAS, so the Japanese page is checked
    // too. newRow() reads the name up to a null character, so the code's data has to end in one.
    for (const story::Language &language : story::languages())
        QTest::newRow(language.code().data()) << QString::fromUtf8(language.code());
}

void TranslationFilesTest::readmePageOfEveryLanguage()
{
    QFETCH(QString, code);
    // The file name of the page is itself a translated text, so each language names its own page.
    const QString page = QString::fromUtf8(story::languageOf(code.toStdString())->say(story::texts::kReadmePage));
    QVERIFY2(QFile::exists(kSources + QStringLiteral("/assets/page/") + page), qPrintable(page));
    QVERIFY2(QFile::exists(QStringLiteral(GAME_DIR "/") + page), qPrintable(page));
    const QString html = contentsOf(kSources + QStringLiteral("/assets/page/") + page);
    // The closing quote belongs to the search, so a page marked "de-AT" would not pass for "de".
    QVERIFY(html.contains(QStringLiteral("<html lang=\"") + code + u'"'));
}

void TranslationFilesTest::picturesInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("drawsWords");
    for (const QString &code : listedCodes()) {
        for (const story::Picture &picture : story::kPictures)
            QTest::newRow(qPrintable(code + u'/' + QLatin1String(picture.name)))
                << code << QString::fromLatin1(picture.name) << picture.drawsWords;
    }
}

void TranslationFilesTest::picturesInEveryLanguage()
{
    // A picture that draws words is drawn with the translation's words, so it
    // is not the game's own picture; every other is the game's own alone.
    QFETCH(QString, code);
    QFETCH(QString, picture);
    QFETCH(bool, drawsWords);
    const QString own = QStringLiteral(GAME_ASSET_DIR "/") + picture + QStringLiteral(".vorn");
    const QString translated = QStringLiteral(GAME_ASSET_DIR "/") + code + u'/' + picture + QStringLiteral(".vorn");
    // Checks both directions: a picture with words must have a translated file, and one without
    // words must not have one.
    QCOMPARE(QFile::exists(translated), drawsWords);
    const auto bytesOf = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Mere existence is not enough, since a plain copy of the game's own picture would pass the
    // check above.
    if (drawsWords)
        QVERIFY(bytesOf(translated) != bytesOf(own));
}

QTEST_GUILESS_MAIN(TranslationFilesTest)
#include "tst_translation_files.moc"
