/*
 * Runs a SerialLink against a pseudo-terminal whose other end the test holds in place of a device.
 * A settings file maps a port number to the terminal's path; the link is configured and opened,
 * and its bytes are compared with what the other end reads or writes. Signal spies count the
 * traffic, received and lost signals, and the checks poll where the event loop has to move the
 * bytes. The settings file must be in place before open(), because the mapping decides which
 * device is opened.
 */
#include "link/SerialLink.h"
#include "tests/support/Pty.h"
#include "tests/support/SettingsFixture.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

using namespace ve715;

class SerialLinkTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheControlsConfiguration();
    void sendsAndReceivesBytes();
    void thresholdZeroRaisesNoNotification();
    void discardDropsWaitingBytes();
    void fullReceiveBufferIsNoLoss();
    void closeWritesQueuedBytesFirst();
    void handshakingSetsTheLine_data();
    void handshakingSetsTheLine();
    void openFailures_data();
    void openFailures();
    void deviceLossClosesOnceWithoutSpinning();
    void trafficCarriesEveryByteOnce();

private:
    // Maps COM1 to the pty and opens the link on it.
    bool openOn(SerialLink &link, const Pty &pty)
    {
        // The order counts: && stores the mapping first and tries to open only if that worked.
        // Only port 1 is mapped, so the link must still have its initial port number.
        return putSettingsFile("[Ports]\r\n" + portLine(1, pty.slavePath())) && link.open();
    }
};

void SerialLinkTest::startsWithTheControlsConfiguration()
{
    // No setter has been called, so these are the values other tests build on: openOn needs port
    // 1, and handshakingSetsTheLine expects 9600 baud, eight data bits, no parity and one stop bit
    // from them.
    const SerialLink link;
    QCOMPARE(link.portNumber(), quint16(1));
    QCOMPARE(link.portName(), QStringLiteral("COM1"));
    QCOMPARE(link.lineSettings(), QStringLiteral("9600,n,8,1"));
    QCOMPARE(link.handshaking(), 0);
    QCOMPARE(link.receiveThreshold(), 0);
    QCOMPARE(link.inputMode(), SerialLink::InputMode::Text);
    QCOMPARE(link.inBufferSize(), quint16(1024));
    QCOMPARE(link.outBufferSize(), quint16(512));
    QVERIFY(!link.isOpen());
}

void SerialLinkTest::sendsAndReceivesBytes()
{
    Pty pty;
    QVERIFY(pty.isValid());
    SerialLink link;
    link.setReceiveThreshold(1);
    link.setInputMode(SerialLink::InputMode::Binary);
    QVERIFY(openOn(link, pty));
    QCOMPARE(link.lastDevice(), pty.slavePath());
    QCOMPARE(link.lastError(), LinkError::None); // a pty refuses modem-control requests: no error

    // The length is given because the second byte is NUL; without it the array would end after
    // "@".
    const QByteArray command("@\x00\xff\r\nX", 6);
    QSignalSpy sends(&link, &SerialLink::traffic);
    link.send(command); // queued: nothing leaves before the event loop runs
    QCOMPARE(sends.count(), 1);
    QCOMPARE(sends.first().at(0).value<LinkDirection>(), LinkDirection::Sent);
    QCOMPARE(sends.first().at(1).toByteArray(), command);
    QByteArray sent;
    // The expression runs anew at each poll, so pieces add up until all six bytes are there.
    QTRY_COMPARE((sent += pty.readSent()), command);

    QByteArray received;
    // Takes the bytes as soon as they are announced, and appends because the reply may come in
    // more than one piece.
    connect(&link, &SerialLink::received, this, [&] { received += link.takeReceived(); });
    const QByteArray reply("SE\x00\xfe\r\n", 6);
    pty.write(reply);
    QTRY_COMPARE(received, reply);
    QVERIFY(link.takeReceived().isEmpty());
    link.close();
    QVERIFY(!link.isOpen());
}

void SerialLinkTest::thresholdZeroRaisesNoNotification()
{
    Pty pty;
    SerialLink link;
    QSignalSpy notifications(&link, &SerialLink::received);
    QVERIFY(openOn(link, pty));
    pty.write("SE\r\n");
    // Received all the same; by the time it is, a notification would have been raised.
    QByteArray received;
    QTRY_COMPARE((received += link.takeReceived()), QByteArray("SE\r\n"));
    QCOMPARE(notifications.count(), 0);
}

