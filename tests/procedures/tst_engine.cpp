#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"
#include "link/SettingsFile.h"
#include "link/StateFolder.h"
#include "procedures/Engine.h"
#include "procedures/Start.h"
#include "procedures/StatusTexts.h"
#include "procedures/WindowEnds.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeLink.h"
#include "tests/support/FakeTracker.h"
#include "tests/support/FieldComparison.h"
#include "tests/support/MemoryView.h"
#include "tests/support/RunToEnd.h"
#include "tests/support/SampleReplies.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace ve715;

Q_DECLARE_METATYPE(Outcome::Kind)

namespace {

using Tracker = test::FakeTracker;

// What an operation came to; a default outcome that says so when it did not end.
template <typename Outcome, typename Start> Outcome ended(Start start)
{
    if (std::optional<Outcome> outcome = test::runToEnd<Outcome>(std::move(start), 10000))
        return *outcome;
    qWarning("The operation did not end.");
    Outcome none;
    none.kind = Outcome::Kind::Superseded;
    return none;
}

// The engine on a fake link, with fields and a view in memory and a fake clock.
struct FakeRig {
    FakeLink link;
    test::FakeClock ownClock;
    Clock &clock; // its own, or one it shares with another rig
    FieldRecord fields;
    MemoryView view;
    int programEnded = 0;
    Engine engine { link, clock, fields, view, [this] { ++programEnded; } };

    explicit FakeRig(Tracker tracker = {}, Clock *sharedClock = nullptr)
        : clock(sharedClock ? *sharedClock : ownClock)
    {
        QFile::remove(settingsFilePath());
        view.port = QStringLiteral("COM1");
        test::playTracker(link, tracker);
    }

    // The command line's way in: startLink()'s configuration, the port opened and settled.
    void openAsTheCommandLine()
    {
        configureLink(link, StartConfiguration {});
        QCOMPARE(
            ended<Outcome>([this](auto done) { engine.openPort(done); }).kind, Outcome::Kind::Done);
    }
};

} // namespace

// The engine's outcomes and orderings, on a link in the test's own process.
class TestEngine : public QObject {
    Q_OBJECT

private slots:
    void readEndsWithItsOutcome_data();
    void readEndsWithItsOutcome();
    void windowReadKeepsWhatCameAndStoresThePort();
    void writeEndsWithItsOutcome_data();
    void writeEndsWithItsOutcome();
    void writeReadsFirstWithoutABackup_data();
    void writeReadsFirstWithoutABackup();
    void verifyNeedsTheWholeReplyAndStoresNothing();
    void aPortWithoutANumberOpensNothing();
    void exitOutcomes();
    void aNewerOperationSupersedesAtOnce();
    void yesInAProcedureEndsItBeforeTheExitRequests();
    void twoEnginesRunSideBySide();
};

