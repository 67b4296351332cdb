/*
 * Feeds byte streams to a ReceiveHandler without a port and checks the fields and the receive
 * state they leave. Tests with a _data function run once per row; replies() and
 * tellsAWholeReplyFromACutOne() also replay each row's stream in the ways arrivals() lists, with a
 * new Receiver each time, because the result must not depend on where notifications split. The
 * handler re-reads the unfinished line as bytes come in, so a value can show before its line feed.
 * Other tests go byte by byte, flood the handler, count OK lines and swap the record it writes to.
 */
#include "fields/FieldRecord.h"
#include "protocol/ReceiveHandler.h"
#include "protocol/ReceiveState.h"
#include "tests/support/SampleReplies.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace ve715;

namespace {

// What a stream leaves behind. Only the fields a row names are looked at; the receive state
// always is.
struct Expected {
    QList<std::pair<Field, QString>> texts = {};
    QList<std::pair<Field, CheckValue>> checks = {};
    QList<std::pair<Field, bool>> enabled = {};
    std::optional<OutputMode> outputMode = {};
    std::optional<QString> version = {};
    // The defaults from here on are demands: a row that leaves them out requires an empty line at
    // the end and no acknowledgement.
    QString lineBuffer = {};
    int setupAck = 0;
    // A flag that stays at 1, while okLines counts: three OK lines give 1 and 3.
    int writeAck = 0;
    quint32 okLines = 0;
};

// The fields as the window shows them after start-up, with the receive handler behind them.
struct Receiver {
    FieldRecord fields;
    ReceiveState state;
    // Must follow fields and state, since members are constructed in order of declaration and the
    // handler is given both.
    ReceiveHandler handler { fields, state };

    Receiver() { fields.setVersionText(QStringLiteral("VE715 V1.0")); }

    void receive(const QByteArrayList &notifications)
    {
        for (const QByteArray &bytes : notifications)
            handler.handleReceived(bytes);
    }
};

// The ways in which one stream may arrive: in one notification, a byte each, cut at random.
QList<std::pair<QString, QByteArrayList>> arrivals(const QByteArray &stream)
{
    // An empty stream gives one empty notification for the first way and no notification at all
    // for the others.
    QList<std::pair<QString, QByteArrayList>> ways;
    ways.append({ QStringLiteral("whole"), { stream } });
    QByteArrayList single;
    for (char byte : stream)
        single.append(QByteArray(1, byte));
    ways.append({ QStringLiteral("byte by byte"), single });
    for (quint32 seed : { 1u, 2u, 3u }) {
        QRandomGenerator random(seed);
        QByteArrayList pieces;
        for (qsizetype at = 0; at < stream.size();) {
            // 1 to 11 bytes, as the upper bound is exclusive. At least 1 keeps the loop moving,
            // and mid() shortens the last piece at the end of the stream.
            const qsizetype length = random.bounded(1, 12);
            pieces.append(stream.mid(at, length));
            at += length;
        }
        ways.append({ QStringLiteral("cut at random, seed %1").arg(seed), pieces });
    }
    return ways;
}

// A failed QCOMPARE returns from this function only, not from the test, so the caller has to ask
// QTest::currentTestFailed() before it goes on.
void verifyState(const Receiver &receiver, const Expected &expected)
{
    for (const auto &[field, text] : expected.texts)
        QCOMPARE(receiver.fields.text(field), text);
    for (const auto &[field, value] : expected.checks)
        QCOMPARE(receiver.fields.checkValue(field), value);
    for (const auto &[control, enabled] : expected.enabled)
        QCOMPARE(receiver.fields.isEnabled(control), enabled);
    if (expected.outputMode)
        QCOMPARE(receiver.fields.outputMode(), *expected.outputMode);
    if (expected.version)
        QCOMPARE(receiver.fields.versionText(), *expected.version);
    QCOMPARE(receiver.state.lineSoFar, expected.lineBuffer);
    QCOMPARE(receiver.state.setupAck, expected.setupAck);
    QCOMPARE(receiver.state.writeAck, expected.writeAck);
    QCOMPARE(receiver.state.okLines, expected.okLines);
}

QByteArray line(const QByteArray &text)
{
    return text + "\r\n";
}

} // namespace

