/*
 * Checks which fields compareAsWritten() reports as differing and which it leaves out, given the
 * values meant for the tracker and the values it holds. Each data row carries two functions that
 * alter a set of fields and the two lists of field names expected. The test fills two records with
 * the factory values, applies one function to each and compares the results by name. A row
 * therefore spells out just its departures from the factory values.
 */
#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"
#include "fields/FieldTable.h"
#include "procedures/Comparison.h"

#include <QTest>

#include <functional>

using namespace ve715;

using Change = std::function<void(FieldValues &)>;
// Lets the test table carry a function in a column and QFETCH take it out again by its type.
Q_DECLARE_METATYPE(Change)

// Verify's comparison: the same when Write would send the same bytes.
class ComparisonTest : public QObject {
    Q_OBJECT

private slots:
    void comparesAsWriteWouldSend_data();
    void comparesAsWriteWouldSend();
};

namespace {

// Captures by value: the function is run by the test long after this call and its arguments are
// gone.
Change text(Field field, const QString &value)
{
    return [=](FieldValues &fields) { fields.setText(field, value); };
}

Change check(Field field, CheckValue value)
{
    return [=](FieldValues &fields) { fields.setCheckValue(field, value); };
}

const Change NoChange = [](FieldValues &) {};

// Names instead of numbers make a failed comparison readable. The order is kept, so the expected
// lists must follow the order in which the comparison reports the fields.
QStringList names(const QList<Field> &fields)
{
    QStringList list;
    for (Field field : fields)
        list << QString(fieldInfo(field).name);
    return list;
}

} // namespace

void ComparisonTest::comparesAsWriteWouldSend_data()
{
    QTest::addColumn<Change>("intended");
    QTest::addColumn<Change>("tracker");
    QTest::addColumn<QStringList>("differing");
    QTest::addColumn<QStringList>("notCompared");

    // With the factory values Virtual GPS is unchecked, so its text never goes out.
    const QStringList textNotSent { "VirtualGpsText" };
    QTest::newRow("the same values") << NoChange << NoChange << QStringList {} << textNotSent;
    QTest::newRow("a different callsign, and a text Write does not send")
        << NoChange << Change([](FieldValues &fields) {
               fields.setText(Field::Callsign, "DL1ABC");
               fields.setText(Field::VirtualGpsText, "other");
           })
        << QStringList { "Callsign" } << textNotSent;
    QTest::newRow("numbers the same on the wire: SSID 05 and 5, offsets -16.0 and -16") << Change(
        [](FieldValues &fields) {
            fields.setText(Field::Ssid, "05");
            fields.setText(Field::MapFixLon, "-16.0");
        }) << Change([](FieldValues &fields) {
        fields.setText(Field::Ssid, "5");
        fields.setText(Field::MapFixLon, "-16");
    }) << QStringList {} << textNotSent;
    QTest::newRow("a short callsign as the tracker pads it")
        << text(Field::Callsign, "DL1AB") << text(Field::Callsign, "DL1AB ") << QStringList {}
        << textNotSent;
    QTest::newRow("a callsign as a Read shows it, padded: written back, no difference")
        << text(Field::Callsign, "DL1AB ") << text(Field::Callsign, "DL1AB ") << QStringList {}
        << textNotSent;
    // The tracker's trailing space is padding and makes no difference, as the rows above show;
    // here the case alone does.
    QTest::newRow("a callsign that differs in case")
        << text(Field::Callsign, "DL1AB") << text(Field::Callsign, "dl1ab ")
        << QStringList { "Callsign" } << textNotSent;
    QTest::newRow("each field of a command on its own: the map offset, not the map fix")
        << NoChange << text(Field::MapFixLat, "12") << QStringList { "MapFixLat" } << textNotSent;
    QTest::newRow("a box the tracker lacks, which Write would have sent")
        << NoChange << check(Field::DigiEnable, CheckValue::Grey) << QStringList { "DigiEnable" }
        << textNotSent;
    // Grey on the intended side takes the field out of the comparison, while in the row above grey
    // on the tracker's side is a difference. What is compared depends on what would be sent.
    QTest::newRow("a grey box and no output mode are not sent, so not compared") << Change(
        [](FieldValues &fields) {
            fields.setCheckValue(Field::SavePower, CheckValue::Grey);
            fields.setOutputMode(OutputMode::None);
        }) << Change([](FieldValues &fields) {
        fields.setCheckValue(Field::SavePower, CheckValue::Unchecked);
        fields.setOutputMode(OutputMode::UiOut);
    }) << QStringList {} << QStringList { "OutputMode", "SavePower", "VirtualGpsText" };
    // The box is checked on the intended side alone, so the box itself differs as well. Its text
    // would now be sent, which leaves nothing in the list of fields not compared.
    QTest::newRow("with Virtual GPS checked its text is compared")
        << check(Field::VirtualGps, CheckValue::Checked) << text(Field::VirtualGpsText, "other")
        << QStringList { "VirtualGps", "VirtualGpsText" } << QStringList {};
    // DelayTime is set before Ssid, yet Ssid is expected first: the list does not follow the order
    // of the changes.
    QTest::newRow("values Write refuses are not compared; the callsign beside them is")
        << Change([](FieldValues &fields) {
               fields.setText(Field::DelayTime, "15");
               fields.setText(Field::Ssid, "16");
           })
        << text(Field::Callsign, "DL1ABC") << QStringList { "Callsign" }
        << QStringList { "Ssid", "DelayTime", "VirtualGpsText" };
}

void ComparisonTest::comparesAsWriteWouldSend()
{
    QFETCH(Change, intended);
    QFETCH(Change, tracker);
    QFETCH(QStringList, differing);
    QFETCH(QStringList, notCompared);

    // Both records start out equal, so a difference can come from the row's two functions alone.
    FieldRecord meant;
    loadFactoryValues(meant);
    intended(meant);
    FieldRecord held;
    loadFactoryValues(held);
    tracker(held);

    // The order of the arguments matters: the first record is the one Write would send, the second
    // what the tracker holds.
    const Comparison comparison = compareAsWritten(meant, held);
    QCOMPARE(names(comparison.differing), differing);
    QCOMPARE(names(comparison.notCompared), notCompared);
}

QTEST_APPLESS_MAIN(ComparisonTest)
#include "tst_comparison.moc"