namespace {

// Runs the event loop until `ready`; the fake clock moves on whenever the loop would sleep.
void runUntil(const std::function<bool()> &ready)
{
    for (int pass = 0; pass < 100000 && !ready(); ++pass)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

void TestEngine::readEndsWithItsOutcome_data()
{
    QTest::addColumn<Tracker>("tracker");
    QTest::addColumn<int>("loseAtSend");
    QTest::addColumn<Outcome::Kind>("kind");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<QList<int>>("missing");
    QTest::addColumn<bool>("echoed");

    using K = Outcome::Kind;
    // Two attempts are the normal count: even a tracker that replies at once is sent @SETUP twice
    // before @DISP.
    QTest::newRow("complete") << Tracker {} << 0 << K::Done << 2 << QList<int> {} << false;
    QTest::newRow("silent") << Tracker { .answersSetup = false } << 0 << K::NoAnswer << 5
                            << QList<int> {} << false;
    // The echoed bytes do not pass for an answer, so all five attempts are spent; the echoed flag
    // tells this case from silence.
    QTest::newRow("loopback plug")
        << Tracker { .echoes = true } << 0 << K::NoAnswer << 5 << QList<int> {} << true;
    QTest::newRow("reply cut before line 12")
        << Tracker { .replyLines = 11 } << 0 << K::ReplyIncomplete << 2
        << QList<int> { 12, 13, 14, 15, 16, 17 } << false;
    QTest::newRow("no reply lines")
        << Tracker { .replyLines = 0 } << 0 << K::ReplyIncomplete << 2
        << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17 } << false;
    QTest::newRow("cable pulled in the attempts")
        << Tracker {} << 1 << K::LinkFailed << 2 << QList<int> {} << false;
    // Sends 1 and 2 are the two @SETUP, so the third is @DISP, and the device goes away while its
    // reply is awaited.
    QTest::newRow("cable pulled in the display wait")
        << Tracker {} << 3 << K::LinkFailed << 2 << QList<int> {} << false;
}

// The command line's read of five attempts: what it came to, and the tracker's record only
// from a complete reply.
void TestEngine::readEndsWithItsOutcome()
{
    QFETCH(Tracker, tracker);
    QFETCH(int, loseAtSend);
    QFETCH(Outcome::Kind, kind);
    QFETCH(int, attempts);
    QFETCH(QList<int>, missing);
    QFETCH(bool, echoed);

    FakeRig rig(tracker);
    rig.link.loseAtSend = loseAtSend;
    rig.openAsTheCommandLine();
    const ReadOutcome outcome = ended<ReadOutcome>([&](auto done) { rig.engine.read(5, done); });

    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.attempts, attempts);
    QCOMPARE(outcome.missingLines, missing);
    QCOMPARE(outcome.echoed, echoed);
    QCOMPARE(bool(outcome.trackerRecord()), kind == Outcome::Kind::Done);
    if (kind == Outcome::Kind::LinkFailed)
        QCOMPARE(outcome.linkError, LinkError::Lost);
    if (const FieldRecord *record = outcome.trackerRecord()) {
        QCOMPARE(record->text(Field::Callsign), QStringLiteral("NOCALL"));
        QCOMPARE(fieldDifferences(*record, rig.fields), QStringList());
    }
}

// The window's Read shows whatever came, stores the port settings and ends idle.
void TestEngine::windowReadKeepsWhatCameAndStoresThePort()
{
    FakeRig rig({ .replyLines = 11 });
    const ReadOutcome outcome = ended<ReadOutcome>([&](auto done) { rig.engine.readConfig(done); });
    showReadEnd(rig.view, rig.link, outcome);

    QCOMPARE(outcome.kind, Outcome::Kind::ReplyIncomplete);
    QVERIFY(outcome.linesArrived);
    QCOMPARE(rig.view.status,
        QStringLiteral("Connection is successful\r\n")
            + status::readIncomplete({ 12, 13, 14, 15, 16, 17 }));
    QCOMPARE(rig.fields.text(Field::Callsign), QStringLiteral("NOCALL"));
    QCOMPARE(readSetting(QStringLiteral("par5")), QStringLiteral("COM1"));
    QCOMPARE(rig.link.sent, (QList<QByteArray> { "@SETUP", "@SETUP", "@DISP" }));
    QVERIFY(!rig.link.isOpen());
    QVERIFY(rig.view.enabled[0] && rig.view.enabled[1]);
}

void TestEngine::writeEndsWithItsOutcome_data()
{
    QTest::addColumn<Tracker>("tracker");
    QTest::addColumn<int>("loseAtSend");
    QTest::addColumn<QString>("callsign");
    QTest::addColumn<Outcome::Kind>("kind");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("okLines");
    QTest::addColumn<bool>("allStepsRun");
    QTest::addColumn<QString>("statusLine");

    using K = Outcome::Kind;
    const QString cs = QStringLiteral("NOCALL");
    QTest::newRow("acknowledged") << Tracker {} << 0 << cs << K::Done << 16 << 16 << true
                                  << "Write successful !";
    QTest::newRow("one OK short") << Tracker { .okLimit = 15 } << 0 << cs << K::NotAcknowledged
                                  << 16 << 15 << true << "Write failure , Please try again !";
    QTest::newRow("refused before the first command")
        << Tracker {} << 0 << "NO@CALL" << K::Refused << 0 << 0 << false << "";
    QTest::newRow("cable pulled at the third command")
        << Tracker {} << 3 << cs << K::LinkFailed << 3 << 2 << false
        << "Write Error , COM1 The port went away .\r\nThe tracker may be partly written : 3 of "
           "the 16 commands this write sends went out .";
}