Q_DECLARE_METATYPE(Expected)
// Reads one value off the fields.
using Reader = std::function<QString(const FieldValues &)>;
Q_DECLARE_METATYPE(Reader)

class TestReceive : public QObject {
    Q_OBJECT

private slots:
    void replies_data();
    void replies();
    void valuesFollowEachCharacter_data();
    void valuesFollowEachCharacter();
    void carriageReturnRereadsTheLine();
    void floodWithoutLineFeed();
    void tellsAWholeReplyFromACutOne_data();
    void tellsAWholeReplyFromACutOne();
    void countsOkLines();
    void decodesIntoTheFieldsItIsGiven();
};

void TestReceive::replies_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<Expected>("expected");

    // The version line and the check boxes it greys.
    QTest::newRow("00 version text")
        << line("00 VE715 V1.3")
        << Expected { .checks = { { Field::DigiEnable, CheckValue::Unchecked },
                          { Field::SavePower, CheckValue::Unchecked } },
               .enabled = { { Field::DigiEnable, true }, { Field::SavePower, true } },
               .version = "VE715 V1.3" };
    // In these rows the text starts with 'A' and its fifth character decides: 'T' greys and
    // disables DigiEnable, and a disabled box ignores its own line.
    QTest::newRow("00 A and T grey DigiEnable, 12 then has no effect")
        << line("00 A123T V2") + line("12 1")
        << Expected { .checks = { { Field::DigiEnable, CheckValue::Grey },
                          { Field::SavePower, CheckValue::Unchecked } },
               .enabled = { { Field::DigiEnable, false }, { Field::SavePower, true } },
               .version = "A123T V2" };
    // With '4' as the fifth character SavePower is greyed instead; 12 still works, so only the one
    // box is locked.
    QTest::newRow("00 A and 4 grey SavePower, 13 then has no effect")
        << line("00 A1234") + line("13 1") + line("12 1")
        << Expected { .checks = { { Field::SavePower, CheckValue::Grey },
                          { Field::DigiEnable, CheckValue::Checked } },
               .enabled = { { Field::SavePower, false }, { Field::DigiEnable, true } } };
    // Each of the two version lines settles both boxes: the second frees SavePower, so that 13 can
    // check it, and greys DigiEnable.
    QTest::newRow("00 A and T after A and 4 frees SavePower again")
        << line("00 A1234") + line("00 A123T") + line("13 1")
        << Expected { .checks = { { Field::DigiEnable, CheckValue::Grey },
                          { Field::SavePower, CheckValue::Checked } },
               .enabled = { { Field::DigiEnable, false }, { Field::SavePower, true } } };
    // A different first letter, a text too short for a fifth character and a lower-case 'a' all
    // leave the boxes free, yet the version text still follows the last line.
    QTest::newRow("00 other versions leave the boxes")
        << line("00 B123T") + line("00 A12") + line("00 a123T")
        << Expected { .checks = { { Field::DigiEnable, CheckValue::Unchecked },
                          { Field::SavePower, CheckValue::Unchecked } },
               .enabled = { { Field::DigiEnable, true }, { Field::SavePower, true } },
               .version = "a123T" };
    QTest::newRow("00 without text") << line("00") << Expected { .version = "" };

    // Callsign and Ssid at fixed positions.
    QTest::newRow("01") << line("01 NOCALL9")
                        << Expected { .texts
                               = { { Field::Callsign, "NOCALL" }, { Field::Ssid, "9" } } };
    // ':' is code 58, hence 10. The space that pads the callsign to six characters stays in the
    // field.
    QTest::newRow("01 short callsign, Ssid 10")
        << line("01 AB1CD :")
        << Expected { .texts = { { Field::Callsign, "AB1CD " }, { Field::Ssid, "10" } } };
    QTest::newRow("01 of nine characters leaves Ssid")
        << line("01 AB1CD ")
        << Expected { .texts = { { Field::Callsign, "AB1CD " }, { Field::Ssid, "" } } };
    // Codes count from 0 to 255: 0xF0 is 240, and 240 - 48 = 192. Read as a signed char it would
    // come out negative.
    QTest::newRow("01 Latin-1 Ssid character")
        << line("01 NOCALL\xF0") << Expected { .texts = { { Field::Ssid, "192" } } };
    // The length of 10 is given because a plain C string would end at the NUL. Code 0 gives 0 - 48
    // = -48.
    QTest::newRow("01 NUL as Ssid character")
        << line(QByteArray("01 NOCALL\0", 10)) << Expected { .texts = { { Field::Ssid, "-48" } } };
    // The literal is split because a hex escape takes in all hex digits that follow it, here the
    // whole of 1ABC.
    QTest::newRow("01 Latin-1 callsign") << line(
        "01 \xC4\xD6"
        "1ABC") << Expected { .texts = { { Field::Callsign, "\u00C4\u00D61ABC" } } };

    // One-character choices.
    const char *pttDelays[] = { "60ms", "120ms", "180ms", "300ms", "480ms", "600ms", "1000ms" };
    // The reply counts from 1 and the array from 0: digit 4 is pttDelays[3], 300ms.
    for (int digit = 1; digit <= 7; ++digit) {
        QTest::addRow("02 %d", digit)
            << line("02 " + QByteArray::number(digit))
            << Expected { .texts = { { Field::PttDelay, pttDelays[digit - 1] } } };
    }
    QTest::newRow("02 0, 8 and nothing change nothing") << line("02 0") + line("02 8")
            + line("02") << Expected { .texts = { { Field::PttDelay, "" } } };
    const OutputMode modes[] = { OutputMode::KissOut, OutputMode::WaypointOut, OutputMode::UiOut };
    for (int digit = 1; digit <= 3; ++digit) {
        QTest::addRow("03 %d", digit) << line("03 " + QByteArray::number(digit))
                                      << Expected { .outputMode = modes[digit - 1] };
    }
    QTest::newRow("03 4 changes nothing")
        << line("03 2") + line("03 4") << Expected { .outputMode = OutputMode::WaypointOut };
    QTest::newRow("04 1") << line("04 1")
                          << Expected { .checks = { { Field::MicE, CheckValue::Checked } } };
    QTest::newRow("04 0") << line("04 1") + line("04 0")
                          << Expected { .checks = { { Field::MicE, CheckValue::Unchecked } } };
    QTest::newRow("04 2 changes nothing") << line("04 1")
            + line("04 2") << Expected { .checks = { { Field::MicE, CheckValue::Checked } } };
    const char *digiPaths[]
        = { "Non", "WIDE1-1", "WIDE1-1 WIDE2-1", "WIDE1-1 WIDE2-2", "TEMP1-1", "TEMP1-1 WIDE2-1" };
    for (int digit = 0; digit <= 5; ++digit) {
        QTest::addRow("05 %d", digit)
            << line("05 " + QByteArray::number(digit))
            << Expected { .texts = { { Field::DigiPath, digiPaths[digit] } } };
    }
    QTest::newRow("05 6 changes nothing")
        << line("05 6") << Expected { .texts = { { Field::DigiPath, "" } } };
    // The overlay comes first on the line, then the symbol.
    QTest::newRow("06") << line(
        "06 >/") << Expected { .texts = { { Field::Symbol, "/" }, { Field::Overlay, ">" } } };
    QTest::newRow("06 backslash") << line(
        "06 A\\") << Expected { .texts = { { Field::Symbol, "\\" }, { Field::Overlay, "A" } } };
    // An unknown symbol, or one that has not arrived, leaves the overlay alone too, although its
    // character is there.
    QTest::newRow("06 other symbol changes nothing")
        << line("06 >x") + line("06 >")
        << Expected { .texts = { { Field::Symbol, "" }, { Field::Overlay, "" } } };
    const char *transModes[] = { "Manual", "Auto", "Manual+Auto", "Smart", "Smart+Manual" };
    // Modes 1 to 3 enable DelayTime; 4 and 5 disable it.
    for (int digit = 1; digit <= 5; ++digit) {
        QTest::addRow("07 %d", digit)
            << line("07 " + QByteArray::number(digit))
            << Expected { .texts = { { Field::TransMode, transModes[digit - 1] } },
                   .enabled = { { Field::DelayTime, digit <= 3 } } };
    }
    QTest::newRow("07 1 after 4 enables DelayTime again")
        << line("07 4") + line("07 1") + line("07 6")
        << Expected { .texts = { { Field::TransMode, "Manual" } },
               .enabled = { { Field::DelayTime, true } } };

    // Texts.
    QTest::newRow("08") << line("08 0015")
                        << Expected { .texts = { { Field::DelayTime, "0015" } } };
    QTest::newRow("09") << line("09 VE715")
                        << Expected { .texts = { { Field::StatusText, "VE715" } } };
    QTest::newRow("09 longer than the typing limit")
        << line("09 twenty characters!")
        << Expected { .texts = { { Field::StatusText, "twenty characters!" } } };
    QTest::newRow("10") << line("10 144.640MHz")
                        << Expected { .texts = { { Field::CommentText, "144.640MHz" } } };
    QTest::newRow("10 empty") << line("10 x") + line("10")
                              << Expected { .texts = { { Field::CommentText, "" } } };
    QTest::newRow("16") << line("16 144.6400")
                        << Expected { .texts = { { Field::Frequency, "144.6400" } } };
    QTest::newRow("16 at most eight characters")
        << line("16 144.64001234") << Expected { .texts = { { Field::Frequency, "144.6400" } } };

    // On/off boxes that depend on their enabled state.
    QTest::newRow("12 while enabled")
        << line("12 1") << Expected { .checks = { { Field::DigiEnable, CheckValue::Checked } } };
    QTest::newRow("13 while enabled")
        << line("13 1") + line("13 0") + line("13 7")
        << Expected { .checks = { { Field::SavePower, CheckValue::Unchecked } } };
    QTest::newRow("13 while VirtualGps is checked has no effect")
        << line("15 1") + line("13 1")
        << Expected { .checks = { { Field::SavePower, CheckValue::Unchecked } },
               .enabled = { { Field::SavePower, false } } };

    // Map fix and its offsets.
    QTest::newRow("14 code 33 shows -16")
        << line("14 1!P")
        << Expected { .texts = { { Field::MapFixLon, "-16" }, { Field::MapFixLat, "0" } },
               .checks = { { Field::MapFix, CheckValue::Checked } } };
    QTest::newRow("14 both -16") << line("14 0!!")
                                 << Expected { .texts = { { Field::MapFixLon, "-16" },
                                                   { Field::MapFixLat, "-16" } } };
    // The first line sets 0 and 45 ('}' is 125). The second replaces both: '~' is 126, 126 - 80 =
    // 46, and '#' is 35, 35 - 80 = -45.
    QTest::newRow("14 45, -45 and 46")
        << line("14 0P}") + line("14 0~#")
        << Expected { .texts = { { Field::MapFixLon, "46" }, { Field::MapFixLat, "-45" } },
               .checks = { { Field::MapFix, CheckValue::Unchecked } } };
    QTest::newRow("14 offsets not yet arrived")
        << line("14 1")
        << Expected { .texts = { { Field::MapFixLon, "" }, { Field::MapFixLat, "" } },
               .checks = { { Field::MapFix, CheckValue::Checked } } };
    // Digit and offsets are judged separately: 2 leaves MapFix checked, while 'A' (65) and 'B'
    // (66) still give -15 and -14.
    QTest::newRow("14 other MapFix digit leaves MapFix")
        << line("14 1PP") + line("14 2AB")
        << Expected { .texts = { { Field::MapFixLon, "-15" }, { Field::MapFixLat, "-14" } },
               .checks = { { Field::MapFix, CheckValue::Checked } } };

    // Virtual GPS, whose check box runs its enabling rule.
    QTest::newRow("15 checked")
        << line("15 1!3035.00N/11417.00ErPHG1010")
        << Expected { .texts = { { Field::VirtualGpsText, "!3035.00N/11417.00ErPHG1010" } },
               .checks = { { Field::VirtualGps, CheckValue::Checked } },
               .enabled = { { Field::VirtualGpsText, true }, { Field::Overlay, false },
                   { Field::SavePower, false } } };
    // The box is checked first, so that unchecking has something to undo. The text is filled in
    // even though its field ends up disabled.
    QTest::newRow("15 unchecked")
        << line("15 1") + line("15 0!3035.00N/11417.00ErPHG1010")
        << Expected { .texts = { { Field::VirtualGpsText, "!3035.00N/11417.00ErPHG1010" } },
               .checks = { { Field::VirtualGps, CheckValue::Unchecked } },
               .enabled = { { Field::VirtualGpsText, false }, { Field::Overlay, true },
                   { Field::SavePower, true } } };
    // The first 1 is the check digit; of the 30 characters after it the first 27 are kept.
    QTest::newRow("15 text of at most 27 characters")
        << line("15 1123456789012345678901234567890")
        << Expected { .texts = { { Field::VirtualGpsText, "123456789012345678901234567" } } };
    // Without a digit the line unchecks the box and leaves the text empty.
    QTest::newRow("15 alone") << line("15")
                              << Expected { .texts = { { Field::VirtualGpsText, "" } },
                                     .checks = { { Field::VirtualGps, CheckValue::Unchecked } },
                                     .enabled = { { Field::VirtualGpsText, false } } };

    QTest::newRow("17 0") << line("17 0")
                          << Expected { .checks = { { Field::Beep, CheckValue::Unchecked } } };
    QTest::newRow("17 1") << line("17 0") + line("17 1")
                          << Expected { .checks = { { Field::Beep, CheckValue::Checked } } };
    // Beep is unchecked by 0, but another character or nothing at all checks it, the reverse of
    // how 15 treats a missing digit.
    QTest::newRow("17 other and none check") << line("17 0")
            + line("17 x") << Expected { .checks = { { Field::Beep, CheckValue::Checked } } };
    QTest::newRow("17 alone") << line("17")
                              << Expected { .checks = { { Field::Beep, CheckValue::Checked } } };

    // Acknowledgements.
    QTest::newRow("SE") << line("SE") << Expected { .setupAck = 1 };
    // SE at the start of the line is enough to set the flag. The OK further along does not count
    // as an OK line.
    QTest::newRow("SE stays until its line feed")
        << QByteArray("SETUP OK") << Expected { .lineBuffer = "SETUP OK", .setupAck = 1 };
    // OK acts without a line feed and is taken off the line at once, so the buffer is expected
    // empty. What follows it, as in the next rows, is read as the start of a line.
    QTest::newRow("OK") << QByteArray("OK") << Expected { .writeAck = 1, .okLines = 1 };
    QTest::newRow("OK and 09 on one line")
        << line("OK09 VE715")
        << Expected { .texts = { { Field::StatusText, "VE715" } }, .writeAck = 1, .okLines = 1 };
    QTest::newRow("OK twice on one line")
        << line("OKOK08 15")
        << Expected { .texts = { { Field::DelayTime, "15" } }, .writeAck = 1, .okLines = 2 };
    // The third OK is counted once despite the carriage returns around it: with it off the line,
    // re-reading finds nothing to count again.
    QTest::newRow("OK lines counted one each, a carriage return rereading none")
        << line("OK") + line("OK") + QByteArray("\r\rOK\r") + line("")
        << Expected { .writeAck = 1, .okLines = 3 };

    // Lines that change nothing.
    QTest::newRow("11, lower case and other kinds")
        << line("11 1") + line("se") + line("Se") + line("ok") + line("oK") + line(" 09 x")
            + QByteArray("sE")
        << Expected { .texts = { { Field::StatusText, "" } }, .lineBuffer = "sE" };

    // Line ends.
    QTest::newRow("LF alone ends a line")
        << QByteArray("08 0015\n09 VE715\n")
        << Expected { .texts = { { Field::DelayTime, "0015" }, { Field::StatusText, "VE715" } } };
    // With the carriage return dropped, the two run together as "08 001509 VE715", and the whole
    // rest goes to DelayTime.
    QTest::newRow("CR alone does not end a line")
        << QByteArray("08 0015\r09 VE715\r\n")
        << Expected { .texts
               = { { Field::DelayTime, "001509 VE715" }, { Field::StatusText, "" } } };
    QTest::newRow("CR anywhere is dropped")
        << QByteArray("\r0\r9\r VE\r\r715\r")
        << Expected { .texts = { { Field::StatusText, "VE715" } }, .lineBuffer = "09 VE715" };

    // Long lines: real ones whole, longer ones cut at the limit until their line feed.
    const QString text253(253, u'x');
    QTest::newRow("line of 256 characters") << line(
        "09 " + text253.toLatin1()) << Expected { .texts = { { Field::StatusText, text253 } } };
    // The limit includes the "09 ", which leaves limit - 3 for the text. Were it raised above
    // 3003, the two rows below would no longer reach it and would fail.
    const qsizetype limit = ReceiveHandler::KeptLineLimit;
    const QString atLimit(limit - 3, u'y');
    // Without a line feed the cut line stays in the buffer; the carriage returns add nothing to
    // it.
    QTest::newRow("line over the limit is cut")
        << "09 " + QByteArray(3000, 'y') + "\r\r"
        << Expected { .texts = { { Field::StatusText, atLimit } }, .lineBuffer = "09 " + atLimit };
    QTest::newRow("line after a cut line")
        << line("09 " + QByteArray(3000, 'y')) + line("08 0015")
        << Expected { .texts = { { Field::StatusText, atLimit }, { Field::DelayTime, "0015" } } };

    QTest::newRow("whole display answer")
        << samples::DisplayAnswer
        << Expected { .texts = { { Field::Callsign, "NOCALL" }, { Field::Ssid, "9" },
                          { Field::PttDelay, "300ms" }, { Field::DigiPath, "WIDE1-1 WIDE2-1" },
                          { Field::Symbol, "/" }, { Field::Overlay, ">" },
                          { Field::TransMode, "Manual" }, { Field::DelayTime, "0015" },
                          { Field::StatusText, "VE715" }, { Field::CommentText, "144.640MHz" },
                          { Field::MapFixLon, "0" }, { Field::MapFixLat, "0" },
                          { Field::VirtualGpsText, "!3035.00N/11417.00ErPHG1010" },
                          { Field::Frequency, "144.6400" } },
               .checks = { { Field::MicE, CheckValue::Checked },
                   { Field::DigiEnable, CheckValue::Unchecked },
                   { Field::SavePower, CheckValue::Checked },
                   { Field::MapFix, CheckValue::Unchecked },
                   { Field::VirtualGps, CheckValue::Unchecked },
                   { Field::Beep, CheckValue::Checked } },
               .enabled = { { Field::DelayTime, true }, { Field::VirtualGpsText, false } },
               .outputMode = OutputMode::KissOut,
               .version = "VE715 V1.3" };
}

