/*
 * Tests a field record against expected values: which texts a combo box keeps, which fields a
 * VirtualGps change disables, what the choice lists contain, and what a factory load or a copy
 * leaves behind. Slots ending in _data fill a table, and QtTest then calls the slot of the same
 * name once per row, which fetches the row's columns by name and type. Each run builds its own
 * FieldRecord, so no state passes between rows or tests. Disabled fields are compared as ordered
 * lists of names, so both membership and order count.
 */
#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"
#include "fields/FieldTable.h"
#include "tests/support/FieldNames.h"

#include <QTest>

using namespace ve715;
using namespace ve715::test;

class TestFieldRecord : public QObject {
    Q_OBJECT

private slots:
    void comboBoxesTakeTheirTexts_data();
    void comboBoxesTakeTheirTexts();
    void virtualGpsChangeRunsTheRule_data();
    void virtualGpsChangeRunsTheRule();
    void listsHoldTheirItemsOnly_data();
    void listsHoldTheirItemsOnly();
    void factoryValuesLoad();
    void copyKeepsValuesAndStates();
};

void TestFieldRecord::comboBoxesTakeTheirTexts_data()
{
    // Column names and types must match the QFETCH lines of the test below, or the fetch fails at
    // run time.
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("held");

    QTest::newRow("DigiPath item") << Field::DigiPath << ""
                                   << "WIDE1-1 WIDE2-2"
                                   << "WIDE1-1 WIDE2-2";
    QTest::newRow("DigiPath item in other case") << Field::DigiPath << ""
                                                 << "wide1-1"
                                                 << "";
    // Nothing is trimmed before the comparison, so one trailing blank is enough to miss the item.
    QTest::newRow("DigiPath item with a blank") << Field::DigiPath << ""
                                                << "Non "
                                                << "";
    // The rejected text clears the box; the earlier item "WIDE1-1" does not survive it.
    QTest::newRow("DigiPath non-item replaces an item") << Field::DigiPath << "WIDE1-1"
                                                        << "WIDE3-3"
                                                        << "";
    QTest::newRow("DigiPath empty") << Field::DigiPath << "WIDE1-1"
                                    << ""
                                    << "";
    // The literal is a single backslash character.
    QTest::newRow("Symbol backslash") << Field::Symbol << "/"
                                      << "\\"
                                      << "\\";
    // The whole text is matched, not its first character, so "//" fails although "/" is an item.
    QTest::newRow("Symbol two slashes") << Field::Symbol << "/"
                                        << "//"
                                        << "";
    QTest::newRow("Symbol other character") << Field::Symbol << ""
                                            << "x"
                                            << "";
    // 99 lies outside the Ssid list, whose ends are 1 and 14 in the rows further down, yet the
    // editable box keeps it.
    QTest::newRow("Ssid out of its list") << Field::Ssid << "9"
                                          << "99"
                                          << "99";
    QTest::newRow("PttDelay out of its list") << Field::PttDelay << ""
                                              << "250ms"
                                              << "250ms";
    QTest::newRow("TransMode out of its list") << Field::TransMode << ""
                                               << "Sometimes"
                                               << "Sometimes";
    QTest::newRow("MapFixLon out of its list") << Field::MapFixLon << ""
                                               << "45.5"
                                               << "45.5";
}

// A list-only combo box holds one of its items exactly or nothing; an editable one any text.
void TestFieldRecord::comboBoxesTakeTheirTexts()
{
    QFETCH(Field, field);
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(QString, held);

    FieldRecord record;
    // This goes through setText() too, so a row's starting text has to be one the box accepts, or
    // the test would start from an empty box.
    record.setText(field, before);
    record.setText(field, text);
    QCOMPARE(record.text(field), held);
}

void TestFieldRecord::virtualGpsChangeRunsTheRule_data()
{
    QTest::addColumn<QString>("transMode");
    QTest::addColumn<CheckValue>("first");
    QTest::addColumn<CheckValue>("then");
    QTest::addColumn<QStringList>("disabled");

    // In the table's order, as disabledFields() lists them.
    const QStringList locked { "Symbol", "Overlay", "MicE", "TransMode", "CommentText",
        "SavePower" };
    // The second Checked repeats the first, so the row also shows that setting the same value
    // again leaves the locked set as it was. VirtualGpsText is missing from that set because it is
    // usable while VirtualGps is checked.
    QTest::newRow("checked, Manual")
        << "Manual" << CheckValue::Checked << CheckValue::Checked << locked;
    QTest::newRow("checked, Smart: DelayTime free")
        << "Smart" << CheckValue::Checked << CheckValue::Checked << locked;
    // Unchecking frees all six locked fields and disables VirtualGpsText instead.
    QTest::newRow("unchecked again, Manual")
        << "Manual" << CheckValue::Checked << CheckValue::Unchecked
        << QStringList { "VirtualGpsText" };
    // A mode that contains Smart also disables DelayTime once VirtualGps is no longer checked; the
    // plain Manual row above leaves it enabled.
    QTest::newRow("unchecked again, Smart+Manual")
        << "Smart+Manual" << CheckValue::Checked << CheckValue::Unchecked
        << QStringList { "DelayTime", "VirtualGpsText" };
    // Grey counts as not checked: the result is the one that Unchecked gives.
    QTest::newRow("grey after checked, Smart") << "Smart" << CheckValue::Checked << CheckValue::Grey
                                               << QStringList { "DelayTime", "VirtualGpsText" };
}

