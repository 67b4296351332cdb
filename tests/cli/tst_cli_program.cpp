#include "ConfigFixture.h"
#include "fields/Backups.h"
#include "link/PortNames.h"
#include "link/PresentDevices.h"
#include "link/StateFolder.h"
#include "sim/SimTracker.h"
#include "tests/support/FactoryCommands.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/Pty.h"
#include "tests/support/UnusableFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>
#include <memory>

// The commands as processes of their own, as a script meets them: the exit codes from real
// causes, signals, several trackers at once, with no display and no settings file.
class CliProgramTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void exitCodes_data();
    void exitCodes();
    void signalsStopLikeStop_data();
    void signalsStopLikeStop();
    void aBurstOfSignalsWhileHeldStopsOnce();
    void aSignalDuringTheExitRequestsGivesItsCode();
    void aTerminalKeepsEachStepsResult();
    void eightTrackersAtOnce();
    void oneProcessPerDevice();
    void portsReadsOnlyThePortsSection();
    void brokenPinMapsNoComPort_data();
    void brokenPinMapsNoComPort();
    void unusableSettingsFileMapsNoComPort_data();
    void unusableSettingsFileMapsNoComPort();
    void lostOutputIsAFailure_data();
    void lostOutputIsAFailure();

private:
    // Belongs to the test object, so the files last for the whole run. A slot that adds a file
    // must pick a name that no other slot relies on.
    ConfigFixture m_files;
};

namespace {

// Reduces the received commands to their bytes, so that they can be searched and compared with
// plain lists.
QList<QByteArray> bytesOf(const ve715::sim::ReceivedCommands &commands)
{
    QList<QByteArray> bytes;
    for (const auto &command : commands)
        bytes << command.bytes;
    return bytes;
}

// The arguments with "PORT" as the tracker's device and each "*.ve715" in the files' folder.
QStringList placed(QStringList arguments, const QString &device, const ConfigFixture &files)
{
    // Works on the copy passed in, so the table's row is unchanged. For example "write",
    // "delay.ve715", "-p", "PORT" becomes "write", the file's full path, "-p" and the device.
    // "PORT" has to be the whole argument, and other arguments pass as they are.
    for (QString &argument : arguments) {
        if (argument == u"PORT")
            argument = device;
        else if (argument.endsWith(u".ve715"))
            argument = files.path(argument);
    }
    return arguments;
}

// Hidden entries count as content, while "." and ".." must be left out or no folder would be
// empty. A folder that does not exist gives an empty list too and so counts as empty.
bool isEmptyFolder(const QString &path)
{
    return QDir(path).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty();
}

} // namespace

// Qt Test runs this once before the other slots and skips them all if it fails, so they need not
// check that these files exist.
void CliProgramTest::initTestCase()
{
    QVERIFY(m_files.isValid());
    using namespace ve715;
    m_files.factoryFile("factory.ve715");
    // Each variant changes one field of the factory values. When a row is refused, that field is
    // the cause.
    m_files.factoryFile("delay.ve715",
        [](FieldValues &fields) { fields.setText(Field::DelayTime, QStringLiteral("15")); });
    m_files.factoryFile("cjk.ve715",
        [](FieldValues &fields) { fields.setText(Field::Callsign, QStringLiteral("BA1本")); });
    // The text contains a line end followed by something shaped like the callsign command, compare
    // "@01DL0ABC9" in eightTrackersAtOnce. Sent as it stands, it could reach the tracker as a
    // second command.
    m_files.factoryFile("cr.ve715", [](FieldValues &fields) {
        fields.setText(Field::StatusText, QStringLiteral("AB\r\n@01EVIL9"));
    });
    // "@" is the character with which the tracker's commands begin, as in @SETUP and @DISP.
    m_files.factoryFile("at.ve715",
        [](FieldValues &fields) { fields.setText(Field::CommentText, QStringLiteral("a@b")); });
    m_files.factoryFile("lower.ve715",
        [](FieldValues &fields) { fields.setText(Field::Callsign, QStringLiteral("dl1abc")); });
    m_files.factoryFile("club.ve715",
        [](FieldValues &fields) { fields.setText(Field::Callsign, QStringLiteral("DL1ABC")); });
    // An empty result is taken as a failure to write the file. Without this check, the row for
    // junk bytes could fail for the wrong reason.
    QVERIFY(!m_files.bytesFile("junk.ve715", QByteArray::fromHex("00ff7b2201c3")).isEmpty());
}

