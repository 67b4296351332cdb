#include "editor/ConfigWindow.h"
#include "protocol/ReceiveHandler.h"
#include "protocol/ReceiveState.h"
#include "tests/protocol/SampleReplies.h"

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
    QList<std::pair<TextField, QString>> texts = {};
    QList<std::pair<CheckField, int>> checks = {};
    QList<std::pair<Control, bool>> enabled = {};
    std::optional<OutputMode> outputMode = {};
    std::optional<QString> version = {};
    QString lineBuffer = {};
    int setupAck = 0;
    int writeAck = 0;
};

// A window as it shows after start-up, with the receive handler behind it.
struct Receiver {
    ConfigWindow window;
    ReceiveState state;
    ReceiveHandler handler{window, state};

    Receiver() { window.Form_Load(); }

    void receive(const QByteArrayList &notifications)
    {
        for (const QByteArray &bytes : notifications)
            handler.MSComm1_OnComm(bytes);
    }
};

// The ways in which one stream may arrive: in one notification, a byte each, cut at random.
QList<std::pair<QString, QByteArrayList>> arrivals(const QByteArray &stream)
{
    QList<std::pair<QString, QByteArrayList>> ways;
    ways.append({QStringLiteral("whole"), {stream}});
    QByteArrayList single;
    for (char byte : stream)
        single.append(QByteArray(1, byte));
    ways.append({QStringLiteral("byte by byte"), single});
    for (quint32 seed : {1u, 2u, 3u}) {
        QRandomGenerator random(seed);
        QByteArrayList pieces;
        for (qsizetype at = 0; at < stream.size();) {
            const qsizetype length = random.bounded(1, 12);
            pieces.append(stream.mid(at, length));
            at += length;
        }
        ways.append({QStringLiteral("cut at random, seed %1").arg(seed), pieces});
    }
    return ways;
}

void verifyState(const Receiver &receiver, const Expected &expected)
{
    for (const auto &[field, text] : expected.texts)
        QCOMPARE(receiver.window.text(field), text);
    for (const auto &[field, value] : expected.checks)
        QCOMPARE(receiver.window.checkValue(field), value);
    for (const auto &[control, enabled] : expected.enabled)
        QCOMPARE(receiver.window.isControlEnabled(control), enabled);
    if (expected.outputMode)
        QCOMPARE(receiver.window.outputMode(), *expected.outputMode);
    if (expected.version)
        QCOMPARE(receiver.window.versionText(), *expected.version);
    QCOMPARE(receiver.state.LineBuffer, expected.lineBuffer);
    QCOMPARE(receiver.state.SetupAck, expected.setupAck);
    QCOMPARE(receiver.state.WriteAck, expected.writeAck);
}

QByteArray line(const QByteArray &text)
{
    return text + "\r\n";
}

} // namespace

Q_DECLARE_METATYPE(Expected)
// Reads one value off the window.
using Reader = std::function<QString(const ConfigWindow &)>;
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
};

