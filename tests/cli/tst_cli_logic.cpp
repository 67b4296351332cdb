#include "CapturedStreams.h"
#include "ConfigFixture.h"
#include "TrackerExpectations.h"
#include "cli/CheckCommand.h"
#include "cli/ReadCommand.h"
#include "cli/VerifyCommand.h"
#include "cli/WriteCommand.h"
#include "link/LastingLog.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeLink.h"
#include "tests/support/FakeTracker.h"
#include "tests/support/FileContents.h"
#include "tests/support/SampleReplies.h"
#include "tests/support/UnmakeableStateFolder.h"
#include "tests/support/UnusableFiles.h"

#include <QDir>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QtTest>

using namespace ve715;
using namespace ve715::cli;
using namespace trackerexpect;
using namespace Qt::Literals::StringLiterals;

namespace {

// The device the commands are pointed at; the fake link opens whatever it is given.
const QString Device = QStringLiteral("/dev/ttyUSB0");

// The tracker commands' link source for a test: each run of a command gets a new fake link on
// which `tracker` answers, all of them on one fake clock. It notes what the last run sent and
// when on that clock.
struct FakePort {
    test::FakeClock clock;
    test::FakeTracker tracker;
    QList<QByteArray> sent;
    QList<quint32> sentAtMs;

    LinkSource source()
    {
        return { [this] {
                    auto link = std::make_unique<FakeLink>();
                    test::playTracker(*link, tracker);
                    sent.clear();
                    sentAtMs.clear();
                    QObject::connect(link.get(), &Link::traffic, link.get(),
                        [this](LinkDirection direction, const QByteArray &bytes) {
                            if (direction != LinkDirection::Sent)
                                return;
                            sent << bytes;
                            sentAtMs << clock.nowMs();
                        });
                    return std::unique_ptr<Link>(std::move(link));
                },
            &clock };
    }
};

// The tracker's display reply with these lines in place of the factory ones.
QByteArray displayWith(const QList<std::pair<QByteArray, QByteArray>> &lines)
{
    QByteArray reply = samples::DisplayAnswer;
    for (const auto &[factory, held] : lines)
        reply.replace("\n" + factory + "\r\n", "\n" + held + "\r\n");
    return reply;
}

} // namespace

// The tracker commands' logic on a fake link and a fake clock, in the test's own process: exit
// codes, the exact words on both streams, the files, backups and logs they keep, and what they
// send. The bytes on a real line and the waits between them are the pseudo-terminal tests'.
class CliLogicTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readPrintsTheFileWithoutOutput();
    void aLostLogIsSaidOnceAndFailsTheCommand_data();
    void aLostLogIsSaidOnceAndFailsTheCommand();
    void writesWithItsOptions_data();
    void writesWithItsOptions();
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
    void aDevicePathBesideAnUnusableSettingsFile_data();
    void aDevicePathBesideAnUnusableSettingsFile();

private:
    ConfigFixture m_files;
    QString m_factory;
    FakePort m_port;
    // The configuration home of the whole run: the command line reads the settings file at
    // most, it never makes one.
    QTemporaryDir m_configHome;
    QByteArray m_ownConfigHome;
};

void CliLogicTest::initTestCase()
{
    QVERIFY(m_files.isValid());
    m_factory = m_files.factoryFile("factory.ve715");
    QVERIFY(m_configHome.isValid());
    m_ownConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_configHome.path().toUtf8());
}

void CliLogicTest::cleanupTestCase()
{
    qputenv("XDG_CONFIG_HOME", m_ownConfigHome);
    QCOMPARE(
        QDir(m_configHome.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
        QStringList());
}

void CliLogicTest::readPrintsTheFileWithoutOutput()
{
    m_port.tracker = {};
    ReadCommand command(PortEnvironment::ofSystem(), m_port.source());
    const CommandOutcome outcome = runCommand(command, { "-p", Device, "--keep-setup" });
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out.toUtf8(), factoryAsRead());
    QCOMPARE(m_port.sent, (QList<QByteArray> { Setup, Setup, Display }));
}

