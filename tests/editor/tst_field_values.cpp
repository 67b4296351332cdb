// The window and FieldRecord are two implementations of FieldValues that must behave alike:
// the protocol, the procedures and the configuration file work on either. Every case runs
// the same operations on both, checks what they read back, and checks that the two then
// agree on every field, enabled state and the version text.

#include "editor/ConfigWindow.h"
#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"
#include "tests/support/FieldComparison.h"

#include <QTest>

#include <functional>

using namespace ve715;

namespace {

using Operations = std::function<void(FieldValues &)>;

// A row lists just what its operations are about; an empty list or an unset version checks nothing
// here. The initialisers let a row leave members out, but designated initialisers must follow the
// order of declaration: values, enabled, version.
struct Expected {
    QList<std::pair<Field, FieldValue>> values = {};
    QList<std::pair<Field, bool>> enabled = {};
    std::optional<QString> version = {};
};

// The three alternatives are tried in turn, and the final std::get relies on OutputMode being the
// one left: a further alternative in FieldValue needs its own branch here, or std::get throws.
// Text is quoted so that an empty value shows as "" in a failure message.
QString shown(const FieldValue &value)
{
    if (const auto *text = std::get_if<QString>(&value))
        return QStringLiteral("\"%1\"").arg(*text);
    if (const auto *check = std::get_if<CheckValue>(&value))
        return QStringLiteral("check %1").arg(int(*check));
    return QStringLiteral("mode %1").arg(int(std::get<OutputMode>(value)));
}

// A failing check normally returns from this function alone, not from the test that called it. So
// when the window fails, the record is still verified and the two are still compared, and which
// tells the messages apart.
void verify(const char *which, const FieldValues &fields, const Expected &expected)
{
    for (const auto &[field, value] : expected.values) {
        const FieldValue read = valueOf(fields, field);
        QVERIFY2(read == value,
            qPrintable(QStringLiteral("%1: %2 holds %3, not %4")
                           .arg(QLatin1StringView(which), fieldInfo(field).name, shown(read),
                               shown(value))));
    }
    for (const auto &[field, enabled] : expected.enabled) {
        QVERIFY2(fields.isEnabled(field) == enabled,
            qPrintable(QStringLiteral("%1: %2 should be %3")
                           .arg(QLatin1StringView(which), fieldInfo(field).name,
                               enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"))));
    }
    // The optional separates a row that says nothing about the version from one that expects an
    // empty text.
    if (expected.version)
        QCOMPARE(fields.versionText(), *expected.version);
}

Operations setText(Field field, const QString &text)
{
    // Field and text are captured by copy, because the operation runs long after the data function
    // has returned, once on the window and once on the record. A captured reference would dangle
    // by then.
    return [=](FieldValues &fields) { fields.setText(field, text); };
}

Operations setCheck(Field field, CheckValue value)
{
    return [=](FieldValues &fields) { fields.setCheckValue(field, value); };
}

Operations setEnabled(Field field, bool enabled)
{
    return [=](FieldValues &fields) { fields.setEnabled(field, enabled); };
}

Operations inTurn(const QList<Operations> &steps)
{
    // The list is copied into the closure and runs in its own order, which counts where a row sets
    // one field twice or lets one setting influence the next.
    return [=](FieldValues &fields) {
        for (const Operations &step : steps)
            step(fields);
    };
}

// What the VirtualGps rule leaves enabled and disabled beside a checked VirtualGps.
const QList<std::pair<Field, bool>> VirtualPositionEnabled = {
    { Field::VirtualGpsText, true },
    { Field::Overlay, false },
    { Field::CommentText, false },
    { Field::DelayTime, true },
    { Field::TransMode, false },
    { Field::MicE, false },
    { Field::SavePower, false },
    { Field::Symbol, false },
};

} // namespace

// These macros specialise a Qt template and so must stand at global scope, outside the unnamed
// namespace. They let the two types travel through addColumn and QFETCH.
Q_DECLARE_METATYPE(Operations)
Q_DECLARE_METATYPE(Expected)

class FieldValuesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by name: the one ending in _data fills the table, then the other
    // runs once for each row. Renaming one without the other breaks the pair.
    void windowAndRecordAgree_data();
    void windowAndRecordAgree();
};

void FieldValuesTest::windowAndRecordAgree_data()
{
    // QFETCH finds a column by this string at run time, so the names here must match the variable
    // names in the test.
    QTest::addColumn<Operations>("operations");
    QTest::addColumn<Expected>("expected");
    using C = CheckValue;

    // The lambda is wrapped in Operations because a row's data must have exactly the type of its
    // column, and a bare lambda has a type of its own. Doing nothing leaves the opening state to
    // be checked.
    QTest::newRow("as they open")
        << Operations([](FieldValues &) {})
        << Expected { .values = { { Field::Callsign, QString() }, { Field::DigiPath, QString() },
                          { Field::MicE, C::Unchecked }, { Field::OutputMode, OutputMode::None } },
               .enabled = { { Field::DelayTime, true }, { Field::VirtualGpsText, true },
                   { Field::OutputMode, true } } };
    // The euro sign lies outside Latin-1, so a conversion through that encoding on either side
    // would show up here.
    QTest::newRow("text boxes take any text whole")
        << inTurn({ setText(Field::Callsign, "NOCALL123"),
               setText(Field::StatusText, "twenty characters!!!"),
               setText(Field::VirtualGpsText, QStringLiteral("Gr\u00FC\u00DFe \u20AC")) })
        << Expected { .values = { { Field::Callsign, QStringLiteral("NOCALL123") },
                          { Field::StatusText, QStringLiteral("twenty characters!!!") },
                          { Field::VirtualGpsText, QStringLiteral("Gr\u00FC\u00DFe \u20AC") } } };
    // Ssid is set to 15 first and emptied last, so empty text has to replace a value rather than
    // be ignored. The lower-case smart must come back as it was given.
    QTest::newRow("editable lists take any text")
        << inTurn({ setText(Field::Ssid, "15"), setText(Field::PttDelay, "250ms"),
               setText(Field::TransMode, "smart"), setText(Field::MapFixLon, "99"),
               setText(Field::MapFixLat, "-4"), setText(Field::Ssid, "") })
        << Expected { .values
               = { { Field::Ssid, QString() }, { Field::PttDelay, QStringLiteral("250ms") },
                   { Field::TransMode, QStringLiteral("smart") },
                   { Field::MapFixLon, QStringLiteral("99") },
                   { Field::MapFixLat, QStringLiteral("-4") } } };
    QTest::newRow("fixed lists take only their items")
        << inTurn({ setText(Field::DigiPath, "TEMP1-1"), setText(Field::Symbol, "\\") })
        << Expected { .values = { { Field::DigiPath, QStringLiteral("TEMP1-1") },
                          { Field::Symbol, QStringLiteral("\\") } } };
    // Each list first takes an item it has, so the empty result proves that the second call
    // cleared the choice. The text temp1-1 differs from the item in case alone, so matching is
    // case-sensitive.
    QTest::newRow("fixed lists hold nothing for any other text")
        << inTurn({ setText(Field::DigiPath, "TEMP1-1"), setText(Field::DigiPath, "temp1-1"),
               setText(Field::Symbol, "/"), setText(Field::Symbol, "x") })
        << Expected { .values = { { Field::DigiPath, QString() }, { Field::Symbol, QString() } } };
    // SavePower and Beep are set twice to show that the later value wins, from grey to checked and
    // from checked to unchecked.
    QTest::newRow("check values, grey too")
        << inTurn({ setCheck(Field::MicE, C::Checked), setCheck(Field::DigiEnable, C::Grey),
               setCheck(Field::SavePower, C::Grey), setCheck(Field::SavePower, C::Checked),
               setCheck(Field::Beep, C::Checked), setCheck(Field::Beep, C::Unchecked),
               setCheck(Field::MapFix, C::Grey) })
        << Expected { .values = { { Field::MicE, C::Checked }, { Field::DigiEnable, C::Grey },
                          { Field::SavePower, C::Checked }, { Field::Beep, C::Unchecked },
                          { Field::MapFix, C::Grey } } };
    // DelayTime is disabled beforehand, since it opens enabled and the rule's effect on it would
    // otherwise not show. It must end enabled even though TransMode is Smart.
    QTest::newRow("a checked VirtualGps runs its rule")
        << inTurn({ setText(Field::TransMode, "Smart"), setEnabled(Field::DelayTime, false),
               setCheck(Field::VirtualGps, C::Checked) })
        << Expected { .values = { { Field::VirtualGps, C::Checked } },
               .enabled = VirtualPositionEnabled };
    // While VirtualGps is checked DelayTime is enabled, as the row above shows, so it is the
    // unchecking that disables it here.
    QTest::newRow("unchecked again beside Smart, DelayTime follows TransMode")
        << inTurn({ setText(Field::TransMode, "Smart"), setCheck(Field::VirtualGps, C::Checked),
               setCheck(Field::VirtualGps, C::Unchecked) })
        << Expected { .enabled = { { Field::VirtualGpsText, false }, { Field::Overlay, true },
                          { Field::SavePower, true }, { Field::DelayTime, false } } };
    // Going from checked to grey is a change, so the rule runs, and the results are the reverse of
    // those in VirtualPositionEnabled.
    QTest::newRow("grey VirtualGps runs the rule as unchecked")
        << inTurn({ setCheck(Field::VirtualGps, C::Checked), setCheck(Field::VirtualGps, C::Grey) })
        << Expected { .values = { { Field::VirtualGps, C::Grey } },
               .enabled = { { Field::VirtualGpsText, false }, { Field::Symbol, true } } };
    // VirtualGps opens unchecked, so this call changes nothing. Had the rule run, Overlay would be
    // enabled again and VirtualGpsText disabled.
    QTest::newRow("VirtualGps set to its own value runs no rule")
        << inTurn({ setEnabled(Field::Overlay, false), setCheck(Field::VirtualGps, C::Unchecked) })
        << Expected { .enabled = { { Field::Overlay, false }, { Field::VirtualGpsText, true } } };
    QTest::newRow("TransMode set by the program runs no rule")
        << inTurn({ setText(Field::TransMode, "Smart+Manual") })
        << Expected { .values = { { Field::TransMode, QStringLiteral("Smart+Manual") } },
               .enabled = { { Field::DelayTime, true } } };
    // The setters must not look at the enabled state: XY replaces AB1CD while Callsign is
    // disabled, and setting a value must not enable the field again.
    QTest::newRow("a disabled field keeps its value and takes a new one")
        << inTurn({ setText(Field::Callsign, "AB1CD"), setEnabled(Field::Callsign, false),
               setEnabled(Field::Beep, false), setText(Field::Callsign, "XY"),
               setCheck(Field::Beep, C::Checked) })
        << Expected { .values
               = { { Field::Callsign, QStringLiteral("XY") }, { Field::Beep, C::Checked } },
               .enabled = { { Field::Callsign, false }, { Field::Beep, false } } };
    // There is no helper for the output mode, so the calls are written out. Passing through None
    // shows that an emptied mode can be chosen anew.
    QTest::newRow("OutputMode set, emptied and disabled")
        << Operations([](FieldValues &fields) {
               fields.setOutputMode(OutputMode::UiOut);
               fields.setOutputMode(OutputMode::None);
               fields.setOutputMode(OutputMode::WaypointOut);
               fields.setEnabled(Field::OutputMode, false);
           })
        << Expected { .values = { { Field::OutputMode, OutputMode::WaypointOut } },
               .enabled = { { Field::OutputMode, false } } };
    QTest::newRow("version text") << Operations([](FieldValues &fields) {
        fields.setVersionText(QStringLiteral("A123T V2"));
    }) << Expected { .version = QStringLiteral("A123T V2") };
    // VirtualGps is checked first to give the factory values something to undo: VirtualGpsText
    // goes from enabled to disabled.
    QTest::newRow("factory values")
        << Operations([](FieldValues &fields) {
               fields.setCheckValue(Field::VirtualGps, CheckValue::Checked);
               loadFactoryValues(fields);
           })
        << Expected { .values = { { Field::Callsign, QStringLiteral("NOCALL") },
                          { Field::OutputMode, OutputMode::KissOut },
                          { Field::VirtualGps, C::Unchecked } },
               .enabled = { { Field::VirtualGpsText, false }, { Field::DelayTime, true } } };
}

void FieldValuesTest::windowAndRecordAgree()
{
    QFETCH(Operations, operations);
    QFETCH(Expected, expected);

    ConfigWindow window;
    window.runStartUp();
    FieldRecord record;
    // The one difference as they open: the window's version label shows a caption until the
    // tracker's version arrives; a record holds no version.
    record.setVersionText(window.versionText());

    operations(window);
    operations(record);
    verify("the window", window, expected);
    verify("the record", record, expected);
    const QStringList differences = fieldDifferences(window, record);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
}

// The main function made here creates the application object before any test runs, which
// ConfigWindow needs as a widget. The moc file is included because the Q_OBJECT class is defined
// in this source file.
QTEST_MAIN(FieldValuesTest)
#include "tst_field_values.moc"
