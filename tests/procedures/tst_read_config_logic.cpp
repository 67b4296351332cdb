#include "FakeProcedureRig.h"
#include "fields/FieldRecord.h"
#include "procedures/StatusTexts.h"
#include "protocol/ReceiveState.h"
#include "tests/support/FieldComparison.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/UnusableFiles.h"

#include <QFileInfo>
#include <QHash>
#include <QTest>

using namespace ve715;

Q_DECLARE_METATYPE(Unusable)

namespace {

using Tracker = test::FakeTracker;
const QByteArray SetupRequest = "@SETUP";
const QByteArray DisplayRequest = "@DISP";

QList<QByteArray> times(int n, const QByteArray &bytes)
{
    return QList<QByteArray>(n, bytes);
}

// The reply of a tracker configured far from the factory values: Ssid 10, the Smart mode, a
// map fix at -16 and 45, a checked virtual position, a version that greys DigiEnable.
const QByteArray UnusualTrackerReply = "00:A123T V2\r\n"
                                       "01:AB1CD :\r\n"
                                       "02:7\r\n"
                                       "03:3\r\n"
                                       "04:0\r\n"
                                       "05:4\r\n"
                                       "06:A\\\r\n"
                                       "07:4\r\n"
                                       "08:0120\r\n"
                                       "09:Status 17\r\n"
                                       "10:Gr\xFC\xDF"
                                       "e\r\n"
                                       "12:1\r\n"
                                       "13:0\r\n"
                                       "14:1!}\r\n"
                                       "15:1!4000.00N/01000.00E>\r\n"
                                       "16:145.8250\r\n"
                                       "17:0\r\n";

} // namespace

// Read Config's outcomes, texts and form on a fake link and clock; the requests' bytes and the
// waits between them are tst_read_config's.
class TestReadConfigLogic : public QObject {
    Q_OBJECT

private slots:
    void portNameIsMadeToBeginWithCom_data();
    void portNameIsMadeToBeginWithCom();
    void loopbackPlugIsNamedAfterTheUsualText();
    void stopDuringAnAttemptShowsTheNextAttempt();
    void stopDuringTheDisplayWaitCleansUp();
    void leftOverAcknowledgementConnectsAtOnce();
    void leftOverAcknowledgementStaysWithItsDevice_data();
    void leftOverAcknowledgementStaysWithItsDevice();
    void acknowledgedButSilentDisplayIsAFailure();
    void missingPortLeavesItsReasonAndIdles();
    void stoppedReadStaysSilentUnderANewerOne();
    void readKeepsTheTrackersRecordBesideTheForm();
    void incompleteReplyGivesNoTrackersRecord();
    void unstoredSettingsStillUseThePortChosen();
    void unusableSettingsFileIsNamed_data();
    void unusableSettingsFileIsNamed();
};

void TestReadConfigLogic::portNameIsMadeToBeginWithCom_data()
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

void TestReadConfigLogic::portNameIsMadeToBeginWithCom()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    // The tracker goes away at the first request, so that the read ends early.
    FakeProcedureRig rig;
    rig.link.loseAtSend = 1;
    rig.window->setText(Control::PortName, typed);
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.window->text(Control::PortName), stored);
    QCOMPARE(readIniValue(QStringLiteral("ZIVIver"), QStringLiteral("par5"), settingsFilePath()),
        stored);
    QVERIFY(rig.idle());
}

// A port that returns the setup requests: twenty of them as for a silent tracker, the usual
// text, then what the port is likely to be.
void TestReadConfigLogic::loopbackPlugIsNamedAfterTheUsualText()
{
    FakeProcedureRig rig({ .echoes = true });
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.commandBytes(), times(20, SetupRequest));
    QCOMPARE(rig.window->statusText(),
        status::attempt(20) + status::ConnectionFails() + status::PortEchoes());
    QVERIFY(rig.idle());
}

void TestReadConfigLogic::stopDuringAnAttemptShowsTheNextAttempt()
{
    // Stop in the wait of attempt 5, which follows its request.
    FakeProcedureRig rig({ .answersSetup = false });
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

void TestReadConfigLogic::stopDuringTheDisplayWaitCleansUp()
{
    // Stop in the display wait, once the tracker's configuration has arrived.
    FakeProcedureRig rig;
    QVERIFY(rig.ready());
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(&rig.link, &Link::received, rig.engine.get(), [&, connection] {
        if (rig.session->receiveState().configLines == 0)
            return;
        disconnect(*connection);
        QTimer::singleShot(0, rig.engine.get(), [&] { rig.click(Control::ReadConfig); });
    });
    rig.click(Control::ReadConfig);

    QCOMPARE(
        rig.commandBytes(), (QList<QByteArray> { SetupRequest, SetupRequest, DisplayRequest }));
    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful() + status::ReadSuccessfully());
    QCOMPARE(rig.window->text(Field::Callsign), QStringLiteral("NOCALL"));
    QVERIFY(rig.idle());
}

void TestReadConfigLogic::leftOverAcknowledgementConnectsAtOnce()
{
    // The answer to the second request arrives during the display wait and stays set.
    FakeProcedureRig rig;
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);
    QCOMPARE(rig.session->receiveState().setupAck, quint8(1));

    rig.click(Control::ReadConfig);
    QCOMPARE(rig.commandBytes(),
        (QList<QByteArray> {
            SetupRequest, SetupRequest, DisplayRequest, SetupRequest, DisplayRequest }));
    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful() + status::ReadSuccessfully());
}