void CliLogicTest::aLostLogIsSaidOnceAndFailsTheCommand_data()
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
void CliLogicTest::aLostLogIsSaidOnceAndFailsTheCommand()
{
    QFETCH(QString, log);
    QFETCH(QString, said);
    if (log.startsWith(u"/dev/") && !QFileInfo::exists(log))
        QSKIP("needs /dev/full, a device on which every write fails");

    m_port.tracker = {};
    ReadCommand read(PortEnvironment::ofSystem(), m_port.source());
    const QString saved = m_files.path("lostlog.ve715");
    QFile::remove(saved);
    const CommandOutcome outcome = runCommand(read, { "-p", Device, "--log", log, "-o", saved });
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.err.count(said), 1);
    QVERIFY2(outcome.err.contains("ve715-config read: " + said), qPrintable(outcome.err));
    QVERIFY2(outcome.err.endsWith("Read successfully\n"), qPrintable(outcome.err));
    QCOMPARE(m_port.sent, (QList<QByteArray> { Setup, Setup, Display, Exit, Exit }));
    QVERIFY(QFileInfo(saved).size() > 0);
}

void CliLogicTest::writesWithItsOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<QByteArray>>("after"); // what follows the sixteen commands

    QTest::newRow("not verified") << QStringList { "--no-verify" }
                                  << QList<QByteArray> { Exit, Exit };
    QTest::newRow("left in its setup mode")
        << QStringList { "--no-verify", "--keep-setup" } << QList<QByteArray> {};
    QTest::newRow("no backup") << QStringList { "--no-backup", "--no-verify" }
                               << QList<QByteArray> { Exit, Exit };
}

// Before its first field command the write reads what the tracker holds and keeps it, unless
// told not to; the sixteen commands follow with the window's waits, then the exit requests
// unless the tracker is to stay in its setup mode.
void CliLogicTest::writesWithItsOptions()
{
    QFETCH(QStringList, options);
    QFETCH(QList<QByteArray>, after);

    m_port.tracker = {};
    WriteCommand command(PortEnvironment::ofSystem(), m_port.source());
    const QStringList backupsBefore = backups();
    const CommandOutcome outcome = runCommand(
        command, QStringList { m_factory, "-p", Device, "--set", "Callsign=DL1ABC" } + options);

    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, QString());
    const bool backedUpFirst = !options.contains("--no-backup");
    const QStringList kept = backups();
    QCOMPARE(kept.size(), backupsBefore.size() + (backedUpFirst ? 1 : 0));
    QCOMPARE(outcome.err, writeSays(Device, options, backedUpFirst ? kept.last() : QString()));
    if (backedUpFirst)
        QCOMPARE(fileBytes(kept.last()), factoryAsRead());
    const QList<QByteArray> sends = writeSends(backedUpFirst);
    QCOMPARE(m_port.sent, sends + after);
    const qsizetype first = sends.size() - 16;
    for (qsizetype i = 0; i + 1 < 16; ++i) {
        const quint32 gap = m_port.sentAtMs[first + i + 1] - m_port.sentAtMs[first + i];
        QVERIFY2(
            gap >= quint32(samples::factoryCommands()[i].pauseMs), qPrintable(QString::number(i)));
    }
}

// A club's file written to a tracker that holds another callsign: --keep leaves the
// tracker's, and the rest of the file goes out.
void CliLogicTest::keepTakesFieldsAsTheTrackerHoldsThem()
{
    const QString club = m_files.factoryFile("club.ve715", [](FieldValues &fields) {
        fields.setText(Field::Callsign, QStringLiteral("DL1AB"));
        fields.setText(Field::Ssid, QStringLiteral("05"));
        fields.setCheckValue(Field::Beep, CheckValue::Unchecked);
    });
    m_port.tracker = { .display = displayWith({ { "01 NOCALL9", "01 DL2XYZ3" } }) };
    WriteCommand command(PortEnvironment::ofSystem(), m_port.source());
    const CommandOutcome outcome
        = runCommand(command, { club, "-p", Device, "--no-verify", "--keep", "Callsign,Ssid" });

    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err,
        opened(Device) + attempts(1, 2, 20) + Connected + backedUp(backups().last())
            + "Writing ......\nWrite successful !\n");
    QList<QByteArray> sixteen = factoryBytes();
    sixteen[0] = "@01DL2XYZ3";
    sixteen.last() = "@170"; // the club's Beep
    QCOMPARE(m_port.sent,
        (QList<QByteArray> { Setup, Setup, Display } + sixteen + QList<QByteArray> { Exit, Exit }));
}

