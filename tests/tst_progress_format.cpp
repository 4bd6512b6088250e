/*
 * Pins the text format of saved progress from three sides: the bytes encodeProgress writes, what
 * decodeLine makes of a single line, and what decodeProgress makes of a whole file. Each _data
 * method fills a table and the slot of the same name runs once per row. The writer has one exact
 * output, whereas the reader accepts other line ends, missing padding and extra lines, so the
 * tables for reading are far longer than the one for writing.
 */
#include "saves.h"
#include "story/progress_format.h"

#include <QTest>

using story::decodeLine;
using story::decodeProgress;
using story::encodeProgress;
using story::Progress;

// Lets addColumn and QFETCH carry an optional Progress, so that a refusal can be a table value
// like any other.
Q_DECLARE_METATYPE(std::optional<Progress>)

namespace {

QByteArray bytesOf(const std::string &text) { return QByteArray(text.data(), qsizetype(text.size())); }

} // namespace

class ProgressFormatTest : public QObject {
    Q_OBJECT

private slots:
    void writerBytes_data();
    void writerBytes();
    void lineValues_data();
    void lineValues();
    void wholeFiles_data();
    void wholeFiles();
};

void ProgressFormatTest::writerBytes_data()
{
    QTest::addColumn<Progress>("progress");
    QTest::addColumn<QByteArray>("bytes");
    // Five lines, each a space, the number, a space and CR LF: 20 30 20 0d 0a is " 0 " with its
    // line end.
    QTest::newRow("fresh") << Progress{} << QByteArray::fromHex("2030200d0a2030200d0a2030200d0a2030200d0a2030200d0a");
    QTest::newRow("kanbar-with-sword") << Progress{20, 1, 1, 0, 0}
                                       << QByteArray::fromHex("203230200d0a"
                                                              "2031200d0a2031200d0a2030200d0a2030200d0a");
    QTest::newRow("three-digits") << Progress{255, 0, 0, 0, 1} << saveOf({.Scene = 255, .FluteBlown = 1});
}

void ProgressFormatTest::writerBytes()
{
    QFETCH(Progress, progress);
    QFETCH(QByteArray, bytes);
    QCOMPARE(bytesOf(encodeProgress(progress)), bytes);
    // Whatever the writer produces, the reader must turn back into the same five values.
    QCOMPARE(decodeProgress(encodeProgress(progress)), std::optional(progress));
}

void ProgressFormatTest::lineValues_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("value"); // -1: the line is rejected
    // Fractions are cut off, not rounded: 20.7 gives 20 and 255.9 still fits as 255. A negative
    // number is refused before any cutting, so -0.5 does not become 0, while -0 counts as 0. A
    // carriage return is no padding here, unlike a space or a tab.
    const std::pair<const char *, int> cases[] = {
        {"20", 20},      {" 20 ", 20},    {"20.0", 20},  {"20.7", 20},    {"255.9", 255}, {"+2e1", 20},
        {"2E+1", 20},    {"-0", 0},       {".5", 0},     {"5.", 5},       {"\t20\t", 20}, {"  7", 7},
        {"-0.5", -1},    {"-1", -1},      {"256", -1},   {"1e3", -1},     {"1e400", -1},  {"nan", -1},
        {"inf", -1},     {"-inf", -1},    {"0x1", -1},   {"", -1},        {"   ", -1},    {"\t", -1},
        {"abc", -1},     {"20x", -1},     {"2 0", -1},   {"+-2", -1},     {"e5", -1},     {"2e", -1},
        {".", -1},       {"1,000", -1},   {"20\r", -1},  {"- 2", -1},
    };
    // The empty line needs a row name of its own, as its text would give a blank one.
    for (const auto &[line, value] : cases)
        QTest::newRow(line[0] ? line : "empty") << QByteArray(line) << value;
}

