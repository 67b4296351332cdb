/*
 * Runs a SerialLink against the far end of a pseudo-terminal, one test for sending and one for
 * receiving. QTest calls init() before each test and cleanup() after it, so both start with a new
 * terminal, field record and link. Outgoing bytes go from the fields through formFieldCommand()
 * and the link to the terminal, where they are read back. Incoming ones go from the terminal
 * through the link's received signal to a ReceiveHandler, which decodes them into the record.
 */
#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"
#include "link/SerialLink.h"
#include "protocol/Commands.h"
#include "protocol/ReceiveHandler.h"
#include "protocol/ReceiveState.h"
#include "tests/support/FactoryCommands.h"
#include "tests/support/Pty.h"
#include "tests/support/SampleReplies.h"
#include "tests/support/SettingsFixture.h"

#include <QRandomGenerator>
#include <QTest>

using namespace ve715;

// Commands and replies through a real pseudo-terminal: the bytes that the fields' values put
// on the line, and the fields that the tracker's bytes fill, as they arrive in pieces.
class TestProtocolOverPty : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commandsLeaveAsFormed();
    void repliesFillTheFields();

private:
    std::unique_ptr<Pty> m_pty;
    std::unique_ptr<FieldRecord> m_fields;
    std::unique_ptr<SerialLink> m_link;
};

void TestProtocolOverPty::init()
{
    m_pty = std::make_unique<Pty>();
    QVERIFY(m_pty->isValid());
    m_fields = std::make_unique<FieldRecord>();
    m_fields->setVersionText(QStringLiteral("VE715 V1.0"));
    m_link = std::make_unique<SerialLink>();
    m_link->setReceiveThreshold(1);
    m_link->setInputMode(SerialLink::InputMode::Binary);
    // open() takes no path, so the settings file that names the terminal as port 1 has to be
    // written before it.
    QVERIFY(putSettingsFile("[Ports]\r\n" + portLine(1, m_pty->slavePath())));
    QVERIFY(m_link->open());
}

void TestProtocolOverPty::cleanup()
{
    m_link.reset(); // the tool's side first, then the far end
    m_fields.reset();
    m_pty.reset();
}

void TestProtocolOverPty::commandsLeaveAsFormed()
{
    loadFactoryValues(*m_fields);
    m_fields->setText(Field::StatusText, QStringLiteral("Gr\u00FC\u00DFe @"));
    // An offset travels as the character with code 80 plus its value, so 0 is 'P'. For -16 that
    // would be 64, the '@' that opens the commands; '!' is expected instead.
    m_fields->setText(Field::MapFixLon, "-16");
    m_fields->setCheckValue(Field::VirtualGps, CheckValue::Checked);

    // The factory commands, but for the three fields changed above.
    const QMap<int, QByteArray> changed = {
        { 9,
            QByteArrayLiteral("@09Gr\xFC\xDF"
                              "e @\0\r\n") },
        { 14, "@140!P" },
        { 15, QByteArrayLiteral("@151!3035.00N/11417.00ErPHG1010\0\r\n") },
    };
    QByteArray expected;
    for (const samples::FactoryCommand &factory : samples::factoryCommands()) {
        const FieldCommand command = formFieldCommand(factory.fieldNumber, *m_fields);
        QCOMPARE(command.outcome, FieldCommand::Outcome::Formed);
        m_link->send(command.bytes);
        expected += changed.value(factory.fieldNumber, factory.bytes);
    }
    QByteArray sent;
    // Each try evaluates the read again and appends what has come since, so the output may arrive
    // in parts.
    QTRY_COMPARE((sent += m_pty->readSent()), expected);
}

void TestProtocolOverPty::repliesFillTheFields()
{
    ReceiveState state;
    ReceiveHandler handler(*m_fields, state);
    const QObject connection; // ends the connection before the handler goes
    // The link lives until cleanup(), longer than the locals that the lambda captures by
    // reference.
    connect(m_link.get(), &SerialLink::received, &connection,
        [&] { handler.handleReceived(m_link->takeReceived()); });

    const QByteArray stream = samples::DisplayAnswer
        + "09 Gr\xFC\xDF"
          "e\r\n14 1!}\r\nOK";
    // The seed is fixed, so each run draws the same cuts, of 1 to 23 bytes.
    QRandomGenerator random(9600);
    for (qsizetype at = 0; at < stream.size();) {
        const qsizetype length = random.bounded(1, 24);
        m_pty->write(stream.mid(at, length));
        at += length;
        QTest::qWait(1); // lets the pieces arrive as notifications of their own
    }
    // OK comes last in the stream, so once it is acknowledged the lines before it have been read.
    QTRY_COMPARE(state.writeAck, quint8(1));

    QCOMPARE(m_fields->versionText(), QString("VE715 V1.3"));
    QCOMPARE(m_fields->text(Field::Callsign), QString("NOCALL"));
    QCOMPARE(m_fields->text(Field::Ssid), QString("9"));
    QCOMPARE(m_fields->text(Field::PttDelay), QString("300ms"));
    QCOMPARE(m_fields->text(Field::DigiPath), QString("WIDE1-1 WIDE2-1"));
    QCOMPARE(m_fields->outputMode(), OutputMode::KissOut);
    QCOMPARE(m_fields->text(Field::StatusText), QStringLiteral("Gr\u00FC\u00DFe"));
    QCOMPARE(m_fields->checkValue(Field::MapFix), CheckValue::Checked);
    QCOMPARE(m_fields->text(Field::MapFixLon), QString("-16"));
    QCOMPARE(m_fields->text(Field::MapFixLat), QString("45"));
    QCOMPARE(m_fields->text(Field::Frequency), QString("144.6400"));
    QCOMPARE(m_fields->checkValue(Field::Beep), CheckValue::Checked);
    // The final OK had no line feed; it is taken off the line as soon as it is recognised.
    QVERIFY(state.lineSoFar.isEmpty());
}

QTEST_GUILESS_MAIN(TestProtocolOverPty)
#include "tst_pty.moc"