// A region's preset, which holds only Frequency and Digi Path: --keep-missing writes those two
// and the tracker's own values of every other field.
void CliLogicTest::keepMissingTakesTheRestFromTheTracker()
{
    const QString region = m_files.bytesFile("region.ve715",
        R"({"format": "ve715-config", "formatVersion": 1, "caption": "Europe and Africa",
            "fields": {"DigiPath": "WIDE1-1 WIDE2-2", "Frequency": "144.8000"}})");
    m_port.tracker
        = { .display = displayWith({ { "01 NOCALL9", "01 DL2XYZ3" }, { "17 1", "17 0" } }) };
    WriteCommand command(PortEnvironment::ofSystem(), m_port.source());
    const CommandOutcome outcome
        = runCommand(command, { region, "-p", Device, "--no-verify", "--keep-missing" });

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
    QCOMPARE(m_port.sent,
        (QList<QByteArray> { Setup, Setup, Display } + sixteen + QList<QByteArray> { Exit, Exit }));
}

void CliLogicTest::aBackupReadThatStopsTheWrite_data()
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
        << displayWith({ { "08 0015", "08 15" } }) << QStringList { "--keep", "Callsign,DelayTime" }
        << 5
        << "%1ve715-config write: factory.ve715 with --keep: DelayTime: Delay Time Value Must be "
           "0000-9999 .\nve715-config write: nothing was sent to the tracker.\n";
}

// A tracker that answers the setup request, then with a reply the write cannot go on from:
// the command ends before its first field command.
void CliLogicTest::aBackupReadThatStopsTheWrite()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, errEnd);

    m_port.tracker = { .display = reply };
    const QStringList backupsBefore = backups();
    WriteCommand command(PortEnvironment::ofSystem(), m_port.source());
    const CommandOutcome outcome
        = runCommand(command, QStringList { m_factory, "-p", Device } + options);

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
    QCOMPARE(m_port.sent, (QList<QByteArray> { Setup, Setup, Display, Exit, Exit }));
}

void CliLogicTest::aStateFolderThatFails_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exitCode");

    // Outside a write, both are warnings: the configuration is still saved.
    QTest::newRow("read") << "read" << 0;
    // No write without its backup.
    QTest::newRow("write") << "write" << 1;
}

// The state folder cannot be made (a file has its name): the lasting log's loss is said once,
// the backup's as the command's kind wants it.
void CliLogicTest::aStateFolderThatFails()
{
    QFETCH(QString, command);
    QFETCH(int, exitCode);

    const UnmakeableStateFolder stateHome;
    QVERIFY(stateHome.ready());

    m_port.tracker = {};
    const QString output = m_files.path("stateless.ve715");
    QFile::remove(output);
    const QStringList arguments = command == u"write" ? QStringList { m_factory, "-p", Device }
                                                      : QStringList { "-p", Device, "-o", output };
    const CommandOutcome outcome = [&] {
        if (command == u"write") {
            WriteCommand write(PortEnvironment::ofSystem(), m_port.source());
            return runCommand(write, arguments);
        }
        ReadCommand read(PortEnvironment::ofSystem(), m_port.source());
        return runCommand(read, arguments);
    }();

    QCOMPARE(outcome.exitCode, exitCode);
    const QString prefix = "ve715-config " + command + ": ";
    const QString logLost = prefix + "The serial log cannot be kept in " + stateHome.home()
        + "/ve715-config/serial.log , its folder cannot be made .\n";
    QCOMPARE(outcome.err.count(logLost), 1);
    QCOMPARE(outcome.err.count(prefix
                 + "No backup of the tracker was kept : Cannot make the "
                   "folder "
                 + stateHome.home() + "/ve715-config/backups .\n"),
        1);
    QCOMPARE(m_port.sent, (QList<QByteArray> { Setup, Setup, Display, Exit, Exit }));
    QCOMPARE(QFileInfo(output).size() > 0, command == u"read");
}

