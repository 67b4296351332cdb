#include "ProcedureRig.h"
#include "fields/FieldRecord.h"
#include "procedures/Start.h"
#include "procedures/StatusTexts.h"
#include "protocol/ReceiveState.h"
#include "tests/support/FieldComparison.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/MemoryView.h"
#include "tests/support/SettingsFixture.h"
#include "tests/support/UnusableFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace ve715;

Q_DECLARE_METATYPE(Unusable)

namespace {

const QByteArray SetupRequest = "@SETUP";
const QByteArray DisplayRequest = "@DISP";

QList<QByteArray> times(int n, const QByteArray &bytes)
{
    return QList<QByteArray>(n, bytes);
}

// A tracker configuration far from the factory values, in the simulator's file format: Ssid
// 10, the Smart mode, a map fix at -16 and 45, a checked virtual position, a version that
// greys DigiEnable.
const QByteArray UnusualTrackerConfig = R"({
    "format": "ve715-config",
    "formatVersion": 1,
    "fields": {
        "Callsign": "AB1CD",
        "Ssid": "10",
        "DigiPath": "TEMP1-1",
        "PttDelay": "1000ms",
        "Symbol": "\\",
        "Overlay": "A",
        "MicE": false,
        "OutputMode": "UI Out",
        "TransMode": "Smart",
        "DelayTime": "0120",
        "StatusText": "Status 17",
        "CommentText": "Gr\u00fc\u00dfe",
        "DigiEnable": true,
        "SavePower": false,
        "MapFix": true,
        "MapFixLon": "-16",
        "MapFixLat": "45",
        "VirtualGps": true,
        "VirtualGpsText": "!4000.00N/01000.00E>",
        "Frequency": "145.8250",
        "Beep": false
    }
})";

} // namespace

class TestReadConfig : public QObject {
    Q_OBJECT

private slots:
    void acknowledgementIsSeenAtTheSecondAttempt();
    void twoEnginesReadTwoTrackersAtOnce();
    void portNameIsMadeToBeginWithCom_data();
    void portNameIsMadeToBeginWithCom();
    void silentTrackerGetsTwentyRequests();
    void loopbackPlugIsNamedAfterTheUsualText();
    void stopDuringAnAttemptShowsTheNextAttempt();
    void stopDuringTheDisplayWaitCleansUp();
    void leftOverAcknowledgementConnectsAtOnce();
    void leftOverAcknowledgementStaysWithItsDevice_data();
    void leftOverAcknowledgementStaysWithItsDevice();
    void acknowledgedButSilentDisplayIsAFailure();
    void missingPortLeavesItsReasonAndIdles();
    void pulledCableIsReportedAndIdles();
    void pulledCableDuringTheDisplayWaitIsReported();
    void stoppedReadStaysSilentUnderANewerOne();
    void readKeepsTheTrackersRecordBesideTheForm();
    void incompleteReplyGivesNoTrackersRecord();
    void unstoredSettingsStillUseThePortChosen();
    void unusableSettingsFileIsNamed_data();
    void unusableSettingsFileIsNamed();
};

void TestReadConfig::acknowledgementIsSeenAtTheSecondAttempt()
{
    ProcedureRig rig({ .version = "VE715 V2.0" });
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);

    QCOMPARE(
        rig.commandBytes(), (QList<QByteArray> { SetupRequest, SetupRequest, DisplayRequest }));
    QVERIFY(rig.sendGaps()[0] >= 500); // the attempt's wait, on the tool's clock
    QVERIFY(rig.arrivalGaps()[0] >= 250);
    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful() + status::ReadSuccessfully());
    QCOMPARE(rig.window->versionText(), QStringLiteral("VE715 V2.0"));
    QCOMPARE(rig.window->text(Field::Callsign), QStringLiteral("NOCALL"));
    QCOMPARE(rig.window->text(Field::Frequency), QStringLiteral("144.6400"));
    QVERIFY(rig.idle());
    QVERIFY(rig.session->receiveState().lineSoFar.isEmpty());
}

