/*
 * Checks the reading and writing of APRS positions, of the PHG codes in them and of coordinates
 * written as text. Each test is a pair: a _data slot fills a table, and the slot of the same name
 * runs once per row and fetches the columns by name. Accepted reports are decoded, compared and
 * formatted again, which must give the very same text; refused ones must name the fault and the
 * character where it lies. Degrees are signed, with south and west negative. NaN or an empty text
 * in a table stands for no value or for refusal.
 */
#include "aprs/Coordinates.h"
#include "aprs/Phg.h"
#include "aprs/PositionReport.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace ve715::aprs;

class TestPosition : public QObject {
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void refuses_data();
    void refuses();
    void formatsFromDegrees_data();
    void formatsFromDegrees();
    void phgFromValues_data();
    void phgFromValues();
    void phgDigits_data();
    void phgDigits();
    void coordinates_data();
    void coordinates();
};

namespace {

// Degrees from degrees and minutes, as the reports write them.
double degrees(int whole, double minutes)
{
    // The minutes extend the value away from zero, so degrees(-33, 30) gives -33.5. A whole part
    // of 0 carries no sign, which is why callers negate the result instead, as in -degrees(0,
    // 7.9).
    return whole < 0 ? whole - minutes / 60 : whole + minutes / 60;
}

} // namespace

void TestPosition::decodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("ambiguity");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("phg");
    QTest::addColumn<QString>("comment");

    // The tracker's factory text: Wuhan, a repeater tower, 1 W at 10 ft with 1 dB, omni.
    QTest::newRow("factory") << "!3035.00N/11417.00ErPHG1010" << degrees(30, 35) << degrees(114, 17)
                             << 0 << "/r"
                             << "PHG1010"
                             << "";
    QTest::newRow("messaging, west, comment")
        << "=4903.50N/07201.75W-Test 001234" << degrees(49, 3.5) << -degrees(72, 1.75) << 0 << "/-"
        << ""
        << "Test 001234";
    QTest::newRow("south, alternate table")
        << "!3352.32S\\15112.15E#" << -degrees(33, 52.32) << degrees(151, 12.15) << 0 << "\\#"
        << ""
        << "";
    // A digit in the symbol table's place is an overlay. It touches the longitude, so "107201.75W"
    // is overlay 1 and then 072 degrees 01.75 minutes.
    QTest::newRow("overlay character")
        << "!4903.50N107201.75W#" << degrees(49, 3.5) << -degrees(72, 1.75) << 0 << "1#"
        << ""
        << "";
    // A PHG counts only directly after the symbol code. The blank before it here leaves the whole
    // rest, blank included, to the comment.
    QTest::newRow("PHG with a direction, then a comment")
        << "!5132.10N/00007.90Wr PHG5132 is not first" << degrees(51, 32.1) << -degrees(0, 7.9) << 0
        << "/r"
        << ""
        << " PHG5132 is not first";
    QTest::newRow("PHG then comment")
        << "!5132.10N/00007.90WrPHG5132Club" << degrees(51, 32.1) << -degrees(0, 7.9) << 0 << "/r"
        << "PHG5132"
        << "Club";
    // Position ambiguity: blanks for the minutes' last digits, read as zeros.
    QTest::newRow("ambiguity 1") << "!4903.5 N/07201.7 W-" << degrees(49, 3.5) << -degrees(72, 1.7)
                                 << 1 << "/-"
                                 << ""
                                 << "";
    QTest::newRow("ambiguity 2") << "!4903.  N/07201.  W-" << degrees(49, 3) << -degrees(72, 1) << 2
                                 << "/-"
                                 << ""
                                 << "";
    // The third blank takes the minutes' units, so "0 .  " reads as 00.00 minutes; the fourth, in
    // the next row, takes the tens as well.
    QTest::newRow("ambiguity 3") << "!490 .  N/0720 .  W-" << degrees(49, 0) << -degrees(72, 0) << 3
                                 << "/-"
                                 << ""
                                 << "";
    QTest::newRow("ambiguity 4") << "!49  .  N/072  .  W-" << 49.0 << -72.0 << 4 << "/-"
                                 << ""
                                 << "";
    // The edges of latitude and longitude, and the last minute.
    QTest::newRow("north pole, date line west")
        << "!9000.00N/18000.00W>" << 90.0 << -180.0 << 0 << "/>"
        << ""
        << "";
    QTest::newRow("south pole, date line east")
        << "!9000.00S/18000.00E>" << -90.0 << 180.0 << 0 << "/>"
        << ""
        << "";
    QTest::newRow("zero, zero") << "!0000.00N/00000.00E>" << 0.0 << 0.0 << 0 << "/>"
                                << ""
                                << "";
    QTest::newRow("59.99 minutes")
        << "!8959.99S/17959.99E>" << -degrees(89, 59.99) << degrees(179, 59.99) << 0 << "/>"
        << ""
        << "";
}