void TestReceive::replies_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<Expected>("expected");

    using TF = TextField;
    using CF = CheckField;

    // The version line and the check boxes it greys.
    QTest::newRow("00 version text")
        << line("00 VE715 V1.3")
        << Expected{.checks = {{CF::DigiEnable, 0}, {CF::SavePower, 0}},
                    .enabled = {{Control::DigiEnable, true}, {Control::SavePower, true}},
                    .version = "VE715 V1.3"};
    QTest::newRow("00 A and T grey DigiEnable, 12 then has no effect")
        << line("00 A123T V2") + line("12 1")
        << Expected{.checks = {{CF::DigiEnable, 2}, {CF::SavePower, 0}},
                    .enabled = {{Control::DigiEnable, false}, {Control::SavePower, true}},
                    .version = "A123T V2"};
    QTest::newRow("00 A and 4 grey SavePower, 13 then has no effect")
        << line("00 A1234") + line("13 1") + line("12 1")
        << Expected{.checks = {{CF::SavePower, 2}, {CF::DigiEnable, 1}},
                    .enabled = {{Control::SavePower, false}, {Control::DigiEnable, true}}};
    QTest::newRow("00 A and T after A and 4 frees SavePower again")
        << line("00 A1234") + line("00 A123T") + line("13 1")
        << Expected{.checks = {{CF::DigiEnable, 2}, {CF::SavePower, 1}},
                    .enabled = {{Control::DigiEnable, false}, {Control::SavePower, true}}};
    QTest::newRow("00 other versions leave the boxes")
        << line("00 B123T") + line("00 A12") + line("00 a123T")
        << Expected{.checks = {{CF::DigiEnable, 0}, {CF::SavePower, 0}},
                    .enabled = {{Control::DigiEnable, true}, {Control::SavePower, true}},
                    .version = "a123T"};
    QTest::newRow("00 without text") << line("00") << Expected{.version = ""};

    // Callsign and Ssid at fixed positions.
    QTest::newRow("01") << line("01 NOCALL9")
                        << Expected{.texts = {{TF::Callsign, "NOCALL"}, {TF::Ssid, "9"}}};
    QTest::newRow("01 short callsign, Ssid 10")
        << line("01 AB1CD :") << Expected{.texts = {{TF::Callsign, "AB1CD "}, {TF::Ssid, "10"}}};
    QTest::newRow("01 of nine characters leaves Ssid")
        << line("01 AB1CD ") << Expected{.texts = {{TF::Callsign, "AB1CD "}, {TF::Ssid, ""}}};
    QTest::newRow("01 Latin-1 Ssid character")
        << line("01 NOCALL\xF0") << Expected{.texts = {{TF::Ssid, "192"}}};
    QTest::newRow("01 NUL as Ssid character")
        << line(QByteArray("01 NOCALL\0", 10)) << Expected{.texts = {{TF::Ssid, "-48"}}};
    QTest::newRow("01 Latin-1 callsign")
        << line("01 \xC4\xD6" "1ABC") << Expected{.texts = {{TF::Callsign, "\u00C4\u00D61ABC"}}};

    // One-character choices.
    const char *pttDelays[] = {"60ms", "120ms", "180ms", "300ms", "480ms", "600ms", "1000ms"};
    for (int digit = 1; digit <= 7; ++digit) {
        QTest::addRow("02 %d", digit) << line("02 " + QByteArray::number(digit))
                                      << Expected{.texts = {{TF::PttDelay, pttDelays[digit - 1]}}};
    }
    QTest::newRow("02 0, 8 and nothing change nothing")
        << line("02 0") + line("02 8") + line("02") << Expected{.texts = {{TF::PttDelay, ""}}};
    const OutputMode modes[] = {OutputMode::KissOut, OutputMode::WaypointOut, OutputMode::UiOut};
    for (int digit = 1; digit <= 3; ++digit) {
        QTest::addRow("03 %d", digit) << line("03 " + QByteArray::number(digit))
                                      << Expected{.outputMode = modes[digit - 1]};
    }
    QTest::newRow("03 4 changes nothing")
        << line("03 2") + line("03 4") << Expected{.outputMode = OutputMode::WaypointOut};
    QTest::newRow("04 1") << line("04 1") << Expected{.checks = {{CF::MicE, 1}}};
    QTest::newRow("04 0") << line("04 1") + line("04 0") << Expected{.checks = {{CF::MicE, 0}}};
    QTest::newRow("04 2 changes nothing")
        << line("04 1") + line("04 2") << Expected{.checks = {{CF::MicE, 1}}};
    const char *digiPaths[] = {"Non",     "WIDE1-1",         "WIDE1-1 WIDE2-1", "WIDE1-1 WIDE2-2",
                               "TEMP1-1", "TEMP1-1 WIDE2-1"};
    for (int digit = 0; digit <= 5; ++digit) {
        QTest::addRow("05 %d", digit) << line("05 " + QByteArray::number(digit))
                                      << Expected{.texts = {{TF::DigiPath, digiPaths[digit]}}};
    }
    QTest::newRow("05 6 changes nothing") << line("05 6") << Expected{.texts = {{TF::DigiPath, ""}}};
    QTest::newRow("06") << line("06 >/")
                        << Expected{.texts = {{TF::Symbol, "/"}, {TF::Overlay, ">"}}};
    QTest::newRow("06 backslash") << line("06 A\\")
                                  << Expected{.texts = {{TF::Symbol, "\\"}, {TF::Overlay, "A"}}};
    QTest::newRow("06 other symbol changes nothing")
        << line("06 >x") + line("06 >") << Expected{.texts = {{TF::Symbol, ""}, {TF::Overlay, ""}}};
    const char *transModes[] = {"Manual", "Auto", "Manual+Auto", "Smart", "Smart+Manual"};
    for (int digit = 1; digit <= 5; ++digit) {
        QTest::addRow("07 %d", digit)
            << line("07 " + QByteArray::number(digit))
            << Expected{.texts = {{TF::TransMode, transModes[digit - 1]}},
                        .enabled = {{Control::DelayTime, digit <= 3}}};
    }
    QTest::newRow("07 1 after 4 enables DelayTime again")
        << line("07 4") + line("07 1") + line("07 6")
        << Expected{.texts = {{TF::TransMode, "Manual"}}, .enabled = {{Control::DelayTime, true}}};

    // Texts.
    QTest::newRow("08") << line("08 0015") << Expected{.texts = {{TF::DelayTime, "0015"}}};
    QTest::newRow("09") << line("09 VE715") << Expected{.texts = {{TF::StatusText, "VE715"}}};
    QTest::newRow("09 longer than the typing limit")
        << line("09 twenty characters!")
        << Expected{.texts = {{TF::StatusText, "twenty characters!"}}};
    QTest::newRow("10") << line("10 144.640MHz")
                        << Expected{.texts = {{TF::CommentText, "144.640MHz"}}};
    QTest::newRow("10 empty") << line("10 x") + line("10")
                              << Expected{.texts = {{TF::CommentText, ""}}};
    QTest::newRow("16") << line("16 144.6400") << Expected{.texts = {{TF::Frequency, "144.6400"}}};
    QTest::newRow("16 at most eight characters")
        << line("16 144.64001234") << Expected{.texts = {{TF::Frequency, "144.6400"}}};

    // On/off boxes that depend on their enabled state.
    QTest::newRow("12 while enabled") << line("12 1") << Expected{.checks = {{CF::DigiEnable, 1}}};
    QTest::newRow("13 while enabled")
        << line("13 1") + line("13 0") + line("13 7") << Expected{.checks = {{CF::SavePower, 0}}};
    QTest::newRow("13 while VirtualGps is checked has no effect")
        << line("15 1") + line("13 1")
        << Expected{.checks = {{CF::SavePower, 0}}, .enabled = {{Control::SavePower, false}}};

    // Map fix and its offsets.
    QTest::newRow("14 code 33 shows -16")
        << line("14 1!P")
        << Expected{.texts = {{TF::MapFixLon, "-16"}, {TF::MapFixLat, "0"}},
                    .checks = {{CF::MapFix, 1}}};
    QTest::newRow("14 both -16") << line("14 0!!")
                                 << Expected{.texts = {{TF::MapFixLon, "-16"}, {TF::MapFixLat, "-16"}}};
    QTest::newRow("14 45, -45 and 46")
        << line("14 0P}") + line("14 0~#")
        << Expected{.texts = {{TF::MapFixLon, "46"}, {TF::MapFixLat, "-45"}},
                    .checks = {{CF::MapFix, 0}}};
    QTest::newRow("14 offsets not yet arrived")
        << line("14 1") << Expected{.texts = {{TF::MapFixLon, ""}, {TF::MapFixLat, ""}},
                                    .checks = {{CF::MapFix, 1}}};
    QTest::newRow("14 other MapFix digit leaves MapFix")
        << line("14 1PP") + line("14 2AB")
        << Expected{.texts = {{TF::MapFixLon, "-15"}, {TF::MapFixLat, "-14"}},
                    .checks = {{CF::MapFix, 1}}};

    // Virtual GPS, whose check box runs its enabling rule.
    QTest::newRow("15 checked")
        << line("15 1!3035.00N/11417.00ErPHG1010")
        << Expected{.texts = {{TF::VirtualGpsText, "!3035.00N/11417.00ErPHG1010"}},
                    .checks = {{CF::VirtualGps, 1}},
                    .enabled = {{Control::VirtualGpsText, true}, {Control::Overlay, false},
                                {Control::SavePower, false}}};
    QTest::newRow("15 unchecked")
        << line("15 1") + line("15 0!3035.00N/11417.00ErPHG1010")
        << Expected{.texts = {{TF::VirtualGpsText, "!3035.00N/11417.00ErPHG1010"}},
                    .checks = {{CF::VirtualGps, 0}},
                    .enabled = {{Control::VirtualGpsText, false}, {Control::Overlay, true},
                                {Control::SavePower, true}}};
    QTest::newRow("15 text of at most 27 characters")
        << line("15 1123456789012345678901234567890")
        << Expected{.texts = {{TF::VirtualGpsText, "123456789012345678901234567"}}};
    QTest::newRow("15 alone")
        << line("15") << Expected{.texts = {{TF::VirtualGpsText, ""}},
                                  .checks = {{CF::VirtualGps, 0}},
                                  .enabled = {{Control::VirtualGpsText, false}}};

    QTest::newRow("17 0") << line("17 0") << Expected{.checks = {{CF::Beep, 0}}};
    QTest::newRow("17 1") << line("17 0") + line("17 1") << Expected{.checks = {{CF::Beep, 1}}};
    QTest::newRow("17 other and none check")
        << line("17 0") + line("17 x") << Expected{.checks = {{CF::Beep, 1}}};
    QTest::newRow("17 alone") << line("17") << Expected{.checks = {{CF::Beep, 1}}};

    // Acknowledgements.
    QTest::newRow("SE") << line("SE") << Expected{.setupAck = 1};
    QTest::newRow("SE stays until its line feed")
        << QByteArray("SETUP OK") << Expected{.lineBuffer = "SETUP OK", .setupAck = 1};
    QTest::newRow("OK") << QByteArray("OK") << Expected{.writeAck = 1};
    QTest::newRow("OK and 09 on one line")
        << line("OK09 VE715") << Expected{.texts = {{TF::StatusText, "VE715"}}, .writeAck = 1};
    QTest::newRow("OK twice on one line")
        << line("OKOK08 15") << Expected{.texts = {{TF::DelayTime, "15"}}, .writeAck = 1};

    // Lines that change nothing.
    QTest::newRow("11, lower case and other kinds")
        << line("11 1") + line("se") + line("Se") + line("ok") + line("oK") + line(" 09 x")
               + QByteArray("sE")
        << Expected{.texts = {{TF::StatusText, ""}}, .lineBuffer = "sE"};

    // Line ends.
    QTest::newRow("LF alone ends a line")
        << QByteArray("08 0015\n09 VE715\n")
        << Expected{.texts = {{TF::DelayTime, "0015"}, {TF::StatusText, "VE715"}}};
    QTest::newRow("CR alone does not end a line")
        << QByteArray("08 0015\r09 VE715\r\n")
        << Expected{.texts = {{TF::DelayTime, "001509 VE715"}, {TF::StatusText, ""}}};
    QTest::newRow("CR anywhere is dropped")
        << QByteArray("\r0\r9\r VE\r\r715\r") << Expected{.texts = {{TF::StatusText, "VE715"}},
                                                       .lineBuffer = "09 VE715"};

    // Long lines: real ones whole, longer ones cut at the limit until their line feed.
    const QString text253(253, u'x');
    QTest::newRow("line of 256 characters")
        << line("09 " + text253.toLatin1()) << Expected{.texts = {{TF::StatusText, text253}}};
    const qsizetype limit = ReceiveHandler::LineBufferLimit;
    const QString atLimit(limit - 3, u'y');
    QTest::newRow("line over the limit is cut")
        << "09 " + QByteArray(3000, 'y') + "\r\r"
        << Expected{.texts = {{TF::StatusText, atLimit}}, .lineBuffer = "09 " + atLimit};
    QTest::newRow("line after a cut line")
        << line("09 " + QByteArray(3000, 'y')) + line("08 0015")
        << Expected{.texts = {{TF::StatusText, atLimit}, {TF::DelayTime, "0015"}}};

    QTest::newRow("whole display answer")
        << samples::DisplayAnswer
        << Expected{.texts = {{TF::Callsign, "NOCALL"},
                              {TF::Ssid, "9"},
                              {TF::PttDelay, "300ms"},
                              {TF::DigiPath, "WIDE1-1 WIDE2-1"},
                              {TF::Symbol, "/"},
                              {TF::Overlay, ">"},
                              {TF::TransMode, "Manual"},
                              {TF::DelayTime, "0015"},
                              {TF::StatusText, "VE715"},
                              {TF::CommentText, "144.640MHz"},
                              {TF::MapFixLon, "0"},
                              {TF::MapFixLat, "0"},
                              {TF::VirtualGpsText, "!3035.00N/11417.00ErPHG1010"},
                              {TF::Frequency, "144.6400"}},
                    .checks = {{CF::MicE, 1},
                               {CF::DigiEnable, 0},
                               {CF::SavePower, 1},
                               {CF::MapFix, 0},
                               {CF::VirtualGps, 0},
                               {CF::Beep, 1}},
                    .enabled = {{Control::DelayTime, true}, {Control::VirtualGpsText, false}},
                    .outputMode = OutputMode::KissOut,
                    .version = "VE715 V1.3"};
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