// Two engines, each on a link of its own to a simulated tracker of its own, in one event loop:
// the two reads run side by side, the second's requests going out in the first's waits, and
// each paces its own requests as a read alone does.
void TestReadConfig::twoEnginesReadTwoTrackersAtOnce()
{
    struct Side {
        sim::SimTracker tracker;
        SerialLink link;
        FieldRecord fields;
        MemoryView view;
        Engine engine { link, systemClock(), fields, view };
        QList<QByteArray> sent;
        QList<quint32> sentAt;
        std::optional<ReadOutcome> read;
    };
    Side sides[2];
    for (Side &side : sides) {
        QVERIFY(side.tracker.start());
        configureLink(side.link, StartConfiguration {});
        side.link.setDevicePath(side.tracker.slavePath());
        connect(&side.link, &Link::traffic, this,
            [&side](LinkDirection direction, const QByteArray &bytes) {
                if (direction != LinkDirection::Sent)
                    return;
                side.sent << bytes;
                side.sentAt << clockMs();
            });
        QCOMPARE(ProcedureRig::ended<Outcome>([&](auto done) { side.engine.openPort(done); }).kind,
            Outcome::Kind::Done);
    }
    for (Side &side : sides)
        side.engine.read(
            ReadAttempts, [&side](const ReadOutcome &outcome) { side.read = outcome; });
    QTRY_VERIFY_WITH_TIMEOUT(sides[0].read && sides[1].read, 20000);

    for (const Side &side : sides) {
        QCOMPARE(side.read->kind, Outcome::Kind::Done);
        QCOMPARE(side.sent, (QList<QByteArray> { SetupRequest, SetupRequest, DisplayRequest }));
        QVERIFY(side.sentAt[1] - side.sentAt[0] >= 500);
        QCOMPARE(side.fields.text(Field::Callsign), QStringLiteral("NOCALL"));
    }
    // Side by side, not one after the other.
    QVERIFY(sides[1].sentAt[0] < sides[0].sentAt[2]);
    QVERIFY(sides[0].sentAt[0] < sides[1].sentAt[2]);
}

void TestReadConfig::portNameIsMadeToBeginWithCom_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("lower case") << "com3"
                                << "COM1";
    QTest::newRow("empty") << ""
                           << "COM1";
    QTest::newRow("two digits") << "COM12"
                                << "COM12";
}

void TestReadConfig::portNameIsMadeToBeginWithCom()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    // The tracker hangs up at the first request, so that the read ends early.
    ProcedureRig rig({ .hangupAfter = 1 });
    rig.window->setText(Control::PortName, typed);
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.window->text(Control::PortName), stored);
    QCOMPARE(readIniValue(QStringLiteral("ZIVIver"), QStringLiteral("par5"), settingsFilePath()),
        stored);
    QVERIFY(rig.idle());
}

void TestReadConfig::silentTrackerGetsTwentyRequests()
{
    ProcedureRig rig({ .silent = true });
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.commandBytes(), times(20, SetupRequest));
    for (const quint32 gap : rig.sendGaps())
        QVERIFY2(gap >= 500, qPrintable(QString::number(gap)));
    for (const qint64 gap : rig.arrivalGaps())
        QVERIFY2(gap >= 250, qPrintable(QString::number(gap)));
    QCOMPARE(rig.window->statusText(), status::attempt(20) + status::ConnectionFails());
    QVERIFY(rig.idle());
}

// A port that returns the setup requests: twenty of them as for a silent tracker, the usual
// text, then what the port is likely to be.
void TestReadConfig::loopbackPlugIsNamedAfterTheUsualText()
{
    ProcedureRig rig({ .echo = true });
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.commandBytes(), times(20, SetupRequest));
    QCOMPARE(rig.window->statusText(),
        status::attempt(20) + status::ConnectionFails() + status::PortEchoes());
    QVERIFY(rig.idle());
}

