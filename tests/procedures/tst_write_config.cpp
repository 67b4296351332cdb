#include "ProcedureRig.h"
#include "procedures/StatusTexts.h"
#include "protocol/ReceiveState.h"

#include <QTest>

using namespace ve715;

class TestWriteConfig : public QObject {
    Q_OBJECT

private slots:
    void factoryValuesReachTheTrackerInOrderAndPaced();
    void checkStopsAfterItsCommands_data();
    void checkStopsAfterItsCommands();
    void silentTrackerIsAFailure();
    void okFromAnEarlierProcedureDoesNotCount();
    void mapOffsetMinus16TravelsAsExclamationMark();
    void unreadableSsidSendsNothing();
    void missingPortIsReportedThenTheCorrectedOneUsed();
    void pulledCableStopsTheWrite();
    void loadDefaultDuringAWriteKeepsItsButtons();
};

void TestWriteConfig::factoryValuesReachTheTrackerInOrderAndPaced()
{
    ProcedureRig rig;
    QVERIFY(rig.ready());
    rig.window->Command0_Click();
    rig.click(Control::WriteConfig);

    const auto &expected = samples::factoryCommands();
    QCOMPARE(rig.tracker->commands().size(), expected.size());
    QCOMPARE(rig.sends.size(), expected.size());
    const QList<quint32> paused = rig.sendGaps();
    const QList<qint64> arrivedApart = rig.arrivalGaps();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(rig.tracker->commands()[i].bytes, expected[i].bytes);
        QCOMPARE(rig.sends[i].bytes, expected[i].bytes);
        if (i + 1 == expected.size())
            break;
        // Each pause as the tool makes it; at the tracker a missing pause still shows as ~0.
        QVERIFY2(paused[i] >= quint32(expected[i].pauseMs), qPrintable(QString::number(i)));
        QVERIFY2(arrivedApart[i] >= expected[i].pauseMs / 2, qPrintable(QString::number(i)));
    }
    QCOMPARE(rig.window->statusText(), status::WriteSuccessful);
    QVERIFY(rig.idle());
    QCOMPARE(rig.session->receiveState().WriteAck, quint8(0));
    QVERIFY(rig.session->receiveState().LineBuffer.isEmpty());
}

void TestWriteConfig::checkStopsAfterItsCommands_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("commandsSent");
    QTest::addColumn<QString>("reason");

    QTest::newRow("DelayTime of two characters")
        << Field::DelayTime << "15" << 7 << status::DelayTimeReason;
    QTest::newRow("DelayTime not a number")
        << Field::DelayTime << "12a4" << 7 << status::DelayTimeReason;
    QTest::newRow("MapFixLon 46") << Field::MapFixLon << "46" << 12 << status::MapOffsetReason;
    QTest::newRow("MapFixLat -46") << Field::MapFixLat << "-46" << 12 << status::MapOffsetReason;
    QTest::newRow("MapFixLon not a number")
        << Field::MapFixLon << "east" << 12 << status::MapOffsetReason;
    QTest::newRow("Frequency of seven characters")
        << Field::Frequency << "144.640" << 14 << status::FrequencyReason;
}

void TestWriteConfig::checkStopsAfterItsCommands()
{
    QFETCH(Field, field);
    QFETCH(QString, value);
    QFETCH(int, commandsSent);
    QFETCH(QString, reason);

    ProcedureRig rig;
    QVERIFY(rig.ready());
    rig.window->Command0_Click();
    rig.window->setText(field, value);
    rig.click(Control::WriteConfig);

    QList<QByteArray> expected;
    for (int i = 0; i < commandsSent; ++i)
        expected.append(samples::factoryCommands()[i].bytes);
    QCOMPARE(rig.commandBytes(), expected);
    QCOMPARE(rig.window->statusText(), status::WriteError + reason);
    QVERIFY(rig.idle());
}

