/*
 * Tests how serial traffic becomes log lines of time, direction, text and hex bytes. Chunks reach
 * SerialLog either from a SerialLink it watches or straight through record(), which joins received
 * pieces into lines and adds finished lines to memory and, if one is set, to a file. Line numbers
 * go on when old lines are dropped or the log is cleared, so a reader can ask for the lines from a
 * number on. The linesAdded signal comes later, from the event loop, once for a batch. Only the
 * first test needs the simulated tracker.
 */
#include "link/LogLine.h"
#include "link/SerialLink.h"
#include "link/SerialLog.h"
#include "sim/SimTracker.h"
#include "tests/support/FileContents.h"
#include "tests/support/QuietFor.h"
#include "tests/support/SettingsFixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ve715;

namespace {

// A line without its time, which no test can know: "-> @SETUP | 40 53 45 54 55 50".
QString untimed(const QString &line)
{
    // The time takes 12 characters and a space follows, so the direction starts at 13.
    return line.mid(13);
}

QStringList untimed(const QStringList &lines)
{
    QStringList result;
    for (const QString &line : lines)
        result.append(untimed(line));
    return result;
}

// The lines from character `from` up to the hex column: from 13 "-> @SETUP", from 16 "@SETUP".
QStringList beforeTheHex(const QStringList &lines, qsizetype from)
{
    QStringList result;
    // Searches from the right because the logged text may itself contain " | ", which the hex
    // column does not. In "12:34:56.789 -> @DISP | 40 44 49 53 50" the separator is found at 21,
    // so from 16 gives five characters, "@DISP".
    for (const QString &line : lines)
        result.append(line.mid(from, line.lastIndexOf(u" | ") - from));
    return result;
}

QStringList textsOf(const QStringList &lines)
{
    return beforeTheHex(lines, 16);
}

// The arguments of one call of record(): bytes as they arrived, not yet cut into lines.
struct Chunk {
    LinkDirection direction;
    QByteArray bytes;
};

} // namespace

Q_DECLARE_METATYPE(QList<Chunk>)

class SerialLogTest : public QObject {
    Q_OBJECT

private slots:
    void recordsBothDirectionsAgainstTheTracker_data();
    void recordsBothDirectionsAgainstTheTracker();
    void lineText_data();
    void lineText();
    void chunksBecomeLines_data();
    void chunksBecomeLines();
    void keepsTheLastTenThousandLines();
    void appendsEachLineToTheFile();
    void reportsAFileThatCannotBeOpened();
    void notifiesOncePerPass();
};

void SerialLogTest::recordsBothDirectionsAgainstTheTracker_data()
{
    QTest::addColumn<bool>("split");
    QTest::addColumn<bool>("lfOnly");
    QTest::addColumn<QString>("reply");
    QTest::newRow("reply in one piece")
        << false << false << "<- SETUP OK<CR><LF> | 53 45 54 55 50 20 4F 4B 0D 0A";
    QTest::newRow("reply byte by byte, still one line")
        << true << false << "<- SETUP OK<CR><LF> | 53 45 54 55 50 20 4F 4B 0D 0A";
    QTest::newRow("line ends in LF alone")
        << false << true << "<- SETUP OK<LF> | 53 45 54 55 50 20 4F 4B 0A";
}

void SerialLogTest::recordsBothDirectionsAgainstTheTracker()
{
    QFETCH(bool, split);
    QFETCH(bool, lfOnly);
    QFETCH(QString, reply);
    sim::SimOptions options;
    options.split = split;
    options.lfOnly = lfOnly;
    sim::SimTracker tracker(options);
    // The tracker must be running before its path can go into the settings, and the settings must
    // be there before the link opens.
    QVERIFY2(tracker.start(), qPrintable(tracker.errorString()));
    QVERIFY(putSettingsFile("[Ports]\r\n" + portLine(1, tracker.slavePath())));
    SerialLink link;
    link.setReceiveThreshold(1);
    QByteArray received;
    connect(&link, &SerialLink::received, this, [&] { received += link.takeReceived(); });
    SerialLog log;
    // Watching starts before the link opens, so that no traffic is missed.
    log.watch(link);
    QVERIFY(link.open());

    link.send("@SETUP");
    QTRY_COMPARE(log.lineCount(), quint64(2));
    const QStringList lines = log.lastLines(SerialLog::LineLimit);
    QCOMPARE(untimed(lines), QStringList({ "-> @SETUP | 40 53 45 54 55 50", reply }));
    const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d $"));
    for (const QString &line : lines)
        QVERIFY2(time.match(line.left(13)).hasMatch(), qPrintable(line));
    QCOMPARE(received, lfOnly ? QByteArray("SETUP OK\n") : QByteArray("SETUP OK\r\n"));
    link.close();
    // Closing adds no line: the reply's line feed had already ended its line.
    QCOMPARE(log.lineCount(), quint64(2));
}

