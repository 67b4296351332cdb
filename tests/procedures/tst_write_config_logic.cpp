/*
 * Checks which commands a Write Config click sends and which text it leaves in the status line.
 * The slots build a rig, fill the form, hook actions to the nth command where timing matters, then
 * click and compare at once, so they rely on click() returning after the procedure has ended. Two
 * layers of checks are told apart: one over the form before the first byte goes out, and one at
 * the commands themselves for values changed since. Without readBeforeWrite() a write is expected
 * to send field commands alone; with it, the write may first read the tracker and keep a backup.
 */
#include "FakeProcedureRig.h"
#include "fields/FieldTable.h"
#include "link/StateFolder.h"
#include "procedures/StatusTexts.h"
#include "protocol/ReceiveState.h"
#include "protocol/RefusalTexts.h"
#include "tests/support/FactoryCommands.h"
#include "tests/support/TextHolding.h"

#include <QDir>
#include <QTest>

using namespace ve715;

namespace {
using Tracker = test::FakeTracker;
// A read is made of these two requests, while a field command starts with "@" and two digits, so
// comparing against them tells the two kinds apart.
const QByteArray SetupRequest = "@SETUP";
const QByteArray DisplayRequest = "@DISP";
} // namespace

// Write Config's decisions, texts and form on a fake link and clock; the bytes on the line and
// the pauses between them are tst_write_config's.
class TestWriteConfigLogic : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the _data slot fills a table first, then the slot without the
    // suffix runs once per row.
    void refusedValueSendsNothing_data();
    void refusedValueSendsNothing();
    void valueChangedDuringTheWriteStopsIt_data();
    void valueChangedDuringTheWriteStopsIt();
    void successNeedsAnOkForEveryCommand_data();
    void successNeedsAnOkForEveryCommand();
    void silentTrackerIsAFailure();
    void okFromAnEarlierProcedureDoesNotCount();
    void unreadableSsidSendsNothing();
    void missingPortIsReportedThenTheCorrectedOneUsed();
    void loadDefaultDuringAWriteKeepsItsButtons();
    void readBeforeWriteThatFailsSendsNoFieldCommand_data();
    void readBeforeWriteThatFailsSendsNoFieldCommand();
    void aReadOfTheDeviceCountsAsTheBackup();
    void emptyListsAreLeftOutAndNamed();
};

void TestWriteConfigLogic::refusedValueSendsNothing_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason");

    const QString delayTime = QStringLiteral("Delay Time Value Must be 0000-9999 .");
    const QString offsets
        = QStringLiteral("Longitude And Latitude Value Must be -45 ---45 Between");
    const QString frequency = QStringLiteral("Tx/Rx Value Must be xxx.xxxx .");
    const QString ssid = QStringLiteral("SSID Value Must be 0-15 .");
    // Apart from "15" these have four characters, so a check of the length alone would let them
    // through. QTestData stores the const char * as the QString that the column holds.
    for (const char *value : { "15", "-999", "9.99", " 12 ", "-1.5", "12a4" })
        QTest::addRow("DelayTime \"%s\"", value) << Field::DelayTime << value << delayTime;
    // Again only the first has the wrong length; the others have the eight characters of xxx.xxxx
    // but not its digits and point.
    for (const char *value : { "144.640", "-1.00000", "99999999", "  144.64" })
        QTest::addRow("Frequency \"%s\"", value) << Field::Frequency << value << frequency;
    // A check of the whole part alone would take 45.5 and 45.9 for 45. The number 46 could still
    // be coded as a byte, so the refusal has to come from the check before the write.
    for (const Field field : { Field::MapFixLon, Field::MapFixLat }) {
        for (const char *value : { "46", "-46", "45.5", "-45.5", "45.9", "east" })
            QTest::addRow("%s \"%s\"", fieldInfo(field).name.data(), value)
                << field << value << offsets;
    }
    // The SSID travels as the byte 48 plus the number, so the numbers here would still form a
    // command: 16 gives "@", -38 a line feed and -48 a zero byte.
    for (const char *value : { "16", "-1", "-38", "-48", "207", "x" })
        QTest::addRow("Ssid \"%s\"", value) << Field::Ssid << value << ssid;

    const std::pair<const char *, QString> unstorable[] = {
        { "a CJK character", QStringLiteral("\u6F22") },
        { "a CR", QStringLiteral("\r") },
    };
    // DelayTime and Frequency also have a format of their own, yet the reason expected here is the
    // one about characters, so that check has to come before the format check.
    for (const Field field : { Field::Callsign, Field::Overlay, Field::DelayTime, Field::StatusText,
             Field::CommentText, Field::VirtualGpsText, Field::Frequency }) {
        const QLatin1StringView caption = fieldInfo(field).displayName;
        for (const auto &[what, character] : unstorable)
            QTest::addRow("%s with %s", fieldInfo(field).name.data(), what)
                << field << textHolding(field, character)
                << caption + QStringLiteral(" holds characters the tracker cannot store .");
        QTest::addRow("%s with @", fieldInfo(field).name.data())
            << field << textHolding(field, QStringLiteral("@"))
            << caption + QStringLiteral(" holds \"@\" , which the tracker reads as a command .");
    }
    // An editable list's text that is not exactly one of its items: its command would be left
    // out under "Write successful !".
    for (const char *value : { "250ms", "60MS", "60ms " })
        QTest::addRow("PttDelay \"%s\"", value)
            << Field::PttDelay << value
            << QStringLiteral("PTT Delay ms takes only the values of its list .");
    QTest::newRow("TransMode \"Warp\"")
        << Field::TransMode << QStringLiteral("Warp")
        << QStringLiteral("trans Mode takes only the values of its list .");
    // The text breaks two rules, a CR LF and an "@"; the expected reason shows that unstorable
    // characters are reported ahead of the command mark.
    QTest::newRow("StatusText with a forged callsign command")
        << Field::StatusText << QStringLiteral("AB\r\n@01EVIL9")
        << QStringLiteral("Status Text holds characters the tracker cannot store .");
}