void CliProgramTest::exitCodes_data()
{
    using ve715::sim::SimOptions;
    QTest::addColumn<SimOptions>("tracker");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("errEnd");
    QTest::addColumn<int>("commandsReceived");

    QTest::newRow("2: an unknown field")
        << SimOptions {}
        << QStringList { "write", "factory.ve715", "-p", "PORT", "--set", "Bogus=1" } << 2
        << QByteArray("See \"ve715-config write --help\".\n") << 0;
    QTest::newRow("3: a missing device")
        << SimOptions {} << QStringList { "read", "-p", "/dev/ttyUSB97" } << 3
        << QByteArray("ve715-config read: /dev/ttyUSB97: No such port .\n") << 0;
    QTest::newRow("5: a DelayTime of 15, nothing sent")
        << SimOptions {} << QStringList { "write", "delay.ve715", "-p", "PORT" } << 5
        << QByteArray("nothing was sent to the tracker.\n") << 0;
    QTest::newRow("5: a CJK callsign, nothing sent")
        << SimOptions {} << QStringList { "write", "cjk.ve715", "-p", "PORT" } << 5
        << QByteArray("nothing was sent to the tracker.\n") << 0;
    QTest::newRow("5: a CR in a text, nothing sent")
        << SimOptions {} << QStringList { "write", "cr.ve715", "-p", "PORT" } << 5
        << QByteArray("nothing was sent to the tracker.\n") << 0;
    QTest::newRow("5: a lower-case callsign, nothing sent")
        << SimOptions {} << QStringList { "write", "lower.ve715", "-p", "PORT" } << 5
        << QByteArray("nothing was sent to the tracker.\n") << 0;
    QTest::newRow("5: an \"@\" in a text, nothing sent")
        << SimOptions {} << QStringList { "write", "at.ve715", "-p", "PORT" } << 5
        << QByteArray("nothing was sent to the tracker.\n") << 0;
    QTest::newRow("7: junk bytes as the file")
        << SimOptions {} << QStringList { "verify", "junk.ve715", "-p", "PORT" } << 7
        << QByteArray("it is not JSON (line 1) .\n") << 0;
}

void CliProgramTest::exitCodes()
{
    QFETCH(ve715::sim::SimOptions, tracker);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, errEnd);
    QFETCH(int, commandsReceived);

    // Started for every row, even where the arguments name another device. That is how a row can
    // show that nothing was sent.
    ve715::sim::SimTracker simulator(tracker);
    QVERIFY(simulator.start());
    // A new, empty folder per row keeps the settings of the person running the tests out of the
    // result.
    QTemporaryDir configHome;
    const ProgramOutcome outcome
        = runProgram(placed(arguments, simulator.slavePath(), m_files), configHome.path());
    QCOMPARE(outcome.exitCode, exitCode);
    // The message prints the complete standard error on failure, since a mismatch at its end
    // seldom explains itself.
    QVERIFY2(outcome.err.endsWith(errEnd), outcome.err.constData());
    QCOMPARE(simulator.commands().size(), commandsReceived);
    // The command line reads the settings file at most; it never makes one.
    QVERIFY(isEmptyFolder(configHome.path()));
}