// The lasting serial log in the state folder: each command's exchange after its opening line,
// which names the command and the port.
void CliLogicTest::theLastingLogOpensEachCommand()
{
    QFile::remove(LastingLog::defaultPath());
    m_port.tracker = {};
    ReadCommand read(PortEnvironment::ofSystem(), m_port.source());
    QCOMPARE(runCommand(read, { "-p", Device, "-o", m_files.path("lasting.ve715") }).exitCode, 0);
    WriteCommand write(PortEnvironment::ofSystem(), m_port.source());
    QCOMPARE(runCommand(write, { m_factory, "-p", Device, "--no-verify" }).exitCode, 0);

    const QStringList lines = QString::fromUtf8(fileBytes(LastingLog::defaultPath())).split(u'\n');
    const QRegularExpression opening(
        "^=== \\S+ (read|write) on " + QRegularExpression::escape(Device) + "$");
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

void CliLogicTest::verifyNamesTheDifferences_data()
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

void CliLogicTest::verifyNamesTheDifferences()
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
    m_port.tracker = {};
    VerifyCommand command(PortEnvironment::ofSystem(), m_port.source());
    const CommandOutcome outcome = runCommand(command, { m_files.path(file), "-p", Device });

    QCOMPARE(outcome.exitCode, exitCode);
    QCOMPARE(outcome.out, out);
    QCOMPARE(outcome.err,
        note + opened(Device) + attempts(1, 2, 20) + Connected + "Read successfully\n");
    QCOMPARE(m_port.sent, (QList<QByteArray> { Setup, Setup, Display, Exit, Exit }));

    // For scripts, quiet: the result as JSON; of the steps only the restart prompt.
    QFETCH(QByteArray, json);
    const CommandOutcome scripted
        = runCommand(command, { m_files.path(file), "-p", Device, "--json", "-q" });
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
void CliLogicTest::textsAtTheLimitReadBackWhole()
{
    const QString atLimit = m_files.factoryFile("limit.ve715", [](FieldValues &fields) {
        fields.setText(Field::StatusText, QString(ConfigTextLimit, u'x'));
        fields.setText(Field::CommentText, QString(ConfigTextLimit, u'y'));
    });
    // The tracker holds them, as its reply to the verifying read shows them.
    m_port.tracker
        = { .display = displayWith({ { "09 VE715", "09 " + QByteArray(ConfigTextLimit, 'x') },
                { "10 144.640MHz", "10 " + QByteArray(ConfigTextLimit, 'y') } }) };
    WriteCommand write(PortEnvironment::ofSystem(), m_port.source());
    const CommandOutcome written = runCommand(write, { atLimit, "-p", Device });
    QVERIFY2(written.exitCode == 0, qPrintable(written.err + written.out));
    QVERIFY2(written.out.startsWith("The tracker holds what limit.ve715 holds.\n"),
        qPrintable(written.out));
    const QByteArray end("\0\r\n", 3);
    QVERIFY(m_port.sent.contains("@09" + QByteArray(ConfigTextLimit, 'x') + end));
    QVERIFY(m_port.sent.contains("@10" + QByteArray(ConfigTextLimit, 'y') + end));
    VerifyCommand verify(PortEnvironment::ofSystem(), m_port.source());
    QCOMPARE(runCommand(verify, { atLimit, "-p", Device }).exitCode, 0);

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
    m_port.sent.clear();
    const CommandOutcome refused = runCommand(write, { over, "-p", Device });
    QCOMPARE(refused.exitCode, 7);
    QCOMPARE(refused.err, "ve715-config write: " + tooLong);
    QCOMPARE(m_port.sent, QList<QByteArray>());
}

void CliLogicTest::failures_data()
{
    QTest::addColumn<test::FakeTracker>("tracker");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errEnd"); // after the port's opening
    QTest::addColumn<int>("commandsSent");

    const QString partly
        = QStringLiteral(" The tracker may now be partly written: write the file again.\n");
    QTest::newRow("a silent tracker, three attempts")
        << test::FakeTracker { .answersSetup = false } << "read"
        << QStringList { "--attempts", "3" } << 4
        << attempts(1, 3, 3)
            + "Connection fails\nve715-config read: the tracker did not answer 3 setup requests. "
              "Restart it (power it off and on) while the requests go out.\n"
        << 3 + 2;
    QTest::newRow("a loopback plug, three attempts")
        << test::FakeTracker { .echoes = true } << "read" << QStringList { "--attempts", "3" } << 4
        << attempts(1, 3, 3)
            + "Connection fails\nve715-config read: %1: the port returns what is sent: is it a "
              "loopback plug or a modem?\n"
        << 3 + 2;
    // A tracker that answers the setup request and then sends no configuration.
    QTest::newRow("a reply without its lines") << test::FakeTracker { .display
        = samples::DisplayAnswer.first(samples::DisplayAnswer.indexOf("09 ")) }
                                               << "read" << QStringList {} << 4
                                               << attempts(1, 2, 20) + Connected
            + "ve715-config read: the tracker's reply lacks lines 09, 10, 12, 13, 14, 15, 16, "
              "17.\n" << 3 + 2;
    QTest::newRow("a tracker that acknowledges no command") << test::FakeTracker { .okLimit = 0 }
                                                            << "write" << QStringList {} << 5
                                                            << attempts(1, 2, 20) + Connected
            + "%2Writing ......\nWrite failure , Please try again !\nve715-config write: the "
              "tracker acknowledged 0 of the 16 commands sent."
            + partly << 3 + 16 + 2;
    QTest::newRow("one that stops acknowledging before the last")
        << test::FakeTracker { .okLimit = 15 } << "write" << QStringList {} << 5
        << attempts(1, 2, 20) + Connected
            + "%2Writing ......\nWrite failure , Please try again !\nve715-config write: the "
              "tracker acknowledged 15 of the 16 commands sent."
            + partly
        << 3 + 16 + 2;
}

void CliLogicTest::failures()
{
    QFETCH(test::FakeTracker, tracker);
    QFETCH(QString, command);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, errEnd);
    QFETCH(int, commandsSent);

    m_port.tracker = tracker;
    WriteCommand write(PortEnvironment::ofSystem(), m_port.source());
    ReadCommand read(PortEnvironment::ofSystem(), m_port.source());
    const QStringList fileArgument
        = command == u"write" ? QStringList { m_factory } : QStringList {};
    const CommandOutcome outcome
        = runCommand(command == u"write" ? static_cast<Command &>(write) : read,
            fileArgument + QStringList { "-p", Device } + arguments);

    QCOMPARE(outcome.exitCode, exitCode);
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.err, endedWith(Device, errEnd));
    QCOMPARE(m_port.sent.size(), commandsSent);
}

void CliLogicTest::aDevicePathBesideAnUnusableSettingsFile_data()
{
    addUnusableSettingsRows();
}

// The settings file that pinned COM1 cannot be read: the tracker's device path still works,
// with a warning that names the file.
void CliLogicTest::aDevicePathBesideAnUnusableSettingsFile()
{
    QFETCH(Unusable, thing);
    QFETCH(QString, reason);
    QTemporaryDir configHome;
    const QString settings = configHome.filePath("ve715-config/ZIVIver.ini");
    QVERIFY(makeUnusable(thing, settings));
    const QByteArray runConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", runConfigHome); });

    m_port.tracker = {};
    ReadCommand read(PortEnvironment::ofSystem(), m_port.source());
    const CommandOutcome outcome = runCommand(read, { "-p", Device });
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.err.startsWith("ve715-config read: Settings file " + settings + ' ' + reason
                 + " Its [Ports] section is not used, and COM ports are not mapped.\n"),
        qPrintable(outcome.err));
    QVERIFY(outcome.out.startsWith("{"));
}

QTEST_GUILESS_MAIN(CliLogicTest)
#include "tst_cli_logic.moc"
