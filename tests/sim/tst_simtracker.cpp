// The simulated tracker through a real pseudo-terminal, seen from the tool's end of the line.

#include "fields/ConfigFile.h"
#include "fields/FactoryValues.h"
#include "sim/CommandSplitter.h"
#include "sim/SimTracker.h"
#include "tests/sim/PtyPeer.h"
#include "tests/support/FactoryRecord.h"
#include "tests/support/FieldNames.h"
#include "tests/support/FileContents.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <utility>

using namespace Qt::Literals::StringLiterals;
using namespace ve715;
using namespace ve715::sim;

// Lets SimOptions be a column of the exchange() rows. The macro has to stand at global scope,
// hence the full name.
Q_DECLARE_METATYPE(ve715::sim::SimOptions)

namespace {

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

// Display lines by kind: "01" -> the value after the separator.
using LineValues = QMap<QByteArray, QByteArray>;

// The display answer with some lines changed.

QByteArray display(const LineValues &changes = {}, const QByteArray &eol = "\r\n")
{
    // A changed value replaces the factory one even when it is empty: { "10", "" } gives the line
    // "10:". A kind that is not in kFactoryLines, such as "11", adds no line.
    QByteArray lines;
    for (const auto &[kind, value] : kFactoryLines)
        lines += kind + ':' + changes.value(kind, value) + eol;
    return lines;
}

// The text of field 09, 10 or 15 with the ending that these commands carry.
QByteArray ended(const QByteArray &text)
{
    // The length is given because the ending starts with a NUL, where a constructor that takes a
    // plain C string would stop. ended("@10") is therefore six bytes long.
    return text + QByteArray("\0\r\n", 3);
}

// Takes a lambda without captures, which converts to a function pointer, so that a row can state
// its options in place. Whatever the lambda leaves alone keeps its default.
SimOptions options(void (*change)(SimOptions &))
{
    SimOptions result;
    change(result);
    return result;
}

// Drops the arrival times, which differ from run to run, and leaves what a row can state in
// advance.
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
        // The count is taken before sending, so the first command recorded after it ends the wait.
        // For a piece that holds two commands, such as "@SETUP@DISP", the second may still be on
        // its way; the caller's wait for the reply covers it.
        const qsizetype before = tracker.commands().size();
        peer.send(piece);
        QTRY_VERIFY(tracker.commands().size() > before);
    }
}

// The tests that need a file put this name in a QTemporaryDir of their own, so no run sees the
// file of another.
const QString FileName = u"tracker.ve715"_s;

// A configuration file as the tool saves it, without the fields named.
QByteArray toolFile(FieldChanges changes, const QString &trackerVersion = u"VE715 V1.3"_s,
    const QStringList &without = {})
{
    // With no names to drop, the bytes are exactly those that configBytes() gives. Otherwise they
    // are parsed and written again, so the layout may change while the remaining values do not.
    const QByteArray bytes = configBytes(factoryRecord(changes), trackerVersion);
    if (without.isEmpty())
        return bytes;
    QJsonObject file = QJsonDocument::fromJson(bytes).object();
    QJsonObject fields = file.value("fields").toObject();
    for (const QString &key : without)
        fields.remove(key);
    // value("fields") gave a copy, so the reduced object has to be put back; without this the
    // removed keys would still be in the file.
    file.insert("fields", fields);
    return QJsonDocument(file).toJson();
}

} // namespace

// Where a test needs the line, it starts a SimTracker first, because the peer opens the slave path
// that the tracker provides. Commands go in through the peer, and the QTRY macros run the event
// loop while they wait, so that the peer's notifier can fire. The test then compares what the peer
// received with what the tracker recorded. QTest calls a slot ending in _data first, and its rows
// feed the slot of the same name.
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
    void loadsAFileTheToolSaved_data();
    void loadsAFileTheToolSaved();
    void fieldCommandsUpdateTheFile();
    void versionOfLineZero_data();
    void versionOfLineZero();
    void refusesAFileItCannotHold_data();
    void refusesAFileItCannotHold();
};

