#include "ProcedureRig.h"
#include "procedures/StatusTexts.h"
#include "protocol/ReceiveState.h"

#include <QTest>

using namespace ve715;

namespace {

const QByteArray SetupRequest = "@SETUP";
const QByteArray DisplayRequest = "@DISP";

QList<QByteArray> times(int n, const QByteArray &bytes)
{
    return QList<QByteArray>(n, bytes);
}

} // namespace

class TestReadConfig : public QObject {
    Q_OBJECT

private slots:
    void acknowledgementIsSeenAtTheSecondAttempt();
    void portNameIsMadeToBeginWithCom_data();
    void portNameIsMadeToBeginWithCom();
    void silentTrackerGetsTwentyRequests();
    void stopDuringAnAttemptShowsTheNextAttempt();
    void stopDuringTheDisplayWaitCleansUp();
    void leftOverAcknowledgementConnectsAtOnce();
    void acknowledgedButSilentDisplayIsAFailure();
    void missingPortLeavesItsReasonAndIdles();
    void pulledCableIsReportedAndIdles();
    void pulledCableDuringTheDisplayWaitIsReported();
    void stoppedReadStaysSilentUnderANewerOne();
};

void TestReadConfig::acknowledgementIsSeenAtTheSecondAttempt()
{
    ProcedureRig rig({ .version = "VE715 V2.0" });
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);

    QCOMPARE(
        rig.commandBytes(), (QList<QByteArray> { SetupRequest, SetupRequest, DisplayRequest }));
    QVERIFY(rig.tracker->commands()[1].firstByteMs - rig.tracker->commands()[0].firstByteMs >= 480);
    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful + status::ReadSuccessfully);
    QCOMPARE(rig.window->versionText(), QStringLiteral("VE715 V2.0"));
    QCOMPARE(rig.window->text(Field::Callsign), QStringLiteral("NOCALL"));
    QCOMPARE(rig.window->text(Field::Frequency), QStringLiteral("144.6400"));
    QVERIFY(rig.idle());
    QVERIFY(rig.session->receiveState().LineBuffer.isEmpty());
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
    QCOMPARE(
        ReadINI(QStringLiteral("ZIVIver"), QStringLiteral("par5"), settingsFilePath()), stored);
    QVERIFY(rig.idle());
}

void TestReadConfig::silentTrackerGetsTwentyRequests()
{
    ProcedureRig rig({ .silent = true });
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.commandBytes(), times(20, SetupRequest));
    const auto &received = rig.tracker->commands();
    for (qsizetype i = 1; i < received.size(); ++i)
        QVERIFY(received[i].firstByteMs - received[i - 1].firstByteMs >= 480);
    QCOMPARE(rig.window->statusText(), status::attempt(20) + status::ConnectionFails);
    QVERIFY(rig.idle());
}

void TestReadConfig::stopDuringAnAttemptShowsTheNextAttempt()
{
    // Attempt 5 waits from about 2200 ms to 2700 ms after the click.
    ProcedureRig rig({ .silent = true });
    QVERIFY(rig.ready());
    rig.clickAfter(2450, Control::ReadConfig);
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
    // Connected at about 700 ms; the display wait lasts until about 1700 ms.
    ProcedureRig rig;
    QVERIFY(rig.ready());
    rig.clickAfter(1200, Control::ReadConfig);
    rig.click(Control::ReadConfig);

    QCOMPARE(
        rig.commandBytes(), (QList<QByteArray> { SetupRequest, SetupRequest, DisplayRequest }));
    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful + status::ReadSuccessfully);
    QCOMPARE(rig.window->text(Field::Callsign), QStringLiteral("NOCALL"));
    QVERIFY(rig.idle());
}

void TestReadConfig::leftOverAcknowledgementConnectsAtOnce()
{
    // The answer to the second request arrives during the display wait and stays set.
    ProcedureRig rig;
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);
    QCOMPARE(rig.session->receiveState().SetupAck, quint8(1));

    rig.click(Control::ReadConfig);
    QCOMPARE(rig.commandBytes(),
        (QList<QByteArray> {
            SetupRequest, SetupRequest, DisplayRequest, SetupRequest, DisplayRequest }));
    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful + status::ReadSuccessfully);
}

void TestReadConfig::acknowledgedButSilentDisplayIsAFailure()
{
    ProcedureRig rig({ .silent = true });
    QVERIFY(rig.ready());
    rig.session->receiveState().SetupAck = 1;
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.commandBytes(), (QList<QByteArray> { SetupRequest, DisplayRequest }));
    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful + status::ReadFailure);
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
    // The tracker goes away at the first request, about 200 ms after the click.
    ProcedureRig rig({ .hangupAfter = 1 });
    QVERIFY(rig.ready());
    QString captionInTheWait;
    QString statusInTheWait;
    QTimer::singleShot(450, rig.window.get(), [&] {
        captionInTheWait = rig.window->buttonCaption(Control::ReadConfig);
        statusInTheWait = rig.window->statusText();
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
    rig.clickAfter(900, Control::ReadConfig);
    rig.clickAfter(1000, Control::ReadConfig);
    rig.click(Control::ReadConfig);

    QCOMPARE(rig.window->statusText(), status::ConnectionSuccessful + status::ReadSuccessfully);
    QVERIFY(rig.idle());
}

QTEST_MAIN(TestReadConfig)
#include "tst_read_config.moc"
