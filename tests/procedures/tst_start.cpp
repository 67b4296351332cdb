/*
 * Runs the procedures that open the tracker's port and list usable ports against pseudo-terminals,
 * so that no hardware is needed. Typically a test writes a settings file whose [Ports] section
 * maps COM numbers to pty paths, calls the procedure with an in-memory view and a serial link, and
 * compares the status text and the link's state with what is expected. The settings file is state
 * outside the test objects, so a test that depends on it writes it before the call it checks.
 * Tests of the settling wait go through startAndSettle(), whose nested event loop also runs the
 * timers that they queued beforehand.
 */
#include "link/Clock.h"
#include "link/PortSurvey.h"
#include "link/SerialLink.h"
#include "procedures/Settling.h"
#include "procedures/Start.h"
#include "procedures/StartUp.h"
#include "tests/support/MemoryView.h"
#include "tests/support/Pty.h"
#include "tests/support/SettingsFixture.h"
#include "tests/support/UnusableFiles.h"

#include <QEventLoop>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/file.h>
#include <sys/stat.h>

using namespace ve715;

// The addColumn<Unusable>() and QFETCH below need the type as a metatype. The macro specialises a
// Qt template, so it has to stand at global scope, outside the namespace that follows.
Q_DECLARE_METATYPE(Unusable)

namespace {

// The keys that the Read Config procedure stores, with the given port name.
QByteArray readConfigSettings(const QByteArray &par5)
{
    // The text ends with a line break and has no [Ports] section, so callers append their own
    // directly. Tests search for exact pieces such as "par0=0", so a change of spelling here has
    // to be repeated there.
    return "[ZIVIver]\r\npar5=" + par5
        + "\r\npar4=9600\r\npar1=1\r\npar3=n\r\npar2=8\r\npar0=0\r\nInBuff=2048\r\nOutBuff="
          "2048\r\n";
}

// What the Read Config procedure stores for COM1, with COM1 mapped to the pty.
bool putCom1Settings(const Pty &pty)
{
    return putSettingsFile(
        readConfigSettings("COM1") + "[Ports]\r\n" + portLine(1, pty.slavePath()));
}

// Works on a copy, so the caller's settings stay as they were. It replaces each occurrence and
// returns the text unchanged when the line is not found: a misspelt line would leave the row
// testing the normal settings.
QByteArray replaced(QByteArray settings, const QByteArray &line, const QByteArray &by)
{
    return settings.replace(line, by);
}

} // namespace

// startLink() and its settling wait, as Read Config runs them: whether the link is open and
// settled.
bool startAndSettle(ProcedureView &view, Link &link)
{
    // No wait follows a failed start, so the view keeps the error text that startLink() put there.
    if (!startLink(view, link))
        return false;
    Settling settling(systemClock(), view, link, nullptr);
    QEventLoop loop;
    // Connected before start(), and the end has to be reported while exec() runs: a quit() that
    // comes before exec() has no effect, and the loop would then never return.
    QObject::connect(&settling, &Procedure::finished, &loop, &QEventLoop::quit);
    settling.start();
    loop.exec();
    // The wait also finishes when the link is closed or lost meanwhile; settled() tells that apart
    // from a wait that ran its course.
    return settling.settled();
}

class StartTest : public QObject {
    Q_OBJECT

private slots:
    void configuresAndOpensFromTheSettingsFile_data();
    void configuresAndOpensFromTheSettingsFile();
    void failuresLeaveTheLinkClosed_data();
    void failuresLeaveTheLinkClosed();
    void unusableSettingsFileIsNamed_data();
    void unusableSettingsFileIsNamed();
    void startOnPortUsesThePortGiven_data();
    void startOnPortUsesThePortGiven();
    void handlesEarlyBytesAndDropsTheRest();
    void closedDuringTheWait_data();
    void closedDuringTheWait();
    void leavesAnOpenLinkAsItIs();
    void configureLinkWithoutTheSettingsFile();
    void probeListsThePortsThatOpen();
    void probeWithoutPortsListsNothing();
    void oneLookReadsTheLocksOnce();
    void savedPortName();
};