void TestReadConfig::stopDuringAnAttemptShowsTheNextAttempt()
{
    // Stop in the wait of attempt 5, which follows its request.
    ProcedureRig rig({ .silent = true });
    QVERIFY(rig.ready());
    rig.clickAtCommand(5, Control::ReadConfig);
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.commandBytes(), times(5, SetupRequest));
    QCOMPARE(rig.window->statusText(), status::attempt(6));
    QVERIFY(!rig.session->link().isOpen());
    QVERIFY(rig.window->isControlEnabled(Control::ReadConfig));
    QCOMPARE(rig.window->buttonCaption(Control::ReadConfig), QStringLiteral("Read Config"));
    QVERIFY(!rig.window->isControlEnabled(Control::WriteConfig));
}

void TestReadConfig::stopDuringTheDisplayWaitCleansUp()
{
    // Stop in the display wait, once the tracker's configuration has begun to arrive.
    ProcedureRig rig;
    QVERIFY(rig.ready());
    rig.onceReceived([&] { return rig.session->receiveState().configLines > 0; },
        [&] { rig.click(Control::ReadConfig); });
    rig.click(Control::ReadConfig);

    QCOMPARE(
        rig.commandBytes(), (QList<QByteArray> { SetupRequest, SetupRequest, DisplayRequest }));
    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful() + status::ReadSuccessfully());
    QCOMPARE(rig.window->text(Field::Callsign), QStringLiteral("NOCALL"));
    QVERIFY(rig.idle());
}

void TestReadConfig::leftOverAcknowledgementConnectsAtOnce()
{
    // The answer to the second request arrives during the display wait and stays set.
    ProcedureRig rig;
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);
    QCOMPARE(rig.session->receiveState().setupAck, quint8(1));

    rig.click(Control::ReadConfig);
    QCOMPARE(rig.commandBytes(),
        (QList<QByteArray> {
            SetupRequest, SetupRequest, DisplayRequest, SetupRequest, DisplayRequest }));
    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful() + status::ReadSuccessfully());
}

void TestReadConfig::leftOverAcknowledgementStaysWithItsDevice_data()
{
    QTest::addColumn<bool>("sameDevice"); // COM3 is COM1's device under another name
    QTest::newRow("another device waits for its own answer") << false;
    QTest::newRow("the same device by a link connects at once") << true;
}

// After a Read on COM1 its answer to the last request is left in setupAck; a Read on COM3 takes
// it up only when COM3 is the same device.
void TestReadConfig::leftOverAcknowledgementStaysWithItsDevice()
{
    QFETCH(bool, sameDevice);
    ProcedureRig rig;
    QVERIFY(rig.ready());
    sim::SimTracker other;
    QVERIFY(other.start());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath("tracker");
    QVERIFY(QFile::link(sameDevice ? rig.tracker->slavePath() : other.slavePath(), link));
    QVERIFY(writeIniValue("Ports", "COM3", link, settingsFilePath()).ok());

    rig.click(Control::ReadConfig);
    QCOMPARE(rig.session->receiveState().setupAck, quint8(1));
    rig.window->setText(Control::PortName, QStringLiteral("COM3"));
    rig.click(Control::ReadConfig);

    const QList<QByteArray> firstRead { SetupRequest, SetupRequest, DisplayRequest };
    if (sameDevice) {
        const QList<QByteArray> atOnce { SetupRequest, DisplayRequest };
        QCOMPARE(rig.commandBytes(), firstRead + atOnce);
    } else {
        QCOMPARE(rig.commandBytes(), firstRead);
        // Connected only once the tracker of COM3 has answered a request of its own.
        QList<QByteArray> otherBytes;
        for (const auto &command : other.commands())
            otherBytes << command.bytes;
        QCOMPARE(otherBytes, firstRead);
    }
    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful() + status::ReadSuccessfully());
}

void TestReadConfig::acknowledgedButSilentDisplayIsAFailure()
{
    ProcedureRig rig({ .silent = true });
    QVERIFY(rig.ready());
    // An acknowledgement this very device gave before.
    rig.session->receiveState().setupAck = 1;
    rig.session->receiveState().setupAckDevice
        = QFileInfo(rig.tracker->slavePath()).canonicalFilePath();
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.commandBytes(), (QList<QByteArray> { SetupRequest, DisplayRequest }));
    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful() + status::ReadFailure());
    QVERIFY(rig.idle());
}