// The window's Write, and the status line the window makes of its outcome.
void TestEngine::writeEndsWithItsOutcome()
{
    QFETCH(Tracker, tracker);
    QFETCH(int, loseAtSend);
    QFETCH(QString, callsign);
    QFETCH(Outcome::Kind, kind);
    QFETCH(int, sent);
    QFETCH(int, okLines);
    QFETCH(bool, allStepsRun);
    QFETCH(QString, statusLine);

    FakeRig rig(tracker);
    rig.engine.setReadBeforeWrite(false);
    rig.link.loseAtSend = loseAtSend;
    loadFactoryValues(rig.fields);
    rig.fields.setText(Field::Callsign, callsign);
    const Outcome outcome = ended<Outcome>([&](auto done) { rig.engine.writeConfig(done); });
    showWriteEnd(rig.view, outcome);

    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.commandsSent, sent);
    QCOMPARE(outcome.okLines, okLines);
    QCOMPARE(outcome.allStepsRun, allStepsRun);
    QCOMPARE(rig.link.sent.size(), sent);
    if (kind == Outcome::Kind::Refused) {
        QCOMPARE(outcome.refusedField, std::optional<Field>(Field::Callsign));
        QCOMPARE(rig.view.status, QStringLiteral("Write Error , ") + outcome.reason);
        QCOMPARE(rig.link.opens, 0); // all or nothing: the port is not even opened
    } else {
        QCOMPARE(rig.view.status, statusLine);
    }
    QVERIFY(!rig.link.isOpen());
}

void TestEngine::writeReadsFirstWithoutABackup_data()
{
    QTest::addColumn<Tracker>("tracker");
    QTest::addColumn<Outcome::Kind>("kind");
    QTest::addColumn<int>("requests"); // before the field commands
    QTest::addColumn<int>("fieldCommands");
    QTest::addColumn<QString>("statusEnd");

    using K = Outcome::Kind;
    QTest::newRow("complete reply")
        << Tracker {} << K::Done << 3 << 16 << QStringLiteral("Write successful !");
    QTest::newRow("reply lacks lines")
        << Tracker { .replyLines = 11 } << K::ReplyIncomplete << 3 << 0
        << status::writeReadIncomplete({ 12, 13, 14, 15, 16, 17 });
    QTest::newRow("no answer") << Tracker { .answersSetup = false } << K::NoAnswer << 20 << 0
                               << status::ConnectionFails() + status::NothingWritten();
}

// A Write with no backup kept of its device reads the tracker first and keeps the reply; a
// read that did not end in a backup sends no field command.
void TestEngine::writeReadsFirstWithoutABackup()
{
    QFETCH(Tracker, tracker);
    QFETCH(Outcome::Kind, kind);
    QFETCH(int, requests);
    QFETCH(int, fieldCommands);
    QFETCH(QString, statusEnd);

    QDir(backupFolderPath()).removeRecursively();
    FakeRig rig(tracker);
    loadFactoryValues(rig.fields);
    const Outcome outcome = ended<Outcome>([&](auto done) { rig.engine.writeConfig(done); });
    showWriteEnd(rig.view, outcome);

    QCOMPARE(outcome.kind, kind);
    QVERIFY(outcome.readFirst);
    QCOMPARE(outcome.endedInRead, kind != Outcome::Kind::Done);
    QCOMPARE(rig.link.sent.size(), requests + fieldCommands);
    QCOMPARE(rig.link.sent.at(requests - 1), kind == Outcome::Kind::NoAnswer ? "@SETUP" : "@DISP");
    QVERIFY2(rig.view.status.endsWith(statusEnd), qPrintable(rig.view.status));
    QCOMPARE(outcome.backup.path.isEmpty(), kind != Outcome::Kind::Done);
    if (kind == Outcome::Kind::Done)
        QVERIFY(QFile::exists(outcome.backup.path));
    QVERIFY(!QFile::exists(settingsFilePath()));
    QVERIFY(!rig.link.isOpen());
    QVERIFY(rig.view.enabled[0] && rig.view.enabled[1]);
    QCOMPARE(rig.view.captions[0], QStringLiteral("Read Config"));
}

