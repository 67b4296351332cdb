#include "CapturedStreams.h"
#include "ConfigFixture.h"
#include "TrackerExpectations.h"
#include "cli/CommandRegistry.h"
#include "cli/ReadCommand.h"
#include "cli/WriteCommand.h"
#include "fields/Backups.h"
#include "sim/SimTracker.h"
#include "tests/support/FactoryCommands.h"
#include "tests/support/FileContents.h"

#include <QTimer>
#include <QtTest>

#include <csignal>

using namespace ve715;
using namespace ve715::cli;
using namespace trackerexpect;
using namespace Qt::Literals::StringLiterals;

// The tracker commands against the simulated tracker over a real pseudo-terminal, in-process:
// the bytes on the line, the waits between them, and what the real port and signals do. The
// commands' logic runs on a fake link (tst_cli_logic.cpp).
class CliTrackerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsTheTrackerIntoAFile();
    void logsEveryByte_data();
    void logsEveryByte();
    void writesTheWindowsBytesAndVerifies();
    void thePortGoingAway_data();
    void thePortGoingAway();
    void signalDuringTheAttemptsStopsLikeStop();
    void attemptsCountTheRequests_data();
    void attemptsCountTheRequests();
    void signalBetweenTheExitRequestsSaysOneWasSent();

private:
    // One fixture for the whole run: a file written by one test or row is still there for the
    // next, unless it is removed or written again.
    ConfigFixture m_files;
    // Path of the file with the factory values. Its name, factory.ve715, is part of several
    // expected messages.
    QString m_factory;
};

namespace {

// Drops the arrival times, so that one QCOMPARE covers both content and order. The gaps between
// requests are checked apart, from firstByteMs.
QList<QByteArray> bytesOf(const sim::ReceivedCommands &commands)
{
    QList<QByteArray> bytes;
    for (const auto &command : commands)
        bytes << command.bytes;
    return bytes;
}

} // namespace

void CliTrackerTest::initTestCase()
{
    // QVERIFY returns from the function when it fails, so m_factory then stays empty.
    QVERIFY(m_files.isValid());
    m_factory = m_files.factoryFile("factory.ve715");
}

// The plain successful read: the configuration goes to the file and to a backup, standard output
// stays empty, and the progress lines go to standard error.
void CliTrackerTest::readsTheTrackerIntoAFile()
{
    sim::SimTracker tracker;
    QVERIFY(tracker.start());
    ReadCommand command(PortEnvironment::ofSystem());
    const QString output = m_files.path("read.ve715");
    // Other tests leave backups in the same folder, so the new one is found by comparing the count
    // before and after.
    const QStringList backupsBefore = backups();
    const CommandOutcome outcome = runCommand(command, { "-p", tracker.slavePath(), "-o", output });

    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.err,
        opened(tracker.slavePath()) + attempts(1, 2, 20) + Connected + "Read successfully\n");
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), factoryAsRead());
    // Kept as a backup too, named by the tracker's callsign and SSID and by its device.
    const QStringList kept = backups();
    // Guards the kept.last() calls that follow: on a mismatch the test returns here, and last()
    // must not be called on an empty list.
    QCOMPARE(kept.size(), backupsBefore.size() + 1);
    // mid(5) cuts off "/dev/": /dev/pts/3 becomes pts/3, which backupNamePart then turns into the
    // form used in a file name.
    QVERIFY2(
        kept.last().endsWith("-NOCALL-9-" + backupNamePart(tracker.slavePath().mid(5)) + ".ve715"),
        qPrintable(kept.last()));
    QCOMPARE(fileBytes(kept.last()), factoryAsRead());

    const sim::ReceivedCommands &received = tracker.commands();
    // The answer to the first setup request is taken up with a second one, hence two of them
    // before the display request. The check also fixes the length at five, on which the indexes
    // below rely.
    QCOMPARE(bytesOf(received), (QList<QByteArray> { Setup, Setup, Display, Exit, Exit }));
    // startLink()'s wait comes before the first request, 500 ms between the attempts, a second for
    // the lines, then the exit procedure's two requests 200 ms apart.
    QVERIFY(received[1].firstByteMs - received[0].firstByteMs >= 480);
    // The limits lie 20 ms under the nominal waits (1000 and 980 here, 200 and 180 below) to allow
    // for timer and arrival jitter. There is no upper limit, so a slow machine does not fail the
    // test.
    QVERIFY(received[3].firstByteMs - received[2].firstByteMs >= 980);
    QVERIFY(received[4].firstByteMs - received[3].firstByteMs >= 180);
}