void TestReadConfigLogic::leftOverAcknowledgementStaysWithItsDevice_data()
{
    QTest::addColumn<bool>("sameDevice"); // COM3 is COM1's device under another name
    QTest::newRow("another device waits for its own answer") << false;
    QTest::newRow("the same device by a link connects at once") << true;
}

// After a Read on COM1 its answer to the last request is left in setupAck; a Read on COM3 takes
// it up only when COM3 is the same device.
void TestReadConfigLogic::leftOverAcknowledgementStaysWithItsDevice()
{
    QFETCH(bool, sameDevice);
    FakeProcedureRig rig;
    QVERIFY(rig.ready());
    // Another tracker on a device of its own; each device's tracker hears what is sent to it.
    const QString otherDevice = rig.trackerDevice(QStringLiteral("other"));
    QFile other(otherDevice);
    QVERIFY(other.open(QIODevice::WriteOnly));
    FakeLink otherTracker;
    test::playTracker(otherTracker, {});
    QHash<QString, QList<QByteArray>> heard;
    rig.link.answer = [&, ownAnswer = rig.link.answer](const QByteArray &sent) {
        const bool toOther = rig.link.openDevice() == QFileInfo(otherDevice).canonicalFilePath();
        heard[toOther ? otherDevice : rig.trackerDevice()] << sent;
        return toOther ? otherTracker.answer(sent) : ownAnswer(sent);
    };
    const QString link = rig.trackerDevice(QStringLiteral("link"));
    QVERIFY(QFile::link(sameDevice ? rig.trackerDevice() : otherDevice, link));
    QVERIFY(writeIniValue("Ports", "COM3", link, settingsFilePath()).ok());

    rig.click(Control::ReadConfig);
    QCOMPARE(rig.session->receiveState().setupAck, quint8(1));
    rig.window->setText(Control::PortName, QStringLiteral("COM3"));
    rig.click(Control::ReadConfig);

    const QList<QByteArray> firstRead { SetupRequest, SetupRequest, DisplayRequest };
    if (sameDevice) {
        const QList<QByteArray> atOnce { SetupRequest, DisplayRequest };
        QCOMPARE(heard.value(rig.trackerDevice()), firstRead + atOnce);
    } else {
        QCOMPARE(heard.value(rig.trackerDevice()), firstRead);
        // Connected only once the tracker of COM3 has answered a request of its own.
        QCOMPARE(heard.value(otherDevice), firstRead);
    }
    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful() + status::ReadSuccessfully());
}

void TestReadConfigLogic::acknowledgedButSilentDisplayIsAFailure()
{
    FakeProcedureRig rig({ .answersSetup = false, .replyLines = 0, .okLimit = 0 });
    QVERIFY(rig.ready());
    // An acknowledgement this very device gave before.
    rig.session->receiveState().setupAck = 1;
    rig.session->receiveState().setupAckDevice = QFileInfo(rig.trackerDevice()).canonicalFilePath();
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.commandBytes(), (QList<QByteArray> { SetupRequest, DisplayRequest }));
    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful() + status::ReadFailure());
    QVERIFY(rig.idle());
}

void TestReadConfigLogic::missingPortLeavesItsReasonAndIdles()
{
    FakeProcedureRig rig;
    rig.window->setText(Control::PortName, QStringLiteral("COM99"));
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.window->statusText(), QStringLiteral("ComPortCOM99 Open Error , No such port ."));
    QVERIFY(rig.idle());
    QVERIFY(rig.commandBytes().isEmpty());
}

void TestReadConfigLogic::stoppedReadStaysSilentUnderANewerOne()
{
    // Stop during attempt 2's wait, then start a new read inside the stopped one's wait:
    // when the stopped read resumes it must not overwrite the newer read's result.
    FakeProcedureRig rig({ .ackFrom = 3 });
    QVERIFY(rig.ready());
    rig.clickAtCommand(2, Control::ReadConfig); // Stop
    rig.clickAtCommand(2, Control::ReadConfig); // right after it: Read Config again
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful() + status::ReadSuccessfully());
    QVERIFY(rig.idle());
}

// Read Config decodes the tracker's complete reply into the form and, alike, into a record of
// its own that the outcome offers: a backup is written from that record, never from the form.
void TestReadConfigLogic::readKeepsTheTrackersRecordBesideTheForm()
{
    FakeProcedureRig rig({ .display = UnusualTrackerReply });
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
void TestReadConfigLogic::incompleteReplyGivesNoTrackersRecord()
{
    FakeProcedureRig rig({ .replyLines = 9 });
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
void TestReadConfigLogic::unstoredSettingsStillUseThePortChosen()
{
    FakeProcedureRig rig;
    QVERIFY(rig.ready());
    // Larger than the file size limit below.
    const QByteArray note = "; " + QByteArray(300, '-') + "\r\n";
    const QByteArray stale = note
        + "[ZIVIver]\r\npar5=COM1\r\npar4=9600\r\npar1=1\r\npar3=n\r\n"
          "par2=8\r\npar0=0\r\nInBuff=2048\r\nOutBuff=2048\r\n[Ports]\r\n"
        + portLine(1, QStringLiteral("/nonexistent/tty")) + portLine(2, rig.trackerDevice());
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

void TestReadConfigLogic::unusableSettingsFileIsNamed_data()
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
void TestReadConfigLogic::unusableSettingsFileIsNamed()
{
    QFETCH(Unusable, thing);
    QFETCH(QString, problem);

    FakeProcedureRig rig;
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

QTEST_MAIN(TestReadConfigLogic)
#include "tst_read_config_logic.moc"