// On a terminal a step under way is overwritten in place, its result never: a verified write
// keeps "Write successful !" on its line, and the attempts are counted once. The tracker was
// read with a five-character callsign, which it pads to six: that file writes as it is.
void CliProgramTest::aTerminalKeepsEachStepsResult()
{
    const QString held = m_files.factoryFile("five.ve715", [](ve715::FieldValues &fields) {
        fields.setText(ve715::Field::Callsign, QStringLiteral("DL1AB"));
    });
    // The simulator starts out holding the values of this file, so the read below returns them the
    // way the tracker would.
    ve715::sim::SimTracker simulator({ .configFile = held });
    QVERIFY(simulator.start());
    Pty terminal;
    QVERIFY(terminal.isValid());
    QTemporaryDir configHome;
    const QString read = m_files.path("read.ve715");
    QCOMPARE(
        runProgram({ "read", "-p", simulator.slavePath(), "-o", read }, configHome.path()).exitCode,
        0);
    QFile file(read);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Confirms the premise of the rest: the file now holds six characters, with a space at the
    // end. Without it, the write would not show that a padded callsign is accepted.
    QVERIFY(file.readAll().contains("\"Callsign\": \"DL1AB \""));
    // The last argument puts standard error on the terminal, while standard output is still
    // captured. Progress is therefore read from the pty, and the result from outcome.out.
    const ProgramOutcome outcome = ProgramRun(
        { "write", read, "-p", simulator.slavePath() }, configHome.path(), {}, terminal.slavePath())
                                       .finish();
    // The terminal ends lines with CR LF; a lone CR returns to overwrite the line.
    const QByteArray shown = terminal.readSent().replace("\r\n", "\n");
    QVERIFY2(outcome.exitCode == 0, (outcome.out + shown).constData());
    const QByteArray prompt = "Please restart VE715......Connection 1/20Times......";
    // "\x1b[K" erases to the end of the line. It follows each text so that nothing of a longer one
    // remains when the line is overwritten.
    QVERIFY2(shown.contains(prompt + "\x1b[K"), shown.constData());
    // The prompt already shows "1/20", so a separate "[1/20]" would count the same attempt twice.
    QVERIFY2(!shown.contains("[1/20]") && !shown.contains("[2/20]"), shown.constData());
    // After the result comes a line feed, so the next step starts on a new line and leaves the
    // result standing.
    QVERIFY2(shown.contains("Write successful !\x1b[K\nReading the configuration back ......"),
        shown.constData());
    // The opposite case: CR LF pairs have been replaced above, so any CR still here is a lone one,
    // and the next step would write over the result.
    QVERIFY2(!shown.contains("Write successful !\x1b[K\r"), shown.constData());
    // Compared in full, which also shows that no progress text got into standard output.
    QCOMPARE(outcome.out,
        "The tracker holds what read.ve715 holds.\n"
        "Not compared, as Write would not send them or would refuse them: "
        "VirtualGpsText.\n");
}

void CliProgramTest::signalsStopLikeStop_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("duringWrite"); // else during the attempts of a silent tracker
    QTest::addColumn<QByteArray>("errEnd");

    const QByteArray noExit = ": the link is closed, no exit request was sent.";
    // The signal comes as the tracker takes the second field command (after the backup's
    // display request).
    const QByteArray partly = " The tracker may now be partly written (2 of the 16 commands "
                              "this write sends went out): write the file again.";
    QTest::newRow("Ctrl+C during the attempts")
        << SIGINT << false << "stopped by SIGINT" + noExit + "\n";
    QTest::newRow("SIGHUP during the attempts")
        << SIGHUP << false << "stopped by SIGHUP" + noExit + "\n";
    QTest::newRow("SIGTERM during the write")
        << SIGTERM << true << "stopped by SIGTERM" + noExit + partly + "\n";
}

void CliProgramTest::signalsStopLikeStop()
{
    QFETCH(int, signal);
    QFETCH(bool, duringWrite);
    QFETCH(QByteArray, errEnd);

    // A silent tracker keeps the program repeating its setup requests, while one that answers lets
    // the write go on to its field commands. This decides which phase the signal meets.
    ve715::sim::SimTracker simulator({ .silent = !duringWrite });
    QVERIFY(simulator.start());
    QTemporaryDir configHome;
    const QStringList arguments = duringWrite
        ? QStringList { "write", m_files.path("factory.ve715"), "-p", simulator.slavePath() }
        : QStringList { "read", "-p", simulator.slavePath() };
    ProgramRun run(arguments, configHome.path());
    // Two setup requests, the display request and two field commands, or the first setup request.
    const qsizetype signalAt = duringWrite ? 5 : 1;
    // The signal is sent when the count is reached exactly. With "at least" it would be repeated
    // for each later command, and a single signal would no longer be what is tested.
    connect(&simulator, &ve715::sim::SimTracker::commandReceived, this, [&] {
        if (simulator.commands().size() == signalAt)
            ::kill(pid_t(run.process().processId()), signal);
    });
    const ProgramOutcome outcome = run.finish();

    // The code follows the rule of 128 plus the signal: SIGINT gives 130, SIGHUP 129 and SIGTERM
    // 143.
    QVERIFY2(outcome.exitCode == 128 + signal, outcome.err.constData());
    QVERIFY2(outcome.err.endsWith(errEnd), outcome.err.constData());
    QVERIFY(!bytesOf(simulator.commands()).contains("@EXIT"));
    // Confirms that the run was cut short. A complete write sends at least 2 + 16 = 18 commands,
    // and a read without an answer makes 20 attempts by default.
    QVERIFY(simulator.commands().size() < (duringWrite ? 2 + 16 : 20));
}