void TestSimTracker::exchange_data()
{
    // The column names must match the QFETCH names in exchange(). "sent" holds the pieces that a
    // pause separates and "commands" what the tracker should make of them; "reply" is everything
    // it answers, in one run of bytes.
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
    // The only row where pieces and commands differ: one write becomes two commands, because a
    // request word needs no pause to end it.
    QTest::newRow("setup and display in one write")
        << plain << QByteArrayList { "@SETUP@DISP" } << QByteArrayList { "@SETUP", "@DISP" }
        << setupOk + display();
    // All four are recorded although none is answered, so a piece that means nothing to the
    // tracker still counts as a command.
    QTest::newRow("exit request and unknown commands are not answered")
        << plain << QByteArrayList { "@EXIT", "@11X", "@XY", "hello" }
        << QByteArrayList { "@EXIT", "@11X", "@XY", "hello" } << QByteArray();

    // A field command, then the display request that shows what it set.
    const auto field = [&](const char *name, const QByteArray &command, const QByteArray &kind,
                           const QByteArray &value) {
        // The display answer has seventeen lines and a row changes one at most, so a command that
        // also touched another field would fail on one of the other sixteen.
        QTest::newRow(name) << plain << QByteArrayList { command, "@DISP" }
                            << QByteArrayList { command, "@DISP" }
                            << ok + display({ { kind, value } });
    };
    // The last character is the SSID, written as '0' plus its number: '>' is 48 + 14, so SSID 14.
    // The callsign before it is filled up with spaces to six places, which turns "AB1CD>" into
    // "AB1CD >".
    field("callsign shorter than six", "@01AB1CD>", "01", "AB1CD >");
    // With a single character after the field number, that character is the SSID and the callsign
    // is six spaces.
    field("empty callsign", "@019", "01", "      9");
    // G and H fall away, but the final 5 is still taken as the SSID: the end is read first and the
    // callsign cut afterwards.
    field("callsign longer than six", "@01ABCDEFGH5", "01", "ABCDEF5");
    // 48 + 16 is 64, the at sign, which otherwise opens a command. Here it has to stay the last
    // byte of field 01.
    field("ssid 16 is an at sign", "@01N0CALL@", "01", "N0CALL@");
    field("ptt delay", "@027", "02", "7");
    field("output mode", "@033", "03", "3");
    field("mic-e off", "@040", "04", "0");
    field("digi path", "@055", "05", "5");
    field("overlay and backslash symbol", "@06A\\", "06", "A\\");
    // A lone character is the symbol, not the overlay.
    field("empty overlay", "@06/", "06", "/");
    field("trans mode", "@075", "07", "5");
    field("delay time", "@089999", "08", "9999");
    field("status text with its ending", ended("@09HELLO"), "09", "HELLO");
    // A complete request word inside a text must not be cut out: one command is recorded and no
    // "SETUP OK" is sent.
    field("status text holding an at sign", ended("@09A@SETUP"), "09", "A@SETUP");
    // The bytes come back unchanged, 0xe9 being é. The escape ends before the t because t is not a
    // hexadecimal digit; a letter from a to f there would be read as part of it.
    field("status text in Latin-1", ended("@09\xe9t\xe9"), "09", "\xe9t\xe9");
    field("empty comment text", ended("@10"), "10", "");
    field("digi enable", "@121", "12", "1");
    field("save power off", "@130", "13", "0");
    // After the check come longitude and latitude, each as the character 80 plus the offset, so
    // 'P' is 0. For -16 that would be 64, the at sign, and '!' is used in its place.
    field("map fix with offsets -16 and 0", "@141!P", "14", "1!P");
    // The two ends of the range: 80 - 45 is 35, '#', and 80 + 45 is 125, '}'.
    field("map offsets -45 and 45", "@140#}", "14", "0#}");
    field("virtual gps checked", ended("@151!3000.00N/11400.00E>"), "15", "1!3000.00N/11400.00E>");
    // Checked with no text clears the position, whereas the unchecked command in the next row
    // leaves it alone.
    field("virtual gps checked, empty text", ended("@151"), "15", "1");
    // "@150" carries neither text nor ending. The position stays, and since the factory check is 0
    // already, the display is the factory one.
    field("virtual gps unchecked keeps its text", "@150", "15", "0!3035.00N/11417.00ErPHG1010");
    field("frequency", "@16145.5000", "16", "145.5000");
    field("beep off", "@170", "17", "0");

    // Shows that the text kept is the last one set and not the factory position: XYZ is stored by
    // the first command and survives the second, which changes only the check.
    const QByteArray newGps = ended("@151XYZ");
    QTest::newRow("virtual gps unchecked after checked keeps the new text")
        << plain << QByteArrayList { newGps, "@150", "@DISP" }
        << QByteArrayList { newGps, "@150", "@DISP" } << ok + ok + display({ { "15", "0XYZ" } });

    // The commands are still recorded, which is also what lets sendOneByOne() go on without any
    // reply.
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
    // Zero means no OK at all, not an unlimited number; the display still shows the new value.
    QTest::newRow("OK limit 0") << options([](SimOptions &o) { o.okLimit = 0; })
                                << QByteArrayList { "@033", "@DISP" }
                                << QByteArrayList { "@033", "@DISP" } << display({ { "03", "3" } });
    // Of four equal requests the third and fourth are answered, hence two replies. The first two
    // are recorded but stay without one.
    QTest::newRow("acknowledges from the third setup request")
        << options([](SimOptions &o) { o.ackFrom = 3; })
        << QByteArrayList { "@SETUP", "@SETUP", "@SETUP", "@SETUP" }
        << QByteArrayList { "@SETUP", "@SETUP", "@SETUP", "@SETUP" } << setupOk + setupOk;
    // The option reaches all three kinds of reply: the setup answer, the OK and the display lines.
    QTest::newRow("lines end in LF alone")
        << options([](SimOptions &o) { o.lfOnly = true; })
        << QByteArrayList { "@SETUP", "@031", "@DISP" }
        << QByteArrayList { "@SETUP", "@031", "@DISP" } << "SETUP OK\nOK\n" + display({}, "\n");
    const QByteArray wholeDisplay = display();
    QTest::newRow("display reply cut after three lines")
        << options([](SimOptions &o) { o.replyLines = 3; }) << QByteArrayList { "@DISP" }
        << QByteArrayList { "@DISP" }
        << wholeDisplay.first(wholeDisplay.indexOf(kFactoryLines[3].first + ':'));
    // Zero is a real limit here too: the display request gets nothing, while the setup request is
    // answered as usual.
    QTest::newRow("display reply of no lines")
        << options([](SimOptions &o) { o.replyLines = 0; }) << QByteArrayList { "@SETUP", "@DISP" }
        << QByteArrayList { "@SETUP", "@DISP" } << setupOk;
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
    // The slave path is used only after start() has succeeded; on failure the tracker's own error
    // text goes into the test log.
    QVERIFY2(tracker.start(), qPrintable(tracker.errorString()));
    PtyPeer peer;
    QVERIFY(peer.open(tracker.slavePath()));
    sendOneByOne(tracker, peer, sent);

    // This wait ends at the first match, and for a row with an empty reply it matches at once. The
    // idle check and the second comparison below are what prove that no more comes.
    QTRY_COMPARE(peer.received(), reply);
    // And nothing after it: the tracker has nothing left to answer and the line is empty.
    QTRY_VERIFY(tracker.isIdle());
    // Bytes may already be in the line although the notifier has not fired yet, so they are
    // fetched directly before comparing again.
    peer.readWaiting();
    QCOMPARE(peer.received(), reply);
    QCOMPARE(commandBytes(tracker), commands);
    // Within a command the first byte is no later than the last, and commands do not overlap.
    // Equal times are allowed, since "@SETUP@DISP" can arrive whole within one millisecond.
    for (qsizetype i = 0; i < tracker.commands().size(); ++i) {
        const ReceivedCommand &command = tracker.commands()[i];
        QVERIFY(command.firstByteMs <= command.lastByteMs);
        QVERIFY(i == 0 || tracker.commands()[i - 1].lastByteMs <= command.firstByteMs);
    }
}