void CliTrackerTest::logsEveryByte_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("arguments");

    // Both commands send the same five requests and get the same reply, so one set of expectations
    // serves both rows. A row's arguments are appended to the port and log options.
    QTest::newRow("read") << "read" << QStringList { "-o", m_files.path("logged.ve715") };
    QTest::newRow("verify") << "verify" << QStringList { m_factory };
}

// The serial log's lines, each after its time of day: what went out and what came back.
void CliTrackerTest::logsEveryByte()
{
    QFETCH(QString, command);
    QFETCH(QStringList, arguments);

    sim::SimTracker tracker;
    QVERIFY(tracker.start());
    const CommandRegistry registry;
    // The result is dereferenced unchecked, so a row must name a command that the registry knows.
    Command &run = *registry.command(command);
    const QString log = m_files.path(command + ".log");
    // The lines are counted below, so they must come from this run alone.
    QFile::remove(log);
    QCOMPARE(runCommand(run, QStringList { "-p", tracker.slavePath(), "--log", log } + arguments)
                 .exitCode,
        0);

    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // After a final line end, split gives one empty piece. Taking it off proves that the last line
    // is complete and keeps the empty string away from the time check in the loop.
    QCOMPARE(lines.takeLast(), QString());
    // The pattern covers 13 characters, the time and a space. In "12:34:56.789 -> @SETUP | ..."
    // the direction mark is therefore at mid(13, 2) and the text starts at 16; section() keeps
    // what stands before the first " | ".
    const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d "));
    QStringList sent;
    // Grows by the comparison's result, 1 or 0, so a line with neither arrow is counted on neither
    // side.
    qsizetype received = 0;
    for (const QString &line : std::as_const(lines)) {
        QVERIFY2(time.match(line).hasMatch(), qPrintable(line));
        if (line.mid(13, 2) == u"->")
            sent << line.mid(16).section(u" | "_s, 0, 0);
        else
            received += line.mid(13, 2) == u"<-";
    }
    QCOMPARE(sent, (QStringList { "@SETUP", "@SETUP", "@DISP", "@EXIT", "@EXIT" }));
    // The sum leaves no room for a reply to the exit requests: the tracker sends nothing back for
    // them.
    QCOMPARE(received, 2 + 17); // two SETUP OK, the seventeen configuration lines
}

// Before its first field command the write reads what the tracker holds and keeps it; the
// sixteen commands and their waits follow as the window sends them, then the verifying read
// and the exit requests.
void CliTrackerTest::writesTheWindowsBytesAndVerifies()
{
    sim::SimTracker tracker;
    QVERIFY(tracker.start());
    WriteCommand command(PortEnvironment::ofSystem());
    const QStringList backupsBefore = backups();
    const CommandOutcome outcome
        = runCommand(command, { m_factory, "-p", tracker.slavePath(), "--set", "Callsign=DL1ABC" });

    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out,
        "The tracker holds what factory.ve715 with --set holds.\n"
        "Not compared, as Write would not send them or would refuse them: VirtualGpsText.\n");
    const QStringList kept = backups();
    QCOMPARE(kept.size(), backupsBefore.size() + 1);
    QCOMPARE(outcome.err, writeSays(tracker.slavePath(), {}, kept.last()));
    // What the tracker held before the write.
    QCOMPARE(fileBytes(kept.last()), factoryAsRead());

    const QList<QByteArray> sends = writeSends(true);
    QCOMPARE(bytesOf(tracker.commands()), sends + QList<QByteArray>({ Display, Exit, Exit }));
    // The window's waits after each command.
    const sim::ReceivedCommands &received = tracker.commands();
    const qsizetype first = sends.size() - 16;
    for (qsizetype i = 0; i + 1 < 16; ++i) {
        const qint64 gap = received[first + i + 1].firstByteMs - received[first + i].firstByteMs;
        QVERIFY2(gap >= samples::factoryCommands()[i].pauseMs - 20, qPrintable(QString::number(i)));
    }
    QCOMPARE(tracker.config().value(1), QByteArray("DL1ABC9"));
}

