// The program ve715-sim as a user starts it: a child process with a command line.

#include "fields/ConfigFile.h"
#include "fields/FactoryValues.h"
#include "tests/sim/PtyPeer.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

namespace {

// Starts the program and returns the first line it prints (its slave device), or nothing.
QString startSimulator(QProcess &process, const QStringList &arguments)
{
    process.start(VE715_SIM_PROGRAM, arguments);
    if (!process.waitForStarted())
        return {};
    // A first chunk may stop short of the newline, so this waits for a whole line, up to 10 s for
    // each new piece. If the wait fails, readLine() returns what has come so far, perhaps nothing.
    while (!process.canReadLine() && process.waitForReadyRead(10000)) { }
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}

} // namespace

// Each test runs its own child process, and the class holds no state between them. Tests that need
// the device go through startSimulator(); those that expect the program to end by itself call
// start() and waitForFinished().
class TestSimProgram : public QObject {
    Q_OBJECT

private slots:
    void printsItsDeviceLinksItAndLogs();
    void endsWhenItHangsUp();
    void endsInOrderOnABurstOfSignals();
    void printsItsOwnVersion();
    void showsTheTrackerVersionItIsGiven();
    void helpInTheToolsStyle();
    void acknowledgesNoMoreFieldCommandsThanAllowed();
    void refusesABadCommandLine_data();
    void refusesABadCommandLine();
    void saysWhyItRefusesAConfiguration();
    void refusesAFifoAtOnce();
};