void StartTest::configuresAndOpensFromTheSettingsFile_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("rtsCts");
    QTest::addColumn<int>("inBuffer");
    QTest::addColumn<int>("outBuffer");

    QTest::newRow("COM3") << readConfigSettings("COM3") << 3 << false << 2048 << 2048;
    QTest::newRow("COM12 gives 12") << readConfigSettings("COM12") << 12 << false << 2048 << 2048;
    QTest::newRow("XYZ7 gives 7: the first three characters go unread")
        << readConfigSettings("XYZ7") << 7 << false << 2048 << 2048;
    // The changed values have no columns of their own: the test compares the line settings with
    // the fixed text 9600,n,8,1 and the pty's speed with B9600 in each row.
    QTest::newRow("par4 4800 and par3 e: still 9600,n,8,1") << replaced(
        replaced(readConfigSettings("COM3"), "par4=9600", "par4=4800"), "par3=n", "par3=e")
                                                            << 3 << false << 2048 << 2048;
    QTest::newRow("par0 2 gives RTS/CTS")
        << replaced(readConfigSettings("COM3"), "par0=0", "par0=2") << 3 << true << 2048 << 2048;
    // After the first three characters "+03" reads as 3. 65535 is the largest value that 16 bits
    // hold, and 0100 is decimal 100, not octal 64.
    QTest::newRow("buffer sizes, signs and leading zeros") << replaced(
        replaced(readConfigSettings("COM+03"), "InBuff=2048", "InBuff=65535"), "OutBuff=2048",
        "OutBuff=0100") << 3 << false << 65535 << 100;
}

void StartTest::configuresAndOpensFromTheSettingsFile()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, port);
    QFETCH(bool, rtsCts);
    QFETCH(int, inBuffer);
    QFETCH(int, outBuffer);

    Pty pty;
    QVERIFY(pty.isValid());
    // The pty is mapped under the number the row expects, so the open succeeds only if par5 was
    // turned into that very number.
    QVERIFY(putSettingsFile(settings + "[Ports]\r\n" + portLine(port, pty.slavePath())));
    MemoryView view;
    SerialLink link;

    QVERIFY(startLink(view, link));
    QVERIFY(link.isOpen());
    QCOMPARE(link.portNumber(), quint16(port));
    QCOMPARE(link.lineSettings(), QStringLiteral("9600,n,8,1"));
    QCOMPARE(link.receiveThreshold(), 1);
    QCOMPARE(link.inputMode(), SerialLink::InputMode::Binary);
    QCOMPARE(link.inBufferSize(), quint16(inBuffer));
    QCOMPARE(link.outBufferSize(), quint16(outBuffer));
    // The link's getters tell what it was asked for; the terminal attributes read from the pty
    // tell what reached the device.
    const termios line = pty.lineSettings();
    QCOMPARE(cfgetispeed(&line), speed_t(B9600));
    // Within this mask, CS8 alone means eight data bits, with the parity and second stop bit flags
    // clear.
    QCOMPARE(line.c_cflag & (CSIZE | PARENB | CSTOPB), tcflag_t(CS8));
    QCOMPARE(bool(line.c_cflag & CRTSCTS), rtsCts);
    // Takes the text between "par5=" and the carriage return. The status shows it as stored:
    // "COM+03" appears unshortened although the port number is 3.
    const QString par5
        = QString::fromLatin1(settings.mid(settings.indexOf("par5=") + 5).split('\r').first());
    QCOMPARE(view.statusText(),
        QStringLiteral("ComPort") + par5 + QStringLiteral(" is Open , Connecting....."));
    link.close();
}