void CliTrackerTest::thePortGoingAway_data()
{
    QTest::addColumn<sim::SimOptions>("options");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errEnd"); // after the port's opening
    QTest::addColumn<int>("commandsReceived");

    QTest::newRow("a tracker that hangs up in the write")
        << sim::SimOptions { .hangupAfter = 6 } << "write" << 3
        << attempts(1, 2, 20) + Connected
            + "%2Writing ......\nve715-config write: %1: The port "
              "went away . The tracker may now be partly written (3 of the 16 commands this "
              "write sends went out): write the file again.\n"
        << 6;
    QTest::newRow("one that hangs up as it is to send its lines")
        << sim::SimOptions { .hangupAfter = 3 } << "read" << 3
        << attempts(1, 2, 20) + Connected + "ve715-config read: %1: The port went away .\n"
        << 3;
}

// The line closed by the tracker's side: the port is gone, and the command says how far it
// came.
void CliTrackerTest::thePortGoingAway()
{
    QFETCH(sim::SimOptions, options);
    QFETCH(QString, command);
    QFETCH(int, exitCode);
    QFETCH(QString, errEnd);
    QFETCH(int, commandsReceived);

    sim::SimTracker tracker(options);
    QVERIFY(tracker.start());
    const QString device = tracker.slavePath();
    WriteCommand write(PortEnvironment::ofSystem());
    ReadCommand read(PortEnvironment::ofSystem());
    const QStringList fileArgument
        = command == u"write" ? QStringList { m_factory } : QStringList {};
    const CommandOutcome outcome
        = runCommand(command == u"write" ? static_cast<Command &>(write) : read,
            fileArgument + QStringList { "-p", device });

    QCOMPARE(outcome.exitCode, exitCode);
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.err, endedWith(device, errEnd));
    QCOMPARE(tracker.commands().size(), commandsReceived);
}

// Ctrl+C during the attempts: the link closes as the Stop button closes it, the attempt then
// due is shown, and no exit request follows.
void CliTrackerTest::signalDuringTheAttemptsStopsLikeStop()
{
    sim::SimTracker tracker({ .silent = true });
    QVERIFY(tracker.start());
    // In the wait after the second request, as the user's Ctrl+C would come.
    connect(&tracker, &sim::SimTracker::commandReceived, this, [&] {
        if (tracker.commands().size() == 2)
            QTimer::singleShot(0, this, [] { ::raise(SIGINT); });
    });
    ReadCommand command(PortEnvironment::ofSystem());
    const CommandOutcome outcome = runCommand(command, { "-p", tracker.slavePath() });

    // 128 plus the signal's number, 2 for SIGINT, as shells report a program ended by a signal.
    QCOMPARE(outcome.exitCode, 130);
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.err,
        opened(tracker.slavePath()) + attempts(1, 3, 20)
            + "ve715-config read: stopped by SIGINT: the link is closed, no exit request was "
              "sent.\n");
    // The third attempt was shown, but its request was not sent: three lines on standard error,
    // two requests on the line.
    QCOMPARE(bytesOf(tracker.commands()), (QList<QByteArray> { Setup, Setup }));
}

