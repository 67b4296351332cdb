#include "CapturedStreams.h"
#include "ConfigFixture.h"
#include "cli/CheckCommand.h"
#include "cli/CommandRegistry.h"
#include "cli/ReadCommand.h"
#include "cli/VerifyCommand.h"
#include "cli/WriteCommand.h"
#include "fields/Backups.h"
#include "link/LastingLog.h"
#include "link/StateFolder.h"
#include "sim/SimTracker.h"
#include "tests/support/FactoryCommands.h"
#include "tests/support/FileContents.h"
#include "tests/support/Pty.h"
#include "tests/support/SampleReplies.h"

#include <QDir>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <csignal>

using namespace ve715;
using namespace ve715::cli;
using namespace Qt::Literals::StringLiterals;

// The tracker commands against the simulated tracker over a real pseudo-terminal, in-process:
// the bytes on the line, the waits between them, and the exact words on both streams.
class CliTrackerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsTheTrackerIntoAFile();
    void readPrintsTheFileWithoutOutput();
    void logsEveryByte_data();
    void logsEveryByte();
    void aLostLogIsSaidOnceAndFailsTheCommand_data();
    void aLostLogIsSaidOnceAndFailsTheCommand();
    void writesTheWindowsBytesAndVerifies_data();
    void writesTheWindowsBytesAndVerifies();
    void keepTakesFieldsAsTheTrackerHoldsThem();
    void keepMissingTakesTheRestFromTheTracker();
    void aBackupReadThatStopsTheWrite_data();
    void aBackupReadThatStopsTheWrite();
    void aStateFolderThatFails_data();
    void aStateFolderThatFails();
    void theLastingLogOpensEachCommand();
    void verifyNamesTheDifferences_data();
    void verifyNamesTheDifferences();
    void textsAtTheLimitReadBackWhole();
    void failures_data();
    void failures();
    void replyWithoutItsLinesIsNoAnswer();
    void signalDuringTheAttemptsStopsLikeStop();
    void attemptsCountTheRequests_data();
    void attemptsCountTheRequests();
    void signalBetweenTheExitRequestsSaysOneWasSent();

private:
    ConfigFixture m_files;
    QString m_factory;
};

namespace {

const QByteArray Setup = "@SETUP";
const QByteArray Display = "@DISP";
const QByteArray Exit = "@EXIT";

QList<QByteArray> bytesOf(const sim::ReceivedCommands &commands)
{
    QList<QByteArray> bytes;
    for (const auto &command : commands)
        bytes << command.bytes;
    return bytes;
}

QList<QByteArray> factoryBytes()
{
    QList<QByteArray> bytes;
    for (const auto &command : samples::factoryCommands())
        bytes << command.bytes;
    return bytes;
}

QString opened(const QString &device)
{
    return QStringLiteral("ComPort%1 is Open , Connecting.....\n").arg(device);
}

QString attempts(int from, int to, int of)
{
    QString lines;
    for (int n = from; n <= to; ++n)
        lines += QStringLiteral("Please restart VE715......Connection %1/%2Times......\n")
                     .arg(n)
                     .arg(of);
    return lines;
}

const QString Connected = QStringLiteral("Connection is successful\n");

// The backups kept in the state folder, oldest first.
QStringList backups()
{
    const QDir folder(backupFolderPath());
    QStringList paths;
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

// What a write says of its backup read, kept in `path`.
QString backedUp(const QString &path)
{
    return "Reading the configuration for a backup ......\n"
           "ve715-config write: the tracker's configuration before the write is kept in "
        + path + "\n";
}

// The factory values as a read gives them back, with the tracker's version.
QByteArray factoryAsRead()
{
    FieldRecord fields;
    loadFactoryValues(fields);
    return configBytes(fields, QStringLiteral("VE715 V1.3"));
}

} // namespace

void CliTrackerTest::initTestCase()
{
    QVERIFY(m_files.isValid());
    m_factory = m_files.factoryFile("factory.ve715");
}

void CliTrackerTest::readsTheTrackerIntoAFile()
{
    sim::SimTracker tracker;
    QVERIFY(tracker.start());
    ReadCommand command(PortEnvironment::ofSystem());
    const QString output = m_files.path("read.ve715");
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
    QCOMPARE(kept.size(), backupsBefore.size() + 1);
    QVERIFY2(
        kept.last().endsWith("-NOCALL-9-" + backupNamePart(tracker.slavePath().mid(5)) + ".ve715"),
        qPrintable(kept.last()));
    QCOMPARE(fileBytes(kept.last()), factoryAsRead());

    const sim::ReceivedCommands &received = tracker.commands();
    QCOMPARE(bytesOf(received), (QList<QByteArray> { Setup, Setup, Display, Exit, Exit }));
    // startLink()'s wait comes before the first request, 500 ms between the attempts, a second for
    // the lines, then the exit procedure's two requests 200 ms apart.
    QVERIFY(received[1].firstByteMs - received[0].firstByteMs >= 480);
    QVERIFY(received[3].firstByteMs - received[2].firstByteMs >= 980);
    QVERIFY(received[4].firstByteMs - received[3].firstByteMs >= 180);
}

void CliTrackerTest::readPrintsTheFileWithoutOutput()
{
    sim::SimTracker tracker;
    QVERIFY(tracker.start());
    ReadCommand command(PortEnvironment::ofSystem());
    const CommandOutcome outcome
        = runCommand(command, { "-p", tracker.slavePath(), "--keep-setup" });
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out.toUtf8(), factoryAsRead());
    QCOMPARE(bytesOf(tracker.commands()), (QList<QByteArray> { Setup, Setup, Display }));
}

