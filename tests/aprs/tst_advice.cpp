/*
 * Checks which advice the settings in a field record draw and which text an SSID gets. A table row
 * holds assignments that alter the factory record, with the advice expected; fieldsWith builds the
 * altered record, adviceOn judges it, and the result is flattened to "Field code" strings and
 * compared as one list. Every row starts from a new factory record, so rows share no state and
 * name only what differs.
 */
#include "aprs/Advice.h"
#include "fields/FieldTable.h"
#include "tests/support/FactoryRecord.h"

#include <QtTest>

using namespace ve715;

namespace {

// The factory values changed by "Field=value" assignments (a check box takes "on" or
// "off").
FieldRecord fieldsWith(const QStringList &assignments)
{
    FieldRecord fields = factoryRecord();
    for (const QString &assignment : assignments) {
        // The result is dereferenced at once, so a row must name a field that the field table
        // knows.
        const Field field = *fieldNamed(assignment.section(u'=', 0, 0));
        // Takes everything after the first equals sign, later ones included:
        // "VirtualGpsText==3035.00N..." yields a value that itself starts with "=".
        const QString value = assignment.section(u'=', 1);
        if (holdsCheck(field))
            fields.setCheckValue(
                field, value == u"on" ? CheckValue::Checked : CheckValue::Unchecked);
        else
            fields.setText(field, value);
    }
    return fields;
}

} // namespace

// Each rule of the advice with the cases that set it off and those that do not.
class AdviceTest : public QObject {
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void ssidMeanings();
};