void StartTest::failuresLeaveTheLinkClosed_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("port");   // the par5 text
    QTest::addColumn<QString>("reason"); // after "ComPort", the port and " Open Error , "

    const QByteArray normal = readConfigSettings("COM3");
    auto with
        = [&](const QByteArray &line, const QByteArray &by) { return replaced(normal, line, by); };
    const QString notWhole = QStringLiteral("in ZIVIver.ini is not a whole number .");
    const QString outOfRange = QStringLiteral("in ZIVIver.ini is out of range .");
    const QString noPortNumber = QStringLiteral("Setting par5 in ZIVIver.ini has no port number .");

    // The test still appends [Ports] to the empty settings, so the file exists here. It is the
    // lack of the stored keys that gives this text, not the lack of a file.
    QTest::newRow("first run, no settings file")
        << QByteArray() << ""
        << "No port settings stored yet , Read Config stores them .";
    QTest::newRow("par0 empty") << with("par0=0", "par0=") << "COM3"
                                << "Setting par0 " + notWhole;
    QTest::newRow("par0 2.0") << with("par0=0", "par0=2.0") << "COM3"
                              << "Setting par0 " + notWhole;
    // 2147483648 is 2^31, one more than a signed 32-bit integer holds. The next row's 4 fits, but
    // is refused as a mode, with a text of its own.
    QTest::newRow("par0 beyond 32 bits") << with("par0=0", "par0=2147483648") << "COM3"
                                         << "Setting par0 " + outOfRange;
    QTest::newRow("par0 4, no handshaking mode")
        << with("par0=0", "par0=4") << "COM3"
        << "Setting par0 in ZIVIver.ini is not a handshaking mode the port accepts , 0 to 3 .";
    QTest::newRow("par5 COM alone") << with("par5=COM3", "par5=COM") << "COM" << noPortNumber;
    QTest::newRow("par5 empty") << with("par5=COM3", "par5=") << "" << noPortNumber;
    QTest::newRow("par5 COM3x") << with("par5=COM3", "par5=COM3x") << "COM3x" << noPortNumber;
    // 65536 is one more than 16 bits hold. It is a number, so the reason is the range and not a
    // missing port number.
    QTest::newRow("par5 beyond 16 bits") << with("par5=COM3", "par5=COM65536") << "COM65536"
                                         << "Setting par5 " + outOfRange;
    QTest::newRow("InBuff beyond 16 bits") << with("InBuff=2048", "InBuff=65536") << "COM3"
                                           << "Setting InBuff " + outOfRange;
    // A minus sign still makes a whole number, so -1 fails on its range, while 2k in the next row
    // fails on its form.
    QTest::newRow("OutBuff negative") << with("OutBuff=2048", "OutBuff=-1") << "COM3"
                                      << "Setting OutBuff " + outOfRange;
    QTest::newRow("OutBuff 2k") << with("OutBuff=2048", "OutBuff=2k") << "COM3"
                                << "Setting OutBuff " + notWhole;
    // COM9 is mapped to a path that does not exist, whereas COM0 in the next row has no entry in
    // [Ports]; both end in the same text.
    QTest::newRow("no such port") << with("par5=COM3", "par5=COM9") << "COM9"
                                  << "No such port .";
    QTest::newRow("port 0 is no port") << with("par5=COM3", "par5=COM0") << "COM0"
                                       << "No such port .";
    QTest::newRow("port held by another program") << normal << "COM3"
                                                  << "Port in use by another program .";
    // COM5 is mapped to /dev/null, which can be opened but refuses terminal requests; the reason
    // is the system's text for ENOTTY.
    QTest::newRow("not a serial device: the system's words")
        << with("par5=COM3", "par5=COM5") << "COM5"
        << "Inappropriate ioctl for device .";
}

void StartTest::failuresLeaveTheLinkClosed()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, port);
    QFETCH(QString, reason);

    Pty pty;
    QSerialPort otherProgram(pty.slavePath());
    // Held in each row, not just in the one about a busy port. If a bad setting with COM3 were
    // accepted, the row would show "Port in use" instead of its own reason.
    QVERIFY(otherProgram.open(QIODevice::ReadWrite));
    QVERIFY(putSettingsFile(settings + "[Ports]\r\n" + portLine(3, pty.slavePath())
        + portLine(5, "/dev/null") + portLine(9, "/nonexistent/tty")));
    MemoryView view;
    SerialLink link;

    QVERIFY(!startLink(view, link));
    QVERIFY(!link.isOpen());
    QCOMPARE(view.statusText(), "ComPort" + port + " Open Error , " + reason);
    // Configured only when the settings could be read.
    const bool unread = reason.startsWith(u"Setting") || reason.startsWith(u"No port settings");
    // A new link has threshold 0, and configuring it sets 1. "No such port ." counts as
    // configured, since the settings were read and only the opening failed.
    QCOMPARE(link.receiveThreshold(), unread ? 0 : 1);
    QCOMPARE(link.configuredByStart(), !unread);
}