void CliTrackerTest::logsEveryByte_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("arguments");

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
    Command &run = *registry.command(command);
    const QString log = m_files.path(command + ".log");
    QFile::remove(log);
    QCOMPARE(runCommand(run, QStringList { "-p", tracker.slavePath(), "--log", log } + arguments)
                 .exitCode,
        0);

    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    QCOMPARE(lines.takeLast(), QString());
    const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d "));
    QStringList sent;
    qsizetype received = 0;
    for (const QString &line : std::as_const(lines)) {
        QVERIFY2(time.match(line).hasMatch(), qPrintable(line));
        if (line.mid(13, 2) == u"->")
            sent << line.mid(16).section(u" | "_s, 0, 0);
        else
            received += line.mid(13, 2) == u"<-";
    }
    QCOMPARE(sent, (QStringList { "@SETUP", "@SETUP", "@DISP", "@EXIT", "@EXIT" }));
    QCOMPARE(received, 2 + 17); // two SETUP OK, the seventeen configuration lines
}

void CliTrackerTest::aLostLogIsSaidOnceAndFailsTheCommand_data()
{
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("said");

    QTest::newRow("cannot be opened") << m_files.path("none/serial.log")
                                      << "The log file " + m_files.path("none/serial.log")
            + " cannot be opened , No such file or directory .\n";
    // Opens as a full disk does, then refuses every line.
    QTest::newRow("a full disk") << "/dev/full"
                                 << "The log file /dev/full cannot be written , No space left on "
                                    "device .\n";
}

// The procedure goes on without its log, then the command ends in 1 although all else went
// well, so that a script does not take the log for kept; the result is still saved.
void CliTrackerTest::aLostLogIsSaidOnceAndFailsTheCommand()
{
    QFETCH(QString, log);
    QFETCH(QString, said);
    if (log.startsWith(u"/dev/") && !QFileInfo::exists(log))
        QSKIP("needs /dev/full, a device on which every write fails");

    sim::SimTracker tracker;
    QVERIFY(tracker.start());
    ReadCommand read(PortEnvironment::ofSystem());
    const QString saved = m_files.path("lostlog.ve715");
    QFile::remove(saved);
    const CommandOutcome outcome
        = runCommand(read, { "-p", tracker.slavePath(), "--log", log, "-o", saved });
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.err.count(said), 1);
    QVERIFY2(outcome.err.contains("ve715-config read: " + said), qPrintable(outcome.err));
    QVERIFY2(outcome.err.endsWith("Read successfully\n"), qPrintable(outcome.err));
    QCOMPARE(
        bytesOf(tracker.commands()), (QList<QByteArray> { Setup, Setup, Display, Exit, Exit }));
    QVERIFY(QFileInfo(saved).size() > 0);
}

