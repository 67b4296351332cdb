// The simulated tracker through a real pseudo-terminal, seen from the tool's end of the line.

#include "sim/CommandSplitter.h"
#include "sim/SimTracker.h"
#include "tests/sim/PtyPeer.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

using namespace ve715::sim;

Q_DECLARE_METATYPE(ve715::sim::SimOptions)

namespace {

// Long enough for any reply to have crossed the line after the command was taken.
constexpr int kSettleMs = 150;

// The factory configuration as the display request shows it, written out independently
// of the simulator's own table.
const std::pair<QByteArray, QByteArray> kFactoryLines[] = {
    { "00", "VE715 V1.3" },
    { "01", "NOCALL9" },
    { "02", "4" },
    { "03", "1" },
    { "04", "1" },
    { "05", "2" },
    { "06", ">/" },
    { "07", "1" },
    { "08", "0015" },
    { "09", "VE715" },
    { "10", "144.640MHz" },
    { "12", "0" },
    { "13", "1" },
    { "14", "0PP" },
    { "15", "0!3035.00N/11417.00ErPHG1010" },
    { "16", "144.6400" },
    { "17", "1" },
};

// The display answer with some lines changed: kind -> value after the separator.
QByteArray display(const QMap<QByteArray, QByteArray> &changes = {}, const QByteArray &eol = "\r\n")
{
    QByteArray lines;
    for (const auto &[kind, value] : kFactoryLines)
        lines += kind + ':' + changes.value(kind, value) + eol;
    return lines;
}

// The text of field 09, 10 or 15 with the ending that these commands carry.
QByteArray ended(const QByteArray &text)
{
    return text + QByteArray("\0\r\n", 3);
}

SimOptions options(void (*change)(SimOptions &))
{
    SimOptions result;
    change(result);
    return result;
}

QByteArrayList commandBytes(const SimTracker &tracker)
{
    QByteArrayList bytes;
    for (const ReceivedCommand &command : tracker.commands())
        bytes.append(command.bytes);
    return bytes;
}

// Sends each piece once the tracker has taken the one before, so that the pause between
// them is what separates them.
void sendOneByOne(SimTracker &tracker, PtyPeer &peer, const QByteArrayList &pieces)
{
    for (const QByteArray &piece : pieces) {
        const qsizetype before = tracker.commands().size();
        peer.send(piece);
        QTRY_VERIFY(tracker.commands().size() > before);
    }
}

} // namespace

class TestSimTracker : public QObject {
    Q_OBJECT

private slots:
    void exchange_data();
    void exchange();
    void requestWordsAreCommandsAsSoonAsComplete();
    void keepsTheLineBetweenTheToolsOpens();
    void splitSendsEveryByteOnItsOwn();
    void garbageFollowsTheDisplayLines();
    void hangsUpAtTheNthCommand_data();
    void hangsUpAtTheNthCommand();
    void configFileCarriesTheConfigurationOver();
    void configFileWithABadLineIsRefused_data();
    void configFileWithABadLineIsRefused();
};