// A verify that found differences is stopped by Ctrl+C between its two exit requests: the
// signal's 130 holds over the comparison's 6.
void CliProgramTest::aSignalDuringTheExitRequestsGivesItsCode()
{
    ve715::sim::SimTracker simulator;
    QVERIFY(simulator.start());
    QTemporaryDir configHome;
    ProgramRun run(
        { "verify", m_files.path("club.ve715"), "-p", simulator.slavePath() }, configHome.path());
    connect(&simulator, &ve715::sim::SimTracker::commandReceived, this,
        [&](const ve715::sim::ReceivedCommand &command) {
            if (command.bytes == "@EXIT")
                ::kill(pid_t(run.process().processId()), SIGINT);
        });
    const ProgramOutcome outcome = run.finish();
    QVERIFY2(outcome.exitCode == 130, outcome.err.constData());
    QVERIFY2(outcome.err.contains("stopped by SIGINT"), outcome.err.constData());
    QVERIFY(outcome.out.contains("Callsign"));
}

// Every stop signal at once, many times over, while the program cannot run (held by
// SIGSTOP): it ends as stopped by one of them, with that signal's code and message, and sends
// no exit request.
void CliProgramTest::aBurstOfSignalsWhileHeldStopsOnce()
{
    ve715::sim::SimTracker simulator({ .silent = true });
    QVERIFY(simulator.start());
    QTemporaryDir configHome;
    ProgramRun run({ "read", "-p", simulator.slavePath() }, configHome.path());
    // Acts on the first command, when the program is known to be running with its port open, and
    // ignores later ones.
    connect(&simulator, &ve715::sim::SimTracker::commandReceived, this, [&] {
        if (simulator.commands().size() != 1)
            return;
        const pid_t pid = pid_t(run.process().processId());
        ::kill(pid, SIGSTOP);
        // Ordinary signals do not queue. While the process is stopped, a hundred signals of one
        // kind leave one pending, so SIGCONT releases up to three different ones close together.
        // The program must stop for one and not be confused by the others.
        for (int i = 0; i < 100; ++i) {
            for (const int signal : { SIGINT, SIGTERM, SIGHUP })
                ::kill(pid, signal);
        }
        ::kill(pid, SIGCONT);
    });
    const ProgramOutcome outcome = run.finish();

    // Which signal is handled first is left open, but code and message have to agree: 143 - 128 =
    // 15 is SIGTERM, so the message must name SIGTERM.
    const QMap<int, QByteArray> names { { SIGINT, "SIGINT" }, { SIGTERM, "SIGTERM" },
        { SIGHUP, "SIGHUP" } };
    // Also catches a normal end or a crash, whose code minus 128 is not one of the three signals.
    QVERIFY2(names.contains(outcome.exitCode - 128), outcome.err.constData());
    QVERIFY2(outcome.err.endsWith("stopped by " + names.value(outcome.exitCode - 128)
                 + ": the link is closed, no exit request was sent.\n"),
        outcome.err.constData());
    QVERIFY(!bytesOf(simulator.commands()).contains("@EXIT"));
}