void CliTrackerTest::writesTheWindowsBytesAndVerifies_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<QByteArray>>("after"); // what follows the sixteen commands
    QTest::addColumn<QString>("out");

    QTest::newRow("verified, then the exit request")
        << QStringList {} << QList<QByteArray> { Display, Exit, Exit }
        << "The tracker holds what factory.ve715 with --set holds.\n"
           "Not compared, as Write would not send them or would refuse them: VirtualGpsText.\n";
    QTest::newRow("not verified") << QStringList { "--no-verify" }
                                  << QList<QByteArray> { Exit, Exit } << QString();
    QTest::newRow("left in its setup mode")
        << QStringList { "--no-verify", "--keep-setup" } << QList<QByteArray> {} << QString();
    QTest::newRow("no backup") << QStringList { "--no-backup", "--no-verify" }
                               << QList<QByteArray> { Exit, Exit } << QString();
}

// Before its first field command the write reads what the tracker holds and keeps it; the
// sixteen commands and their waits follow as the window sends them.
void CliTrackerTest::writesTheWindowsBytesAndVerifies()
{
    QFETCH(QStringList, options);
    QFETCH(QList<QByteArray>, after);
    QFETCH(QString, out);

    sim::SimTracker tracker;
    QVERIFY(tracker.start());
    WriteCommand command(PortEnvironment::ofSystem());
    const QStringList backupsBefore = backups();
    const CommandOutcome outcome = runCommand(command,
        QStringList { m_factory, "-p", tracker.slavePath(), "--set", "Callsign=DL1ABC" } + options);

    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, out);
    const bool backedUpFirst = !options.contains("--no-backup");
    const QStringList kept = backups();
    QCOMPARE(kept.size(), backupsBefore.size() + (backedUpFirst ? 1 : 0));
    const QString readBack = options.contains("--no-verify")
        ? QString()
        : QStringLiteral("Reading the configuration back ......\n");
    QCOMPARE(outcome.err,
        opened(tracker.slavePath()) + attempts(1, 2, 20) + Connected
            + (backedUpFirst ? backedUp(kept.last()) : QString())
            + "Writing ......\nWrite successful !\n" + readBack);
    // What the tracker held before the write.
    if (backedUpFirst)
        QCOMPARE(fileBytes(kept.last()), factoryAsRead());

    QList<QByteArray> sixteen = factoryBytes();
    sixteen[0] = "@01DL1ABC9";
    const QList<QByteArray> before = backedUpFirst ? QList<QByteArray> { Setup, Setup, Display }
                                                   : QList<QByteArray> { Setup, Setup };
    QCOMPARE(bytesOf(tracker.commands()), before + sixteen + after);
    // The window's waits after each command.
    const sim::ReceivedCommands &received = tracker.commands();
    const qsizetype first = before.size();
    for (qsizetype i = 0; i + 1 < sixteen.size(); ++i) {
        const qint64 gap = received[first + i + 1].firstByteMs - received[first + i].firstByteMs;
        QVERIFY2(gap >= samples::factoryCommands()[i].pauseMs - 20, qPrintable(QString::number(i)));
    }
    QCOMPARE(tracker.config().value(1), QByteArray("DL1ABC9"));
}

// A club's file written to a tracker that holds another callsign: --keep leaves the
// tracker's, and the rest of the file goes out.
void CliTrackerTest::keepTakesFieldsAsTheTrackerHoldsThem()
{
    const QString held = m_files.factoryFile("held.ve715", [](FieldValues &fields) {
        fields.setText(Field::Callsign, QStringLiteral("DL2XYZ"));
        fields.setText(Field::Ssid, QStringLiteral("3"));
    });
    const QString club = m_files.factoryFile("club.ve715", [](FieldValues &fields) {
        fields.setText(Field::Callsign, QStringLiteral("DL1AB"));
        fields.setText(Field::Ssid, QStringLiteral("05"));
        fields.setCheckValue(Field::Beep, CheckValue::Unchecked);
    });
    sim::SimTracker tracker({ .configFile = held });
    QVERIFY(tracker.start());
    WriteCommand command(PortEnvironment::ofSystem());
    const CommandOutcome outcome = runCommand(
        command, { club, "-p", tracker.slavePath(), "--no-verify", "--keep", "Callsign,Ssid" });

    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err,
        opened(tracker.slavePath()) + attempts(1, 2, 20) + Connected + backedUp(backups().last())
            + "Writing ......\nWrite successful !\n");
    QList<QByteArray> sixteen = factoryBytes();
    sixteen[0] = "@01DL2XYZ3";
    sixteen.last() = "@170"; // the club's Beep
    QCOMPARE(bytesOf(tracker.commands()),
        (QList<QByteArray> { Setup, Setup, Display } + sixteen + QList<QByteArray> { Exit, Exit }));
}