void TestPosition::decodes()
{
    QFETCH(QString, text);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(int, ambiguity);
    QFETCH(QString, symbol);
    QFETCH(QString, phg);
    QFETCH(QString, comment);

    const PositionDecoding decoding = parsePosition(text);
    QCOMPARE(decoding.fault, PositionFault::None);
    // QVERIFY leaves the function on failure, so a missing report is not dereferenced below.
    QVERIFY(decoding.report);
    const PositionReport &report = *decoding.report;
    QCOMPARE(report.dataType, text[0]);
    // An absolute tolerance also suits the rows at zero, where a relative one leaves no room. It
    // lies far below 0.01 minute, about 0.00017 degree, the finest step of the text.
    QVERIFY2(
        std::abs(report.latitude - latitude) < 1e-9, qPrintable(QString::number(report.latitude)));
    QVERIFY2(std::abs(report.longitude - longitude) < 1e-9,
        qPrintable(QString::number(report.longitude)));
    QCOMPARE(report.ambiguity, ambiguity);
    QCOMPARE(symbolText(report.symbol), symbol);
    QCOMPARE(report.phg ? formatPhg(*report.phg) : QString(), phg);
    QCOMPARE(report.comment, comment);
    // And back to the very same text.
    QCOMPARE(formatPosition(report), std::optional<QString>(text));
}