void TestSimTracker::exchange_data()
{
    QTest::addColumn<SimOptions>("options");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::addColumn<QByteArrayList>("commands");
    QTest::addColumn<QByteArray>("reply");

    const QByteArray ok = "OK\r\n";
    const QByteArray setupOk = "SETUP OK\r\n";
    const SimOptions plain;

    QTest::newRow("setup request")
        << plain << QByteArrayList { "@SETUP" } << QByteArrayList { "@SETUP" } << setupOk;
    QTest::newRow("display request, factory values")
        << plain << QByteArrayList { "@DISP" } << QByteArrayList { "@DISP" } << display();
    QTest::newRow("setup and display in one write")
        << plain << QByteArrayList { "@SETUP@DISP" } << QByteArrayList { "@SETUP", "@DISP" }
        << setupOk + display();
    QTest::newRow("exit request and unknown commands are not answered")
        << plain << QByteArrayList { "@EXIT", "@11X", "@XY", "hello" }
        << QByteArrayList { "@EXIT", "@11X", "@XY", "hello" } << QByteArray();

    // A field command, then the display request that shows what it set.
    const auto field = [&](const char *name, const QByteArray &command, const QByteArray &kind,
                           const QByteArray &value) {
        QTest::newRow(name) << plain << QByteArrayList { command, "@DISP" }
                            << QByteArrayList { command, "@DISP" }
                            << ok + display({ { kind, value } });
    };
    field("callsign shorter than six", "@01AB1CD>", "01", "AB1CD >");
    field("empty callsign", "@019", "01", "      9");
    field("callsign longer than six", "@01ABCDEFGH5", "01", "ABCDEF5");
    field("ssid 16 is an at sign", "@01N0CALL@", "01", "N0CALL@");
    field("ptt delay", "@027", "02", "7");
    field("output mode", "@033", "03", "3");
    field("mic-e off", "@040", "04", "0");
    field("digi path", "@055", "05", "5");
    field("overlay and backslash symbol", "@06A\\", "06", "A\\");
    field("empty overlay", "@06/", "06", "/");
    field("trans mode", "@075", "07", "5");
    field("delay time", "@089999", "08", "9999");
    field("status text with its ending", ended("@09HELLO"), "09", "HELLO");
    field("status text holding an at sign", ended("@09A@SETUP"), "09", "A@SETUP");
    field("status text in Latin-1", ended("@09\xe9t\xe9"), "09", "\xe9t\xe9");
    field("empty comment text", ended("@10"), "10", "");
    field("digi enable", "@121", "12", "1");
    field("save power off", "@130", "13", "0");
    field("map fix with offsets -16 and 0", "@141!P", "14", "1!P");
    field("map offsets -45 and 45", "@140#}", "14", "0#}");
    field("virtual gps checked", ended("@151!3000.00N/11400.00E>"), "15", "1!3000.00N/11400.00E>");
    field("virtual gps checked, empty text", ended("@151"), "15", "1");
    field("virtual gps unchecked keeps its text", "@150", "15", "0!3035.00N/11417.00ErPHG1010");
    field("frequency", "@16145.5000", "16", "145.5000");
    field("beep off", "@170", "17", "0");

    const QByteArray newGps = ended("@151XYZ");
    QTest::newRow("virtual gps unchecked after checked keeps the new text")
        << plain << QByteArrayList { newGps, "@150", "@DISP" }
        << QByteArrayList { newGps, "@150", "@DISP" } << ok + ok + display({ { "15", "0XYZ" } });

    QTest::newRow("silent") << options([](SimOptions &o) { o.silent = true; })
                            << QByteArrayList { "@SETUP", "@DISP", "@031" }
                            << QByteArrayList { "@SETUP", "@DISP", "@031" } << QByteArray();
    QTest::newRow("no OK, the command is still applied")
        << options([](SimOptions &o) { o.noOk = true; })
        << QByteArrayList { "@SETUP", "@032", "@DISP" }
        << QByteArrayList { "@SETUP", "@032", "@DISP" } << setupOk + display({ { "03", "2" } });
    // Only field commands count; the later ones are applied all the same.
    QTest::newRow("OK to the first two field commands only")
        << options([](SimOptions &o) { o.okLimit = 2; })
        << QByteArrayList { "@033", "@DISP", "@040", "@055", "@SETUP", "@170", "@DISP" }
        << QByteArrayList { "@033", "@DISP", "@040", "@055", "@SETUP", "@170", "@DISP" }
        << ok + display({ { "03", "3" } }) + ok + setupOk
            + display({ { "03", "3" }, { "04", "0" }, { "05", "5" }, { "17", "0" } });
    QTest::newRow("OK limit 0") << options([](SimOptions &o) { o.okLimit = 0; })
                                << QByteArrayList { "@033", "@DISP" }
                                << QByteArrayList { "@033", "@DISP" } << display({ { "03", "3" } });
    QTest::newRow("acknowledges from the third setup request")
        << options([](SimOptions &o) { o.ackFrom = 3; })
        << QByteArrayList { "@SETUP", "@SETUP", "@SETUP", "@SETUP" }
        << QByteArrayList { "@SETUP", "@SETUP", "@SETUP", "@SETUP" } << setupOk + setupOk;
    QTest::newRow("lines end in LF alone")
        << options([](SimOptions &o) { o.lfOnly = true; })
        << QByteArrayList { "@SETUP", "@031", "@DISP" }
        << QByteArrayList { "@SETUP", "@031", "@DISP" } << "SETUP OK\nOK\n" + display({}, "\n");
    QTest::newRow("version text") << options([](SimOptions &o) { o.version = "AVRT T V2"; })
                                  << QByteArrayList { "@DISP" } << QByteArrayList { "@DISP" }
                                  << display({ { "00", "AVRT T V2" } });
}