// Nothing goes out for a value that would stop the write on the way, or that the tracker
// cannot store: the tracker is never left half old, half new.
void TestWriteConfigLogic::refusedValueSendsNothing()
{
    // QFETCH finds a column by the variable's name and needs its exact type, so a renamed or
    // retyped column must be changed in the _data slot too.
    QFETCH(Field, field);
    QFETCH(QString, value);
    QFETCH(QString, reason);

    FakeProcedureRig rig;
    QVERIFY(rig.ready());
    rig.loadDefault();
    rig.window->setCheckValue(Field::VirtualGps, CheckValue::Checked); // its text is sent
    rig.window->setText(field, value);
    rig.click(Control::WriteConfig);

    // The prefix is spelled out here to pin the wording itself; the later tests build it from
    // status::WriteError().
    QCOMPARE(rig.window->statusText(), QStringLiteral("Write Error , ") + reason);
    QVERIFY(rig.idle());
    QVERIFY(rig.commandBytes().isEmpty());
}

// commandsSent is the number of commands ahead of the field's own. The numbers run from 1 to 17
// without 11, so DelayTime (08) has 7 before it, StatusText (09) has 8, MapFixLat (14) has 12 and
// Frequency (16) has 14.
void TestWriteConfigLogic::valueChangedDuringTheWriteStopsIt_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("commandsSent");
    QTest::addColumn<QString>("reason");

    QTest::newRow("DelayTime") << Field::DelayTime << "15" << 7 << refusal::DelayTimeReason();
    QTest::newRow("StatusText") << Field::StatusText << "@" << 8
                                << refusal::commandMarkReason(Field::StatusText);
    QTest::newRow("MapFixLat") << Field::MapFixLat << "46" << 12 << refusal::MapOffsetReason();
    QTest::newRow("Frequency") << Field::Frequency << "144.640" << 14 << refusal::FrequencyReason();
}

// The checks before the write cannot see a value changed while it runs: its command's own
// check stops the write there, after the commands before it.
void TestWriteConfigLogic::valueChangedDuringTheWriteStopsIt()
{
    QFETCH(Field, field);
    QFETCH(QString, value);
    QFETCH(int, commandsSent);
    QFETCH(QString, reason);

    FakeProcedureRig rig;
    QVERIFY(rig.ready());
    rig.loadDefault();
    // The form is valid at the click, so the check before the write passes; the first command is
    // early enough, as the earliest field changed here is not formed until the eighth.
    rig.atCommand(1, [&] { rig.window->setText(field, value); }); // the callsign's
    rig.click(Control::WriteConfig);

    // Since commands have already gone out, the reason is followed by how many of the 16 were
    // sent. A refusal before the first command carries no such addition.
    QCOMPARE(rig.window->statusText(),
        status::WriteError() + reason + status::partlyWritten(commandsSent, 16));
    QVERIFY(rig.idle());
    QList<QByteArray> expected;
    for (int i = 0; i < commandsSent; ++i)
        expected.append(samples::factoryCommands()[i].bytes);
    QCOMPARE(rig.commandBytes(), expected);
}