void AdviceTest::rules_data()
{
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QStringList>("advice"); // "Field code", in the field table's order

    QTest::newRow("the factory values in Manual") << QStringList {} << QStringList {};
    QTest::newRow("Auto every 15 s, the factory interval")
        << QStringList { "TransMode=Auto" } << QStringList { "DelayTime beacon-interval" };
    QTest::newRow("Manual+Auto every 59 s") << QStringList { "TransMode=Manual+Auto",
        "DelayTime=0059" } << QStringList { "DelayTime beacon-interval" };
    QTest::newRow("Auto every minute")
        << QStringList { "TransMode=Auto", "DelayTime=0060" } << QStringList {};
    QTest::newRow("Smart, whose interval is not used")
        << QStringList { "TransMode=Smart", "DelayTime=0005" } << QStringList {};
    // The other intervals in this table have four digits. "15" has two and draws no advice,
    // although the factory's 15 s does.
    QTest::newRow("Auto with an interval Write refuses")
        << QStringList { "TransMode=Auto", "DelayTime=15" } << QStringList {};
    // TransMode keeps its factory value here, so the check box alone brings in a stricter limit:
    // 300 s draws advice and 600 s does not, while plain Auto already passes at 60 s.
    QTest::newRow("a fixed position every 5 minutes") << QStringList { "VirtualGps=on",
        "DelayTime=0300" } << QStringList { "DelayTime beacon-interval" };
    QTest::newRow("a fixed position every 10 minutes")
        << QStringList { "VirtualGps=on", "DelayTime=0600" } << QStringList {};

    // Both the small n and the short PHG are faults, but one piece of advice is expected: the
    // first one met from the left.
    QTest::newRow("a lower-case hemisphere and a 3-digit PHG")
        << QStringList { "VirtualGpsText=!3035.00n/11417.00ErPHG101" }
        << QStringList { "VirtualGpsText position-north-south" };
    QTest::newRow("a 3-digit PHG") << QStringList { "VirtualGpsText=!3035.00N/11417.00ErPHG101" }
                                   << QStringList { "VirtualGpsText position-phg" };
    QTest::newRow("minutes over 59") << QStringList { "VirtualGpsText=!3061.00N/11417.00Er" }
                                     << QStringList { "VirtualGpsText position-latitude" };
    QTest::newRow("a longitude beyond 180") << QStringList { "VirtualGpsText=!3035.00N/18117.00Er" }
                                            << QStringList { "VirtualGpsText position-longitude" };
    QTest::newRow("no symbol table") << QStringList { "VirtualGpsText=!3035.00N 11417.00Er" }
                                     << QStringList { "VirtualGpsText position-symbol-table" };
    QTest::newRow("a station that takes messages, with a comment")
        << QStringList { "VirtualGpsText==3035.00N/11417.00E-Home" } << QStringList {};
    QTest::newRow("an empty Virtual GPS text")
        << QStringList { "VirtualGpsText=" } << QStringList {};

    QTest::newRow("Latin-1 letters in the status and comment") << QStringList { "StatusText=Grüße",
        "CommentText=Straße" } << QStringList { "StatusText not-ascii", "CommentText not-ascii" };
    QTest::newRow("a tab in the comment")
        << QStringList { "CommentText=a\tb" } << QStringList { "CommentText not-ascii" };
    QTest::newRow("printable ASCII to the tilde")
        << QStringList { "StatusText= !~{}" } << QStringList {};

    QTest::newRow("Map fix with an offset")
        << QStringList { "MapFix=on", "MapFixLat=-3" } << QStringList { "MapFix map-fix-offset" };
    // "-0.0" has to count as zero, so the offsets matter as numbers and not as text.
    QTest::newRow("Map fix with offsets of zero")
        << QStringList { "MapFix=on", "MapFixLon=0", "MapFixLat=-0.0" } << QStringList {};
    QTest::newRow("an offset with Map fix off") << QStringList { "MapFixLon=12" } << QStringList {};

    QTest::newRow("70 cm") << QStringList { "Frequency=432.5000" }
                           << QStringList { "Frequency frequency-band" };
    // A step of 0.0001 below 144 is enough for advice, while 148.0000 itself, in the next row, is
    // still inside.
    QTest::newRow("just below 2 m")
        << QStringList { "Frequency=143.9999" } << QStringList { "Frequency frequency-band" };
    QTest::newRow("the band's edges") << QStringList { "Frequency=148.0000" } << QStringList {};
    QTest::newRow("a frequency that is no number")
        << QStringList { "Frequency=abc" } << QStringList {};

    QTest::newRow("a TEMP path") << QStringList { "DigiPath=TEMP1-1 WIDE2-1" }
                                 << QStringList { "DigiPath temp-path" };
    QTest::newRow("WIDE2-2") << QStringList { "DigiPath=WIDE1-1 WIDE2-2" } << QStringList {};

    // The assignments come in a different order from the advice, which shows that the order of the
    // result does not follow the order of the changes.
    QTest::newRow("several, in the field table's order")
        << QStringList { "Frequency=430.0000", "DigiPath=TEMP1-1", "TransMode=Auto" }
        << QStringList { "DigiPath temp-path", "DelayTime beacon-interval",
               "Frequency frequency-band" };
}

void AdviceTest::rules()
{
    QFETCH(QStringList, assignments);
    QFETCH(QStringList, advice);
    QStringList given;
    for (const aprs::Advice &piece : aprs::adviceOn(fieldsWith(assignments))) {
        given << QString(fieldInfo(piece.field).name) + u' ' + piece.code;
        QVERIFY(!piece.reason.isEmpty());
    }
    // Comparing whole lists catches missing, extra and misplaced advice alike, so a row with an
    // empty list proves silence.
    QCOMPARE(given, advice);
}

void AdviceTest::ssidMeanings()
{
    QCOMPARE(aprs::ssidMeaning(QStringLiteral("9")),
        QStringLiteral("SSID 9: a car, the primary mobile."));
    // The leading zero is dropped: "07" is read as the number 7 and the text says "SSID 7".
    QCOMPARE(aprs::ssidMeaning(QStringLiteral("07")), QStringLiteral("SSID 7: a handheld."));
    QCOMPARE(aprs::ssidMeaning(QStringLiteral("0")), QStringLiteral("SSID 0: the home station."));
    // Out of range on both sides, empty and not a number: each gives an empty text.
    for (const char *unknown : { "16", "-1", "", "x" })
        QCOMPARE(aprs::ssidMeaning(QLatin1StringView(unknown)), QString());
}

// Runs on a QCoreApplication without a GUI. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(AdviceTest)
#include "tst_advice.moc"
