#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"
#include "procedures/Comparison.h"

#include <QTest>

#include <functional>

using namespace ve715;

using Change = std::function<void(FieldValues &)>;
Q_DECLARE_METATYPE(Change)

class ComparisonTest : public QObject {
    Q_OBJECT

private slots:
    void comparesAsWriteSends_data();
    void comparesAsWriteSends();
};

void ComparisonTest::comparesAsWriteSends_data()
{
    QTest::addColumn<Change>("window");  // from the factory values
    QTest::addColumn<Change>("tracker"); // from the factory values
    QTest::addColumn<QList<Field>>("differences");
    QTest::addColumn<QList<Field>>("notCompared");

    const Change none = [](FieldValues &) {};
    const auto text = [](Field field, const char *value) {
        return Change([=](FieldValues &f) { f.setText(field, QString::fromUtf8(value)); });
    };
    QTest::newRow("the same") << none << none << QList<Field> {} << QList<Field> {};
    QTest::newRow("one field of a shared command: only that one differs")
        << none << text(Field::Ssid, "7") << QList<Field> { Field::Ssid } << QList<Field> {};
    QTest::newRow("the same number in another spelling sends the same")
        << text(Field::Ssid, "09") << none << QList<Field> {} << QList<Field> {};
    QTest::newRow("-16 travels as the tracker's -47 either way")
        << text(Field::MapFixLon, "-16.0") << text(Field::MapFixLon, "-16") << QList<Field> {}
        << QList<Field> {};
    QTest::newRow("letter case counts") << text(Field::Callsign, "nocall") << none
                                        << QList<Field> { Field::Callsign } << QList<Field> {};
    QTest::newRow("a check box and an option") << Change([](FieldValues &f) {
        f.setCheckValue(Field::Beep, CheckValue::Unchecked);
        f.setOutputMode(OutputMode::UiOut);
    }) << none << QList<Field> { Field::OutputMode, Field::Beep }
                                               << QList<Field> {};
    QTest::newRow("what Write would not send or would refuse is not compared")
        << Change([](FieldValues &f) {
               f.setText(Field::StatusText, QString());
               f.setCheckValue(Field::SavePower, CheckValue::Grey);
               f.setOutputMode(OutputMode::None);
               f.setText(Field::Frequency, QStringLiteral("144.64"));
               f.setText(Field::CommentText, QStringLiteral("a@b"));
           })
        << text(Field::StatusText, "other") << QList<Field> {}
        << QList<Field> { Field::OutputMode, Field::StatusText, Field::CommentText,
               Field::SavePower, Field::Frequency };
    QTest::newRow("a tracker value the window's list lacks differs")
        << none << text(Field::DigiPath, "WIDE9-9") << QList<Field> { Field::DigiPath }
        << QList<Field> {};
}

void ComparisonTest::comparesAsWriteSends()
{
    QFETCH(Change, window);
    QFETCH(Change, tracker);
    QFETCH(QList<Field>, differences);
    QFETCH(QList<Field>, notCompared);

    FieldRecord windowFields;
    loadFactoryValues(windowFields);
    FieldRecord trackerFields = windowFields;
    window(windowFields);
    tracker(trackerFields);
    const FieldRecord windowBefore = windowFields;

    const Comparison comparison = compareAsWritten(windowFields, trackerFields);
    QList<Field> found;
    for (const Difference &difference : comparison.differences) {
        found << difference.field;
        QCOMPARE(difference.trackerValue, valueOf(trackerFields, difference.field));
    }
    QCOMPARE(found, differences);
    QCOMPARE(comparison.notCompared, notCompared);
    // Comparing changes neither side.
    QCOMPARE(windowFields.text(Field::MapFixLon), windowBefore.text(Field::MapFixLon));
}

QTEST_APPLESS_MAIN(ComparisonTest)
#include "tst_comparison.moc"