void TestReadConfig::missingPortLeavesItsReasonAndIdles()
{
    ProcedureRig rig;
    rig.window->setText(Control::PortName, QStringLiteral("COM99"));
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.window->statusText(), QStringLiteral("ComPortCOM99 Open Error , No such port ."));
    QVERIFY(rig.idle());
    QVERIFY(rig.tracker->commands().isEmpty());
}

void TestReadConfig::pulledCableIsReportedAndIdles()
{
    // The tracker goes away at the first request, while the read waits for its answer.
    ProcedureRig rig({ .hangupAfter = 1 });
    QVERIFY(rig.ready());
    QString captionInTheWait;
    QString statusInTheWait;
    QObject::connect(&rig.link, &Link::lost, rig.engine.get(), [&] {
        QTimer::singleShot(0, rig.engine.get(), [&] {
            captionInTheWait = rig.window->buttonCaption(Control::ReadConfig);
            statusInTheWait = rig.window->statusText();
        });
    });
    rig.click(Control::ReadConfig);

    // Said at once, not only when the read looks at the link again.
    QCOMPARE(captionInTheWait, QStringLiteral("Read Config"));
    QCOMPARE(statusInTheWait, QStringLiteral("ComPortCOM1 Error , The port went away ."));
    QCOMPARE(rig.commandBytes(), (QList<QByteArray> { SetupRequest }));
    QCOMPARE(rig.window->statusText(), QStringLiteral("ComPortCOM1 Error , The port went away ."));
    QVERIFY(rig.idle());
}

void TestReadConfig::pulledCableDuringTheDisplayWaitIsReported()
{
    // The tracker goes away as the display request arrives.
    ProcedureRig rig({ .hangupAfter = 3 });
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);

    QCOMPARE(
        rig.commandBytes(), (QList<QByteArray> { SetupRequest, SetupRequest, DisplayRequest }));
    QCOMPARE(rig.window->statusText(), QStringLiteral("ComPortCOM1 Error , The port went away ."));
    QVERIFY(rig.idle());
}

void TestReadConfig::stoppedReadStaysSilentUnderANewerOne()
{
    // Stop during attempt 2's wait, then start a new read inside the stopped one's wait:
    // when the stopped read resumes it must not overwrite the newer read's result.
    ProcedureRig rig({ .ackFrom = 3 });
    QVERIFY(rig.ready());
    rig.clickAtCommand(2, Control::ReadConfig); // Stop
    rig.clickAtCommand(2, Control::ReadConfig); // right after it: Read Config again
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful() + status::ReadSuccessfully());
    QVERIFY(rig.idle());
}

// Read Config decodes the tracker's complete reply into the form and, alike, into a record of
// its own that the outcome offers: a backup is written from that record, never from the form.
void TestReadConfig::readKeepsTheTrackersRecordBesideTheForm()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("tracker.ve715")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(UnusualTrackerConfig) > 0);
    file.close();
    const sim::SimOptions options { .version = "A123T V2", .configFile = file.fileName() };

    ProcedureRig rig(options);
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);
    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful() + status::ReadSuccessfully());
    QCOMPARE(rig.window->text(Field::Callsign), QStringLiteral("AB1CD "));
    QCOMPARE(rig.window->text(Field::Ssid), QStringLiteral("10"));
    QCOMPARE(rig.window->text(Field::CommentText), QStringLiteral("Gr\u00FC\u00DFe"));
    QCOMPARE(rig.window->text(Field::MapFixLon), QStringLiteral("-16"));
    QCOMPARE(rig.window->checkValue(Field::DigiEnable), CheckValue::Grey);
    QVERIFY(!rig.window->isEnabled(Field::Symbol)); // beside the checked VirtualGps

    const FieldRecord *tracker = rig.lastRead.trackerRecord();
    QVERIFY(tracker);
    const QStringList differences = fieldDifferences(rig.window->fields, *tracker);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
    QCOMPARE(tracker->versionText(), QStringLiteral("A123T V2"));
    // The form's later edits stay the form's.
    rig.window->setText(Field::Callsign, QStringLiteral("EDIT"));
    QCOMPARE(tracker->text(Field::Callsign), QStringLiteral("AB1CD "));
    QCOMPARE(rig.programEnded, 0);
}

