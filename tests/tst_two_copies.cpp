// Two copies of the game saving into one file at the same moment: neither
// may ever see its save fail because of the other, and the file is always
// one whole save.

#include "story/progress_format.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>

class TwoCopiesTest : public QObject {
    Q_OBJECT

private slots:
    void savingAtTheSameMoment();
};

void TwoCopiesTest::savingAtTheSameMoment()
{
    QTemporaryDir folder;
    const QString save = QDir(folder.path()).filePath(QStringLiteral("sp.quenz"));
    // Each child saves in a loop and ends with a failure status at its first
    // failed save.
    std::array<QProcess, 2> copies;
    for (QProcess &copy : copies) {
        copy.start(QStringLiteral(SAVE_LOOP), {save});
        QVERIFY(copy.waitForReadyRead(5000));
    }
    QTest::qWait(3000);
    for (QProcess &copy : copies) {
        QVERIFY2(copy.state() == QProcess::Running,
                 qPrintable(QStringLiteral("a copy ended with status %1: a save failed").arg(copy.exitCode())));
        copy.kill();
        QVERIFY(copy.waitForFinished(5000));
    }
    QFile file(save);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(story::decodeProgress(std::string_view(bytes.constData(), std::size_t(bytes.size()))),
             bytes.toPercentEncoding().constData());
}

QTEST_GUILESS_MAIN(TwoCopiesTest)
#include "tst_two_copies.moc"