void TestReceive::replies()
{
    QFETCH(QByteArray, stream);
    QFETCH(Expected, expected);

    for (const auto &[way, notifications] : arrivals(stream)) {
        Receiver receiver;
        receiver.receive(notifications);
        verifyState(receiver, expected);
        if (QTest::currentTestFailed()) {
            qWarning("... when the stream arrives %s", qPrintable(way));
            return;
        }
    }
}

// afterEachByte needs one entry for each byte of the stream: the value that the reader returns
// right after that byte.
void TestReceive::valuesFollowEachCharacter_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QStringList>("afterEachByte");

    const auto text = [](Field field) {
        return Reader([=](const FieldValues &fields) { return fields.text(field); });
    };
    // Numbers let box states share a column with texts: 0 is Unchecked and 1 is Checked.
    const auto check = [](Field field) {
        return Reader([=](const FieldValues &fields) {
            return QString::number(int(fields.checkValue(field)));
        });
    };

    QTest::newRow("09 grows") << QByteArray() << QByteArray("09 VE715") << text(Field::StatusText)
                              << QStringList { "", "", "", "V", "VE", "VE7", "VE71", "VE715" };
    QTest::newRow("16 grows to eight characters")
        << QByteArray() << QByteArray("16 144.64001") << text(Field::Frequency)
        << QStringList { "", "", "", "1", "14", "144", "144.", "144.6", "144.64", "144.640",
               "144.6400", "144.6400" };
    QTest::newRow("01 Ssid at the tenth character")
        << QByteArray() << QByteArray("01 AB1CD :") << text(Field::Ssid)
        << QStringList { "", "", "", "", "", "", "", "", "", "10" };
    // Until its digit arrives the line reads like a bare 15, which unchecks, so the checked box
    // goes off for two bytes and comes back. After the first byte alone the line has no kind yet,
    // and the old value stands.
    QTest::newRow("15 unchecks at once, checks at its fourth character")
        << line("15 1") << QByteArray("15 1x") << check(Field::VirtualGps)
        << QStringList { "1", "0", "0", "1", "1" };
    // The same in reverse: a bare 17 checks, so Beep goes on for two bytes until the 0 arrives.
    QTest::newRow("17 checks at once, unchecks at its fourth character")
        << line("17 0") << QByteArray("17 0x") << check(Field::Beep)
        << QStringList { "0", "1", "1", "0", "0" };
}