void TestPosition::refuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    // Counted from 0 in the text: data type 0, latitude 1 to 7, north or south 8, symbol table 9,
    // longitude 10 to 17, east or west 18, symbol code 19 and a PHG from 20.
    QTest::addColumn<int>("offset");

    QTest::newRow("empty") << ""
                           << "too-short" << 0;
    QTest::newRow("no data type") << "3035.00N/11417.00ErPHG1010"
                                  << "data-type" << 0;
    QTest::newRow("with a time stamp") << "@092345z4903.50N/07201.75W>"
                                       << "data-type" << 0;
    // With 14 characters this is also shorter than a plain position, yet the compressed form has
    // to be named, so that check must come before the one for length.
    QTest::newRow("compressed") << "!/5L!!<*e7>7P["
                                << "compressed" << 1;
    QTest::newRow("no symbol code") << "!3035.00N/11417.00E"
                                    << "too-short" << 19;
    QTest::newRow("latitude over 90") << "!9100.00N/11417.00Er"
                                      << "latitude" << 1;
    // 90 degrees and 0.01 minute are each in range alone; only together are they too much, so the
    // fault points to the start of the latitude and not to the minutes.
    QTest::newRow("latitude just over 90") << "!9000.01N/11417.00Er"
                                           << "latitude" << 1;
    QTest::newRow("60 minutes") << "!3060.00N/11417.00Er"
                                << "latitude" << 3;
    QTest::newRow("comma for point") << "!3035,00N/11417.00Er"
                                     << "latitude" << 5;
    QTest::newRow("letter in latitude") << "!30x5.00N/11417.00Er"
                                        << "latitude" << 3;
    QTest::newRow("hemisphere letter missing") << "!3035.00X/11417.00Er"
                                               << "north-south" << 8;
    QTest::newRow("small hemisphere letter") << "!3035.00n/11417.00Er"
                                             << "north-south" << 8;
    QTest::newRow("table") << "!3035.00Nx11417.00Er"
                           << "symbol-table" << 9;
    QTest::newRow("small letter table") << "!3035.00Na11417.00Er"
                                        << "symbol-table" << 9;
    QTest::newRow("longitude over 180") << "!3035.00N/18100.00Er"
                                        << "longitude" << 10;
    QTest::newRow("longitude 60 minutes") << "!3035.00N/11460.00Er"
                                          << "longitude" << 13;
    QTest::newRow("east letter missing") << "!3035.00N/11417.00Xr"
                                         << "east-west" << 18;
    QTest::newRow("blank code") << "!3035.00N/11417.00E "
                                << "symbol-code" << 19;
    // A blank may stand only for trailing digits. Here a 5 follows it, so the blank at 3 is the
    // fault.
    QTest::newRow("blank inside the minutes") << "!30 5.00N/11417.00Er"
                                              << "ambiguity" << 3;
    QTest::newRow("blank in the degrees") << "!3 35.00N/11417.00Er"
                                          << "ambiguity" << 2;
    // Latitude and longitude must blank the same number of digits. The latitude blanks none, so
    // the longitude's first blank, at 16, is the fault.
    QTest::newRow("longitude blanks more than latitude") << "!3035.00N/11417.  Er"
                                                         << "ambiguity" << 16;
    // Once the letters PHG follow the symbol code, the digits must be complete; the text is
    // refused and does not fall back to being a comment.
    QTest::newRow("short PHG") << "!3035.00N/11417.00ErPHG10"
                               << "phg" << 20;
    QTest::newRow("PHG direction 9") << "!3035.00N/11417.00ErPHG1019"
                                     << "phg" << 20;
}

void TestPosition::refuses()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(int, offset);

    const PositionDecoding decoding = parsePosition(text);
    QVERIFY(!decoding.report);
    QCOMPARE(positionFaultCode(decoding.fault), code);
    QCOMPARE(decoding.offset, offset);
    QVERIFY(!positionFaultExplanation(decoding.fault).isEmpty());
}

void TestPosition::formatsFromDegrees_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("ambiguity");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("text"); // empty when refused

    // 0.5833 degree is 34.998 minutes and 0.2833 is 16.998; rounding to hundredths gives 35.00 and
    // 17.00.
    QTest::newRow("four decimals") << 30.5833 << 114.2833 << 0 << "/r"
                                   << "!3035.00N/11417.00Er";
    QTest::newRow("west and south") << -33.8692 << -70.6 << 0 << "/>"
                                    << "!3352.15S/07036.00W>";
    // 59.995 minutes round up into the next degree, never to "60.00".
    QTest::newRow("minutes round into the degree")
        << degrees(30, 59.996) << degrees(114, 59.996) << 0 << "/>"
        << "!3100.00N/11500.00E>";
    QTest::newRow("minutes stay 59.99") << degrees(30, 59.994) << degrees(114, 59.994) << 0 << "/>"
                                        << "!3059.99N/11459.99E>";
    QTest::newRow("just south of the equator") << -0.0001 << -0.0001 << 0 << "/>"
                                               << "!0000.01S/00000.01W>";
    // 0.00001 degree is 0.0006 minute and rounds to zero. The letters follow the rounded value,
    // giving N and E, whereas 0.0001 degree above still rounds to 0.01 minute and keeps S and W.
    QTest::newRow("rounds to the equator") << -0.00001 << -0.00001 << 0 << "/>"
                                           << "!0000.00N/00000.00E>";
    QTest::newRow("ambiguity blanks both") << 49.0583 << -72.0292 << 2 << "1#"
                                           << "!4903.  N107201.  W#";
    QTest::newRow("latitude beyond 90") << 90.01 << 0.0 << 0 << "/>"
                                        << "";
    QTest::newRow("longitude beyond 180") << 0.0 << -180.01 << 0 << "/>"
                                          << "";
    // NaN needs its own row because comparing it with a limit is false either way, so a plain test
    // for too large would let it through.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0 << 0 << "/>"
                                  << "";
    QTest::newRow("table out of range") << 0.0 << 0.0 << 0 << "x>"
                                        << "";
    QTest::newRow("ambiguity 5") << 0.0 << 0.0 << 5 << "/>"
                                 << "";
}