// A region's preset, which holds only Frequency and Digi Path: --keep-missing writes those two
// and the tracker's own values of every other field.
void CliTrackerTest::keepMissingTakesTheRestFromTheTracker()
{
    const QString held = m_files.factoryFile("held.ve715", [](FieldValues &fields) {
        fields.setText(Field::Callsign, QStringLiteral("DL2XYZ"));
        fields.setText(Field::Ssid, QStringLiteral("3"));
        fields.setCheckValue(Field::Beep, CheckValue::Unchecked);
    });
    const QString region = m_files.bytesFile("region.ve715",
        R"({"format": "ve715-config", "formatVersion": 1, "caption": "Europe and Africa",
            "fields": {"DigiPath": "WIDE1-1 WIDE2-2", "Frequency": "144.8000"}})");
    sim::SimTracker tracker({ .configFile = held });
    QVERIFY(tracker.start());
    WriteCommand command(PortEnvironment::ofSystem());
    const CommandOutcome outcome = runCommand(
        command, { region, "-p", tracker.slavePath(), "--no-verify", "--keep-missing" });

    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.err.startsWith(
                 "ve715-config write: region.ve715 lacks Callsign, Ssid, PttDelay, Symbol, "
                 "Overlay, MicE, OutputMode, TransMode, DelayTime, StatusText, CommentText, "
                 "DigiEnable, SavePower, MapFix, MapFixLon, MapFixLat, VirtualGps, VirtualGpsText, "
                 "Beep: they keep the values the tracker holds.\n"),
        qPrintable(outcome.err));
    QList<QByteArray> sixteen = factoryBytes();
    sixteen[0] = "@01DL2XYZ3";
    sixteen[sixteen.indexOf("@052")] = "@053";
    sixteen[sixteen.indexOf("@16144.6400")] = "@16144.8000";
    sixteen.last() = "@170"; // the tracker's Beep
    QCOMPARE(bytesOf(tracker.commands()),
        (QList<QByteArray> { Setup, Setup, Display } + sixteen + QList<QByteArray> { Exit, Exit }));
}

void CliTrackerTest::aBackupReadThatStopsTheWrite_data()
{
    QTest::addColumn<QByteArray>("reply"); // to the display request
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errEnd"); // after the backup read's status line

    QTest::newRow("a reply that lacks lines")
        << samples::DisplayAnswer.first(samples::DisplayAnswer.indexOf("09 ")) << QStringList {}
        << 4
        << "ve715-config write: the tracker's reply lacks lines 09, 10, 12, 13, 14, 15, 16, "
           "17.\n";
    // A kept value is judged as a file's would be.
    QTest::newRow("a kept DelayTime that Write refuses")
        << QByteArray(samples::DisplayAnswer).replace("08 0015", "08 15")
        << QStringList { "--keep", "Callsign,DelayTime" } << 5
        << "%1ve715-config write: factory.ve715 with --keep: DelayTime: Delay Time Value Must be "
           "0000-9999 .\nve715-config write: nothing was sent to the tracker.\n";
}

// A tracker that answers the setup request, then with a reply the write cannot go on from:
// the command ends before its first field command. The test plays it on a pseudo-terminal of
// its own.
void CliTrackerTest::aBackupReadThatStopsTheWrite()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, errEnd);

    Pty pty;
    QVERIFY(pty.isValid());
    QByteArray sentToTracker;
    QTimer answer;
    answer.setInterval(50);
    connect(&answer, &QTimer::timeout, this, [&] {
        const QByteArray sent = pty.readSent();
        sentToTracker += sent;
        if (sent.contains(Setup))
            pty.write("SETUP OK\r\n");
        if (sent.contains(Display))
            pty.write(reply);
    });
    answer.start();
    const QStringList backupsBefore = backups();
    WriteCommand command(PortEnvironment::ofSystem());
    const CommandOutcome outcome
        = runCommand(command, QStringList { m_factory, "-p", pty.slavePath() } + options);
    // The command has closed the port: whatever it wrote is on the line already.
    sentToTracker += pty.readSent();

    QCOMPARE(outcome.exitCode, exitCode);
    const QStringList kept = backups();
    // Only a whole reply is kept.
    QCOMPARE(kept.size(), backupsBefore.size() + (exitCode == 4 ? 0 : 1));
    const QString keptLine = exitCode == 4 ? QString()
                                           : "ve715-config write: the tracker's configuration "
                                             "before the write is kept in "
            + kept.last() + "\n";
    QVERIFY2(outcome.err.endsWith(Connected + "Reading the configuration for a backup ......\n"
                 + QString(errEnd).replace("%1", keptLine)),
        qPrintable(outcome.err));
    QVERIFY2(!sentToTracker.contains("@01"), sentToTracker.constData());
    QVERIFY2(sentToTracker.endsWith("@DISP@EXIT@EXIT"), sentToTracker.constData());
}