void TestReceive::valuesFollowEachCharacter_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QStringList>("afterEachByte");

    const auto text = [](TextField field) {
        return Reader([=](const ConfigWindow &window) { return window.text(field); });
    };
    const auto check = [](CheckField field) {
        return Reader([=](const ConfigWindow &window) {
            return QString::number(window.checkValue(field));
        });
    };

    QTest::newRow("09 grows") << QByteArray() << QByteArray("09 VE715") << text(TextField::StatusText)
                              << QStringList{"", "", "", "V", "VE", "VE7", "VE71", "VE715"};
    QTest::newRow("16 grows to eight characters")
        << QByteArray() << QByteArray("16 144.64001") << text(TextField::Frequency)
        << QStringList{"",      "",       "",       "1",       "14",       "144",
                       "144.",  "144.6",  "144.64", "144.640", "144.6400", "144.6400"};
    QTest::newRow("01 Ssid at the tenth character")
        << QByteArray() << QByteArray("01 AB1CD :") << text(TextField::Ssid)
        << QStringList{"", "", "", "", "", "", "", "", "", "10"};
    QTest::newRow("15 unchecks at once, checks at its fourth character")
        << line("15 1") << QByteArray("15 1x") << check(CheckField::VirtualGps)
        << QStringList{"1", "0", "0", "1", "1"};
    QTest::newRow("17 checks at once, unchecks at its fourth character")
        << line("17 0") << QByteArray("17 0x") << check(CheckField::Beep)
        << QStringList{"0", "1", "1", "0", "0"};
}

