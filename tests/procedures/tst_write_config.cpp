#include "ProcedureRig.h"
#include "link/StateFolder.h"
#include "procedures/StatusTexts.h"
#include "protocol/ReceiveState.h"
#include "tests/support/FactoryCommands.h"
#include "tests/support/FieldComparison.h"

#include <QDir>
#include <QTest>

using namespace ve715;

namespace {
const QByteArray SetupRequest = "@SETUP";
const QByteArray DisplayRequest = "@DISP";
} // namespace

// Write Config's bytes on the line and the pauses between them, on a pseudo-terminal against
// the simulated tracker with the real clock; its logic is tst_write_config_logic's.
class TestWriteConfig : public QObject {
    Q_OBJECT

private slots:
    void factoryValuesReachTheTrackerInOrderAndPaced();
    void hangUpAtTheLastCommandIsAFailure();
    void mapOffsetMinus16TravelsAsExclamationMark();
    void pulledCableStopsTheWrite();
    void readBeforeWriteKeepsWhatTheTrackerHeld();
};

void TestWriteConfig::factoryValuesReachTheTrackerInOrderAndPaced()
{
    ProcedureRig rig;
    QVERIFY(rig.ready());
    rig.loadDefault();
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
    QCOMPARE(rig.window->statusText(), status::WriteSuccessful());
    QVERIFY(rig.idle());
    QCOMPARE(rig.session->receiveState().writeAck, quint8(0));
    QVERIFY(rig.session->receiveState().lineSoFar.isEmpty());
}

// A tracker that hangs up as the last command arrives: every command went out, but the write
// is not acknowledged.
void TestWriteConfig::hangUpAtTheLastCommandIsAFailure()
{
    ProcedureRig rig({ .hangupAfter = 16 });
    QVERIFY(rig.ready());
    rig.loadDefault();
    rig.click(Control::WriteConfig);

    QCOMPARE(rig.tracker->commands().size(), samples::factoryCommands().size());
    QCOMPARE(rig.window->statusText(), status::WriteFailure());
    QVERIFY(rig.idle());
}

// An offset travels as the character with code 80 + offset, so 0 is "P". For -16 that would be 80
// - 16 = 64, the "@" that opens a command, and "!" is sent in its place.
void TestWriteConfig::mapOffsetMinus16TravelsAsExclamationMark()
{
    ProcedureRig rig;
    QVERIFY(rig.ready());
    rig.loadDefault();
    rig.window->setText(Field::MapFixLon, QStringLiteral("-16.0"));
    rig.click(Control::WriteConfig);

    QVERIFY(rig.commandBytes().contains(QByteArray("@140!P")));
    // The write also puts the whole number it sent back into the window, so "-16.0" now reads
    // "-16".
    QCOMPARE(rig.window->text(Field::MapFixLon), QStringLiteral("-16"));
    QCOMPARE(rig.tracker->config().value(14), QByteArray("0!P"));
}

void TestWriteConfig::pulledCableStopsTheWrite()
{
    ProcedureRig rig({ .hangupAfter = 3 });
    QVERIFY(rig.ready());
    rig.loadDefault();
    rig.click(Control::WriteConfig);

    QCOMPARE(rig.tracker->commands().size(), 3);
    QCOMPARE(rig.window->statusText(),
        status::WriteError() + QStringLiteral("COM1 The port went away .")
            + status::partlyWritten(3, 16));
    QVERIFY(rig.idle());
}

// A Write with no backup of the tracker reads it first into a record of its own and keeps it;
// the form (but the version text) and the settings file stay as they are, and the field
// commands go out exactly as without the read.
void TestWriteConfig::readBeforeWriteKeepsWhatTheTrackerHeld()
{
    ProcedureRig rig;
    QVERIFY(rig.ready());
    rig.readBeforeWrite();
    rig.loadDefault();
    rig.window->setText(Field::Callsign, QStringLiteral("DL2XYZ"));
    rig.window->fields.setVersionText(QString());
    const FieldRecord form = rig.window->fields;
    QString captionDuringRead;
    rig.atCommand(1, [&] { captionDuringRead = rig.window->buttonCaption(Control::ReadConfig); });
    rig.click(Control::WriteConfig);

    QList<QByteArray> expected { SetupRequest, SetupRequest, DisplayRequest };
    for (const auto &command : samples::factoryCommands())
        expected << command.bytes;
    expected[3].replace("NOCALL", "DL2XYZ");
    QCOMPARE(rig.commandBytes(), expected);
    QCOMPARE(captionDuringRead, QStringLiteral("Stop"));
    QCOMPARE(rig.window->statusText(), status::WriteSuccessful());
    QVERIFY(rig.idle());
    QVERIFY(rig.tracker->config().value(1).startsWith("DL2XYZ"));
    QCOMPARE(rig.window->versionText(), QString::fromLatin1(sim::DefaultTrackerVersion));
    rig.window->fields.setVersionText(QString());
    QCOMPARE(fieldDifferences(rig.window->fields, form), QStringList());
    QVERIFY(!QFile::exists(settingsFilePath()) || readSetting(QStringLiteral("par5")).isEmpty());

    const QStringList backups = backupFiles();
    QCOMPARE(backups.size(), 1);
    QVERIFY2(backups.first().contains(QLatin1String("-NOCALL-")), qPrintable(backups.first()));
}

// The class is declared in a .cpp file, so its moc output has to be included below, after the
// declaration.
QTEST_MAIN(TestWriteConfig)
#include "tst_write_config.moc"
