/*
 * Judges a FieldRecord through firstRefusal(), allRefusals() and commandRefusal() and compares the
 * refused field and the reason with what is expected. factoryWith() makes the input: factory
 * values, which pass by themselves, with a few edits on top, so that a refusal can be traced to an
 * edit. The tables hold values to refuse, values to accept, values that go unjudged because no
 * command carries them, and pairs that show the order of refusals, which is that of the commands
 * and not of the edits.
 */
#include "fields/ConfigFile.h"
#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"
#include "fields/FieldTable.h"
#include "protocol/RefusalTexts.h"
#include "protocol/WriteChecks.h"
#include "tests/support/TextHolding.h"

#include <QTest>

using namespace ve715;

namespace {

// The value is a text or a CheckValue, so one list can edit text fields and check boxes alike.
struct Edit {
    Field field;
    FieldValue value;
};
using Edits = QList<Edit>;

// The fields that the write carries as text and so are judged for their characters.
constexpr Field TextFields[] = { Field::Callsign, Field::Overlay, Field::DelayTime,
    Field::StatusText, Field::CommentText, Field::VirtualGpsText, Field::Frequency };

// The factory values with the edits made, VirtualGps checked so that its text is sent.
FieldRecord factoryWith(const Edits &edits)
{
    FieldRecord fields;
    loadFactoryValues(fields);
    // Done before the edits so that a row can still uncheck the box. Edits are made in list order,
    // so a later one for the same field wins.
    fields.setCheckValue(Field::VirtualGps, CheckValue::Checked);
    for (const Edit &edit : edits)
        setValue(fields, edit.field, edit.value);
    return fields;
}

QString name(Field field)
{
    return fieldInfo(field).name;
}

} // namespace

Q_DECLARE_METATYPE(Edits)
Q_DECLARE_METATYPE(ve715::Field)

class TestWriteChecks : public QObject {
    Q_OBJECT

private slots:
    void refusesWhatTheTrackerCannotTake_data();
    void refusesWhatTheTrackerCannotTake();
    void passesWhatTheTrackerStores_data();
    void passesWhatTheTrackerStores();
    void judgesOnlyWhatIsSent_data();
    void judgesOnlyWhatIsSent();
    void firstInTheOrderOfTheCommands_data();
    void firstInTheOrderOfTheCommands();
    void everyRefusedFieldOnceInCommandOrder();
    void reasonsNameTheFieldByItsCaption();
    void oneCommandJudgedAlone();
};

// Each row changes a single field and must be refused for that field with that reason, so the
// table also tells which of several broken rules is reported.
void TestWriteChecks::refusesWhatTheTrackerCannotTake_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason");

    // DelayTime has to be four digits. -999, 9.99 and the 12 between blanks have four characters
    // and would pass a check of the length alone.
    for (const char *value : { "15", "-999", "9.99", " 12 ", "-1.5", "", "12a4", "00150" })
        QTest::addRow("DelayTime \"%s\"", value)
            << Field::DelayTime << QString::fromLatin1(value) << refusal::DelayTimeReason();
    // An accepted value looks like 430.0000. Here -1.00000, 99999999 and 144,6400 have its eight
    // characters, but not its digits and point in their places.
    for (const char *value :
        { "144.640", "-1.00000", "99999999", "  144.64", "144,6400", "", "144.64000" })
        QTest::addRow("Frequency \"%s\"", value)
            << Field::Frequency << QString::fromLatin1(value) << refusal::FrequencyReason();
    for (const Field field : { Field::MapFixLon, Field::MapFixLat }) {
        // 45.5 and 45.9 would become 45 and pass if the fraction were cut off before the
        // comparison. 0.5 lies within the range and is refused for not being whole.
        for (const char *value :
            { "46", "-46", "45.5", "-45.5", "45.9", "-45.9", "0.5", "east", "" })
            QTest::addRow("%s \"%s\"", qPrintable(name(field)), value)
                << field << QString::fromLatin1(value) << refusal::MapOffsetReason();
    }
    // The accepted range is 0 to 15. In a reply the Ssid is a character code less 48, and by that
    // rule -48, -38 and 207 belong to the codes 0, 10 and 255, a NUL and a line feed among them.
    // 1e1 is refused although it equals 10.
    for (const char *value : { "16", "-1", "-38", "-48", "207", "x", "", "9.5", "1e1" })
        QTest::addRow("Ssid \"%s\"", value)
            << Field::Ssid << QString::fromLatin1(value) << refusal::SsidReason();
    // Lower case is no station address on the air; the tracker holds six characters.
    for (const char *value :
        { "dl1abc", "DL1ABCD", "", "   ", " DL1AB", "DL-1AB", "DL1 AB", "D\u00DC\u00DF" })
        QTest::addRow("Callsign \"%s\"", value)
            << Field::Callsign << QString::fromUtf8(value) << refusal::CallsignReason();

    const struct {
        const char *name;
        QString character;
    } unstorable[] = {
        { "CJK", QStringLiteral("\u6F22") },
        { "CR", QStringLiteral("\r") },
        { "LF", QStringLiteral("\n") },
        { "NUL", QString(QChar(0)) },
        { "DEL", QStringLiteral("\u007F") },
        { "C1 U+0080", QStringLiteral("\u0080") },
        { "C1 U+009F", QStringLiteral("\u009F") },
        { "emoji", QStringLiteral("\U0001F600") },
    };
    // Seven fields with eight characters each make 56 rows. Callsign, DelayTime and Frequency also
    // have a form, which such a text breaks as well; the reason expected is still the one for
    // characters, because those are judged first.
    for (const Field field : TextFields) {
        for (const auto &[what, character] : unstorable)
            QTest::addRow("%s with %s", qPrintable(name(field)), what)
                << field << textHolding(field, character)
                << refusal::unstorableCharactersReason(field);
        // The @ has a reason of its own: it could be stored, but the tracker would read it as the
        // start of a command.
        QTest::addRow("%s with @", qPrintable(name(field)))
            << field << textHolding(field, QStringLiteral("@"))
            << refusal::commandMarkReason(field);
        // One character beyond what a reply line brings back whole: it would read back cut.
        QTest::addRow("%s one character over the text limit", qPrintable(name(field)))
            << field << QString(ConfigTextLimit + 1, u'x')
            << refusal::tooLongReason(field, ConfigTextLimit);
    }
    // A forged second command behind a line end: the first bad character names it.
    QTest::newRow("StatusText with a forged callsign command")
        << Field::StatusText << QStringLiteral("AB\r\n@01EVIL9")
        << refusal::unstorableCharactersReason(Field::StatusText);
}