void SerialLogTest::lineText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");
    // 45296789 ms: 12 h are 43200000, 34 min are 2040000, and the remaining 56789 ms are 56.789 s.
    QTest::newRow("a command") << qint64(45296789) << true << QByteArray("@DISP")
                               << "12:34:56.789 -> @DISP | 40 44 49 53 50";
    // The length 11 keeps the bytes from the NUL on: eight of text, then NUL, CR and LF.
    QTest::newRow("NUL, CR and LF by name")
        << qint64(0) << true << QByteArray("@09VE715\0\r\n", 11)
        << "00:00:00.000 -> @09VE715<NUL><CR><LF> | 40 30 39 56 45 37 31 35 00 0D 0A";
    QTest::newRow("other control bytes and DEL in hex")
        << qint64(86399999) << false << QByteArray("\t\x1b\x7f")
        << "23:59:59.999 <- <x09><x1B><x7F> | 09 1B 7F";
    // Bytes are taken as Latin-1, so E9 is é. 80 and 9F are control codes, A0 is the no-break
    // space and AD the soft hyphen, which a reader could not make out in the text.
    QTest::newRow("Latin-1 letters as themselves, invisible ones in hex")
        << qint64(1) << false << QByteArray("\xe9\xff\xa1\x80\x9f\xa0\xad")
        << QString::fromUtf8("00:00:00.001 <- éÿ¡<x80><x9F><xA0><xAD> | E9 FF A1 80 9F A0 AD");
    QTest::newRow("a bracket stays, the hex tells")
        << qint64(1000) << false << QByteArray("<CR>") << "00:00:01.000 <- <CR> | 3C 43 52 3E";
}

void SerialLogTest::lineText()
{
    QFETCH(qint64, ms);
    QFETCH(bool, sent);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);
    QCOMPARE(logLine(ms, sent ? LinkDirection::Sent : LinkDirection::Received, bytes), line);
}

void SerialLogTest::chunksBecomeLines_data()
{
    constexpr auto Sent = LinkDirection::Sent;
    constexpr auto Received = LinkDirection::Received;
    QTest::addColumn<QList<Chunk>>("chunks");
    QTest::addColumn<QStringList>("atOnce");      // lines made as the chunks are recorded
    QTest::addColumn<QStringList>("afterAPause"); // and once no byte has followed
    // A received line stays open across chunks until a line feed, a send, a length of 128 bytes or
    // a pause ends it; the rows go through these cases.
    QTest::newRow("a received line in pieces")
        << QList<Chunk> { { Received, "SE" }, { Received, "TUP OK\r" }, { Received, "\n" } }
        << QStringList { "<- SETUP OK<CR><LF>" } << QStringList {};
    QTest::newRow("two received lines in one piece")
        << QList<Chunk> { { Received, "01:NOCALL\r\n02:4\r\n" } }
        << QStringList { "<- 01:NOCALL<CR><LF>", "<- 02:4<CR><LF>" } << QStringList {};
    QTest::newRow("each send a line of its own")
        << QList<Chunk> { { Sent, "@SETUP" }, { Sent, "@SETUP" } }
        << QStringList { "-> @SETUP", "-> @SETUP" } << QStringList {};
    QTest::newRow("a line feed ends a sent line too")
        << QList<Chunk> { { Sent, "ab\ncd" } } << QStringList { "-> ab<LF>", "-> cd" }
        << QStringList {};
    QTest::newRow("sending ends a received line begun")
        << QList<Chunk> { { Received, "SET" }, { Sent, "@EXIT" }, { Received, "UP OK\r\n" } }
        << QStringList { "<- SET", "-> @EXIT", "<- UP OK<CR><LF>" } << QStringList {};
    QTest::newRow("a received line without line end, after a pause")
        << QList<Chunk> { { Received, "OK\r\nSE" } } << QStringList { "<- OK<CR><LF>" }
        << QStringList { "<- SE" };
    // 300 bytes in all: 128 x make the first line, the other 72 x with 56 y make 128 again, and
    // the last 44 y wait for the pause. The limit counts across chunks.
    QTest::newRow("a flood without line ends, in lines of 128 bytes")
        << QList<Chunk> { { Received, QByteArray(200, 'x') }, { Received, QByteArray(100, 'y') } }
        << QStringList { "<- " + QString(128, u'x'), "<- " + QString(72, u'x') + QString(56, u'y') }
        << QStringList { "<- " + QString(44, u'y') };
}