void TestPosition::formatsFromDegrees()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(int, ambiguity);
    QFETCH(QString, symbol);
    QFETCH(QString, text);

    // The data type, PHG and comment keep their defaults, so the expected texts start with "!" and
    // end after the symbol code.
    PositionReport report;
    report.latitude = latitude;
    report.longitude = longitude;
    report.ambiguity = ambiguity;
    report.symbol = { symbol[0], symbol[1] };
    QCOMPARE(formatPosition(report).value_or(QString()), text);
}

void TestPosition::phgFromValues_data()
{
    QTest::addColumn<double>("watts");
    QTest::addColumn<double>("feet");
    QTest::addColumn<double>("decibels");
    QTest::addColumn<double>("degrees"); // NaN for omnidirectional
    QTest::addColumn<QString>("phg");
    // Watts are the digit squared, feet are 10 doubled once per step, decibels are the digit
    // itself and degrees are 45 times the digit. PHG5332 gives 25 W, 80 ft, 3 dB and 90 degrees.
    QTest::addColumn<QList<int>>("values"); // watts, feet, dB, degrees the code gives

    const double omni = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("factory") << 1.0 << 10.0 << 1.0 << omni << "PHG1010"
                             << QList<int> { 1, 10, 1, 0 };
    QTest::newRow("exact values") << 25.0 << 80.0 << 3.0 << 90.0 << "PHG5332"
                                  << QList<int> { 25, 80, 3, 90 };
    // 50 W lies nearer to 49 than to 64, and 100 ft nearer to 80 than to 160. North is code 8,
    // read back as 360, since code 0 means omnidirectional.
    QTest::newRow("nearest codes, north")
        << 50.0 << 100.0 << 6.4 << 0.0 << "PHG7368" << QList<int> { 49, 80, 6, 360 };
    // Values above the scale take the last code, 9, for power, height and gain. 350 degrees is no
    // overflow: it lies nearest to 360, code 8.
    QTest::newRow("beyond the last codes")
        << 200.0 << 10000.0 << 12.0 << 350.0 << "PHG9998" << QList<int> { 81, 5120, 9, 360 };
    // The direction wraps round the circle: -45 becomes 315, code 7. A height of 0 takes the
    // lowest code, which stands for 10 ft.
    QTest::newRow("negative direction")
        << 0.0 << 0.0 << 0.0 << -45.0 << "PHG0007" << QList<int> { 0, 10, 0, 315 };
    // 2.5 W lies as near 1 W as 4 W: the lower code.
    QTest::newRow("a tie takes the lower")
        << 2.5 << 15.0 << 0.5 << 22.5 << "PHG1001" << QList<int> { 1, 10, 0, 45 };
}

void TestPosition::phgFromValues()
{
    QFETCH(double, watts);
    QFETCH(double, feet);
    QFETCH(double, decibels);
    QFETCH(double, degrees);
    QFETCH(QString, phg);
    QFETCH(QList<int>, values);

    // The full name is needed because the slot phgFromValues hides the free function in this
    // scope. NaN from the table turns into no direction.
    const Phg code = ve715::aprs::phgFromValues(
        watts, feet, decibels, std::isnan(degrees) ? std::nullopt : std::optional(degrees));
    QCOMPARE(formatPhg(code), phg);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QList<int> { phgWatts(code), phgFeet(code), phgDecibels(code), phgDegrees(code) }),
        values);
    QCOMPARE(parsePhg(phg), std::optional(code));
}