void StartTest::unusableSettingsFileIsNamed_data()
{
    QTest::addColumn<Unusable>("thing");
    QTest::addColumn<QString>("problem"); // after the file's path

    QTest::newRow("a folder") << Unusable::Folder << " is not a regular file .";
    QTest::newRow("a FIFO") << Unusable::Fifo << " is not a regular file .";
    QTest::newRow("a link to /dev/zero") << Unusable::LinkToDevZero << " is not a regular file .";
    QTest::newRow("over 1 MiB") << Unusable::OverLargeFile << " is larger than 1 MiB .";
    QTest::newRow("a link to nothing") << Unusable::LinkToNothing << " cannot be read .";
    // Start only reads the file, so the problem is one of reading. Read Config stores settings too
    // and reports the same obstacle as "cannot be written".
    QTest::newRow("a file where the folder should be")
        << Unusable::FileAsFolder << " cannot be read .";
}

// Not "No port settings stored yet": the user has to mend the file, not run Read Config.
void StartTest::unusableSettingsFileIsNamed()
{
    QFETCH(Unusable, thing);
    QFETCH(QString, problem);

    const UnusableSettingsFile unusable(thing);
    QVERIFY(unusable.isMade());
    MemoryView view;
    SerialLink link;

    QVERIFY(!startLink(view, link));
    QVERIFY(!link.isOpen());
    // Nothing stands between "ComPort" and " Open Error", because the port's name would have come
    // from the file that cannot be read.
    QCOMPARE(
        view.statusText(), "ComPort Open Error , Settings file " + settingsFilePath() + problem);
}

void StartTest::startOnPortUsesThePortGiven_data()
{
    QTest::addColumn<QString>("portName");
    QTest::addColumn<QString>("status");

    QTest::newRow("COM3") << "COM3"
                          << "ComPortCOM3 is Open , Connecting.....";
    // The name comes from the caller, so the reason names COMX itself and not the setting par5.
    QTest::newRow("no number") << "COMX"
                               << "ComPortCOMX Open Error , COMX has no port number .";
}

// What the settings file holds plays no part: it names COM1 with RTS/CTS and small buffers.
void StartTest::startOnPortUsesThePortGiven()
{
    QFETCH(QString, portName);
    QFETCH(QString, status);

    Pty com1, com3;
    QVERIFY(putSettingsFile(replaced(replaced(readConfigSettings("COM1"), "par0=0", "par0=2"),
                                "InBuff=2048", "InBuff=16")
        + "[Ports]\r\n" + portLine(1, com1.slavePath()) + portLine(3, com3.slavePath())));
    MemoryView view;
    SerialLink link;

    // The expected result is derived from the text: success ends in "Connecting.....", with five
    // dots, and a failure in a single one.
    QCOMPARE(startOnPort(view, link, portName), status.endsWith(u"....."));
    QCOMPARE(view.statusText(), status);
    if (!link.isOpen())
        return;
    QCOMPARE(link.portNumber(), quint16(3));
    // The file's par0=2 and InBuff=16 would give 2 and 16 here, so 0 and 2048 show that the fixed
    // values were used.
    QCOMPARE(link.handshaking(), 0);
    QCOMPARE(link.inBufferSize(), quint16(2048));
    QCOMPARE(link.outBufferSize(), quint16(2048));
    QCOMPARE(link.receiveThreshold(), 1);
    QVERIFY(!(com3.lineSettings().c_cflag & CRTSCTS));
    link.close();
}