// Verify opens PortName's port with startLink()'s configuration, compares only a complete reply,
// and gives the link its own configuration back; the settings file stays unwritten.
void TestEngine::verifyNeedsTheWholeReplyAndStoresNothing()
{
    FieldRecord intended;
    loadFactoryValues(intended);
    intended.setText(Field::Callsign, QStringLiteral("DL1ABC"));
    {
        FakeRig rig({ .replyLines = 9 });
        const Link::Configuration before = rig.link.configuration();
        const VerifyOutcome outcome
            = ended<VerifyOutcome>([&](auto done) { rig.engine.verify(intended, done); });
        QCOMPARE(outcome.kind, Outcome::Kind::ReplyIncomplete);
        QCOMPARE(outcome.missingLines, (QList<int> { 9, 10, 12, 13, 14, 15, 16, 17 }));
        QVERIFY(outcome.comparison.differing.isEmpty());
        QCOMPARE(rig.link.portNumber(), before.portNumber);
        QCOMPARE(rig.link.receiveThreshold(), before.receiveThreshold);
        QVERIFY(!QFile::exists(settingsFilePath()));
        QCOMPARE(rig.fields.text(Field::Callsign), QString());
    }
    FakeRig rig;
    const VerifyOutcome outcome
        = ended<VerifyOutcome>([&](auto done) { rig.engine.verify(intended, done); });
    QCOMPARE(outcome.kind, Outcome::Kind::Done);
    QCOMPARE(outcome.comparison.differing, QList<Field> { Field::Callsign });
    QCOMPARE(outcome.record.text(Field::Callsign), QStringLiteral("NOCALL"));
    QVERIFY(!QFile::exists(settingsFilePath()));
    QVERIFY(rig.view.enabled[0] && rig.view.enabled[1]);
}

// Before a Read has configured the link, Write and Verify take PortName's port: one that names no
// number stops them before anything opens, with the reason.
void TestEngine::aPortWithoutANumberOpensNothing()
{
    FakeRig rig;
    loadFactoryValues(rig.fields);
    rig.view.port = QStringLiteral("COMX");
    const Outcome written = ended<Outcome>([&](auto done) { rig.engine.writeConfig(done); });
    QCOMPARE(written.kind, Outcome::Kind::Refused);
    QCOMPARE(written.reason, QStringLiteral("COMX has no port number ."));

    const VerifyOutcome verified
        = ended<VerifyOutcome>([&](auto done) { rig.engine.verify(rig.fields, done); });
    QCOMPARE(verified.kind, Outcome::Kind::LinkFailed);
    QVERIFY(verified.startSaid);
    QCOMPARE(rig.view.status, QStringLiteral("ComPortCOMX Open Error , COMX has no port number ."));
    QVERIFY(rig.link.sent.isEmpty());
    QVERIFY(!rig.link.isOpen());
}

// No keeps the tool running and says so; Yes sends the exit request twice and ends it.
void TestEngine::exitOutcomes()
{
    FakeRig rig;
    storePortSettings(QStringLiteral("COM1"), QStringLiteral("9600"), QStringLiteral("1"),
        QStringLiteral("n"), QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("2048"),
        QStringLiteral("2048"));
    rig.view.answer = false;
    QCOMPARE(
        ended<Outcome>([&](auto done) { rig.engine.exit(done); }).kind, Outcome::Kind::Stopped);
    QCOMPARE(rig.programEnded, 0);
    QVERIFY(rig.link.sent.isEmpty());

    rig.view.answer = true;
    const Outcome outcome = ended<Outcome>([&](auto done) { rig.engine.closeRequested(done); });
    QCOMPARE(outcome.commandsSent, 2);
    QCOMPARE(rig.programEnded, 1);
    QCOMPARE(rig.link.sent, (QList<QByteArray> { "@EXIT", "@EXIT" }));
    QCOMPARE(rig.view.questions,
        (QStringList { QStringLiteral("Areyou EXIT) ?"), QStringLiteral("Are you Exit ?") }));
}