// A second process on the same device under another name is refused, naming the first; it
// sends nothing.
void CliProgramTest::oneProcessPerDevice()
{
    ve715::sim::SimTracker simulator({ .silent = true });
    QVERIFY(simulator.start());
    QTemporaryDir configHome;
    // A symbolic link gives the same device a second path. A lock that compared names alone would
    // let the second process in.
    const QString link = QDir(configHome.path()).filePath("tracker");
    QVERIFY(QFile::link(simulator.slavePath(), link));
    ProgramRun first({ "read", "-p", simulator.slavePath() }, configHome.path());
    // Declared outside the handler, which fills it while the first process is still running.
    ProgramOutcome second;
    // The first setup request is the proof that the first process holds the port. Starting the
    // second one earlier would leave open which of them gets it.
    connect(&simulator, &ve715::sim::SimTracker::commandReceived, this, [&] {
        if (simulator.commands().size() != 1)
            return;
        // runProgram returns when the second process has ended, and the first is stopped after
        // that. In the opposite order the device might already be free and the second process
        // accepted.
        second = runProgram({ "read", "-p", link }, configHome.path());
        ::kill(pid_t(first.process().processId()), SIGTERM);
    });
    // Saved before finish(), because QProcess gives 0 once the process has ended, and the expected
    // message needs the real number.
    const qint64 firstPid = first.process().processId();
    const ProgramOutcome firstOutcome = first.finish();

    QCOMPARE(second.exitCode, 3);
    // The simulator keeps the device open too, and may be named after the first.
    QVERIFY2(second.err.startsWith(
                 QStringLiteral("ve715-config read: %1: Port in use by another program , "
                                "ve715-config (pid %2)")
                     .arg(link)
                     .arg(firstPid)
                     .toUtf8()),
        second.err.constData());
    // Then the device itself, and the fix.
    QVERIFY2(
        second.err.contains(QStringLiteral("%1 is held by ").arg(simulator.slavePath()).toUtf8())
            && second.err.contains("; close that program and try again .\n"),
        second.err.constData());
    // 128 + 15: the first process ended through the SIGTERM sent above, not through the second
    // one's attempt to open the device.
    QCOMPARE(firstOutcome.exitCode, 143);
    QVERIFY(!bytesOf(simulator.commands()).contains("@EXIT"));
    // The default of 20 attempts was not used up, so the first process was stopped in the middle
    // of its work.
    QVERIFY(simulator.commands().size() < 20);
}

// A club's fleet on a USB hub: eight writes at once, each tracker getting exactly its own, and
// each one's backup kept.
void CliProgramTest::eightTrackersAtOnce()
{
    QTemporaryDir configHome;
    // Pty names are reused, so a backup from an earlier run could match the pattern below and
    // upset the count of exactly one per device.
    QDir(ve715::backupFolderPath()).removeRecursively();
    // The trackers are QObjects, which cannot be copied or moved, so the vector holds pointers. As
    // `runs` is declared later, it is destroyed first, and the processes go before the trackers
    // they talk to.
    std::vector<std::unique_ptr<ve715::sim::SimTracker>> trackers;
    std::vector<std::unique_ptr<ProgramRun>> runs;
    // Starts all eight before any is waited for; calling finish() in this loop would run them one
    // after another. The callsigns go from DL0ABC to DL7ABC, which makes a command sent to the
    // wrong tracker recognisable.
    for (int i = 0; i < 8; ++i) {
        trackers.push_back(std::make_unique<ve715::sim::SimTracker>());
        QVERIFY(trackers.back()->start());
        runs.push_back(std::make_unique<ProgramRun>(
            QStringList { "write", m_files.path("factory.ve715"), "-p",
                trackers.back()->slavePath(), "--set", QStringLiteral("Callsign=DL%1ABC").arg(i) },
            configHome.path()));
    }
    for (int i = 0; i < 8; ++i) {
        const ProgramOutcome outcome = runs[i]->finish();
        QVERIFY2(outcome.exitCode == 0, outcome.err.constData());
        // The backup's display request, then the window's sixteen commands.
        QList<QByteArray> expected { "@SETUP", "@SETUP", "@DISP" };
        for (const auto &command : ve715::samples::factoryCommands())
            expected << command.bytes;
        // Index 3 is the first factory command, after two @SETUP and one @DISP. It carries the
        // callsign, the one value that --set changed: for i = 0 it reads @01DL0ABC9.
        expected[3] = QStringLiteral("@01DL%1ABC9").arg(i).toLatin1();
        // Reading back for the comparison, then the exit request, which is sent twice. The whole
        // list has 2 + 1 + 16 + 1 + 2 = 22 commands.
        expected << "@DISP"
                 << "@EXIT"
                 << "@EXIT";
        QCOMPARE(bytesOf(trackers[i]->commands()), expected);
        // mid(5) drops "/dev/", so "/dev/pts/3" becomes "pts/3". backupNamePart then gives the
        // form in which the device appears in the file name.
        const QString device = ve715::backupNamePart(trackers[i]->slavePath().mid(5));
        // The name contains NOCALL-9 and not the new callsign, because the backup holds what the
        // tracker had before the write. The device in the name keeps the backups of eight
        // otherwise equal trackers apart.
        QCOMPARE(QDir(ve715::backupFolderPath())
                     .entryList({ "*-NOCALL-9-" + device + ".ve715" }, QDir::Files)
                     .size(),
            1);
    }
    QVERIFY(isEmptyFolder(configHome.path()));
}