void StartTest::handlesEarlyBytesAndDropsTheRest()
{
    Pty pty;
    QVERIFY(putCom1Settings(pty));
    MemoryView view;
    SerialLink link;
    // The receive handler takes what the first notification brings and leaves the rest
    // waiting. The early bytes go out in the first pass of the settling wait, the late ones once
    // the first notification has been handled, so they cannot arrive together.
    QByteArray handled;
    // Only the first notification is handled. The second, for "late", returns early because
    // handled is already filled, which leaves those bytes for the settling wait to deal with.
    connect(&link, &SerialLink::received, this, [&] {
        if (!handled.isEmpty())
            return;
        handled = link.takeReceived();
        pty.write("late");
    });
    // No event loop runs before the one in startAndSettle(), so this fires once the link is open
    // and the wait has begun.
    QTimer::singleShot(0, this, [&] { pty.write("SE\r\n"); });

    QVERIFY(startAndSettle(view, link));
    QCOMPARE(handled, QByteArray("SE\r\n"));
    // "late" was never taken by the handler, so an empty buffer means that the wait dropped it.
    QVERIFY(link.takeReceived().isEmpty());
    pty.write("next");
    QByteArray after;
    // The dropping must end with the wait. The macro evaluates its expression repeatedly, so the
    // bytes are added up: "ne" and then "xt" still pass.
    QTRY_COMPARE((after += link.takeReceived()), QByteArray("next"));
}

void StartTest::closedDuringTheWait_data()
{
    QTest::addColumn<bool>("stopClick"); // otherwise the cable is pulled
    QTest::addColumn<QString>("status");
    // Closing the link on purpose leaves the last text standing, whereas a lost port replaces it
    // with an error.
    QTest::newRow("stop click") << true << "ComPortCOM1 is Open , Connecting.....";
    QTest::newRow("port lost") << false << "ComPortCOM1 Error , The port went away .";
}

void StartTest::closedDuringTheWait()
{
    QFETCH(bool, stopClick);
    QFETCH(QString, status);
    Pty pty;
    QVERIFY(putCom1Settings(pty));
    MemoryView view;
    SerialLink link;
    // In the first pass of the settling wait, so that the loss has the whole wait to show.
    QTimer::singleShot(0, this, [&] {
        if (stopClick)
            link.close();
        else
            pty.closeMaster();
    });
    QVERIFY(!startAndSettle(view, link));
    QVERIFY(!link.isOpen());
    QCOMPARE(view.statusText(), status);
}

void StartTest::leavesAnOpenLinkAsItIs()
{
    Pty pty;
    QVERIFY(putSettingsFile("[Ports]\r\n" + portLine(1, pty.slavePath())));
    MemoryView view;
    SerialLink link;
    QVERIFY(link.open()); // the initial configuration, as Write Config uses it
    view.setStatusText(QStringLiteral("Writing"));
    // The file now names COM2 and has no entry for it. A start that read the file again would
    // alter the port number or fail.
    QVERIFY(
        putSettingsFile(readConfigSettings("COM2") + "[Ports]\r\n" + portLine(1, pty.slavePath())));

    QVERIFY(startLink(view, link));
    QVERIFY(link.isOpen());
    QCOMPARE(link.portNumber(), quint16(1));
    // Still the initial 0, where a configured link would have 1: startLink() returned true without
    // touching the settings or the status text.
    QCOMPARE(link.receiveThreshold(), 0);
    QCOMPARE(view.statusText(), QStringLiteral("Writing"));
}

void StartTest::configureLinkWithoutTheSettingsFile()
{
    SerialLink link;
    // Set to 2 beforehand, so that the 0 found below must come from configureLink() and is not
    // just the link's initial value.
    link.setHandshaking(2);
    // Only the port number is given; handshaking and buffer sizes take the defaults of the
    // settings structure.
    configureLink(link, { .portNumber = 16 });
    QCOMPARE(link.portNumber(), quint16(16));
    QCOMPARE(link.lineSettings(), QStringLiteral("9600,n,8,1"));
    QCOMPARE(link.handshaking(), 0);
    QCOMPARE(link.receiveThreshold(), 1);
    QCOMPARE(link.inputMode(), SerialLink::InputMode::Binary);
    QCOMPARE(link.inBufferSize(), quint16(2048));
    QCOMPARE(link.outBufferSize(), quint16(2048));
    QVERIFY(!link.isOpen());
}