void TestReceive::valuesFollowEachCharacter()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, stream);
    QFETCH(Reader, reader);
    QFETCH(QStringList, afterEachByte);

    Receiver receiver;
    // Where it is not empty it ends in a line feed, so that the stream starts on a new line.
    receiver.receive({ before });
    for (qsizetype i = 0; i < stream.size(); ++i) {
        receiver.handler.handleReceived(stream.mid(i, 1));
        QCOMPARE(reader(receiver.fields), afterEachByte.at(i));
    }
}

// Every byte re-reads the line, a carriage return too: one that arrives after the field was
// changed (typed into the window) puts the line's value back.
void TestReceive::carriageReturnRereadsTheLine()
{
    Receiver receiver;
    receiver.receive({ "09 VE715" });
    receiver.fields.setText(Field::StatusText, "typed");
    receiver.receive({ "\r" });
    QCOMPARE(receiver.fields.text(Field::StatusText), QString("VE715"));
    // received holds the last notification as it came, carriage return included, even though the
    // line drops it.
    QCOMPARE(receiver.state.received, QByteArray("\r"));
}

// Random bytes at full speed with no line feed, as from an adapter at the wrong baud rate:
// the line is cut at the limit, and the next real line after a line feed is read normally.
void TestReceive::floodWithoutLineFeed()
{
    QRandomGenerator random(715);
    QByteArray flood(1 << 20, Qt::Uninitialized);
    for (char &byte : flood) {
        // Drawn again until it is not a line feed, which would end the line and empty the buffer.
        do
            byte = char(random.bounded(256));
        while (byte == '\n');
    }
    flood[0] = '0'; // a kind that sets the whole line as a text
    flood[1] = '9';

    Receiver receiver;
    for (qsizetype at = 0; at < flood.size(); at += 4096)
        receiver.handler.handleReceived(flood.mid(at, 4096));
    // Carriage returns among the random bytes are dropped and do not count, but a megabyte still
    // fills the line to the limit exactly.
    QCOMPARE(receiver.state.lineSoFar.size(), ReceiveHandler::KeptLineLimit);
    QCOMPARE(receiver.fields.text(Field::StatusText), receiver.state.lineSoFar.sliced(3));

    // The line feed has to come first: an 08 line sent straight after the flood would count as
    // part of the cut line and be lost.
    receiver.receive({ "\n" + line("08 0015") });
    QCOMPARE(receiver.fields.text(Field::DelayTime), QString("0015"));
    QVERIFY(receiver.state.lineSoFar.isEmpty());
}