// A Verify started while a Read tries supersedes it at once: the Read ends there, sends
// nothing more and leaves the fields and the status line to the Verify.
void TestEngine::aNewerOperationSupersedesAtOnce()
{
    FakeRig rig;
    std::optional<ReadOutcome> read;
    rig.engine.readConfig([&](const ReadOutcome &outcome) { read = outcome; });
    runUntil([&] { return !rig.link.sent.isEmpty(); }); // in the wait after the first request

    FieldRecord intended;
    loadFactoryValues(intended);
    std::optional<VerifyOutcome> verify;
    rig.engine.verify(intended, [&](const VerifyOutcome &outcome) { verify = outcome; });
    QVERIFY(read);
    QCOMPARE(read->kind, Outcome::Kind::Superseded);
    runUntil([&] { return verify.has_value(); });

    QVERIFY(verify);
    QCOMPARE(verify->kind, Outcome::Kind::Done);
    QVERIFY(verify->comparison.differing.isEmpty());
    // The answer to the Read's request arrives in the Verify's first wait, and is taken up at
    // its next attempt, as every answer is.
    QCOMPARE(rig.link.sent, (QList<QByteArray> { "@SETUP", "@SETUP", "@DISP" }));
    QCOMPARE(rig.view.status, QStringLiteral("Connection is successful\r\n"));
    QCOMPARE(rig.fields.text(Field::Callsign), QString()); // the Read's reply never came
    QVERIFY(!rig.link.isOpen());
    QVERIFY(!rig.engine.isRunning());
}

// Yes to the exit question while a Write runs: the Write ends where it stands, and the two
// exit requests follow each other with nothing between them.
void TestEngine::yesInAProcedureEndsItBeforeTheExitRequests()
{
    FakeRig rig;
    rig.view.answer = true;
    rig.engine.setReadBeforeWrite(false);
    loadFactoryValues(rig.fields);
    std::optional<Outcome> write;
    rig.engine.writeConfig([&](const Outcome &outcome) { write = outcome; });
    runUntil([&] { return rig.link.sent.size() == 3; });

    const Outcome exit = ended<Outcome>([&](auto done) { rig.engine.exit(done); });
    QVERIFY(write);
    QCOMPARE(write->kind, Outcome::Kind::Superseded);
    QCOMPARE(exit.commandsSent, 2);
    QCOMPARE(rig.programEnded, 1);
    QCOMPARE(rig.link.sent.size(), 5);
    QCOMPARE(rig.link.sent.mid(3), (QList<QByteArray> { "@EXIT", "@EXIT" }));
}

// Two engines that share nothing but the event loop and the clock: each reads its own
// tracker in the time one read takes alone.
void TestEngine::twoEnginesRunSideBySide()
{
    test::FakeClock clock;
    const auto readTime = [&clock](QList<FakeRig *> rigs) {
        for (FakeRig *rig : rigs)
            rig->openAsTheCommandLine();
        const quint32 start = clock.nowMs();
        QList<std::optional<ReadOutcome>> outcomes(rigs.size());
        QList<quint32> took(rigs.size());
        for (qsizetype i = 0; i < rigs.size(); ++i) {
            rigs[i]->engine.read(5, [&, i](const ReadOutcome &outcome) {
                outcomes[i] = outcome;
                took[i] = clock.nowMs() - start;
            });
        }
        runUntil([&] {
            return std::all_of(outcomes.cbegin(), outcomes.cend(),
                [](const std::optional<ReadOutcome> &outcome) { return outcome.has_value(); });
        });
        for (const std::optional<ReadOutcome> &outcome : outcomes) {
            if (!outcome || !outcome->is(Outcome::Kind::Done))
                return QList<quint32>();
        }
        return took;
    };

    FakeRig alone({}, &clock);
    const QList<quint32> aloneTook = readTime({ &alone });
    QCOMPARE(aloneTook.size(), 1);
    FakeRig first({}, &clock);
    FakeRig second({}, &clock);
    const QList<quint32> bothTook = readTime({ &first, &second });
    QCOMPARE(bothTook, (QList<quint32> { aloneTook[0], aloneTook[0] }));
    QCOMPARE(first.link.sent, alone.link.sent);
    QCOMPARE(second.link.sent, alone.link.sent);
    QCOMPARE(fieldDifferences(first.fields, second.fields), QStringList());
    QCOMPARE(first.fields.text(Field::Callsign), QStringLiteral("NOCALL"));
}

// The replies and the fast clock run on timers, which need an application object and its event
// loop.
QTEST_MAIN(TestEngine)
#include "tst_engine.moc"