void TestSimTracker::exchange()
{
    QFETCH(SimOptions, options);
    QFETCH(QByteArrayList, sent);
    QFETCH(QByteArrayList, commands);
    QFETCH(QByteArray, reply);

    SimTracker tracker(options);
    QVERIFY2(tracker.start(), qPrintable(tracker.errorString()));
    PtyPeer peer;
    QVERIFY(peer.open(tracker.slavePath()));
    sendOneByOne(tracker, peer, sent);

    QTRY_COMPARE(peer.received(), reply);
    QTest::qWait(kSettleMs);
    QCOMPARE(peer.received(), reply);
    QCOMPARE(commandBytes(tracker), commands);
    for (qsizetype i = 0; i < tracker.commands().size(); ++i) {
        const ReceivedCommand &command = tracker.commands()[i];
        QVERIFY(command.firstByteMs <= command.lastByteMs);
        QVERIFY(i == 0 || tracker.commands()[i - 1].lastByteMs <= command.firstByteMs);
    }
}

void TestSimTracker::requestWordsAreCommandsAsSoonAsComplete()
{
    CommandSplitter splitter;
    QVERIFY(splitter.feed("@SET", 10).isEmpty());
    const ReceivedCommands setup = splitter.feed("UP@DI", 12);
    QCOMPARE(setup, (ReceivedCommands { { "@SETUP", 10, 12 } }));
    QCOMPARE(splitter.feed("SP@0", 15), (ReceivedCommands { { "@DISP", 12, 15 } }));
    QVERIFY(splitter.feed("31", 16).isEmpty());
    QCOMPARE(splitter.flush(), (ReceivedCommands { { "@031", 15, 16 } }));
    QVERIFY(!splitter.hasPending());
    QVERIFY(splitter.flush().isEmpty());
}

void TestSimTracker::keepsTheLineBetweenTheToolsOpens()
{
    SimTracker tracker;
    QVERIFY(tracker.start());
    for (int open = 0; open < 3; ++open) {
        PtyPeer peer;
        QVERIFY(peer.open(tracker.slavePath()));
        peer.send("@SETUP");
        QTRY_COMPARE(peer.received(), QByteArray("SETUP OK\r\n"));
        QVERIFY(!peer.hungUp());
    }
    QVERIFY(tracker.isOpen());
}

void TestSimTracker::splitSendsEveryByteOnItsOwn()
{
    SimOptions options;
    options.split = true;
    SimTracker tracker(options);
    QVERIFY(tracker.start());
    PtyPeer peer;
    QVERIFY(peer.open(tracker.slavePath()));
    const qint64 sentMs = peer.elapsedMs();
    peer.send("@DISP");
    const QByteArray expected = display();
    QTRY_COMPARE_WITH_TIMEOUT(peer.received(), expected, 20000);
    // Each byte waits for its own pause, so the answer cannot arrive faster than that.
    QVERIFY(peer.lastReadMs() - sentMs >= (expected.size() - 1) * ReplyWriter::kBytePause.count());
    QVERIFY2(peer.readCount() > expected.size() / 4, qPrintable(QString::number(peer.readCount())));
}

void TestSimTracker::garbageFollowsTheDisplayLines()
{
    SimOptions options;
    options.garbage = 500;
    SimTracker tracker(options);
    QVERIFY(tracker.start());
    PtyPeer peer;
    QVERIFY(peer.open(tracker.slavePath()));
    peer.send("@DISP");
    const QByteArray lines = display();
    QTRY_COMPARE(peer.received().size(), lines.size() + options.garbage);
    QTest::qWait(kSettleMs);
    const QByteArray received = peer.received();
    QCOMPARE(received.size(), lines.size() + options.garbage);
    QVERIFY(received.startsWith(lines));
    const QByteArray noise = received.mid(lines.size());
    QVERIFY(!noise.contains('\n') && !noise.contains('\r'));
    // Nothing that could begin a reply kind on the tool's side.
    QVERIFY(!QByteArray("01SO").contains(noise[0]));
}