void TestSimTracker::requestWordsAreCommandsAsSoonAsComplete()
{
    CommandSplitter splitter;
    // The second argument is the arrival time of the bytes. Nothing is complete yet, but time 10
    // has to be remembered as the first byte of what follows.
    QVERIFY(splitter.feed("@SET", 10).isEmpty());
    const ReceivedCommands setup = splitter.feed("UP@DI", 12);
    // "UP" completes the word begun at 10, giving the times 10 and 12. The "@DI" left over starts
    // a new command whose first byte came at 12.
    QCOMPARE(setup, (ReceivedCommands { { "@SETUP", 10, 12 } }));
    // The same again one step on: "SP" closes "@DISP" with 12 and 15, and "@0" stays behind from
    // 15.
    QCOMPARE(splitter.feed("SP@0", 15), (ReceivedCommands { { "@DISP", 12, 15 } }));
    // A field command does not show by itself where it ends, so even the full "@031" is held back
    // until flush() is called.
    QVERIFY(splitter.feed("31", 16).isEmpty());
    QCOMPARE(splitter.flush(), (ReceivedCommands { { "@031", 15, 16 } }));
    // flush() hands the command over and forgets it; a second call must not deliver it again.
    QVERIFY(!splitter.hasPending());
    QVERIFY(splitter.flush().isEmpty());
}