void TestReceive::tellsAWholeReplyFromACutOne_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<int>>("missing");
    const QByteArray answer = samples::DisplayAnswer;
    QTest::newRow("the whole answer") << answer << QList<int> {};
    QTest::newRow("with LF alone, lines in another order, and OK between")
        << QByteArray(answer).replace("\r\n", "\n").replace("01 NOCALL9\n", "") + "OK\n01 NOCALL9\n"
        << QList<int> {};
    // Keeps "14 " and nothing after it, so 14 itself is missing along with the lines that follow.
    QTest::newRow("cut inside line 14, as when the tracker hangs up")
        << answer.first(answer.indexOf("14 0PP") + 3) << QList<int> { 14, 15, 16, 17 };
    // Takes off the line feed but leaves the carriage return. The value of 17 can be read by then,
    // yet the line counts only once its line feed arrives.
    QTest::newRow("the last line without its line feed") << answer.chopped(1) << QList<int> { 17 };
    // 11 is not in the list, so an answer without it is whole.
    QTest::newRow("nothing") << QByteArray()
                             << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16,
                                    17 };
}

void TestReceive::tellsAWholeReplyFromACutOne()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<int>, missing);
    for (const auto &[how, notifications] : arrivals(stream)) {
        Receiver receiver;
        receiver.receive(notifications);
        QVERIFY2(missingConfigLines(receiver.state) == missing, qPrintable(how));
    }
}

