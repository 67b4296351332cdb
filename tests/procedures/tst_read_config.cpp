#include "ProcedureRig.h"
#include "fields/FieldRecord.h"
#include "procedures/Start.h"
#include "procedures/StatusTexts.h"
#include "protocol/ReceiveState.h"
#include "tests/support/MemoryView.h"

#include <QTest>

#include <optional>

using namespace ve715;

namespace {

const QByteArray SetupRequest = "@SETUP";
const QByteArray DisplayRequest = "@DISP";

QList<QByteArray> times(int n, const QByteArray &bytes)
{
    return QList<QByteArray>(n, bytes);
}

} // namespace

// Read Config's requests on the line and the waits between them, the real hang-ups and two
// links at once, on pseudo-terminals against the simulated tracker with the real clock; its
// logic is tst_read_config_logic's.
class TestReadConfig : public QObject {
    Q_OBJECT

private slots:
    void acknowledgementIsSeenAtTheSecondAttempt();
    void twoEnginesReadTwoTrackersAtOnce();
    void silentTrackerGetsTwentyRequests();
    void pulledCableIsReportedAndIdles();
    void pulledCableDuringTheDisplayWaitIsReported();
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

QTEST_MAIN(TestReadConfig)
#include "tst_read_config.moc"