void SerialLogTest::chunksBecomeLines()
{
    QFETCH(QList<Chunk>, chunks);
    QFETCH(QStringList, atOnce);
    QFETCH(QStringList, afterAPause);
    SerialLog log;
    for (const Chunk &chunk : chunks)
        log.record(chunk.direction, chunk.bytes);
    auto directionAndText
        = [&log] { return beforeTheHex(log.lastLines(SerialLog::LineLimit), 13); };
    // Compared before the event loop runs, so these lines must have been made within record().
    QCOMPARE(directionAndText(), atOnce);
    // Only a row with a late line waits; each poll reads the log again until the pause has ended
    // that line.
    if (!afterAPause.isEmpty())
        QTRY_COMPARE(directionAndText(), atOnce + afterAPause);
}

void SerialLogTest::keepsTheLastTenThousandLines()
{
    SerialLog log;
    // Fifty lines too many: the texts run from 0 to Lines - 1, and 0 to 49 must be dropped, so the
    // oldest line held is "50".
    constexpr int Lines = int(SerialLog::LineLimit) + 50;
    for (int i = 0; i < Lines; ++i)
        log.record(LinkDirection::Sent, QByteArray::number(i));
    QCOMPARE(log.lineCount(), quint64(Lines));
    const QStringList held = textsOf(log.lastLines(Lines));
    QCOMPARE(held.size(), SerialLog::LineLimit);
    QCOMPARE(held.first(), QStringLiteral("50"));
    QCOMPARE(held.last(), QString::number(Lines - 1));
    QCOMPARE(textsOf(log.lastLines(200)), held.mid(held.size() - 200));
    QCOMPARE(textsOf(log.linesFrom(0)), held);
    QCOMPARE(textsOf(log.linesFrom(Lines - 2)), held.mid(held.size() - 2));
    // Lines is the number that the next line will get, so there is nothing to return yet.
    QVERIFY(log.linesFrom(Lines).isEmpty());

    QSignalSpy cleared(&log, &SerialLog::cleared);
    log.clear();
    QCOMPARE(cleared.count(), 1);
    QVERIFY(log.lastLines(200).isEmpty());
    log.record(LinkDirection::Received, "OK\r\n");
    QCOMPARE(log.lineCount(), quint64(Lines + 1)); // numbers go on, so a view misses nothing
    QCOMPARE(untimed(log.linesFrom(Lines)), QStringList { "<- OK<CR><LF> | 4F 4B 0D 0A" });
}

void SerialLogTest::appendsEachLineToTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ve715.log"));
    QVERIFY(writeFile(path, "an earlier run\n"));

    SerialLog log;
    // Recorded while no file is set, so it must not turn up there: the comparison below has only
    // the earlier text and the two later lines.
    log.record(LinkDirection::Sent, "before the file");
    QString error;
    QVERIFY(log.setLogFile(path, &error));
    QVERIFY(error.isEmpty());
    log.record(LinkDirection::Sent, "@SETUP");
    log.record(LinkDirection::Received, "\xe9\r\n");
    // Each line is in the file as soon as it is made, before the event loop runs again.
    const QStringList lines = log.lastLines(2);
    // Each line ends in a single LF and the file is UTF-8, so é takes two bytes there although E9
    // was the one byte received.
    QCOMPARE(fileBytes(path), "an earlier run\n" + (lines.join(u'\n') + u'\n').toUtf8());
    QCOMPARE(untimed(lines).last(), QString::fromUtf8("<- é<CR><LF> | E9 0D 0A"));

    QVERIFY(log.setLogFile(QString()));
    log.record(LinkDirection::Sent, "after the file");
    const QByteArray after = fileBytes(path);
    // Without this, an empty result would let the next check pass for no reason.
    QVERIFY(!after.isEmpty());
    QVERIFY(!after.contains("after the file"));
}

void SerialLogTest::reportsAFileThatCannotBeOpened()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/ve715.log"));
    SerialLog log;
    QString error;
    QVERIFY(!log.setLogFile(path, &error));
    QCOMPARE(error,
        QStringLiteral("The log file %1 cannot be opened , No such file or directory .").arg(path));
    log.record(LinkDirection::Sent, "@SETUP"); // the log goes on in memory
    QCOMPARE(log.lineCount(), quint64(1));
    QVERIFY(!QFile::exists(path));
}

void SerialLogTest::notifiesOncePerPass()
{
    SerialLog log;
    QSignalSpy added(&log, &SerialLog::linesAdded);
    // A thousand finished lines within one pass: the signal may be raised only once for all of
    // them.
    for (int i = 0; i < 1000; ++i)
        log.record(LinkDirection::Received, "x\n");
    QCOMPARE(added.count(), 0); // from the event loop only
    QTRY_COMPARE(added.count(), 1);
    quietFor(50);
    QCOMPARE(added.count(), 1);
    // The notice is not used up by the first signal: a line recorded after it must raise a new
    // one.
    log.record(LinkDirection::Sent, "@DISP");
    QTRY_COMPARE(added.count(), 2);
}

QTEST_GUILESS_MAIN(SerialLogTest)
#include "tst_seriallog.moc"