// Setting TransMode runs no rule; the VirtualGps change after it runs both.
void TestFieldRecord::virtualGpsChangeRunsTheRule()
{
    QFETCH(QString, transMode);
    QFETCH(CheckValue, first);
    QFETCH(CheckValue, then);
    QFETCH(QStringList, disabled);

    FieldRecord record;
    // The mode has to be set before VirtualGps. Set afterwards, it would not be seen by the change
    // that decides on DelayTime.
    record.setText(Field::TransMode, transMode);
    // Still empty even for the Smart rows, which shows that the mode alone disables nothing.
    QCOMPARE(disabledFields(record), QStringList());
    record.setCheckValue(Field::VirtualGps, first);
    record.setCheckValue(Field::VirtualGps, then);
    QCOMPARE(disabledFields(record), disabled);
}

void TestFieldRecord::listsHoldTheirItemsOnly_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("item");

    QTest::newRow("Ssid first") << Field::Ssid << "1" << true;
    QTest::newRow("Ssid last") << Field::Ssid << "14" << true;
    QTest::newRow("Ssid below") << Field::Ssid << "0" << false;
    QTest::newRow("Ssid above") << Field::Ssid << "15" << false;
    // Items are compared as text, not as numbers: "01", "+1" and " 1" could all be read as 1, but
    // none of them is spelled like the item.
    QTest::newRow("Ssid leading zero") << Field::Ssid << "01" << false;
    QTest::newRow("Ssid plus sign") << Field::Ssid << "+1" << false;
    QTest::newRow("Ssid blank") << Field::Ssid << " 1" << false;
    QTest::newRow("Ssid empty") << Field::Ssid << "" << false;
    QTest::newRow("Lon lowest") << Field::MapFixLon << "-45" << true;
    QTest::newRow("Lon zero") << Field::MapFixLon << "0" << true;
    // "0" is an item and "-0" is not, although both are the same number.
    QTest::newRow("Lon minus zero") << Field::MapFixLon << "-0" << false;
    QTest::newRow("Lat beyond") << Field::MapFixLat << "46" << false;
    QTest::newRow("Lat minus alone") << Field::MapFixLat << "-" << false;
    QTest::newRow("PttDelay item") << Field::PttDelay << "1000ms" << true;
    QTest::newRow("PttDelay other case") << Field::PttDelay << "60MS" << false;
    QTest::newRow("Symbol backslash") << Field::Symbol << "\\" << true;
    // A text box has no choices, so no text is an item of it.
    QTest::newRow("text box") << Field::Callsign << "NOCALL" << false;
}

// isChoice() answers from the same column as the list the form fills.
void TestFieldRecord::listsHoldTheirItemsOnly()
{
    QFETCH(Field, field);
    QFETCH(QString, text);
    QFETCH(bool, item);

    QCOMPARE(isChoice(field, text), item);
    // Checked besides isChoice() so that the two cannot drift apart: a text accepted by one and
    // absent from the other fails here.
    QCOMPARE(choiceList(field).contains(text), item);
}

void TestFieldRecord::factoryValuesLoad()
{
    FieldRecord record;
    // Moves the record away from the factory state first, including the fields that Smart and a
    // checked VirtualGps disable, so that a load which skips something shows up.
    record.setText(Field::TransMode, "Smart");
    record.setCheckValue(Field::VirtualGps, CheckValue::Checked);
    record.setCheckValue(Field::DigiEnable, CheckValue::Grey);
    record.setOutputMode(OutputMode::UiOut);
    record.setText(Field::VirtualGpsText, "other");

    loadFactoryValues(record);
    // The field's name is the failure message, since the loop gives no other hint which value
    // differs.
    for (const FactoryValue &factory : factoryValues())
        QVERIFY2(
            valueOf(record, factory.field) == factory.value, fieldInfo(factory.field).name.data());
    QCOMPARE(record.text(Field::DigiPath), "WIDE1-1 WIDE2-1"); // an item, so it was taken
    // The locks from the checked VirtualGps are gone, and DelayTime is enabled as well.
    QCOMPARE(disabledFields(record), QStringList { "VirtualGpsText" });
}

void TestFieldRecord::copyKeepsValuesAndStates()
{
    FieldRecord original;
    loadFactoryValues(original);
    original.setCheckValue(Field::SavePower, CheckValue::Grey);
    // Disabled by hand rather than by the VirtualGps rule, so a copy that only worked the rule out
    // again would lose this state.
    original.setEnabled(Field::SavePower, false);
    original.setVersionText("VE715 V1.3");

    // The cast picks construction from the FieldValues part rather than from another FieldRecord.
    const FieldRecord copy(static_cast<const FieldValues &>(original));
    QCOMPARE(namesOf(differingFields(copy, original)), QStringList());
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    QCOMPARE(disabledFields(copy), (QStringList { "SavePower", "VirtualGpsText" }));
    QCOMPARE(copy.versionText(), "VE715 V1.3");
}

// Supplies main() without creating an application object. The moc file has to be included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestFieldRecord)
#include "tst_field_record.moc"