// 15 is the row that matters most: a single missing acknowledgement, even for the last command,
// must turn the result into a failure.
void TestWriteConfigLogic::successNeedsAnOkForEveryCommand_data()
{
    QTest::addColumn<int>("okLimit");
    QTest::addColumn<QString>("result");

    QTest::newRow("every command acknowledged") << 16 << status::WriteSuccessful();
    QTest::newRow("only the first acknowledged") << 1 << status::WriteFailure();
    QTest::newRow("all but the last acknowledged") << 15 << status::WriteFailure();
}

void TestWriteConfigLogic::successNeedsAnOkForEveryCommand()
{
    QFETCH(int, okLimit);
    QFETCH(QString, result);

    FakeProcedureRig rig({ .okLimit = okLimit });
    QVERIFY(rig.ready());
    rig.loadDefault();
    rig.click(Control::WriteConfig);

    // The count is the same in all three rows: a missing acknowledgement does not stop the write,
    // it only decides the result at the end.
    QCOMPARE(rig.commandBytes().size(), samples::factoryCommands().size());
    QCOMPARE(rig.window->statusText(), result);
    QVERIFY(rig.idle());
}

void TestWriteConfigLogic::silentTrackerIsAFailure()
{
    FakeProcedureRig rig({ .answersSetup = false, .replyLines = 0, .okLimit = 0 });
    QVERIFY(rig.ready());
    rig.loadDefault();
    rig.click(Control::WriteConfig);

    QCOMPARE(rig.commandBytes().size(), samples::factoryCommands().size());
    QCOMPARE(rig.window->statusText(), status::WriteFailure());
    QVERIFY(rig.idle());
}

void TestWriteConfigLogic::okFromAnEarlierProcedureDoesNotCount()
{
    // An acknowledgement left over from an earlier procedure (a write stopped at a check, a
    // Read Config) must not make a write that the tracker did not acknowledge a success.
    FakeProcedureRig rig({ .okLimit = 0 });
    QVERIFY(rig.ready());
    rig.loadDefault();
    // Set before the click, so the write has to clear or disregard it; with okLimit at 0 nothing
    // else could turn the result into a success.
    rig.session->receiveState().writeAck = 1;
    rig.click(Control::WriteConfig);
    QCOMPARE(rig.window->statusText(), status::WriteFailure());
}

void TestWriteConfigLogic::unreadableSsidSendsNothing()
{
    // Before any Load Default or Read Config the Ssid is empty.
    FakeProcedureRig rig;
    QVERIFY(rig.ready());
    // loadDefault() is left out to keep the Ssid empty, so the test enables the button itself
    // before clicking it.
    rig.window->setControlEnabled(Control::WriteConfig, true);
    rig.click(Control::WriteConfig);

    QVERIFY(rig.commandBytes().isEmpty());
    QCOMPARE(rig.window->statusText(), status::WriteError() + refusal::SsidReason());
    QVERIFY(rig.idle());
}

// Until startLink() has run, every write takes its port from PortName anew.
void TestWriteConfigLogic::missingPortIsReportedThenTheCorrectedOneUsed()
{
    FakeProcedureRig rig;
    QVERIFY(rig.ready());
    rig.loadDefault();
    rig.window->setText(Control::PortName, QStringLiteral("COM99"));
    rig.click(Control::WriteConfig);
    QCOMPARE(
        rig.window->statusText(), status::WriteError() + QStringLiteral("COM99 No such port ."));
    QVERIFY(rig.idle());

    rig.window->setText(Control::PortName, QStringLiteral("COM1"));
    rig.click(Control::WriteConfig);
    QCOMPARE(rig.window->statusText(), status::WriteSuccessful());
    // commandBytes() gathers over both clicks, so a total of one full set also shows that the
    // attempt on COM99 sent nothing.
    QCOMPARE(rig.commandBytes().size(), samples::factoryCommands().size());
}

void TestWriteConfigLogic::loadDefaultDuringAWriteKeepsItsButtons()
{
    FakeProcedureRig rig;
    QVERIFY(rig.ready());
    rig.loadDefault();
    rig.clickAtCommand(1, Control::LoadDefault);
    // Both start as true so that the test fails if the callback at the second command never runs.
    bool readEnabled = true;
    bool writeEnabled = true;
    rig.atCommand(2, [&] {
        readEnabled = rig.window->isControlEnabled(Control::ReadConfig);
        writeEnabled = rig.window->isControlEnabled(Control::WriteConfig);
    });
    rig.click(Control::WriteConfig);

    QVERIFY(!readEnabled);
    QVERIFY(!writeEnabled);
    QCOMPARE(rig.window->statusText(), status::WriteSuccessful());
    QVERIFY(rig.idle());
}