void ProgressFormatTest::lineValues()
{
    QFETCH(QByteArray, line);
    QFETCH(int, value);
    const std::optional<std::uint8_t> decoded = decodeLine(std::string_view(line.constData(), line.size()));
    if (value < 0)
        QVERIFY2(!decoded, "the line should be rejected");
    else
        QCOMPARE(decoded, std::optional<std::uint8_t>(value));
}

void ProgressFormatTest::wholeFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<Progress>>("expected");
    // Holds no value; a named variable gives the rows the exact type the column was declared with.
    const std::optional<Progress> rejected;
    QTest::newRow("crlf") << saveOf({.Scene = 20, .KaqMoved = 1, .GotSword = 1}) << std::optional(Progress{20, 1, 1, 0, 0});
    QTest::newRow("lf-only") << QByteArray("20\n1\n1\n0\n0\n") << std::optional(Progress{20, 1, 1, 0, 0});
    QTest::newRow("mixed-ends") << QByteArray("9\r\n1\n0\r\n0\n1\r\n") << std::optional(Progress{9, 1, 0, 0, 1});
    QTest::newRow("last-line-unended") << QByteArray("40\n1\n1\n1\n1") << std::optional(Progress{40, 1, 1, 1, 1});
    // Flags are not held to 0 and 1; anything from 0 to 255 passes and is kept as it is.
    QTest::newRow("flag-of-two") << QByteArray("10\n2\n0\n0\n0\n") << std::optional(Progress{10, 2, 0, 0, 0});
    // Only the first five lines count, so a sixth may hold anything.
    QTest::newRow("six-lines") << QByteArray("2\n1\n0\n0\n0\ngarbage\n") << std::optional(Progress{2, 1, 0, 0, 0});
    QTest::newRow("unseen-scene") << QByteArray("5\n0\n0\n0\n0\n") << std::optional(Progress{5, 0, 0, 0, 0});
    QTest::newRow("four-lines") << QByteArray("20\n1\n1\n0\n") << rejected;
    QTest::newRow("four-lines-and-empty") << QByteArray("20\n1\n1\n0\n\n") << rejected;
    QTest::newRow("empty-file") << QByteArray() << rejected;
    QTest::newRow("bad-last-line") << QByteArray("20\n1\n1\n0\nx\n") << rejected;
    QTest::newRow("bad-first-line") << QByteArray("abc\n1\n1\n0\n0\n") << rejected;
    QTest::newRow("out-of-range-flag") << QByteArray("20\n1\n256\n0\n0\n") << rejected;
    QTest::newRow("cr-only-ends") << QByteArray("20\r1\r1\r0\r0\r") << rejected;
    // The explicit length of 12 keeps the bytes after the NUL, where the text would otherwise end.
    QTest::newRow("nul-byte") << QByteArray("20\n1\0\n1\n0\n0\n", 12) << rejected;

    // A file beyond the limit is refused whole, however its lines read.
    const QByteArray valid(saveOf({.Scene = 20, .KaqMoved = 1, .GotSword = 1, .FluteBlown = 1}));
    const auto paddedTo = [&](qsizetype size) { return valid + QByteArray(size - valid.size(), '\n'); };
    QTest::newRow("extra-lines-at-limit") << paddedTo(4096) << std::optional(Progress{20, 1, 1, 0, 1});
    QTest::newRow("extra-lines-past-limit") << paddedTo(4097) << rejected;
    const QByteArray fourLines(" 20 \r\n 1 \r\n 1 \r\n 0 \r\n");
    // The padding ends at byte 4093, so 123 fills the bytes up to 4096 exactly. A reader that
    // merely cut the file at the limit would find a valid fifth line and accept it.
    QTest::newRow("long-fifth-line") << fourLines + QByteArray(4093 - fourLines.size(), ' ') + "123 \r\n"
                                     << rejected;
}

void ProgressFormatTest::wholeFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<Progress>, expected);
    QCOMPARE(decodeProgress(std::string_view(bytes.constData(), bytes.size())), expected);
}

QTEST_APPLESS_MAIN(ProgressFormatTest)
#include "tst_progress_format.moc"