void CliTrackerTest::aStateFolderThatFails_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QList<QByteArray>>("commands");

    // Outside a write, both are warnings: the configuration is still saved.
    QTest::newRow("read") << "read" << 0 << QList<QByteArray> { Setup, Setup, Display, Exit, Exit };
    // No write without its backup.
    QTest::newRow("write") << "write" << 1
                           << QList<QByteArray> { Setup, Setup, Display, Exit, Exit };
}

// The state folder cannot be made (a file has its name): the lasting log's loss is said once,
// the backup's as the command's kind wants it.
void CliTrackerTest::aStateFolderThatFails()
{
    QFETCH(QString, command);
    QFETCH(int, exitCode);
    QFETCH(QList<QByteArray>, commands);

    QTemporaryDir stateHome;
    QVERIFY(stateHome.isValid());
    QVERIFY(writeFile(stateHome.filePath("ve715-config"), "not a folder"));
    const QByteArray ownStateHome = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", stateHome.path().toUtf8());
    const auto restore = qScopeGuard([&] { qputenv("XDG_STATE_HOME", ownStateHome); });

    sim::SimTracker tracker;
    QVERIFY(tracker.start());
    const CommandRegistry registry;
    const QString output = m_files.path("stateless.ve715");
    QFile::remove(output);
    const QStringList arguments = command == u"write"
        ? QStringList { m_factory, "-p", tracker.slavePath() }
        : QStringList { "-p", tracker.slavePath(), "-o", output };
    const CommandOutcome outcome = runCommand(*registry.command(command), arguments);

    QCOMPARE(outcome.exitCode, exitCode);
    const QString prefix = "ve715-config " + command + ": ";
    const QString logLost = prefix + "The serial log cannot be kept in " + stateHome.path()
        + "/ve715-config/serial.log , its folder cannot be made .\n";
    QCOMPARE(outcome.err.count(logLost), 1);
    QCOMPARE(outcome.err.count(prefix
                 + "No backup of the tracker was kept : Cannot make the "
                   "folder "
                 + stateHome.path() + "/ve715-config/backups .\n"),
        1);
    QCOMPARE(bytesOf(tracker.commands()), commands);
    QCOMPARE(QFileInfo(output).size() > 0, command == u"read");
}

// The lasting serial log in the state folder: each command's exchange after its opening line,
// which names the command and the port.
void CliTrackerTest::theLastingLogOpensEachCommand()
{
    QFile::remove(LastingLog::defaultPath());
    sim::SimTracker tracker;
    QVERIFY(tracker.start());
    const CommandRegistry registry;
    QCOMPARE(runCommand(*registry.command(u"read"_s),
                 { "-p", tracker.slavePath(), "-o", m_files.path("lasting.ve715") })
                 .exitCode,
        0);
    QCOMPARE(runCommand(*registry.command(u"write"_s),
                 { m_factory, "-p", tracker.slavePath(), "--no-verify" })
                 .exitCode,
        0);

    const QStringList lines = QString::fromUtf8(fileBytes(LastingLog::defaultPath())).split(u'\n');
    const QRegularExpression opening(
        "^=== \\S+ (read|write) on " + QRegularExpression::escape(tracker.slavePath()) + "$");
    QStringList openings;
    QStringList sent;
    for (const QString &line : lines) {
        if (const QRegularExpressionMatch match = opening.match(line); match.hasMatch())
            openings << match.captured(1);
        else if (line.mid(13, 2) == u"->")
            sent << openings.value(openings.size() - 1) + ' '
                    + line.mid(16).section(u" | "_s, 0, 0);
    }
    QCOMPARE(openings, (QStringList { "read", "write" }));
    QCOMPARE(sent.count("read @DISP"), 1);
    QCOMPARE(sent.count("write @DISP"), 1);
    QCOMPARE(sent.count("write @01NOCALL9"), 1);
    QCOMPARE(sent.size(), 5 + 3 + 16 + 2);
}