// The port of a [Ports] entry is listed with its holder; the settings file stays exactly as it
// was.
void CliProgramTest::portsReadsOnlyThePortsSection()
{
    QTemporaryDir configHome;
    QCOMPARE(runProgram({ "ports" }, configHome.path()).exitCode, 0);
    QVERIFY(isEmptyFolder(configHome.path()));

    Pty pty;
    QVERIFY(pty.isValid());
    QVERIFY(QDir(configHome.path()).mkpath("ve715-config"));
    QFile settings(configHome.filePath("ve715-config/ZIVIver.ini"));
    const QByteArray bytes = "[ZIVIver]\r\npar5=COM2\r\n[Ports]\r\nCOM9="
        + pty.slavePath().toLocal8Bit() + "\r\nCOM5=/dev/ttyUSB97\r\n";
    QVERIFY(settings.open(QIODevice::WriteOnly) && settings.write(bytes) == bytes.size());
    settings.close();

    const ProgramOutcome outcome = runProgram({ "ports" }, configHome.path());
    QCOMPARE(outcome.exitCode, 0);
    // The test keeps the pty's slave open, and the survey, which opens nothing, says so.
    const QRegularExpression line("^COM9 +" + QRegularExpression::escape(pty.slavePath())
            + QStringLiteral(" +in use by cli_program \\(pid %1\\)$")
                  .arg(QCoreApplication::applicationPid()),
        QRegularExpression::MultilineOption);
    QVERIFY2(line.match(QString::fromLocal8Bit(outcome.out)).hasMatch(), outcome.out.constData());

    // The same rows for scripts.
    const ProgramOutcome json = runProgram({ "ports", "--json" }, configHome.path());
    QCOMPARE(json.exitCode, 0);
    QJsonParseError error;
    const QJsonArray rows = QJsonDocument::fromJson(json.out, &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const auto rowOf = [&rows](const QString &port) {
        for (const QJsonValue &row : rows) {
            if (row[u"port"] == port)
                return row.toObject();
        }
        return QJsonObject {};
    };
    QCOMPARE(rowOf("COM9"),
        (QJsonObject { { "port", "COM9" }, { "device", pty.slavePath() },
            { "adapter", QJsonValue() }, { "serial", QJsonValue() }, { "state", "in-use" },
            { "holder",
                QStringLiteral("cli_program (pid %1)")
                    .arg(QCoreApplication::applicationPid()) } }));
    QCOMPARE(rowOf("COM5")[u"state"], "missing");
    QCOMPARE(rowOf("COM5")[u"holder"], QJsonValue());

    // A COM number names the device it maps to when that will not open.
    const ProgramOutcome read = runProgram({ "read", "-p", "com5" }, configHome.path());
    QCOMPARE(read.exitCode, 3);
    QCOMPARE(read.err,
        "ve715-config read: COM5 is /dev/ttyUSB97\n"
        "ve715-config read: COM5 (/dev/ttyUSB97): No such port .\n");

    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), bytes);
    QCOMPARE(QDir(configHome.filePath("ve715-config"))
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
        QStringList { "ZIVIver.ini" });
}