void CliTrackerTest::attemptsCountTheRequests_data()
{
    // Number of the first setup request that the tracker answers; the ones before it get no reply.
    QTest::addColumn<int>("ackFrom");
    QTest::addColumn<int>("attemptsGiven");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errEnd"); // after the port's opening
    QTest::addColumn<QList<QByteArray>>("commands");

    const QString read = attempts(1, 1, 1) + Connected + "Read successfully\n";
    // The single attempt is answered, and one more request without a line of its own takes the
    // answer up: 1/1 is shown, two requests are sent.
    QTest::newRow("one request, answered at once")
        << 1 << 1 << 0 << read << QList<QByteArray> { Setup, Setup, Display, Exit, Exit };
    QTest::newRow("two requests, the second answered: one more takes the answer up")
        << 2 << 2 << 0 << attempts(1, 2, 2) + Connected + "Read successfully\n"
        << QList<QByteArray> { Setup, Setup, Setup, Display, Exit, Exit };
    // The tracker would answer the third request, but two attempts are allowed. No extra request
    // is sent, as there is no answer to take up.
    QTest::newRow("two requests, neither answered")
        << 3 << 2 << 4
        << attempts(1, 2, 2)
            + "Connection fails\nve715-config read: the tracker did not answer 2 setup requests. "
              "Restart it (power it off and on) while the requests go out.\n"
        << QList<QByteArray> { Setup, Setup, Exit, Exit };
}

// --attempts N: N setup requests, and an answer to any of them leads to the configuration;
// the messages never say "Connection fails" before a success.
void CliTrackerTest::attemptsCountTheRequests()
{
    QFETCH(int, ackFrom);
    QFETCH(int, attemptsGiven);
    QFETCH(int, exitCode);
    QFETCH(QString, errEnd);
    QFETCH(QList<QByteArray>, commands);

    sim::SimTracker tracker({ .ackFrom = ackFrom });
    QVERIFY(tracker.start());
    ReadCommand command(PortEnvironment::ofSystem());
    // The limit is passed as text like a user's argument, and -o keeps the configuration off
    // standard output.
    const CommandOutcome outcome = runCommand(command,
        { "-p", tracker.slavePath(), "--attempts", QString::number(attemptsGiven), "-o",
            m_files.path("attempts.ve715") });

    QCOMPARE(outcome.err, opened(tracker.slavePath()) + errEnd);
    QCOMPARE(outcome.exitCode, exitCode);
    QCOMPARE(bytesOf(tracker.commands()), commands);
}

// A signal after the first exit request: the message says that one went out, not none.
void CliTrackerTest::signalBetweenTheExitRequestsSaysOneWasSent()
{
    sim::SimTracker tracker;
    QVERIFY(tracker.start());
    // Raised directly in the slot: the exit requests lie 200 ms apart, which leaves time for the
    // stop to take effect in the event loop. Were a second exit request to arrive, SIGINT would be
    // raised again.
    connect(&tracker, &sim::SimTracker::commandReceived, this,
        [](const sim::ReceivedCommand &received) {
            if (received.bytes == Exit)
                ::raise(SIGINT);
        });
    ReadCommand command(PortEnvironment::ofSystem());
    const CommandOutcome outcome
        = runCommand(command, { "-p", tracker.slavePath(), "-o", m_files.path("stopped.ve715") });

    // The configuration had already been read, yet the signal decides the exit code.
    QCOMPARE(outcome.exitCode, 130);
    QVERIFY2(outcome.err.endsWith("ve715-config read: stopped by SIGINT: the link is closed, one "
                                  "of the two exit requests was sent.\n"),
        qPrintable(outcome.err));
    // Ends with a single exit request, which matches the message's "one of the two".
    QCOMPARE(bytesOf(tracker.commands()), (QList<QByteArray> { Setup, Setup, Display, Exit }));
}

// Makes a main() with a QCoreApplication, which the timers and waits need, and without a GUI. The
// .moc file is included after the class because a Q_OBJECT class declared in a source file needs
// its generated code in the same unit.
QTEST_GUILESS_MAIN(CliTrackerTest)
#include "tst_cli_tracker.moc"