void CliTrackerTest::verifyNamesTheDifferences_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("note");    // before the port opens
    QTest::addColumn<QByteArray>("json"); // the findings of --json

    FieldRecord factory;
    loadFactoryValues(factory);
    const QByteArray gpsText = factory.text(Field::VirtualGpsText).toUtf8();
    const QByteArray gpsNotSent = R"({"field":"VirtualGpsText","file":")" + gpsText
        + R"(","tracker":")" + gpsText
        + R"(","code":"not-compared","reason":"Not compared, as Write would not send it or would refuse it."})";
    const QString notCompared = QStringLiteral(
        "Not compared, as Write would not send them or would refuse them: VirtualGpsText.\n");
    QTest::newRow("the tracker holds the file's values")
        << "factory.ve715" << 0 << "The tracker holds what factory.ve715 holds.\n" + notCompared
        << QString() << R"({"ok":true,"findings":[)" + gpsNotSent + "]}";
    // The tracker holds the factory values: NOCALL, SSID 9, the beeper on.
    QTest::newRow("the fields that differ, with both values")
        << "club.ve715" << 6
        << "Field     club.ve715  Tracker\n"
           "Callsign  DL1AB       NOCALL\n"
           "Ssid      05          9\n"
           "Beep      false       true\n"
            + notCompared
        << QString()
        << R"({"ok":false,"findings":[)"
           R"({"field":"Callsign","file":"DL1AB","tracker":"NOCALL","code":"differs","reason":"The tracker holds another value."},)"
           R"({"field":"Ssid","file":"05","tracker":"9","code":"differs","reason":"The tracker holds another value."},)"
            + gpsNotSent
            + R"(,{"field":"Beep","file":false,"tracker":true,"code":"differs","reason":"The tracker holds another value."}]})";
    // The tracker's NOCALL is no difference from a callsign the file does not hold.
    QTest::newRow("the fields the file lacks, not compared")
        << "lacks.ve715" << 0
        << "The tracker holds what lacks.ve715 holds.\n" + notCompared
            + "Not compared, as lacks.ve715 lacks them: Callsign, Ssid.\n"
        << "ve715-config verify: Not in " + m_files.path("lacks.ve715")
            + ", left empty : Callsign, Ssid .\n"
        << R"({"ok":true,"findings":[)"
           R"({"field":"Callsign","tracker":"NOCALL","code":"missing","reason":"Not compared, as the file lacks it."},)"
           R"({"field":"Ssid","tracker":"9","code":"missing","reason":"Not compared, as the file lacks it."},)"
            + gpsNotSent + "]}";
}

void CliTrackerTest::verifyNamesTheDifferences()
{
    QFETCH(QString, file);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, note);
    m_files.fileWithout("lacks.ve715", { "Callsign", "Ssid" });
    m_files.factoryFile("club.ve715", [](FieldValues &fields) {
        fields.setText(Field::Callsign, QStringLiteral("DL1AB"));
        fields.setText(Field::Ssid, QStringLiteral("05"));
        fields.setCheckValue(Field::Beep, CheckValue::Unchecked);
    });
    sim::SimTracker tracker;
    QVERIFY(tracker.start());
    VerifyCommand command(PortEnvironment::ofSystem());
    const CommandOutcome outcome
        = runCommand(command, { m_files.path(file), "-p", tracker.slavePath() });

    QCOMPARE(outcome.exitCode, exitCode);
    QCOMPARE(outcome.out, out);
    QCOMPARE(outcome.err,
        note + opened(tracker.slavePath()) + attempts(1, 2, 20) + Connected
            + "Read successfully\n");
    QCOMPARE(
        bytesOf(tracker.commands()), (QList<QByteArray> { Setup, Setup, Display, Exit, Exit }));

    // For scripts, quiet: the result as JSON; of the steps only the restart prompt.
    QFETCH(QByteArray, json);
    sim::SimTracker again;
    QVERIFY(again.start());
    const CommandOutcome scripted
        = runCommand(command, { m_files.path(file), "-p", again.slavePath(), "--json", "-q" });
    QCOMPARE(scripted.exitCode, exitCode);
    QJsonParseError error;
    const QJsonDocument printed = QJsonDocument::fromJson(scripted.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(printed, QJsonDocument::fromJson(json));
    QVERIFY(!printed.isNull());
    QCOMPARE(scripted.err, note + attempts(1, 1, 20));
}