void CliProgramTest::brokenPinMapsNoComPort_data()
{
    QTest::addColumn<QByteArray>("settings"); // "TRACKER" stands for the simulator's device
    QTest::addColumn<int>("line");            // 0: COM1 maps to the tracker

    const QString text = QStringLiteral("[Ports]\r\nCOM1=TRACKER\r\n");
    const QByteArray utf16 = QByteArray("\xFF\xFE", 2)
        + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    QTest::newRow("a header without its bracket") << QByteArray("[Ports\r\nCOM1=TRACKER\r\n") << 1;
    QTest::newRow("line ends of CR alone") << QByteArray("[Ports]\rCOM1=TRACKER\r") << 1;
    QTest::newRow("UTF-16 with its mark") << utf16 << 1;
    QTest::newRow("COM01") << QByteArray("[ZIVIver]\r\npar5=COM1\r\n[Ports]\r\nCOM01=TRACKER\r\n")
                           << 4;
    QTest::newRow("a blank after the number") << QByteArray("[Ports]\r\nCOM1 =TRACKER\r\n") << 2;
    QTest::newRow("a colon for the equals sign")
        << QByteArray("[Ports]\r\nCOM1 : TRACKER\r\n") << 2;
    QTest::newRow("an empty device") << QByteArray("[Ports]\r\nCOM1=\r\n") << 2;
    QTest::newRow("a relative device") << QByteArray("[Ports]\r\nCOM1=pts/99\r\n") << 2;
    QTest::newRow("another number's pin broken") << QByteArray("[Ports]\nCOM2=\n") << 2;
    QTest::newRow("a broken header outside [Ports] is not judged")
        << QByteArray("[Other\r\nx=1\r\n[Ports]\r\nCOM1=TRACKER\r\nCOM3 = /dev/x\r\n") << 0;
}

// A settings file that reads but whose pin of COM1 does not parse: COM1 is refused, naming the
// file and the line, and not a byte goes to the device COM1 would otherwise be guessed to mean
// (a decoy tracker put in its place, where the test can make a mount namespace).
void CliProgramTest::brokenPinMapsNoComPort()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, line);
    ve715::sim::SimTracker tracker;
    QVERIFY(tracker.start());
    ve715::sim::SimTracker decoy;
    QVERIFY(decoy.start());
    QTemporaryDir configHome;
    QVERIFY(QDir(configHome.path()).mkpath("ve715-config"));
    const QString settingsPath = configHome.filePath("ve715-config/ZIVIver.ini");
    QFile file(settingsPath);
    settings.replace("TRACKER", tracker.slavePath().toLatin1());
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size());
    file.close();

    // The device a guess would take: the first that the survey lists.
    const QString guessed = ve715::deviceForPort(1, {}, ve715::listSerialDevices);
    QProcess program;
    program.setProcessEnvironment(environmentWithoutDisplay(configHome.path()));
    // Quiet: the device COM1 means is said all the same.
    const QStringList command { QStringLiteral(VE715_CONFIG_PROGRAM), "read", "-q", "-p", "COM1" };
    const bool decoyInPlace = !guessed.isEmpty()
        && QProcess::execute("unshare", { "--mount", "--propagation", "private", "true" }) == 0;
    if (decoyInPlace)
        program.start("unshare",
            QStringList { "--mount", "--propagation", "private", "sh", "-c",
                "mount --bind \"$1\" \"$2\" && shift 2 && exec \"$@\"", "sh", decoy.slavePath(),
                guessed }
                + command);
    else
        program.start(command.first(), command.mid(1));
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 30000);
    const QByteArray err = program.readAllStandardError();

    QCOMPARE(decoy.commands().size(), 0);
    if (line == 0) {
        QVERIFY2(program.exitCode() == 0, err.constData());
        QVERIFY2(err.startsWith(
                     "ve715-config read: COM1 is " + tracker.slavePath().toLocal8Bit() + "\n"),
            err.constData());
        return;
    }
    QCOMPARE(program.exitCode(), 3);
    QCOMPARE(err,
        "ve715-config read: COM1: Settings file " + settingsPath.toLocal8Bit() + " line "
            + QByteArray::number(line)
            + " does not parse as a [Ports] pin . Its [Ports] section may pin COM1 to another "
              "device than the one it would map to, so COM ports are not used: give the device "
              "instead, -p DEVICE (\"ve715-config ports\" lists them).\n");
    QCOMPARE(tracker.commands().size(), 0);
    if (!decoyInPlace)
        qInfo("no decoy in place of %s: no mount namespace here", qPrintable(guessed));
}

