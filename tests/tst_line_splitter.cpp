/*
 * Gives a splitter with a limit of four bytes its input in pieces, as separate reads would, and
 * compares the lines that come out. A data row holds the pieces, the lines ended by a feed and the
 * rest that the end of input completes. The test body takes all pieces first and calls finish
 * afterwards, because a line still open is not handed out before that.
 */
#include "terminal/line_splitter.h"

#include <QTest>

class LineSplitterTest : public QObject {
    Q_OBJECT

private slots:
    void linesFromPieces_data();
    void linesFromPieces();
};

void LineSplitterTest::linesFromPieces_data()
{
    QTest::addColumn<QByteArrayList>("pieces"); // as the reads give them
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArray>("last"); // the line the end of input completes; empty: none

    // Lines of more than four bytes are cut to five, one more than taken.
    QTest::newRow("whole-lines") << QByteArrayList{"a\nbc\n"} << QByteArrayList{"a", "bc"} << QByteArray();
    QTest::newRow("across-reads") << QByteArrayList{"a", "b\nc", "d\n"} << QByteArrayList{"ab", "cd"} << QByteArray();
    QTest::newRow("empty-lines") << QByteArrayList{"\n", "\n\n"} << QByteArrayList{"", "", ""} << QByteArray();
    QTest::newRow("last-without-feed") << QByteArrayList{"a\nb"} << QByteArrayList{"a"} << QByteArray("b");
    QTest::newRow("carriage-return-kept") << QByteArrayList{"a\r\n"} << QByteArrayList{"a\r"} << QByteArray();
    QTest::newRow("long-line") << QByteArrayList{"abcdefgh\nx\n"} << QByteArrayList{"abcde", "x"} << QByteArray();
    // The cut falls inside the second read: "abc" and "de" make the five bytes kept, then "f" and
    // "gh" must be dropped up to the feed, so that "x" starts a new line.
    QTest::newRow("long-line-across-reads") << QByteArrayList{"abc", "def", "gh\nx\n"} << QByteArrayList{"abcde", "x"}
                                            << QByteArray();
    QTest::newRow("long-last-line") << QByteArrayList{"abcdefg"} << QByteArrayList{} << QByteArray("abcde");
    QTest::newRow("longest-line") << QByteArrayList{"abcd\n"} << QByteArrayList{"abcd"} << QByteArray();
    QTest::newRow("nothing") << QByteArrayList{} << QByteArrayList{} << QByteArray();
}

void LineSplitterTest::linesFromPieces()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArray, last);

    terminal::LineSplitter splitter(4);
    QByteArrayList taken;
    for (const QByteArray &piece : pieces) {
        for (const std::string &line : splitter.take(std::string_view(piece.constData(), std::size_t(piece.size()))))
            taken << QByteArray::fromStdString(line);
    }
    QCOMPARE(taken, lines);
    const std::optional<std::string> finished = splitter.finish();
    QCOMPARE(finished ? QByteArray::fromStdString(*finished) : QByteArray(), last);
    // The last line is handed out once; a second finish must find nothing left.
    QVERIFY(!splitter.finish());
}

QTEST_APPLESS_MAIN(LineSplitterTest)
#include "tst_line_splitter.moc"