void SerialLinkTest::discardDropsWaitingBytes()
{
    Pty pty;
    SerialLink link;
    link.setReceiveThreshold(1);
    QSignalSpy waiting(&link, &SerialLink::received);
    QVERIFY(openOn(link, pty));
    pty.write("old bytes");
    QVERIFY(waiting.wait()); // in the link's buffer now, not only in the driver's
    link.discardReceived();
    QVERIFY(link.takeReceived().isEmpty());
    pty.write("new");
    QByteArray received;
    QTRY_COMPARE((received += link.takeReceived()), QByteArray("new"));
}

void SerialLinkTest::fullReceiveBufferIsNoLoss()
{
    Pty pty;
    SerialLink link; // threshold 0: nobody takes the bytes
    QSignalSpy lost(&link, &SerialLink::lost);
    QVERIFY(openOn(link, pty));
    // Three times the receive buffer: of 3072 bytes the port may hold 1024, and the rest has to
    // wait outside the port object.
    pty.write(QByteArray(3 * link.inBufferSize(), 'x'));
    // Relies on the link being the port's QObject parent; otherwise nothing is found and the
    // pointer is null.
    const auto *port = link.findChild<QSerialPort *>();
    QTRY_COMPARE(port->bytesAvailable(), qint64(link.inBufferSize()));
    QTest::qWait(100); // a full buffer is no reason to give up the port, however long it stays full
    QVERIFY(link.isOpen());
    QCOMPARE(lost.count(), 0);
    QCOMPARE(link.takeReceived().size(), qsizetype(link.inBufferSize()));
}

void SerialLinkTest::closeWritesQueuedBytesFirst()
{
    Pty pty;
    SerialLink link;
    QVERIFY(openOn(link, pty));
    // 3000 bytes are more than the output buffer size of 512, and still the whole of it must go
    // out.
    const QByteArray last(3000, 'E');
    link.send(last);
    link.close(); // right after the send, as the exit procedure does
    QVERIFY(!link.isOpen());
    // Compared once, without polling: no event loop has run in this test since send(), so close()
    // itself must have written everything before it returned.
    QCOMPARE(pty.readSent(), last);
}

void SerialLinkTest::handshakingSetsTheLine_data()
{
    QTest::addColumn<int>("handshaking");
    QTest::addColumn<bool>("rtsCts");
    QTest::addColumn<bool>("xonXoff");
    QTest::newRow("0 none") << 0 << false << false;
    QTest::newRow("1 XON/XOFF") << 1 << false << true;
    QTest::newRow("2 RTS/CTS") << 2 << true << false;
    QTest::newRow("3 RTS/CTS, Qt has no combined mode") << 3 << true << false;
}

void SerialLinkTest::handshakingSetsTheLine()
{
    QFETCH(int, handshaking);
    QFETCH(bool, rtsCts);
    QFETCH(bool, xonXoff);
    Pty pty;
    SerialLink link;
    link.setHandshaking(handshaking);
    QVERIFY(openOn(link, pty));
    const termios line = pty.lineSettings();
    QCOMPARE(bool(line.c_cflag & CRTSCTS), rtsCts);
    QCOMPARE(bool(line.c_iflag & IXON), xonXoff);
    QCOMPARE(cfgetospeed(&line), speed_t(B9600));
    // The mask picks data size, parity and stop bits; equality with CS8 alone means eight bits,
    // PARENB clear and CSTOPB clear, that is "n,8,1".
    QCOMPARE(line.c_cflag & (CSIZE | PARENB | CSTOPB), tcflag_t(CS8));
}

void SerialLinkTest::openFailures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<LinkError>("error");
    QTest::newRow("no device behind the number") << "unmapped" << LinkError::NoSuchPort;
    QTest::newRow("mapped to a missing path") << "missing path" << LinkError::NoSuchPort;
    QTest::newRow("port 0 is no port") << "port 0" << LinkError::NoSuchPort;
    QTest::newRow("held by another program") << "held" << LinkError::Busy;
    QTest::newRow("open already") << "open already" << LinkError::AlreadyOpen;
    QTest::newRow("handshaking 4") << "handshaking 4" << LinkError::NotAccepted;
    QTest::newRow("parity letter x") << "parity x" << LinkError::NotAccepted;
    QTest::newRow("not a serial device") << "not serial" << LinkError::Other;
    QTest::newRow("no permission") << "no permission" << LinkError::PermissionDenied;
}