// A reply cut short gives no record to keep, while the window's Read shows what came and names
// the lines that did not.
void TestReadConfig::incompleteReplyGivesNoTrackersRecord()
{
    ProcedureRig rig({ .replyLines = 9 });
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.window->statusText(),
        status::ConnectionSuccessful()
            + QStringLiteral("Read incomplete , the reply lacks lines 09, 10, 12, 13, 14, 15, 16, "
                             "17 ; the form shows the lines that came ."));
    QCOMPARE(rig.lastRead.kind, Outcome::Kind::ReplyIncomplete);
    QCOMPARE(rig.lastRead.missingLines, (QList<int> { 9, 10, 12, 13, 14, 15, 16, 17 }));
    QVERIFY(!rig.lastRead.trackerRecord());
    QCOMPARE(rig.window->text(Field::Callsign), QStringLiteral("NOCALL"));
}

// The settings file names COM1, a port that is not there, and cannot be replaced: the read
// must still use COM2, the tracker, which the user chose.
void TestReadConfig::unstoredSettingsStillUseThePortChosen()
{
    ProcedureRig rig;
    QVERIFY(rig.ready());
    // Larger than the file size limit below, which the port's lock file stays under.
    const QByteArray note = "; " + QByteArray(300, '-') + "\r\n";
    const QByteArray stale = note
        + "[ZIVIver]\r\npar5=COM1\r\npar4=9600\r\npar1=1\r\npar3=n\r\n"
          "par2=8\r\npar0=0\r\nInBuff=2048\r\nOutBuff=2048\r\n[Ports]\r\n"
        + portLine(1, QStringLiteral("/nonexistent/tty")) + portLine(2, rig.tracker->slavePath());
    QVERIFY(putSettingsFile(stale));
    rig.window->setText(Control::PortName, QStringLiteral("COM2"));
    {
        const FileSizeLimit full(200);
        QVERIFY(full.isActive());
        rig.click(Control::ReadConfig);
    }

    QCOMPARE(rig.window->statusText(),
        status::ConnectionSuccessful() + status::ReadSuccessfully() + "\r\nSettings file "
            + settingsFilePath() + " cannot be written .");
    QCOMPARE(rig.window->text(Field::Callsign), QStringLiteral("NOCALL"));
    QVERIFY(rig.idle());
    QCOMPARE(readSetting(QStringLiteral("par5")), QStringLiteral("COM1"));
}

void TestReadConfig::unusableSettingsFileIsNamed_data()
{
    QTest::addColumn<Unusable>("thing");
    QTest::addColumn<QString>("problem"); // after the file's path

    QTest::newRow("a file where the folder should be")
        << Unusable::FileAsFolder << " cannot be written .";
    QTest::newRow("a folder") << Unusable::Folder << " is not a regular file .";
    QTest::newRow("a FIFO") << Unusable::Fifo << " is not a regular file .";
    QTest::newRow("a link to /dev/zero") << Unusable::LinkToDevZero << " is not a regular file .";
    QTest::newRow("over 1 MiB") << Unusable::OverLargeFile << " is larger than 1 MiB .";
    QTest::newRow("a link to nothing") << Unusable::LinkToNothing << " cannot be read .";
}

// The last line names the file, whatever the read came to; no COM port is mapped meanwhile, as
// the user may have pinned it to another device in the file.
void TestReadConfig::unusableSettingsFileIsNamed()
{
    QFETCH(Unusable, thing);
    QFETCH(QString, problem);

    ProcedureRig rig;
    const UnusableSettingsFile unusable(thing);
    QVERIFY(unusable.isMade());
    rig.window->setText(Control::PortName, QStringLiteral("COM99"));
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.window->statusText(),
        "ComPortCOM99 Open Error , No COM port is mapped while the settings file "
            + settingsFilePath() + " cannot be read .\r\nSettings file " + settingsFilePath()
            + problem);
    QVERIFY(rig.idle());
}

QTEST_MAIN(TestReadConfig)
#include "tst_read_config.moc"