void TestWriteConfig::silentTrackerIsAFailure()
{
    ProcedureRig rig({ .silent = true });
    QVERIFY(rig.ready());
    rig.window->Command0_Click();
    rig.click(Control::WriteConfig);

    QCOMPARE(rig.tracker->commands().size(), samples::factoryCommands().size());
    QCOMPARE(rig.window->statusText(), status::WriteFailure);
    QVERIFY(rig.idle());
}

void TestWriteConfig::okFromAnEarlierProcedureDoesNotCount()
{
    // An acknowledgement left over from an earlier procedure (a write stopped at a check, a
    // Read Config) must not make a write that the tracker did not acknowledge a success.
    ProcedureRig rig({ .noOk = true });
    QVERIFY(rig.ready());
    rig.window->Command0_Click();
    rig.session->receiveState().WriteAck = 1;
    rig.click(Control::WriteConfig);
    QCOMPARE(rig.window->statusText(), status::WriteFailure);
}

void TestWriteConfig::mapOffsetMinus16TravelsAsExclamationMark()
{
    ProcedureRig rig;
    QVERIFY(rig.ready());
    rig.window->Command0_Click();
    rig.window->setText(Field::MapFixLon, QStringLiteral("-16.0"));
    rig.click(Control::WriteConfig);

    QVERIFY(rig.commandBytes().contains(QByteArray("@140!P")));
    QCOMPARE(rig.window->text(Field::MapFixLon), QStringLiteral("-16"));
    QCOMPARE(rig.tracker->config().value(14), QByteArray("0!P"));
}

void TestWriteConfig::unreadableSsidSendsNothing()
{
    // Before any Load Default or Read Config the Ssid is empty.
    ProcedureRig rig;
    QVERIFY(rig.ready());
    rig.window->setControlEnabled(Control::WriteConfig, true);
    rig.click(Control::WriteConfig);

    QVERIFY(rig.tracker->commands().isEmpty());
    QCOMPARE(rig.window->statusText(), status::WriteError + status::SsidReason);
    QVERIFY(rig.idle());
}

// Until START has run, every write takes its port from PortName anew.
void TestWriteConfig::missingPortIsReportedThenTheCorrectedOneUsed()
{
    ProcedureRig rig;
    QVERIFY(rig.ready());
    rig.window->Command0_Click();
    rig.window->setText(Control::PortName, QStringLiteral("COM99"));
    rig.click(Control::WriteConfig);
    QCOMPARE(rig.window->statusText(), status::WriteError + QStringLiteral("COM99 No such port ."));
    QVERIFY(rig.idle());

    rig.window->setText(Control::PortName, QStringLiteral("COM1"));
    rig.click(Control::WriteConfig);
    QCOMPARE(rig.window->statusText(), status::WriteSuccessful);
    QCOMPARE(rig.tracker->commands().size(), samples::factoryCommands().size());
}

void TestWriteConfig::pulledCableStopsTheWrite()
{
    ProcedureRig rig({ .hangupAfter = 3 });
    QVERIFY(rig.ready());
    rig.window->Command0_Click();
    rig.click(Control::WriteConfig);

    QCOMPARE(rig.tracker->commands().size(), 3);
    QCOMPARE(
        rig.window->statusText(), status::WriteError + QStringLiteral("COM1 The port went away ."));
    QVERIFY(rig.idle());
}

void TestWriteConfig::loadDefaultDuringAWriteKeepsItsButtons()
{
    ProcedureRig rig;
    QVERIFY(rig.ready());
    rig.window->Command0_Click();
    rig.clickAtCommand(1, Control::LoadDefault);
    bool readEnabled = true;
    bool writeEnabled = true;
    rig.atCommand(2, [&] {
        readEnabled = rig.window->isControlEnabled(Control::ReadConfig);
        writeEnabled = rig.window->isControlEnabled(Control::WriteConfig);
    });
    rig.click(Control::WriteConfig);

    QVERIFY(!readEnabled);
    QVERIFY(!writeEnabled);
    QCOMPARE(rig.window->statusText(), status::WriteSuccessful);
    QVERIFY(rig.idle());
}

QTEST_MAIN(TestWriteConfig)
#include "tst_write_config.moc"