void TestSimProgram::printsItsDeviceLinksItAndLogs()
{
    // The folder is declared before the process, so when a failed check returns early, QProcess is
    // destroyed first and kills the child before the folder is removed.
    QTemporaryDir folder;
    const QString link = folder.filePath("ve715");
    QFile::link("/nonexistent/left-over", link); // a stale link of an earlier run is replaced
    QProcess simulator;
    const QString device = startSimulator(simulator, { "--link", link, "--log" });
    QVERIFY(device.startsWith("/dev/"));
    // The link must point at the very device that was printed, which also shows that the stale
    // target is gone.
    QCOMPARE(QFileInfo(link).symLinkTarget(), device);

    PtyPeer peer; // opening it as a raw terminal fails for anything but a terminal
    QVERIFY(peer.open(link));
    peer.send("@SETUP");
    QTRY_COMPARE(peer.received(), QByteArray("SETUP OK\r\n"));
    QByteArray log;
    // readAllStandardOutput() drains the pipe, so the pieces are added up until the awaited entry
    // is whole. startSimulator() has already taken the device line.
    QTRY_VERIFY((log += simulator.readAllStandardOutput()).contains("tx  \"SETUP OK\\r\\n\""));
    // The log gives the bytes twice, as text and in hex: 40 is "@", and 53 45 54 55 50 is "SETUP".
    QVERIFY2(log.contains(" ms  rx  \"@SETUP\"  40 53 45 54 55 50\n"), log.constData());

    peer.close();
    simulator.terminate();
    QVERIFY(simulator.waitForFinished());
    QCOMPARE(simulator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(simulator.exitCode(), 0);
    // isSymLink() looks at the link itself. exists() would follow it and miss a link left dangling
    // once the device is gone.
    QVERIFY(!QFileInfo(link).isSymLink());
}

void TestSimProgram::endsWhenItHangsUp()
{
    QTemporaryDir folder;
    const QString link = folder.filePath("ve715");
    QProcess simulator;
    // With 2, the first command is still answered and the second one brings the hang-up instead of
    // a display.
    QVERIFY(!startSimulator(simulator, { "--link", link, "--hangup-after", "2" }).isEmpty());
    PtyPeer peer;
    QVERIFY(peer.open(link));
    peer.send("@SETUP");
    QTRY_COMPARE(peer.received(), QByteArray("SETUP OK\r\n"));
    peer.send("@DISP");
    QTRY_VERIFY(peer.hungUp());
    // No signal is sent here: the process has to end by itself after the hang-up.
    QTRY_COMPARE(simulator.state(), QProcess::NotRunning);
    QCOMPARE(simulator.exitCode(), 0);
    QVERIFY(!QFileInfo(link).isSymLink());
}

// Stop signals, many and of every kind, while it cannot run (held by SIGSTOP): it ends as it
// does on one SIGTERM, normally and with its link removed.
void TestSimProgram::endsInOrderOnABurstOfSignals()
{
    QTemporaryDir folder;
    const QString link = folder.filePath("ve715");
    QProcess simulator;
    QVERIFY(!startSimulator(simulator, { "--link", link }).isEmpty());
    const pid_t pid = pid_t(simulator.processId());
    ::kill(pid, SIGSTOP);
    // Standard signals of one kind merge while pending, so of these 300 at most one SIGTERM, one
    // SIGINT and one SIGHUP wait for SIGCONT.
    for (int i = 0; i < 100; ++i) {
        for (const int signal : { SIGTERM, SIGINT, SIGHUP })
            ::kill(pid, signal);
    }
    ::kill(pid, SIGCONT);
    QVERIFY(simulator.waitForFinished());
    // A process killed by a signal reports CrashExit, so NormalExit shows that the signals were
    // handled.
    QCOMPARE(simulator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(simulator.exitCode(), 0);
    QVERIFY(!QFileInfo(link).isSymLink());
}

void TestSimProgram::printsItsOwnVersion()
{
    QProcess simulator;
    simulator.start(VE715_SIM_PROGRAM, { "--version" });
    QVERIFY(simulator.waitForFinished());
    QCOMPARE(simulator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(simulator.exitCode(), 0);
    // VE715_VERSION is a string literal macro, joined to its neighbours at compile time. The whole
    // output is compared, so an extra line would fail.
    QCOMPARE(simulator.readAllStandardOutput(), QByteArray("ve715-sim " VE715_VERSION "\n"));
    QCOMPARE(simulator.readAllStandardError(), QByteArray());
}

// As ve715-config gives its help: by the program's name, its own -h, none of Qt's options.
void TestSimProgram::helpInTheToolsStyle()
{
    for (const char *option : { "--help", "-h" }) {
        QProcess simulator;
        simulator.start(VE715_SIM_PROGRAM, { option });
        QVERIFY(simulator.waitForFinished());
        QCOMPARE(simulator.exitCode(), 0);
        const QString help = QString::fromLocal8Bit(simulator.readAllStandardOutput());
        QVERIFY2(help.startsWith("Usage: ve715-sim [options]\nA simulated Duvidav VE715 tracker"),
            qPrintable(help));
        QVERIFY(help.contains("\n  -h, --help                Show this help.\n"));
        // Qt's own option descriptions begin with "Displays", so that word would show that its
        // built-in help or version option had slipped in.
        QVERIFY(!help.contains("help-all") && !help.contains("Displays"));
        QCOMPARE(simulator.readAllStandardError(), QByteArray());
    }
    QProcess simulator;
    simulator.start(VE715_SIM_PROGRAM, { "--help-all" });
    QVERIFY(simulator.waitForFinished());
    // A command line that cannot be understood ends with 2, a file that is refused with 1.
    QCOMPARE(simulator.exitCode(), 2);
    QCOMPARE(simulator.readAllStandardError(),
        QByteArray("ve715-sim: unknown option \"--help-all\". See \"ve715-sim --help\".\n"));
}

void TestSimProgram::showsTheTrackerVersionItIsGiven()
{
    QProcess simulator;
    // The version holds spaces but is one list element, and no shell splits it.
    const QString device = startSimulator(simulator, { "--tracker-version", "AVRT T V2" });
    QVERIFY(device.startsWith("/dev/"));
    PtyPeer peer;
    QVERIFY(peer.open(device));
    peer.send("@DISP");
    QTRY_VERIFY(peer.received().endsWith("17:1\r\n"));
    QVERIFY2(
        peer.received().startsWith("00:AVRT T V2\r\n01:NOCALL9\r\n"), peer.received().constData());
    simulator.terminate();
    QVERIFY(simulator.waitForFinished());
}

void TestSimProgram::acknowledgesNoMoreFieldCommandsThanAllowed()
{
    QProcess simulator;
    const QString device = startSimulator(simulator, { "--ok-limit", "1", "--log" });
    QVERIFY(device.startsWith("/dev/"));
    PtyPeer peer;
    QVERIFY(peer.open(device));
    // This sets field 03 to 1, its factory value, so it uses up the single OK without changing the
    // display.
    peer.send("@031");
    QTRY_COMPARE(peer.received(), QByteArray("OK\r\n"));
    peer.send("@040");
    // The log says when the command has been taken, so that the next one stands apart.
    QByteArray log;
    QTRY_VERIFY((log += simulator.readAllStandardOutput()).contains("rx  \"@040\""));
    peer.send("@DISP");
    QTRY_VERIFY(peer.received().endsWith("17:1\r\n"));
    QVERIFY2(peer.received().startsWith("OK\r\n00:VE715 V1.3\r\n"), peer.received().constData());
    QVERIFY2(peer.received().contains("\r\n04:0\r\n"), peer.received().constData());
    simulator.terminate();
    QVERIFY(simulator.waitForFinished());
}

void TestSimProgram::refusesABadCommandLine_data()
{
    // Exit code 1 goes with a file that is refused, 2 with a command line that is wrong in itself.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    // FILE stands for a regular file that must survive.
    QTest::newRow("link over a regular file") << QStringList { "--link", "FILE" } << 1;
    QTest::newRow("configuration that is not JSON") << QStringList { "--config", "FILE" } << 1;
    QTest::newRow("ack-from 0") << QStringList { "--ack-from", "0" } << 2;
    QTest::newRow("garbage not a number") << QStringList { "--garbage", "many" } << 2;
    QTest::newRow("negative hang-up") << QStringList { "--hangup-after", "-1" } << 2;
    QTest::newRow("negative OK limit") << QStringList { "--ok-limit", "-1" } << 2;
    QTest::newRow("negative reply lines") << QStringList { "--reply-lines", "-1" } << 2;
    QTest::newRow("unknown option") << QStringList { "--bogus" } << 2;
    QTest::newRow("tracker version without text") << QStringList { "--tracker-version" } << 2;
    // Before --tracker-version, --version took the text: such a call must not pass silently.
    QTest::newRow("version with a text") << QStringList { "--version", "V2" } << 2;
    QTest::newRow("stray argument") << QStringList { "extra" } << 2;
}

void TestSimProgram::refusesABadCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);

    QTemporaryDir folder;
    const QString file = folder.filePath("precious.txt");
    const QByteArray content = "not a configuration\n";
    {
        // The inner scope closes the file, and so flushes it, before the simulator starts.
        QFile precious(file);
        QVERIFY(precious.open(QIODevice::WriteOnly));
        precious.write(content);
    }
    // Rows without FILE pass unchanged, since the replacement touches only strings that contain
    // it.
    arguments.replaceInStrings(QStringLiteral("FILE"), file);

    QProcess simulator;
    simulator.start(VE715_SIM_PROGRAM, arguments);
    QVERIFY(simulator.waitForFinished());
    QCOMPARE(simulator.exitCode(), exitCode);
    // The device line must not appear: a caller that reads it would take a refused start for a
    // running simulator.
    QVERIFY(simulator.readAllStandardOutput().isEmpty());
    QVERIFY(simulator.readAllStandardError().startsWith("ve715-sim: "));
    QFile precious(file);
    QVERIFY(precious.open(QIODevice::ReadOnly));
    QCOMPARE(precious.readAll(), content);
}

void TestSimProgram::saysWhyItRefusesAConfiguration()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("tracker.ve715");
    ve715::FieldRecord fields;
    ve715::loadFactoryValues(fields);
    // setText() and saveConfigFile() let 16 through, so the file is well formed and only the
    // simulator's own range check can refuse it.
    fields.setText(ve715::Field::Ssid, QStringLiteral("16"));
    QString error;
    QVERIFY2(ve715::saveConfigFile(path, fields, QStringLiteral("VE715 V1.3"), &error),
        qPrintable(error));

    QProcess simulator;
    simulator.start(VE715_SIM_PROGRAM, { "--config", path });
    QVERIFY(simulator.waitForFinished());
    QCOMPARE(simulator.exitCode(), 1);
    QCOMPARE(simulator.readAllStandardOutput(), QByteArray());
    // The path is compared in the file system's encoding, because standard error is read as raw
    // bytes.
    QCOMPARE(simulator.readAllStandardError(),
        "ve715-sim: Cannot open " + QFile::encodeName(path)
            + " : the tracker cannot store Ssid \"16\" (it takes a whole number from 0 to 15) .\n");
}

void TestSimProgram::refusesAFifoAtOnce()
{
    // Opened as a file, a FIFO would hold the simulator until something writes to it.
    QTemporaryDir folder;
    const QString path = folder.filePath("tracker.ve715");
    // Mode 0600 lets the owner open the FIFO, so a plain open for reading would block rather than
    // fail on permissions.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QProcess simulator;
    simulator.start(VE715_SIM_PROGRAM, { "--config", path });
    // A simulator stuck in open() fails here after 30 s instead of hanging the test.
    QVERIFY(simulator.waitForFinished(30'000));
    QCOMPARE(simulator.exitCode(), 1);
    QCOMPARE(simulator.readAllStandardOutput(), QByteArray());
    QCOMPARE(simulator.readAllStandardError(),
        "ve715-sim: Cannot open " + QFile::encodeName(path)
            + " : it is a FIFO, not a regular file .\n");
    // The FIFO must still be there and must not have been replaced by a regular file.
    QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
}

// The tests need a QCoreApplication for the event loop behind QTRY_* and the notifiers, but no
// display.
QTEST_GUILESS_MAIN(TestSimProgram)
#include "tst_simprogram.moc"