void TestSimTracker::keepsTheLineBetweenTheToolsOpens()
{
    // One tracker serves three peers in turn. Each peer closes the slave at the end of its round,
    // and the tracker must not take that for the end of the line.
    SimTracker tracker;
    QVERIFY(tracker.start());
    for (int open = 0; open < 3; ++open) {
        PtyPeer peer;
        QVERIFY(peer.open(tracker.slavePath()));
        peer.send("@SETUP");
        // A new peer starts with nothing received, so exactly one answer also shows that no bytes
        // were left over from the round before.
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
    // Taken before the command is sent, and from the same clock as lastReadMs(), so the difference
    // covers the whole answer.
    const qint64 sentMs = peer.elapsedMs();
    peer.send("@DISP");
    const QByteArray expected = display();
    // The display has 170 bytes and pauses between them, so the wait is given more than QTest's
    // default of five seconds.
    QTRY_COMPARE_WITH_TIMEOUT(peer.received(), expected, 20000);
    // Each byte waits for its own pause, so the answer cannot arrive faster than that.
    QVERIFY(peer.lastReadMs() - sentMs >= (expected.size() - 1) * ReplyWriter::kBytePause.count());
    // One read can collect several bytes when the event loop is late, so a read for each byte
    // cannot be demanded. 170 / 4 is 42, so at least 43 reads are needed, which an answer written
    // in one go would not reach.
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
    // Only the length can be awaited, because the test does not know the noise bytes: 170 for the
    // lines and 500 after them.
    QTRY_COMPARE(peer.received().size(), lines.size() + options.garbage);
    QTRY_VERIFY(tracker.isIdle());
    peer.readWaiting();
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

    // The first command is answered as usual. "@031" is where the line drops, so its OK must not
    // appear.
    QTest::newRow("second command")
        << false << QByteArrayList { "@SETUP", "@031" } << QByteArray("SETUP OK\r\n");
    // With a bytewise reply the hang-up still comes before the first byte, so nothing of the
    // display arrives.
    QTest::newRow("first command, bytewise") << true << QByteArrayList { "@DISP" } << QByteArray();
}

void TestSimTracker::hangsUpAtTheNthCommand()
{
    QFETCH(bool, split);
    QFETCH(QByteArrayList, sent);
    QFETCH(QByteArray, reply);

    SimOptions options;
    options.split = split;
    // The line drops at the last command sent: the second in the first row, the first in the
    // other.
    options.hangupAfter = int(sent.size());
    SimTracker tracker(options);
    QVERIFY(tracker.start());
    // The spy has to be connected before anything is sent, or it could miss the signal.
    QSignalSpy hungUp(&tracker, &SimTracker::hungUp);
    PtyPeer peer;
    QVERIFY(peer.open(tracker.slavePath()));
    // Sends all commands but the last and waits for the reply, so that the hang-up cannot swallow
    // an answer still on its way. With a single command the loop does not run.
    for (qsizetype i = 0; i + 1 < sent.size(); ++i) {
        sendOneByOne(tracker, peer, { sent[i] });
        QTRY_COMPARE(peer.received(), reply);
    }
    peer.send(sent.last());

    // The peer notices the hang-up through a read that returns 0 or fails for good, so this needs
    // the event loop.
    QTRY_VERIFY(peer.hungUp());
    QVERIFY(!tracker.isOpen());
    QCOMPARE(hungUp.count(), 1);
    QCOMPARE(peer.received(), reply);
    // The command that causes the hang-up is recorded like the others.
    QCOMPARE(commandBytes(tracker), sent);
}

void TestSimTracker::loadsAFileTheToolSaved_data()
{
    QTest::addColumn<QByteArray>("file");
    // "lines" lists just the display lines that should differ from the factory ones; display()
    // fills in the rest.
    QTest::addColumn<LineValues>("lines");

    using C = CheckValue;
    // All seventeen lines differ from the factory display, so a field that loading skipped would
    // show up. "1000ms" becomes 7, its place in the list of delays, and SSID 14 becomes '>'.
    QTest::newRow("every field other than the factory's")
        << toolFile({ { Field::Callsign, u"AB1CD"_s }, { Field::Ssid, u"14"_s },
                        { Field::PttDelay, u"1000ms"_s }, { Field::OutputMode, OutputMode::UiOut },
                        { Field::MicE, C::Unchecked }, { Field::DigiPath, u"Non"_s },
                        { Field::Overlay, u"A"_s }, { Field::Symbol, u"\\"_s },
                        { Field::TransMode, u"Smart+Manual"_s }, { Field::DelayTime, u"9999"_s },
                        { Field::StatusText, u"été"_s }, { Field::CommentText, QString() },
                        { Field::DigiEnable, C::Checked }, { Field::SavePower, C::Unchecked },
                        { Field::MapFix, C::Checked }, { Field::MapFixLon, u"-16"_s },
                        { Field::MapFixLat, u"45"_s }, { Field::VirtualGps, C::Checked },
                        { Field::VirtualGpsText, u"!3000.00N/11400.00E>"_s },
                        { Field::Frequency, u"145.5000"_s }, { Field::Beep, C::Unchecked } },
               u"AVRT T V2"_s)
        << LineValues { { "00", "AVRT T V2" }, { "01", "AB1CD >" }, { "02", "7" }, { "03", "3" },
               { "04", "0" }, { "05", "0" }, { "06", "A\\" }, { "07", "5" }, { "08", "9999" },
               { "09", "\xe9t\xe9" }, { "10", "" }, { "12", "1" }, { "13", "0" }, { "14", "1!}" },
               { "15", "1!3000.00N/11400.00E>" }, { "16", "145.5000" }, { "17", "0" } };
    // Leading zeros, a fraction of zero and surrounding spaces are accepted: "05" is 5, "-16.0"
    // gives '!' and " -45 " gives '#'.
    QTest::newRow("numbers as the tool reads them")
        << toolFile({ { Field::Ssid, u"05"_s }, { Field::MapFixLon, u"-16.0"_s },
               { Field::MapFixLat, u" -45 "_s } })
        << LineValues { { "01", "NOCALL5" }, { "14", "0!#" } };
    QTest::newRow("empty callsign and overlay") << toolFile(
        { { Field::Callsign, QString() }, { Field::Overlay, QString() },
            { Field::Ssid, u"0"_s } }) << LineValues { { "01", "      0" }, { "06", "/" } };
    // A long callsign is shortened and not refused; the SSID keeps its factory value 9.
    QTest::newRow("a callsign cut to six places")
        << toolFile({ { Field::Callsign, u"ABCDEFGH"_s } }) << LineValues { { "01", "ABCDEF9" } };
    QTest::newRow("an unchecked VirtualGps keeps the file's position")
        << toolFile({ { Field::VirtualGpsText, u"XYZ"_s } }) << LineValues { { "15", "0XYZ" } };
    // Each field falls back by itself, even where two share a line: the callsign is the factory
    // one while SSID 3 comes from the file. MapFix falls back to 0, but the longitude 7 is used,
    // as 80 + 7 is 'W'.
    QTest::newRow("fields the file lacks keep their factory values")
        << toolFile({ { Field::Callsign, u"DL1ABC"_s }, { Field::Ssid, u"3"_s },
                        { Field::StatusText, u"gone"_s }, { Field::MapFixLon, u"7"_s } },
               u"VE715 V1.3"_s, { u"Callsign"_s, u"StatusText"_s, u"MapFix"_s, u"Beep"_s })
        << LineValues { { "01", "NOCALL3" }, { "14", "0WP" } };
}

void TestSimTracker::loadsAFileTheToolSaved()
{
    QFETCH(QByteArray, file);
    QFETCH(LineValues, lines);

    QTemporaryDir folder;
    SimOptions options;
    options.configFile = folder.filePath(FileName);
    // The file has to exist before the tracker starts, since starting is what loads it.
    QVERIFY(writeFile(options.configFile, file));
    SimTracker tracker(options);
    QVERIFY2(tracker.start(), qPrintable(tracker.errorString()));
    PtyPeer peer;
    QVERIFY(peer.open(tracker.slavePath()));
    peer.send("@DISP");
    QTRY_COMPARE(peer.received(), display(lines));
    // Loading is no field command: the file stays as the tool wrote it.
    QCOMPARE(fileBytes(options.configFile), file);
}

// The file is what a read of the tracker would give, and loads again as the same tracker.
void TestSimTracker::fieldCommandsUpdateTheFile()
{
    QTemporaryDir folder;
    SimOptions options;
    options.configFile = folder.filePath(FileName);
    // The last two commands check VirtualGps with a new text and uncheck it again, so the file
    // should hold the text XYZ with the factory's unchecked state.
    const QByteArrayList commands { "@01AB1CD>", "@06>\\", ended("@09\xe9=\\"), "@141!P",
        ended("@151XYZ"), "@150" };
    {
        // The first tracker lives in a block of its own, so that it and its peer are gone before
        // the file is examined and a second tracker opens it.
        SimTracker first(options);
        QVERIFY2(first.start(), qPrintable(first.errorString()));
        PtyPeer peer;
        QVERIFY(peer.open(first.slavePath()));
        sendOneByOne(first, peer, { "@SETUP", "@DISP" });
        QTRY_VERIFY(peer.received().endsWith("17:1\r\n"));
        QVERIFY2(!QFile::exists(options.configFile), "created only by the first field command");
        sendOneByOne(first, peer, commands);
        // Six OKs in a row, one for each command, so none is still unanswered when the block ends.
        QTRY_VERIFY(peer.received().endsWith(QByteArray("OK\r\n").repeated(commands.size())));
    }

    const ConfigLoad load = loadConfigFile(options.configFile);
    QCOMPARE(load.error, QString());
    QVERIFY(load.config);
    using C = CheckValue;
    // The commands translated back to field values: '>' is SSID 14, '!' is the offset -16 and 'P'
    // is 0. Fields not listed must still have their factory values.
    const FieldRecord expected = factoryRecord(
        { { Field::Callsign, u"AB1CD"_s }, { Field::Ssid, u"14"_s }, { Field::Overlay, u">"_s },
            { Field::Symbol, u"\\"_s }, { Field::StatusText, u"é=\\"_s },
            { Field::MapFix, C::Checked }, { Field::MapFixLon, u"-16"_s },
            { Field::MapFixLat, u"0"_s }, { Field::VirtualGpsText, u"XYZ"_s } });
    // Comparing names and not only a count makes a failure say which fields differ. The two lists
    // below it show that the file holds neither too few fields nor too many.
    QCOMPARE(test::namesOf(differingFields(load.config->fields, expected)), QStringList());
    QCOMPARE(load.config->trackerVersion, u"VE715 V1.3"_s);
    QCOMPARE(load.config->missing, QStringList());
    QCOMPARE(load.config->unknown, QStringList());
    const QJsonObject saved = QJsonDocument::fromJson(fileBytes(options.configFile)).object();
    // The macro has to be a string literal, because it is joined to the text before it at compile
    // time.
    QCOMPARE(saved.value("savedBy").toString(), QStringLiteral("ve715-sim " VE715_VERSION));

    // The same options again, now with the file in place: the second tracker has to show what the
    // first one was told, including é as the single byte 0xe9.
    SimTracker second(options);
    QVERIFY2(second.start(), qPrintable(second.errorString()));
    PtyPeer peer;
    QVERIFY(peer.open(second.slavePath()));
    peer.send("@DISP");
    QTRY_COMPARE(peer.received(),
        display({ { "01", "AB1CD >" }, { "06", ">\\" }, { "09", "\xe9=\\" }, { "14", "1!P" },
            { "15", "0XYZ" } }));
}

void TestSimTracker::versionOfLineZero_data()
{
    // "given" separates an option that is set but empty from one that is not set at all; the two
    // rows with an empty "option" and a version in the file depend on it.
    QTest::addColumn<bool>("given");
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<QString>("inFile");
    QTest::addColumn<QByteArray>("shown");

    QTest::newRow("the file's") << false << QByteArray() << u"AVRT T V2"_s
                                << QByteArray("AVRT T V2");
    QTest::newRow("Latin-1 from the file")
        << false << QByteArray() << u"VE715 Vé"_s << QByteArray("VE715 V\xe9");
    QTest::newRow("the option's over the file's")
        << true << QByteArray("VE715 V2.0") << u"AVRT T V2"_s << QByteArray("VE715 V2.0");
    QTest::newRow("an empty option's over the file's")
        << true << QByteArray() << u"AVRT T V2"_s << QByteArray();
    // With neither an option nor a version in the file, the factory version is shown.
    QTest::newRow("none in the file")
        << false << QByteArray() << QString() << QByteArray("VE715 V1.3");
}

void TestSimTracker::versionOfLineZero()
{
    QFETCH(bool, given);
    QFETCH(QByteArray, option);
    QFETCH(QString, inFile);
    QFETCH(QByteArray, shown);

    QTemporaryDir folder;
    SimOptions options;
    options.configFile = folder.filePath(FileName);
    if (given)
        options.version = option;
    QVERIFY(writeFile(options.configFile, toolFile({}, inFile)));
    SimTracker tracker(options);
    QVERIFY2(tracker.start(), qPrintable(tracker.errorString()));
    PtyPeer peer;
    QVERIFY(peer.open(tracker.slavePath()));
    sendOneByOne(tracker, peer, { "@DISP", "@170" });
    QTRY_VERIFY(peer.received().endsWith("OK\r\n"));
    QVERIFY2(peer.received().startsWith("00:" + shown + "\r\n01:"), peer.received().constData());
    // What line 00 shows is what the file keeps.
    const ConfigLoad load = loadConfigFile(options.configFile);
    QVERIFY2(load.config, qPrintable(load.error));
    QCOMPARE(load.config->trackerVersion, QString::fromLatin1(shown));
    // The factory value is checked, so this proves that the file was written after the command and
    // is not the one the test put there.
    QCOMPARE(load.config->fields.checkValue(Field::Beep), CheckValue::Unchecked);
}

void TestSimTracker::refusesAFileItCannotHold_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error"); // <file> stands for the file's path

    const auto cannotStore = [](const QString &what) {
        return u"Cannot open <file> : the tracker cannot store %1 ."_s.arg(what);
    };
    const QString wholeSsid = u"(it takes a whole number from 0 to 15)"_s;
    const QString wholeOffset = u"(it takes a whole number from -45 to 45)"_s;
    const QString trueOrFalse = u"(it takes true or false)"_s;
    const QString latin1 = u"(it takes Latin-1 characters other than control characters)"_s;

    // The first number past the range. A file is held to 0 to 15, although the command of field 01
    // can set 16.
    QTest::newRow("Ssid 16") << toolFile({ { Field::Ssid, u"16"_s } })
                             << cannotStore(u"Ssid \"16\" "_s + wholeSsid);
    QTest::newRow("Ssid not whole")
        << toolFile({ { Field::Ssid, u"9.5"_s } }) << cannotStore(u"Ssid \"9.5\" "_s + wholeSsid);
    // An empty SSID is refused, whereas a file without the key keeps the factory value.
    QTest::newRow("Ssid empty") << toolFile({ { Field::Ssid, QString() } })
                                << cannotStore(u"Ssid \"\" "_s + wholeSsid);
    QTest::newRow("DelayTime not four digits")
        << toolFile({ { Field::DelayTime, u"12a"_s } })
        << cannotStore(u"DelayTime \"12a\" (it takes four digits)"_s);
    QTest::newRow("Frequency short") << toolFile({ { Field::Frequency, u"144.64"_s } })
                                     << cannotStore(u"Frequency \"144.64\" (it takes three "
                                                    u"digits, a point and four digits)"_s);
    QTest::newRow("MapFixLon not whole") << toolFile({ { Field::MapFixLon, u"45.5"_s } })
                                         << cannotStore(u"MapFixLon \"45.5\" "_s + wholeOffset);
    // One step outside the range; -45 itself is accepted, as a row of
    // loadsAFileTheToolSaved_data() shows.
    QTest::newRow("MapFixLat out of range") << toolFile({ { Field::MapFixLat, u"-46"_s } })
                                            << cannotStore(u"MapFixLat \"-46\" "_s + wholeOffset);
    // The grey state of a check box is null in the file, and the message shows it without quotes.
    QTest::newRow("grey DigiEnable") << toolFile({ { Field::DigiEnable, CheckValue::Grey } })
                                     << cannotStore(u"DigiEnable null "_s + trueOrFalse);
    QTest::newRow("grey VirtualGps") << toolFile({ { Field::VirtualGps, CheckValue::Grey } })
                                     << cannotStore(u"VirtualGps null "_s + trueOrFalse);
    QTest::newRow("no OutputMode")
        << toolFile({ { Field::OutputMode, OutputMode::None } })
        << cannotStore(u"OutputMode null (it takes one of \"KISS Out\", \"Waypoint Out\", "
                       u"\"UI Out\")"_s);
    QTest::newRow("PttDelay not in its list")
        << toolFile({ { Field::PttDelay, u"250ms"_s } })
        << cannotStore(u"PttDelay \"250ms\" (it takes one of \"60ms\", \"120ms\", \"180ms\", "
                       u"\"300ms\", \"480ms\", \"600ms\", \"1000ms\")"_s);
    QTest::newRow("TransMode not in its list")
        << toolFile({ { Field::TransMode, u"Sometimes"_s } })
        << cannotStore(u"TransMode \"Sometimes\" (it takes one of \"Manual\", \"Auto\", "
                       u"\"Manual+Auto\", \"Smart\", \"Smart+Manual\")"_s);
    // The overlay may be empty but the symbol may not, since it has to be one of the two listed.
    QTest::newRow("no Symbol") << toolFile({ { Field::Symbol, QString() } })
                               << cannotStore(u"Symbol \"\" (it takes one of \"/\", \"\\\")"_s);
    // A file is stricter here than the line, where a status text sent with its ending may hold an
    // at sign.
    QTest::newRow("an at sign in a text")
        << toolFile({ { Field::StatusText, u"a@b"_s } })
        << cannotStore(u"StatusText \"a@b\" (it reads \"@\" as the start of a command)"_s);
    QTest::newRow("CJK text") << toolFile({ { Field::CommentText, u"東京"_s } })
                              << cannotStore(u"CommentText \"東京\" "_s + latin1);
    // The message shows the tab as a backslash and a t, which is why the backslash is doubled
    // here.
    QTest::newRow("a control character") << toolFile({ { Field::Callsign, u"AB\tC"_s } })
                                         << cannotStore(u"Callsign \"AB\\tC\" "_s + latin1);
    // U+0085 fits in one Latin-1 byte but is a control character, so it is refused. An unchecked
    // VirtualGps does not exempt the text, because the tracker keeps and shows it all the same.
    QTest::newRow("a C1 control character in the position of an unchecked VirtualGps")
        << toolFile({ { Field::VirtualGpsText, u"X\u0085"_s } })
        << cannotStore(u"VirtualGpsText \"X\u0085\" "_s + latin1);
    // The version is not a field, so its message is worded differently and does not go through
    // cannotStore().
    QTest::newRow("a version line 00 cannot show")
        << toolFile({}, u"追踪器"_s)
        << u"Cannot open <file> : line 00 cannot show trackerVersion: it takes Latin-1 "
           u"characters other than control characters ."_s;
    QTest::newRow("the old format")
        << QByteArray("01=NOCALL9\n02=4\n") << u"Cannot open <file> : it is not JSON (line 1) ."_s;
}

void TestSimTracker::refusesAFileItCannotHold()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);

    QTemporaryDir folder;
    SimOptions options;
    options.configFile = folder.filePath(FileName);
    QVERIFY(writeFile(options.configFile, file));
    SimTracker tracker(options);
    QVERIFY(!tracker.start());
    // The whole text is compared, so a file refused for another reason than the row's fails here.
    // replace() works in place, hence the copy.
    QCOMPARE(tracker.errorString(), QString(error).replace(u"<file>"_s, options.configFile));
    QVERIFY(!tracker.isOpen());
    // A refused file must be left byte for byte as it was.
    QCOMPARE(fileBytes(options.configFile), file);
}
// Provides an application object without a GUI, enough for the event loop on which the notifiers
// and the QTRY waits depend.
QTEST_GUILESS_MAIN(TestSimTracker)
#include "tst_simtracker.moc"