void TestReceive::valuesFollowEachCharacter()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, stream);
    QFETCH(Reader, reader);
    QFETCH(QStringList, afterEachByte);

    Receiver receiver;
    receiver.receive({before});
    for (qsizetype i = 0; i < stream.size(); ++i) {
        receiver.handler.MSComm1_OnComm(stream.mid(i, 1));
        QCOMPARE(reader(receiver.window), afterEachByte.at(i));
    }
}

// Every byte re-reads the line, a carriage return too: one that arrives after the field was
// changed in the window puts the line's value back.
void TestReceive::carriageReturnRereadsTheLine()
{
    Receiver receiver;
    receiver.receive({"09 VE715"});
    receiver.window.setText(TextField::StatusText, "typed");
    receiver.receive({"\r"});
    QCOMPARE(receiver.window.text(TextField::StatusText), QString("VE715"));
    QCOMPARE(receiver.state.RxBytes, QByteArray("\r"));
}

// Random bytes at full speed with no line feed, as from an adapter at the wrong baud rate:
// the line is cut at the limit, and the next real line after a line feed is read normally.
void TestReceive::floodWithoutLineFeed()
{
    QRandomGenerator random(715);
    QByteArray flood(1 << 20, Qt::Uninitialized);
    for (char &byte : flood) {
        do
            byte = char(random.bounded(256));
        while (byte == '\n');
    }
    flood[0] = '0'; // a kind that sets the whole line as a text
    flood[1] = '9';

    Receiver receiver;
    for (qsizetype at = 0; at < flood.size(); at += 4096)
        receiver.handler.MSComm1_OnComm(flood.mid(at, 4096));
    QCOMPARE(receiver.state.LineBuffer.size(), ReceiveHandler::LineBufferLimit);
    QCOMPARE(receiver.window.text(TextField::StatusText),
             receiver.state.LineBuffer.sliced(3));

    receiver.receive({"\n" + line("08 0015")});
    QCOMPARE(receiver.window.text(TextField::DelayTime), QString("0015"));
    QVERIFY(receiver.state.LineBuffer.isEmpty());
}

QTEST_MAIN(TestReceive)
#include "tst_receive.moc"