void TestWriteChecks::refusesWhatTheTrackerCannotTake()
{
    QFETCH(Field, field);
    QFETCH(QString, value);
    QFETCH(QString, reason);

    const std::optional<Refusal> refused = firstRefusal(factoryWith({ { field, value } }));
    // QVERIFY leaves the test when there is no refusal, so the comparisons below never read an
    // empty optional.
    QVERIFY(refused);
    QCOMPARE(refused->field, field);
    QCOMPARE(refused->reason, reason);
}

// The counterpart of the table above: values at the edge of what is accepted, so that a check made
// too strict fails here.
void TestWriteChecks::passesWhatTheTrackerStores_data()
{
    QTest::addColumn<Edits>("edits");

    QTest::newRow("factory values") << Edits {};
    QTest::newRow("DelayTime 0000") << Edits { { Field::DelayTime, QStringLiteral("0000") } };
    QTest::newRow("DelayTime 9999") << Edits { { Field::DelayTime, QStringLiteral("9999") } };
    QTest::newRow("Frequency 430.0000")
        << Edits { { Field::Frequency, QStringLiteral("430.0000") } };
    // Counts as 5. The leading zero does no harm here, unlike in DelayTime, where the number of
    // digits matters.
    QTest::newRow("Ssid 05, judged on its number")
        << Edits { { Field::Ssid, QStringLiteral("05") } };
    QTest::newRow("Ssid 0") << Edits { { Field::Ssid, QStringLiteral("0") } };
    QTest::newRow("Ssid 15") << Edits { { Field::Ssid, QStringLiteral("15") } };
    // A fraction of zero still makes a whole number, while 9.5 is refused. The offset -16.0 below
    // passes in the same way.
    QTest::newRow("Ssid 9.0") << Edits { { Field::Ssid, QStringLiteral("9.0") } };
    QTest::newRow("Callsign of one character")
        << Edits { { Field::Callsign, QStringLiteral("K") } };
    // As a Read shows a five-character callsign: padded to six by the tracker, and more.
    QTest::newRow("Callsign with the tracker's padding")
        << Edits { { Field::Callsign, QStringLiteral("DL1AB ") } };
    QTest::newRow("Callsign of six, blanks after it")
        << Edits { { Field::Callsign, QStringLiteral("DL1ABC   ") } };
    QTest::newRow("offsets -45 and 45") << Edits { { Field::MapFixLon, QStringLiteral("-45") },
        { Field::MapFixLat, QStringLiteral("45") } };
    QTest::newRow("offset -16.0") << Edits { { Field::MapFixLon, QStringLiteral("-16.0") },
        { Field::MapFixLat, QStringLiteral(" -16 ") } };
    // U+00A0 and U+00FF are the ends of the upper Latin-1 range that passes; U+0080 and U+009F,
    // below it, are refused.
    QTest::newRow("Latin-1 letters")
        << Edits { { Field::StatusText, QStringLiteral("Gr\u00FC\u00DFe \u00FF\u00A0") },
               { Field::CommentText, QStringLiteral("\u00A1\u00BF") },
               { Field::Overlay, QStringLiteral("\u00E9") },
               { Field::VirtualGpsText, QStringLiteral("~\u00B0") } };
    // How much can be typed is not judged here. What counts is ConfigTextLimit, which the 300
    // characters must not exceed.
    QTest::newRow("texts longer than their typing limit")
        << Edits { { Field::StatusText, QString(40, u'x') },
               { Field::CommentText, QString(300, u'y') }, { Field::Overlay, QStringLiteral("AB") },
               { Field::VirtualGpsText, QString(60, u'z') } };
    // Exactly the limit passes; one character more is refused.
    QTest::newRow("texts at the text limit")
        << Edits { { Field::StatusText, QString(ConfigTextLimit, u'x') },
               { Field::CommentText, QString(ConfigTextLimit, u'y') },
               { Field::VirtualGpsText, QString(ConfigTextLimit, u'z') } };
    QTest::newRow("empty texts") << Edits { { Field::StatusText, QString() },
        { Field::CommentText, QString() }, { Field::Overlay, QString() },
        { Field::VirtualGpsText, QString() } };
}

