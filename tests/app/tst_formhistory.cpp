/*
 * Tests the stack of form states kept for undo, and the comparison that decides whether two forms
 * are the same. A test pushes a copy of the form under the name of the action about to replace it,
 * changes the form, then takes the copy back or asks the history to drop it. The push comes before
 * the change, since an entry holds what the form was. Plain field records stand in for the window,
 * so the tests run without a GUI.
 */
#include "app/FormHistory.h"
#include "fields/FactoryValues.h"
#include "fields/FieldTable.h"

#include <QTest>

using namespace ve715;

namespace {

// A form far from the factory values, as a read can leave it: SavePower grey and disabled by
// the version line although the VirtualGps rule would enable it, DelayTime disabled beside
// a Smart mode, no OutputMode selected, and an enabled state that no rule gives.
FieldRecord unusualForm()
{
    FieldRecord form;
    form.setText(Field::Callsign, QStringLiteral("DL1ABC"));
    form.setText(Field::Ssid, QStringLiteral("15"));
    form.setText(Field::DigiPath, QStringLiteral("TEMP1-1"));
    form.setText(Field::TransMode, QStringLiteral("Smart"));
    form.setText(Field::StatusText, QStringLiteral("Grüße 你好"));
    // Set after TransMode, so this state stands whatever choosing Smart does to DelayTime.
    form.setEnabled(Field::DelayTime, false);
    form.setCheckValue(Field::SavePower, CheckValue::Grey);
    form.setEnabled(Field::SavePower, false);
    form.setEnabled(Field::Frequency, false);
    form.setVersionText(QStringLiteral("VE715 V2.3"));
    return form;
}

FormState stateOf(const FieldRecord &fields)
{
    FormState state;
    state.fields = fields;
    return state;
}

} // namespace

class FormHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void undoRestoresTheWholeForm();
    void keepsTheLastTen();
    void dropsAReplacementThatChangedNothing();
    void sameFormSeesEveryDifference_data();
    void sameFormSeesEveryDifference();
};

void FormHistoryTest::undoRestoresTheWholeForm()
{
    FieldRecord form = unusualForm();
    const FieldRecord before = form;
    FormHistory history;
    QVERIFY(!history.canUndo());
    QCOMPARE(history.lastReplacedBy(), QString());

    // The entry gets its own copy of the record, so loading the factory values next cannot reach
    // it.
    history.push(QStringLiteral("Load Default"),
        { .fields = FieldRecord(form),
            .filePath = QStringLiteral("/a/b.ve715"),
            .modified = true });
    loadFactoryValues(form);
    // Gives the restore a checked box to uncheck, so that the rule of VirtualGps runs on the way
    // back.
    form.setCheckValue(Field::VirtualGps, CheckValue::Checked);
    QVERIFY(!sameForm(form, before));

    QVERIFY(history.canUndo());
    QCOMPARE(history.lastReplacedBy(), QStringLiteral("Load Default"));
    const FormState state = history.takeLast();
    QCOMPARE(state.filePath, QStringLiteral("/a/b.ve715"));
    QVERIFY(state.modified);
    QVERIFY(!history.canUndo());

    restoreForm(state.fields, form);
    // Unchecking VirtualGps on the way back runs its rule; the states restored after it win.
    for (const FieldInfo &info : fieldTable()) {
        // Compared field by field first, because a failure here shows the two values, while
        // sameForm gives just false.
        QCOMPARE(valueOf(form, info.field), valueOf(before, info.field));
        QCOMPARE(form.isEnabled(info.field), before.isEnabled(info.field));
    }
    QCOMPARE(form.versionText(), QStringLiteral("VE715 V2.3"));
    QVERIFY(sameForm(form, before));
}

void FormHistoryTest::keepsTheLastTen()
{
    FormHistory history;
    FieldRecord form;
    for (int i = 1; i <= 12; ++i) {
        form.setText(Field::Callsign, QString::number(i));
        history.push(QStringLiteral("Open %1").arg(i), stateOf(form));
    }
    // Twelve were pushed and ten are kept: 12 down to 3 come back, newest first, and 1 and 2 have
    // fallen off the old end.
    for (int i = 12; i >= 3; --i) {
        QVERIFY(history.canUndo());
        QCOMPARE(history.lastReplacedBy(), QStringLiteral("Open %1").arg(i));
        QCOMPARE(history.takeLast().fields.text(Field::Callsign), QString::number(i));
    }
    QVERIFY(!history.canUndo());
}

void FormHistoryTest::dropsAReplacementThatChangedNothing()
{
    FormHistory history;
    FieldRecord form = unusualForm();
    history.push(QStringLiteral("Load Default"), stateOf(form));
    // Both entries hold the same form, yet one call drops just the newest, so Load Default is
    // left.
    history.push(QStringLiteral("Read Config"), stateOf(form));
    // A read the tracker never answered: the form is what it was.
    QVERIFY(history.dropIfUnchanged(form));
    QCOMPARE(history.lastReplacedBy(), QStringLiteral("Load Default"));

    history.push(QStringLiteral("Read Config"), stateOf(form));
    // The version text alone counts as a change, so the entry stays.
    form.setVersionText(QStringLiteral("VE715 V3.0"));
    QVERIFY(!history.dropIfUnchanged(form));
    QCOMPARE(history.lastReplacedBy(), QStringLiteral("Read Config"));
}

void FormHistoryTest::sameFormSeesEveryDifference_data()
{
    // QFETCH asks for exactly this type, which is why each row wraps its lambda in Change.
    QTest::addColumn<std::function<void(FieldValues &)>>("change");
    using Change = std::function<void(FieldValues &)>;
    QTest::newRow("a text") << Change(
        [](FieldValues &f) { f.setText(Field::Frequency, QStringLiteral("144.8000")); });
    QTest::newRow("a text's letter case")
        << Change([](FieldValues &f) { f.setText(Field::Callsign, QStringLiteral("dl1abc")); });
    QTest::newRow("grey against unchecked")
        << Change([](FieldValues &f) { f.setCheckValue(Field::DigiEnable, CheckValue::Grey); });
    QTest::newRow("an OutputMode")
        << Change([](FieldValues &f) { f.setOutputMode(OutputMode::UiOut); });
    QTest::newRow("an enabled state")
        << Change([](FieldValues &f) { f.setEnabled(Field::Beep, false); });
    QTest::newRow("the version text")
        << Change([](FieldValues &f) { f.setVersionText(QStringLiteral("VE715 V2.4")); });
}

void FormHistoryTest::sameFormSeesEveryDifference()
{
    QFETCH(std::function<void(FieldValues &)>, change);
    const FieldRecord original = unusualForm();
    FieldRecord changed = original;
    // Equal before the change, so the difference found afterwards comes from the change alone.
    QVERIFY(sameForm(changed, original));
    change(changed);
    QVERIFY(!sameForm(changed, original));
    // Asked both ways round, since the answer must not depend on which form comes first.
    QVERIFY(!sameForm(original, changed));
}

QTEST_GUILESS_MAIN(FormHistoryTest)
#include "tst_formhistory.moc"