void TestPosition::phgDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::newRow("all nines but the direction") << "PHG9998" << true;
    QTest::newRow("all zeros") << "PHG0000" << true;
    // parsePhg wants the whole text to be one PHG of seven characters, whereas in a report a
    // comment may follow it.
    QTest::newRow("short") << "PHG123" << false;
    QTest::newRow("long") << "PHG12345" << false;
    QTest::newRow("letter") << "PHG12a4" << false;
    QTest::newRow("direction 9") << "PHG1239" << false;
    QTest::newRow("small letters") << "phg1234" << false;
}

void TestPosition::phgDigits()
{
    QFETCH(QString, text);
    QFETCH(bool, reads);
    const std::optional<Phg> phg = parsePhg(text);
    QCOMPARE(phg.has_value(), reads);
    if (phg)
        QCOMPARE(formatPhg(*phg), text);
}

void TestPosition::coordinates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("latitude");  // else a longitude
    QTest::addColumn<double>("degrees"); // NaN when refused

    const double refused = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("decimal north") << "30.5833N" << true << 30.5833;
    QTest::newRow("decimal east") << "114.2833E" << false << 114.2833;
    // Small letters are accepted here, unlike in a position report, where a small n is refused.
    QTest::newRow("small west letter") << "74.0w" << false << -74.0;
    QTest::newRow("letter first") << "S 33.5" << true << -33.5;
    QTest::newRow("negative number") << "-74.0" << false << -74.0;
    QTest::newRow("plus sign") << "+12" << true << 12.0;
    QTest::newRow("degrees and minutes with a colon") << "30:35.00N" << true << degrees(30, 35);
    // A colon, degree and minute marks or a blank may part the degrees from the minutes; 35.5
    // minutes add about 0.5917 degree.
    QTest::newRow("degrees and minutes with marks") << "30°35.5'S" << true << -degrees(30, 35.5);
    QTest::newRow("degrees and minutes with a blank") << "114 17 E" << false << degrees(114, 17);
    QTest::newRow("90 degrees") << "90S" << true << -90.0;
    QTest::newRow("180 degrees") << "180W" << false << -180.0;
    QTest::newRow("beyond 90") << "90.0001N" << true << refused;
    QTest::newRow("beyond 180") << "180.5E" << false << refused;
    QTest::newRow("60 minutes") << "30:60N" << true << refused;
    QTest::newRow("east for a latitude") << "30E" << true << refused;
    QTest::newRow("north for a longitude") << "30N" << false << refused;
    // A number may give its direction by a sign or by a letter, not by both at once.
    QTest::newRow("sign and letter") << "-30N" << true << refused;
    QTest::newRow("two letters") << "N30N" << true << refused;
    QTest::newRow("no number") << "N" << true << refused;
    QTest::newRow("comma for point") << "30,5N" << true << refused;
    QTest::newRow("empty") << "" << true << refused;
}

void TestPosition::coordinates()
{
    QFETCH(QString, text);
    QFETCH(bool, latitude);
    QFETCH(double, degrees);

    const std::optional<double> read
        = parseCoordinate(text, latitude ? Axis::Latitude : Axis::Longitude);
    QCOMPARE(read.has_value(), !std::isnan(degrees));
    if (read)
        QVERIFY2(std::abs(*read - degrees) < 1e-9, qPrintable(QString::number(*read)));
}

// No application object is created; these tests need neither an event loop nor a GUI.
QTEST_APPLESS_MAIN(TestPosition)
#include "tst_position.moc"
