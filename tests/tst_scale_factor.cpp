// QT_SCALE_FACTOR as the real program takes it, measured on a virtual
// display: a factor from 1 to 4 scales the window, anything else (0 or nan
// would leave no window to see, 100 one far larger than any screen) is
// ignored with one warning line, and --scale wins over it.

#include "virtual_display.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <csignal>

class ScaleFactorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void factorFromTheEnvironment_data();
    void factorFromTheEnvironment();

private:
    VirtualDisplay display;
};

void ScaleFactorTest::initTestCase() { QVERIFY2(display.isUp(), "no virtual display"); }

void ScaleFactorTest::factorFromTheEnvironment_data()
{
    QTest::addColumn<QString>("factor"); // QT_SCALE_FACTOR
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("scale"); // the window's, against its width at 1
    QTest::addColumn<bool>("warned");

    for (const char *kept : {"1", "1.5", "2", "4"})
        QTest::addRow("%s", kept) << kept << QStringList() << QByteArray(kept).toDouble() << false;
    for (const char *ignored : {"0", "nan", "1e9", "100", "-2", "inf", "0.5", "4.5", "two"})
        QTest::addRow("%s", ignored) << ignored << QStringList() << 1.0 << true;
    QTest::newRow("option-over-an-unusable-factor") << "100" << QStringList{"--scale", "2"} << 2.0 << false;
    QTest::newRow("option-over-a-factor") << "3" << QStringList{"--scale=2"} << 2.0 << false;
}

void ScaleFactorTest::factorFromTheEnvironment()
{
    QFETCH(QString, factor);
    QFETCH(QStringList, arguments);
    QFETCH(double, scale);
    QFETCH(bool, warned);

    QProcess program;
    QProcessEnvironment environment = display.environment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
    program.setProcessEnvironment(environment);
    program.start(QDir(QStringLiteral(GAME_DIR)).filePath(QStringLiteral("morketta")), arguments);
    QVERIFY(program.waitForStarted());
    const QString window = display.windowOf(program.processId());
    QVERIFY2(!window.isEmpty(), "no window came up");
    const QSize size = display.sizeOf(window);
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 0);

    // The client area is 201 pixels wide at 1; a fraction may round either way.
    QVERIFY2(qAbs(size.width() - 201 * scale) <= 1, qPrintable(QStringLiteral("%1 wide").arg(size.width())));
    const QStringList warnings = QString::fromLocal8Bit(program.readAllStandardError())
                                     .split(u'\n')
                                     .filter(QStringLiteral("QT_SCALE_FACTOR"));
    QCOMPARE(warnings.size(), warned ? 1 : 0);
    if (warned)
        QCOMPARE(warnings.front(), QStringLiteral("morketta: ignoring QT_SCALE_FACTOR '%1' (give a number from 1 to 4)").arg(factor));
}

QTEST_GUILESS_MAIN(ScaleFactorTest)
#include "tst_scale_factor.moc"