// The longest text the tool takes is the longest the tracker's reply line brings back whole:
// written and verified at the limit; one character more is refused before any port opens.
void CliTrackerTest::textsAtTheLimitReadBackWhole()
{
    const QString atLimit = m_files.factoryFile("limit.ve715", [](FieldValues &fields) {
        fields.setText(Field::StatusText, QString(ConfigTextLimit, u'x'));
        fields.setText(Field::CommentText, QString(ConfigTextLimit, u'y'));
    });
    sim::SimTracker tracker;
    QVERIFY(tracker.start());
    WriteCommand write(PortEnvironment::ofSystem());
    const CommandOutcome written = runCommand(write, { atLimit, "-p", tracker.slavePath() });
    QVERIFY2(written.exitCode == 0, qPrintable(written.err + written.out));
    QVERIFY2(written.out.startsWith("The tracker holds what limit.ve715 holds.\n"),
        qPrintable(written.out));
    QCOMPARE(tracker.config().value(9), QByteArray(ConfigTextLimit, 'x'));
    QCOMPARE(tracker.config().value(10), QByteArray(ConfigTextLimit, 'y'));
    VerifyCommand verify(PortEnvironment::ofSystem());
    QCOMPARE(runCommand(verify, { atLimit, "-p", tracker.slavePath() }).exitCode, 0);

    const QString over = m_files.factoryFile("over.ve715", [](FieldValues &fields) {
        fields.setText(Field::StatusText, QString(ConfigTextLimit + 1, u'x'));
    });
    const QString tooLong
        = QStringLiteral("Cannot open %1 : StatusText is longer than %2 characters .\n")
              .arg(over)
              .arg(ConfigTextLimit);
    CheckCommand check;
    const CommandOutcome checked = runCommand(check, { over });
    QCOMPARE(checked.exitCode, 7);
    QCOMPARE(checked.err, "ve715-config check: " + tooLong);
    const qsizetype commandsBefore = tracker.commands().size();
    const CommandOutcome refused = runCommand(write, { over, "-p", tracker.slavePath() });
    QCOMPARE(refused.exitCode, 7);
    QCOMPARE(refused.err, "ve715-config write: " + tooLong);
    QCOMPARE(tracker.commands().size(), commandsBefore);
}

void CliTrackerTest::failures_data()
{
    QTest::addColumn<sim::SimOptions>("options");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errEnd"); // after the port's opening
    QTest::addColumn<int>("commandsReceived");

    const QString partly
        = QStringLiteral(" The tracker may now be partly written: write the file again.\n");
    QTest::newRow("a silent tracker, three attempts")
        << sim::SimOptions { .silent = true } << "read" << QStringList { "--attempts", "3" } << 4
        << attempts(1, 3, 3)
            + "Connection fails\nve715-config read: the tracker did not answer 3 setup requests. "
              "Restart it (power it off and on) while the requests go out.\n"
        << 3 + 2;
    QTest::newRow("a loopback plug, three attempts") << sim::SimOptions { .echo = true } << "read"
                                                     << QStringList { "--attempts", "3" } << 4
                                                     << attempts(1, 3, 3)
            + "Connection fails\nve715-config read: %1: the port returns what is sent: is it a "
              "loopback plug or a modem?\n" << 3 + 2;
    QTest::newRow("a tracker that acknowledges no command") << sim::SimOptions { .noOk = true }
                                                            << "write" << QStringList {} << 5
                                                            << attempts(1, 2, 20) + Connected
            + "%2Writing ......\nWrite failure , Please try again !\nve715-config write: the "
              "tracker acknowledged 0 of the 16 commands sent."
            + partly << 3 + 16 + 2;
    QTest::newRow("one that stops acknowledging before the last")
        << sim::SimOptions { .okLimit = 15 } << "write" << QStringList {} << 5
        << attempts(1, 2, 20) + Connected
            + "%2Writing ......\nWrite failure , Please try again !\nve715-config write: the "
              "tracker acknowledged 15 of the 16 commands sent."
            + partly
        << 3 + 16 + 2;
    QTest::newRow("one that hangs up in the write")
        << sim::SimOptions { .hangupAfter = 6 } << "write" << QStringList {} << 3
        << attempts(1, 2, 20) + Connected
            + "%2Writing ......\nve715-config write: %1: The port "
              "went away . The tracker may now be partly written (3 of the 16 commands this "
              "write sends went out): write the file again.\n"
        << 6;
    QTest::newRow("one that hangs up as it is to send its lines")
        << sim::SimOptions { .hangupAfter = 3 } << "read" << QStringList {} << 3
        << attempts(1, 2, 20) + Connected + "ve715-config read: %1: The port went away .\n"
        << 3;
}