// The probe lists the ports that would open, without opening any: free ones, not those held by
// another program (Qt's lock file, or a flock), missing, or pinned to what is no tty.
void StartTest::probeListsThePortsThatOpen()
{
    Pty com1, com2, com3, com4;
    QSerialPort otherProgram(com2.slavePath());
    QVERIFY(otherProgram.open(QIODevice::ReadWrite));
    QFile flocked(com4.slavePath());
    QVERIFY(flocked.open(QIODevice::ReadWrite));
    // The lock lasts while flocked stays open, so the file must outlive the probe. LOCK_NB makes a
    // lock held elsewhere fail the test at once instead of blocking it.
    QCOMPARE(::flock(flocked.handle(), LOCK_EX | LOCK_NB), 0);
    QTemporaryDir folder;
    const QString fifo = folder.filePath("fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString regular = folder.filePath("regular");
    QFile file(regular);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // COM3 is written before COM1, yet the expected list begins with COM1: the order follows the
    // port numbers, not the file.
    QByteArray ports = "[Ports]\r\n" + portLine(3, com3.slavePath()) + portLine(1, com1.slavePath())
        + portLine(2, com2.slavePath()) + portLine(4, com4.slavePath()) + portLine(5, fifo)
        + portLine(6, regular) + portLine(7, QStringLiteral("/dev/null"))
        + portLine(8, QStringLiteral("/dev/zero"));
    // Together with the entries above, each number from 1 to 16 is mapped; these lead to missing
    // devices and must not be listed.
    for (int n = 9; n <= 16; ++n)
        ports += portLine(n, QStringLiteral("/nonexistent/tty%1").arg(n));
    QVERIFY(putSettingsFile(readConfigSettings("COM5") + ports));
    MemoryView view;

    probePorts(view);
    QCOMPARE(view.portList,
        (QList<std::pair<QString, QString>> {
            { "COM1", com1.slavePath() }, { "COM3", com3.slavePath() } }));
}

void StartTest::probeWithoutPortsListsNothing()
{
    QByteArray ports = "[Ports]\r\n";
    for (int n = 1; n <= 16; ++n)
        ports += portLine(n, QStringLiteral("/nonexistent/tty%1").arg(n));
    QVERIFY(putSettingsFile(ports));
    MemoryView view;
    const QString statusBefore = view.statusText();
    probePorts(view);
    QVERIFY(view.portList.isEmpty());
    // Finding no port is not reported as an error: the probe leaves the status text alone.
    QCOMPARE(view.statusText(), statusBefore);
}

// One look judges every device from one reading of the locks, a snapshot inside another
// sharing it; a look after it reads anew.
void StartTest::oneLookReadsTheLocksOnce()
{
    Pty first, second;
    QFile flocked(second.slavePath());
    {
        // The braces matter: the snapshot has to be destroyed before the last checks, as its
        // reading holds for as long as it lives.
        const LocksSnapshot look;
        QVERIFY(wouldOpen(first.slavePath()));
        QVERIFY(flocked.open(QIODevice::ReadWrite));
        QCOMPARE(::flock(flocked.handle(), LOCK_EX | LOCK_NB), 0);
        // The device is locked by now, but the snapshot's reading is older than the lock, so it
        // still counts as free. The inner snapshot must not cause a new reading either.
        QVERIFY(wouldOpen(second.slavePath()));
        const LocksSnapshot inner;
        QVERIFY(wouldOpen(second.slavePath()));
    }
    // With no snapshot alive the locks are read afresh, and the lock, still held by flocked, is
    // seen.
    QVERIFY(!wouldOpen(second.slavePath()));
    // Before the window's first map no flock is known yet.
    const LocksSnapshot start(LocksSnapshot::Reading::NoneYet);
    // The same locked device passes again, because this snapshot begins with no locks known and
    // does not read them.
    QVERIFY(wouldOpen(second.slavePath()));
}

void StartTest::savedPortName()
{
    QVERIFY(putSettingsFile(QByteArray()));
    // The qualifier is needed: inside this method the plain name would find the test method
    // itself.
    QCOMPARE(ve715::savedPortName(), QString());
    QVERIFY(putSettingsFile(readConfigSettings("COM5")));
    QCOMPARE(ve715::savedPortName(), QStringLiteral("COM5"));
}

// The macro supplies main() with an application object, which the event loops and timers above
// need. The moc output is included below because the class is defined in a source file.
QTEST_MAIN(StartTest)
#include "tst_start.moc"