void SerialLinkTest::openFailures()
{
    QFETCH(QString, failure);
    QFETCH(LinkError, error);
    if (failure == u"no permission" && ::geteuid() == 0)
        QSKIP("root may open any device");

    Pty pty;
    QSerialPort otherProgram;
    SerialLink link;
    // Port 3 is the one that works, and each row below changes one thing about that. Port 4 is
    // mapped to a missing path, port 5 to a device that is no serial line, and port 2 has no entry
    // at all.
    link.setPortNumber(3);
    QByteArray ports = "[Ports]\r\n" + portLine(3, pty.slavePath())
        + portLine(4, "/nonexistent/tty") + portLine(5, "/dev/null");
    if (failure == u"unmapped")
        link.setPortNumber(2);
    if (failure == u"missing path")
        link.setPortNumber(4);
    if (failure == u"port 0")
        link.setPortNumber(0);
    if (failure == u"not serial")
        link.setPortNumber(5);
    if (failure == u"held") {
        otherProgram.setPortName(pty.slavePath());
        QVERIFY(otherProgram.open(QIODevice::ReadWrite));
    }
    if (failure == u"handshaking 4")
        link.setHandshaking(4);
    if (failure == u"parity x")
        link.setLineSettings(QStringLiteral("9600,x,8,1"));
    if (failure == u"no permission")
        QVERIFY(QFile::setPermissions(pty.slavePath(), QFileDevice::Permissions()));
    QVERIFY(putSettingsFile(ports));
    // The first open must succeed here, so that the failure tested below is that of the second
    // one.
    if (failure == u"open already")
        QVERIFY(link.open());

    QVERIFY(!link.open());
    QCOMPARE(link.lastError(), error);
    // A second open must not close the line already open; in the other rows the link stays closed.
    QCOMPARE(link.isOpen(), failure == u"open already");
    if (error == LinkError::Other)
        QVERIFY(!link.lastErrorString().isEmpty());
}

void SerialLinkTest::deviceLossClosesOnceWithoutSpinning()
{
    Pty pty;
    SerialLink link;
    link.setReceiveThreshold(1);
    QVERIFY(openOn(link, pty));
    QSignalSpy lost(&link, &SerialLink::lost);
    int portErrors = 0;
    // The signal can also carry NoError, which adds 0 here; any other code adds 1.
    connect(link.findChild<QSerialPort *>(), &QSerialPort::errorOccurred, this,
        [&](QSerialPort::SerialPortError e) { portErrors += e != QSerialPort::NoError; });

    pty.closeMaster(); // the cable is pulled
    QTRY_COMPARE(lost.count(), 1);
    QTest::qWait(300); // time for the storm of read errors that a port left open would report
    QCOMPARE(lost.count(), 1);
    QVERIFY(!link.isOpen());
    QCOMPARE(link.lastError(), LinkError::Lost);
    // Left open, the port reports tens of thousands of read errors in this time.
    QVERIFY2(portErrors < 10, qPrintable(QString::number(portErrors)));
    const QSignalSpy sends(&link, &SerialLink::traffic);
    link.send("@EXIT"); // what a procedure may still do: nothing happens
    QCOMPARE(sends.count(), 0);
    link.close();
}

void SerialLinkTest::trafficCarriesEveryByteOnce()
{
    Pty pty;
    SerialLink link;
    link.setReceiveThreshold(1);
    QByteArray sent;
    QByteArray received;
    // Both directions are gathered from before the opening, so a byte reported for the closed link
    // would show up in the final comparison.
    connect(
        &link, &SerialLink::traffic, this, [&](LinkDirection direction, const QByteArray &bytes) {
            (direction == LinkDirection::Sent ? sent : received) += bytes;
        });
    QSignalSpy notifications(&link, &SerialLink::received);
    link.send("@SETUP"); // closed: nothing goes
    QVERIFY(openOn(link, pty));

    link.send("@SETUP");
    pty.write("SETUP OK\r\n");
    QTRY_COMPARE(notifications.count(), 1);
    QCOMPARE(link.takeReceived(), QByteArray("SETUP OK\r\n"));
    QVERIFY(link.takeReceived().isEmpty()); // nothing taken, nothing recorded

    // Bytes dropped unread went over the wire all the same.
    pty.write("stale");
    QTRY_COMPARE(notifications.count(), 2);
    link.discardReceived();
    // These bytes are neither taken nor discarded, yet they must be in the traffic once close()
    // has returned. The wait makes sure that they have reached the link before it closes.
    pty.write("last");
    QTRY_COMPARE(notifications.count(), 3);
    link.send("@EXIT");
    link.close();
    link.send("@EXIT");

    // Of four sends two count: the first came before open() and the last after close(), so
    // "@SETUP@EXIT" is all that may be reported, and the terminal must have read the same.
    QCOMPARE(sent, QByteArray("@SETUP@EXIT"));
    QCOMPARE(received, QByteArray("SETUP OK\r\nstalelast"));
    QCOMPARE(pty.readSent(), sent);
}

QTEST_GUILESS_MAIN(SerialLinkTest)
#include "tst_seriallink.moc"