// Every OK line counts, also two in one notification and one split over two.
void TestReceive::countsOkLines()
{
    Receiver receiver;
    // The third OK is split between notifications. SETUP OK does not raise the count, since its OK
    // is not at the start of the line.
    receiver.receive({ "OK\r\nOK\r\nO", "K\r\n", "SETUP OK\r\n" });
    QCOMPARE(receiver.state.okLines, quint32(3));
    QCOMPARE(receiver.state.writeAck, quint8(1));
}

void TestReceive::decodesIntoTheFieldsItIsGiven()
{
    Receiver receiver;
    FieldRecord record;
    // From here on the handler writes into this record itself, not into a copy, which the
    // comparison of addresses below confirms.
    receiver.handler.setFields(record);
    receiver.receive({ line("01 DL1ABC5") });
    QCOMPARE(&receiver.handler.fields(), &record);
    QCOMPARE(record.text(Field::Callsign), QString("DL1ABC"));
    // The record the handler was built with must stay untouched; a null QString compares equal to
    // an empty one.
    QCOMPARE(receiver.fields.text(Field::Callsign), QString());
}

// No application object is created: the tests call the handler directly and need no event loop,
// unlike those that go through a SerialLink.
QTEST_APPLESS_MAIN(TestReceive)
#include "tst_receive.moc"