void CliProgramTest::unusableSettingsFileMapsNoComPort_data()
{
    addUnusableSettingsRows();
}

// The user pinned COM1 to the tracker's cable in a settings file that now cannot be read: COM1
// is refused rather than mapped to whatever device comes first, naming the file; ports warns;
// the file stays as it was. (That the tracker's device path still works, with the warning, is
// the commands' logic: tst_cli_logic.cpp.)
void CliProgramTest::unusableSettingsFileMapsNoComPort()
{
    QFETCH(Unusable, thing);
    QFETCH(QString, reason);
    QTemporaryDir configHome;
    const QString settings = configHome.filePath("ve715-config/ZIVIver.ini");
    QVERIFY(makeUnusable(thing, settings));
    const QByteArray named = "Settings file " + settings.toLocal8Bit() + ' ' + reason.toLatin1();
    const QFileInfo before(settings);

    ve715::sim::SimTracker simulator;
    QVERIFY(simulator.start());
    const ProgramOutcome com = runProgram({ "read", "-p", "COM1" }, configHome.path());
    QCOMPARE(com.exitCode, 3);
    QCOMPARE(com.err,
        "ve715-config read: COM1: " + named
            + " Its [Ports] section may pin COM1 to another device than the one it would map to, "
              "so COM ports are not used: give the device instead, -p DEVICE (\"ve715-config "
              "ports\" lists them).\n");
    QCOMPARE(simulator.commands().size(), 0);

    const ProgramOutcome ports = runProgram({ "ports" }, configHome.path());
    QCOMPARE(ports.exitCode, 0);
    QCOMPARE(ports.err,
        "ve715-config ports: " + named
            + " Its [Ports] section is not used, and COM ports are not mapped.\n");

    const QFileInfo after(settings);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.size(), before.size());
}

void CliProgramTest::lostOutputIsAFailure_data()
{
    QTest::addColumn<QStringList>("arguments");

    // None of these commands needs a tracker. They have in common that their result goes to
    // standard output, which is what gets lost here.
    QTest::newRow("ports") << QStringList { "ports" };
    QTest::newRow("defaults") << QStringList { "defaults" };
    QTest::newRow("show") << QStringList { "show", "factory.ve715" };
    // What would have ended in 6 or 5 is lost as well: the script must not read it as a result.
    QTest::newRow("diff of files that differ")
        << QStringList { "diff", "factory.ve715", "club.ve715" };
    QTest::newRow("check of a refused value") << QStringList { "check", "delay.ve715" };
}

void CliProgramTest::lostOutputIsAFailure()
{
    QFETCH(QStringList, arguments);
    // /dev/full is a Linux device. On a system without it the rows are skipped and do not count as
    // failures.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("needs /dev/full, a device on which every write fails");
    QTemporaryDir configHome;
    // The device is left empty, as no row contains "PORT". The third argument takes the place of
    // standard output.
    const ProgramOutcome outcome
        = runProgram(placed(arguments, {}, m_files), configHome.path(), "/dev/full");
    // The 1 replaces the code the command would otherwise have ended with, such as 6 for diff or 5
    // for check.
    QCOMPARE(outcome.exitCode, 1);
    // The message starts with the program's name alone, without the command. Whatever the command
    // itself wrote to standard error may come before it.
    QVERIFY2(outcome.err.endsWith("ve715-config: could not write to standard output.\n"),
        outcome.err.constData());
}

// The QCoreApplication created here supplies the process id that the ports test expects as the
// holder of its pty.
QTEST_GUILESS_MAIN(CliProgramTest)
#include "tst_cli_program.moc"