void TestSimTracker::hangsUpAtTheNthCommand_data()
{
    QTest::addColumn<bool>("split");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("second command")
        << false << QByteArrayList { "@SETUP", "@031" } << QByteArray("SETUP OK\r\n");
    QTest::newRow("first command, bytewise") << true << QByteArrayList { "@DISP" } << QByteArray();
}

void TestSimTracker::hangsUpAtTheNthCommand()
{
    QFETCH(bool, split);
    QFETCH(QByteArrayList, sent);
    QFETCH(QByteArray, reply);

    SimOptions options;
    options.split = split;
    options.hangupAfter = int(sent.size());
    SimTracker tracker(options);
    QVERIFY(tracker.start());
    QSignalSpy hungUp(&tracker, &SimTracker::hungUp);
    PtyPeer peer;
    QVERIFY(peer.open(tracker.slavePath()));
    for (qsizetype i = 0; i + 1 < sent.size(); ++i) {
        sendOneByOne(tracker, peer, { sent[i] });
        QTRY_COMPARE(peer.received(), reply);
    }
    peer.send(sent.last());

    QTRY_VERIFY(peer.hungUp());
    QVERIFY(!tracker.isOpen());
    QCOMPARE(hungUp.count(), 1);
    QCOMPARE(peer.received(), reply);
    QCOMPARE(commandBytes(tracker), sent);
}

void TestSimTracker::configFileCarriesTheConfigurationOver()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SimOptions options;
    options.configFile = folder.filePath("tracker.ini");
    TrackerConfig written;
    const QByteArrayList commands { "@01AB1CD>", "@06>\\", ended("@09\xe9=\\"), "@141!P" };
    {
        SimTracker first(options);
        QVERIFY2(first.start(), qPrintable(first.errorString()));
        PtyPeer peer;
        QVERIFY(peer.open(first.slavePath()));
        sendOneByOne(first, peer, commands);
        QTRY_COMPARE(peer.received(), QByteArray("OK\r\nOK\r\nOK\r\nOK\r\n"));
        written = first.config();
    }
    QFile file(options.configFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const char *line :
        { "\n01=AB1CD >\n", "\n06=>\\\\\n", "\n09=\\xe9=\\\\\n", "\n14=1!P\n", "\n17=1\n" })
        QVERIFY2(text.contains(line), line);

    SimTracker second(options);
    QVERIFY2(second.start(), qPrintable(second.errorString()));
    QCOMPARE(second.config(), written);
    PtyPeer peer;
    QVERIFY(peer.open(second.slavePath()));
    peer.send("@DISP");
    QTRY_COMPARE(peer.received(),
        display({ { "01", "AB1CD >" }, { "06", ">\\" }, { "09", "\xe9=\\" }, { "14", "1!P" } }));
}

void TestSimTracker::configFileWithABadLineIsRefused_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("field 11") << QByteArray("01=NOCALL9\n11=X\n");
    QTest::newRow("field 00") << QByteArray("00=VE715\n");
    QTest::newRow("one digit") << QByteArray("1=NOCALL9\n");
    QTest::newRow("signed number") << QByteArray("+1=NOCALL9\n");
    QTest::newRow("no equals sign") << QByteArray("# comment\n\n01\n");
    QTest::newRow("unknown escape") << QByteArray("09=a\\qb\n");
    QTest::newRow("short hex escape") << QByteArray("09=a\\x4\n");
}

void TestSimTracker::configFileWithABadLineIsRefused()
{
    QFETCH(QByteArray, text);

    QTemporaryDir folder;
    SimOptions options;
    options.configFile = folder.filePath("tracker.ini");
    QFile file(options.configFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    SimTracker tracker(options);
    QVERIFY(!tracker.start());
    QVERIFY(tracker.errorString().contains("line"));
    QVERIFY(!tracker.isOpen());
}

QTEST_GUILESS_MAIN(TestSimTracker)
#include "tst_simtracker.moc"