// stopAtCommand 0 means no stop. The missing numbers in the first row jump from 10 to 12 because
// no field command has the number 11.
void TestWriteConfigLogic::readBeforeWriteThatFailsSendsNoFieldCommand_data()
{
    QTest::addColumn<Tracker>("tracker");
    QTest::addColumn<int>("stopAtCommand");
    QTest::addColumn<QString>("status");

    QTest::newRow("reply lacks lines") << Tracker { .replyLines
        = 9 } << 0 << status::writeReadIncomplete({ 9, 10, 12, 13, 14, 15, 16, 17 });
    // A stop at command 3 hits different phases: without an answer to the setup request the read
    // is still repeating it, while an answering tracker gets setup, setup, display, so the third
    // is the display request.
    QTest::newRow("stopped in the attempts")
        << Tracker { .answersSetup = false } << 3 << status::WriteStoppedBeforeCommands();
    QTest::newRow("stopped in the display wait")
        << Tracker {} << 3 << status::WriteStoppedBeforeCommands();
}

// A reply that lacks lines, or a stop, ends the Write before its first field command.
void TestWriteConfigLogic::readBeforeWriteThatFailsSendsNoFieldCommand()
{
    QFETCH(Tracker, tracker);
    QFETCH(int, stopAtCommand);
    QFETCH(QString, status);

    FakeProcedureRig rig(tracker);
    QVERIFY(rig.ready());
    rig.readBeforeWrite();
    rig.loadDefault();
    // While the read runs, Read Config serves as the Stop button, so clicking it here ends the
    // write instead of starting another read.
    if (stopAtCommand > 0)
        rig.clickAtCommand(stopAtCommand, Control::ReadConfig);
    rig.click(Control::WriteConfig);

    // The number of setup attempts differs between the rows, so the kind of each command is
    // checked and not an exact list.
    for (const QByteArray &bytes : rig.commandBytes())
        QVERIFY2(bytes == SetupRequest || bytes == DisplayRequest, bytes.constData());
    QCOMPARE(rig.window->statusText(), status);
    QVERIFY(rig.idle());
    // An incomplete or stopped read must not leave a backup behind, since a later write could then
    // take it for a full record.
    QVERIFY(backupFiles().isEmpty());
}

// A complete Read of the device keeps the backup, so the Write after it sends only its field
// commands; the Write after that Write reads again.
void TestWriteConfigLogic::aReadOfTheDeviceCountsAsTheBackup()
{
    FakeProcedureRig rig;
    QVERIFY(rig.ready());
    rig.readBeforeWrite();
    // No loadDefault() here: the values written below are those that this read put into the form.
    rig.click(Control::ReadConfig);
    QCOMPARE(backupFiles().size(), 1);
    const qsizetype afterRead = rig.commandBytes().size();
    rig.click(Control::WriteConfig);
    QCOMPARE(rig.window->statusText(), status::WriteSuccessful());
    // The first command after the read is the callsign's and not a setup request, so the write did
    // not read again; the backup count stays at 1.
    QCOMPARE(rig.commandBytes().mid(afterRead).first(), samples::factoryCommands().first().bytes);
    QCOMPARE(backupFiles().size(), 1);

    const qsizetype afterWrite = rig.commandBytes().size();
    rig.click(Control::WriteConfig);
    QCOMPARE(rig.window->statusText(), status::WriteSuccessful());
    // A write uses up the backup, because the tracker may now hold something else. The next one
    // starts with a setup request and adds a second backup.
    QCOMPARE(rig.commandBytes().at(afterWrite), SetupRequest);
    QCOMPARE(backupFiles().size(), 2);
}

// An empty PttDelay or TransMode and a grey check box send no command: the result names them.
void TestWriteConfigLogic::emptyListsAreLeftOutAndNamed()
{
    FakeProcedureRig rig;
    QVERIFY(rig.ready());
    rig.loadDefault();
    // Empty differs from wrong: "250ms" in this list refuses the whole write, while an empty text
    // only drops command 02. The grey Beep drops command 17, which leaves 14 of 16.
    rig.window->setText(Field::PttDelay, QString());
    rig.window->setCheckValue(Field::Beep, CheckValue::Grey);
    rig.click(Control::WriteConfig);

    QCOMPARE(rig.commandBytes().size(), samples::factoryCommands().size() - 2);
    QCOMPARE(rig.window->statusText(),
        status::WriteSuccessful() + status::leftOut({ Field::PttDelay, Field::Beep }));
}

// QTEST_MAIN creates the application object before the slots run. The moc output is included after
// it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWriteConfigLogic)
#include "tst_write_config_logic.moc"