void TestWriteChecks::passesWhatTheTrackerStores()
{
    QFETCH(Edits, edits);

    const FieldRecord fields = factoryWith(edits);
    // Both functions are asked, as they have to agree that nothing is refused.
    QCOMPARE(firstRefusal(fields).has_value(), false);
    QVERIFY(allRefusals(fields).isEmpty());
}

// A text that forms no command, or is not part of the command formed, goes nowhere; the map
// offsets are judged whatever MapFix holds.
void TestWriteChecks::judgesOnlyWhatIsSent_data()
{
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<bool>("refused");

    // An @ is refused in a text that is sent, so it shows whether the text was judged at all.
    const QString at = QStringLiteral("@");
    QTest::newRow("VirtualGpsText unsent, VirtualGps unchecked")
        << Edits { { Field::VirtualGps, CheckValue::Unchecked }, { Field::VirtualGpsText, at } }
        << false;
    // Grey counts as not checked, so the text is not sent.
    QTest::newRow("VirtualGpsText unsent, VirtualGps grey")
        << Edits { { Field::VirtualGps, CheckValue::Grey }, { Field::VirtualGpsText, at } }
        << false;
    // Overlay and symbol share one command. Without a symbol that command is not formed, and the
    // overlay is not looked at.
    QTest::newRow("Overlay unsent without a symbol")
        << Edits { { Field::Symbol, QString() }, { Field::Overlay, at } } << false;
    QTest::newRow("Overlay sent with the backslash symbol")
        << Edits { { Field::Symbol, QStringLiteral("\\") }, { Field::Overlay, at } } << true;
    // A bad offset is refused even with the box off, because the offsets are judged for each state
    // of MapFix.
    QTest::newRow("offset judged with MapFix unchecked") << Edits {
        { Field::MapFix, CheckValue::Unchecked }, { Field::MapFixLat, QStringLiteral("46") }
    } << true;
    QTest::newRow("offset judged with MapFix grey") << Edits { { Field::MapFix, CheckValue::Grey },
        { Field::MapFixLon, QStringLiteral("x") } } << true;
    QTest::newRow("Ssid judged when nothing else is set")
        << Edits { { Field::Ssid, QString() } } << true;
}

void TestWriteChecks::judgesOnlyWhatIsSent()
{
    QFETCH(Edits, edits);
    QFETCH(bool, refused);

    QCOMPARE(firstRefusal(factoryWith(edits)).has_value(), refused);
}

// Where a row has two edits, the one expected to be refused stands second, so a result that
// followed the order of the edits would fail.
void TestWriteChecks::firstInTheOrderOfTheCommands_data()
{
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("reason");

    const QString bad = QStringLiteral("@");
    QTest::newRow("Frequency (16) after DelayTime (08)") << Edits {
        { Field::Frequency, QStringLiteral("144.640") }, { Field::DelayTime, QStringLiteral("15") }
    } << Field::DelayTime << refusal::DelayTimeReason();
    QTest::newRow("map offsets (14) after CommentText (10)")
        << Edits { { Field::MapFixLon, QStringLiteral("46") }, { Field::CommentText, bad } }
        << Field::CommentText << refusal::commandMarkReason(Field::CommentText);
    QTest::newRow("Overlay (06) before DelayTime (08), after Callsign (01)")
        << Edits { { Field::DelayTime, QStringLiteral("1") }, { Field::Overlay, bad } }
        << Field::Overlay << refusal::commandMarkReason(Field::Overlay);
    QTest::newRow("in 01, Callsign's characters before the Ssid")
        << Edits { { Field::Ssid, QStringLiteral("16") }, { Field::Callsign, bad } }
        << Field::Callsign << refusal::commandMarkReason(Field::Callsign);
    QTest::newRow("in 14, MapFixLon before MapFixLat") << Edits {
        { Field::MapFixLat, QStringLiteral("x") }, { Field::MapFixLon, QStringLiteral("50") }
    } << Field::MapFixLon << refusal::MapOffsetReason();
    // A 1 with a line feed is wrong both in form and in its characters; the characters have to
    // give the reason.
    QTest::newRow("in 16, the characters before the form")
        << Edits { { Field::Frequency, QStringLiteral("1\n") } } << Field::Frequency
        << refusal::unstorableCharactersReason(Field::Frequency);
    // The @ at index 1 comes before the carriage return at index 2 and gives the reason. In the
    // forged command further up the line end comes first, so the other reason is expected there.
    QTest::newRow("in a text, the first bad character: @ before a line end")
        << Edits { { Field::StatusText, QStringLiteral("a@\r") } } << Field::StatusText
        << refusal::commandMarkReason(Field::StatusText);
}