void CliTrackerTest::failures()
{
    QFETCH(sim::SimOptions, options);
    QFETCH(QString, command);
    QFETCH(QStringList, arguments);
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
            fileArgument + QStringList { "-p", device } + arguments);

    QCOMPARE(outcome.exitCode, exitCode);
    QCOMPARE(outcome.out, QString());
    // %2: what a write says of its backup.
    QCOMPARE(outcome.err,
        opened(device)
            + QString(errEnd)
                  .replace(QStringLiteral("%1"), device)
                  .replace(QStringLiteral("%2"), backedUp(backups().value(backups().size() - 1))));
    QCOMPARE(tracker.commands().size(), commandsReceived);
}

// A tracker that answers the setup request and then sends no configuration: the test plays it
// on a pseudo-terminal of its own.
void CliTrackerTest::replyWithoutItsLinesIsNoAnswer()
{
    Pty pty;
    QVERIFY(pty.isValid());
    QTimer answer;
    answer.setInterval(50);
    connect(&answer, &QTimer::timeout, this, [&pty] {
        const QByteArray sent = pty.readSent();
        if (sent.contains(Setup))
            pty.write("SETUP OK\r\n");
        if (sent.contains(Display))
            pty.write(samples::DisplayAnswer.first(samples::DisplayAnswer.indexOf("09 ")));
    });
    answer.start();
    ReadCommand command(PortEnvironment::ofSystem());
    const CommandOutcome outcome = runCommand(command, { "-p", pty.slavePath() });

    QCOMPARE(outcome.exitCode, 4);
    QCOMPARE(outcome.out, QString());
    QVERIFY2(outcome.err.endsWith(Connected
                 + "ve715-config read: the tracker's reply lacks lines 09, 10, 12, 13, 14, 15, "
                   "16, 17.\n"),
        qPrintable(outcome.err));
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

    QCOMPARE(outcome.exitCode, 130);
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.err,
        opened(tracker.slavePath()) + attempts(1, 3, 20)
            + "ve715-config read: stopped by SIGINT: the link is closed, no exit request was "
              "sent.\n");
    QCOMPARE(bytesOf(tracker.commands()), (QList<QByteArray> { Setup, Setup }));
}

void CliTrackerTest::attemptsCountTheRequests_data()
{
    QTest::addColumn<int>("ackFrom");
    QTest::addColumn<int>("attemptsGiven");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errEnd"); // after the port's opening
    QTest::addColumn<QList<QByteArray>>("commands");

    const QString read = attempts(1, 1, 1) + Connected + "Read successfully\n";
    QTest::newRow("one request, answered at once")
        << 1 << 1 << 0 << read << QList<QByteArray> { Setup, Setup, Display, Exit, Exit };
    QTest::newRow("two requests, the second answered: one more takes the answer up")
        << 2 << 2 << 0 << attempts(1, 2, 2) + Connected + "Read successfully\n"
        << QList<QByteArray> { Setup, Setup, Setup, Display, Exit, Exit };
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
    connect(&tracker, &sim::SimTracker::commandReceived, this,
        [](const sim::ReceivedCommand &received) {
            if (received.bytes == Exit)
                ::raise(SIGINT);
        });
    ReadCommand command(PortEnvironment::ofSystem());
    const CommandOutcome outcome
        = runCommand(command, { "-p", tracker.slavePath(), "-o", m_files.path("stopped.ve715") });

    QCOMPARE(outcome.exitCode, 130);
    QVERIFY2(outcome.err.endsWith("ve715-config read: stopped by SIGINT: the link is closed, one "
                                  "of the two exit requests was sent.\n"),
        qPrintable(outcome.err));
    QCOMPARE(bytesOf(tracker.commands()), (QList<QByteArray> { Setup, Setup, Display, Exit }));
}

QTEST_GUILESS_MAIN(CliTrackerTest)
#include "tst_cli_tracker.moc"