void TestWriteChecks::firstInTheOrderOfTheCommands()
{
    QFETCH(Edits, edits);
    QFETCH(Field, field);
    QFETCH(QString, reason);

    const std::optional<Refusal> refused = firstRefusal(factoryWith(edits));
    QVERIFY(refused);
    QCOMPARE(refused->field, field);
    QCOMPARE(refused->reason, reason);
}

void TestWriteChecks::everyRefusedFieldOnceInCommandOrder()
{
    // The edits stand in the exact reverse of the expected order: their commands are 16, 14, 14,
    // 09, 08 and 01.
    const FieldRecord fields = factoryWith({
        { Field::Frequency, QStringLiteral("1@") },
        { Field::MapFixLat, QStringLiteral("46") },
        { Field::MapFixLon, QStringLiteral("-46") },
        { Field::StatusText, QStringLiteral("\r") },
        { Field::DelayTime, QStringLiteral("15") },
        { Field::Ssid, QStringLiteral("16") },
    });
    const QList<Refusal> refused = allRefusals(fields);
    QList<Field> order;
    for (const Refusal &refusal : refused)
        order << refusal.field;
    // The parentheses keep the commas of the list from splitting it into several macro arguments.
    QCOMPARE(order,
        (QList<Field> { Field::Ssid, Field::DelayTime, Field::StatusText, Field::MapFixLon,
            Field::MapFixLat, Field::Frequency }));
    // 1@ breaks the form and holds an @, yet the field is listed once, with the reason that is
    // found first.
    QCOMPARE(refused.last().reason, refusal::commandMarkReason(Field::Frequency));
    QCOMPARE(firstRefusal(fields)->reason, refusal::SsidReason());
}

// The wording is compared in full, with its blank before the full stop, so a changed caption such
// as Delay Time(s) has to be changed here too.
void TestWriteChecks::reasonsNameTheFieldByItsCaption()
{
    QCOMPARE(refusal::unstorableCharactersReason(Field::Callsign),
        QStringLiteral("Callsign holds characters the tracker cannot store ."));
    QCOMPARE(refusal::unstorableCharactersReason(Field::VirtualGpsText),
        QStringLiteral("Virtual GPS Text holds characters the tracker cannot store ."));
    QCOMPARE(refusal::commandMarkReason(Field::StatusText),
        QStringLiteral("Status Text holds \"@\" , which the tracker reads as a command ."));
    QCOMPARE(refusal::commandMarkReason(Field::DelayTime),
        QStringLiteral("Delay Time(s) holds \"@\" , which the tracker reads as a command ."));
}

// What Write judges again right before a command: that command's values and no others.
void TestWriteChecks::oneCommandJudgedAlone()
{
    // Two bad values are sent, DelayTime by command 8 and MapFixLat by command 14. The @ in
    // VirtualGpsText is not, since its box is unchecked.
    const FieldRecord fields = factoryWith({
        { Field::DelayTime, QStringLiteral("15") },
        { Field::MapFixLat, QStringLiteral("46") },
        { Field::VirtualGps, CheckValue::Unchecked },
        { Field::VirtualGpsText, QStringLiteral("@") },
    });
    QCOMPARE(commandRefusal(8, fields)->reason, refusal::DelayTimeReason());
    QCOMPARE(commandRefusal(14, fields)->field, Field::MapFixLat);
    // These commands must pass although the record as a whole is refused. 15 is among them because
    // its bad text is not sent.
    for (const int fieldNumber : { 1, 5, 2, 6, 4, 3, 7, 9, 10, 12, 13, 15, 16, 17 })
        QVERIFY2(!commandRefusal(fieldNumber, fields), qPrintable(QString::number(fieldNumber)));
}

QTEST_APPLESS_MAIN(TestWriteChecks)
#include "tst_write_checks.moc"
