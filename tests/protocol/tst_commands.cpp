/*
 * Checks the exact bytes formed for a numbered field, and the outcome when none can be formed. The
 * add...Rows() functions fill one table, whose rows hold a starting state, an edit, a field number
 * and the expected result; fieldCommands() then builds a fresh record per row, applies the edit
 * and forms the command. Forming codes what the fields hold and does not apply the stricter limits
 * of Write Config, so several values that a write refuses have valid bytes here. Separate slots
 * pin the request texts and compare the choice lists with those the form shows.
 */
#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"
#include "fields/FieldTable.h"
#include "protocol/Commands.h"
#include "protocol/WireTable.h"
#include "tests/support/FactoryCommands.h"

#include <QTest>

#include <functional>

using namespace ve715;
using Outcome = FieldCommand::Outcome;

// A change to the fields before a command is formed.
using Edit = std::function<void(FieldValues &)>;
// Both types travel through QTest columns and so need a metatype. The macro has to stand at global
// scope, outside the unnamed namespace, and ahead of the addColumn() calls.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(ve715::FieldCommand::Outcome)

namespace {

// The lambda captures by value because it runs long after the row was built, when the arguments of
// this call are gone.
Edit setText(Field field, const QString &value)
{
    return [=](FieldValues &fields) { fields.setText(field, value); };
}

Edit setCheck(Field field, CheckValue value)
{
    return [=](FieldValues &fields) { fields.setCheckValue(field, value); };
}

Edit setMode(OutputMode mode)
{
    return [=](FieldValues &fields) { fields.setOutputMode(mode); };
}

// Runs first before second, so where both touch the same field the second one wins.
Edit both(const Edit &first, const Edit &second)
{
    return [=](FieldValues &fields) {
        first(fields);
        second(fields);
    };
}

// Text ending of fields 09, 10 and 15-checked.
const QByteArray Ending("\0\r\n", 3);

} // namespace

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void requestCommands();
    void fieldCommands_data();
    void fieldCommands();
    void choiceDigitsCodeTheFieldsLists();
};

namespace {

// One row: the fields (factory values or as the window shows after start-up), a change, the
// field and what forming its command gives.
void addRow(const QByteArray &name, bool factory, const Edit &edit, int field, Outcome outcome,
    const QByteArray &bytes = {})
{
    // The values must follow the column order of fieldCommands_data(). Rows that give no bytes
    // expect an empty array, so an outcome other than Formed must also leave the bytes empty.
    QTest::newRow(name.constData()) << factory << edit << field << outcome << bytes;
}

void addFormed(const QByteArray &name, const Edit &edit, int field, const QByteArray &bytes)
{
    addRow(name, true, edit, field, Outcome::Formed, bytes);
}

// A lambda that does nothing, not an empty std::function: calling an empty one would throw
// std::bad_function_call.
const Edit Unchanged = [](FieldValues &) {};

// The sixteen commands of the factory values, in the order in which Write Config sends them.
void addFactoryRows()
{
    for (const samples::FactoryCommand &command : samples::factoryCommands())
        addFormed("factory " + QByteArray::number(command.fieldNumber), Unchanged,
            command.fieldNumber, command.bytes);
}

void addEditedRows()
{
    // The SSID follows the callsign directly as the character 48 plus the number: 14 gives 62,
    // which is ">". The callsign is neither padded nor cut, so an empty one leaves just the
    // factory SSID "9" after "@01".
    addFormed("short callsign, no filling",
        both(setText(Field::Callsign, "AB1CD"), setText(Field::Ssid, "14")), 1, "@01AB1CD>");
    addFormed("empty callsign", setText(Field::Callsign, ""), 1, "@019");
    addFormed("callsign put in by the program is sent whole", setText(Field::Callsign, "NOCALL123"),
        1, "@01NOCALL1239");

    // Halves round to the even neighbour: 9.5 becomes 10 and gives ":", but 8.5 becomes 8. The
    // limits are those of one byte: -48 gives 0 and 207 gives 255, and -48.5 and 207.4 still round
    // into that range.
    const std::pair<const char *, char> ssids[] = {
        { "0", '0' },
        { "10", ':' },
        { "15", '?' },
        { "9.5", ':' },
        { "8.5", '8' },
        { " 14 ", '>' },
        { "-0.5", '0' },
        { "16", '@' },
        { "-48", '\0' },
        { "207", '\xFF' },
        { "-48.5", '\0' },
        { "207.4", '\xFF' },
    };
    // The character is appended as a single char, so the zero byte of "-48" stays in the expected
    // bytes instead of ending a string.
    for (const auto &[ssid, character] : ssids) {
        addFormed(QByteArray("Ssid \"") + ssid + '"', setText(Field::Ssid, ssid), 1,
            QByteArray("@01NOCALL") + character);
    }

    // An offset travels as 80 plus the rounded number: 45 gives 125, "}", and 0.5 rounds to 0,
    // "P". For -16 the sum is 64, the "@" that starts a command, so "!" is sent instead; -15.5 and
    // -16.4 round to the same case. -47 reaches "!" by plain addition, so the two cannot be told
    // apart on the line.
    const std::pair<const char *, char> offsets[] = {
        { "-16", '!' },
        { "-16.0", '!' },
        { "-16.4", '!' },
        { "-15.5", '!' },
        { "-47", '!' },
        { "-15", 'A' },
        { "-17", '?' },
        { "-45", '#' },
        { "45", '}' },
        { "0.5", 'P' },
        { "1.5", 'R' },
        { "46", '~' },
    };
    // Each offset is tried on both axes with the other at its factory 0, "P"; this also pins the
    // order: MapFix digit, longitude, latitude.
    for (const auto &[offset, character] : offsets) {
        addFormed(QByteArray("MapFixLon \"") + offset + '"', setText(Field::MapFixLon, offset), 14,
            QByteArray("@140") + character + 'P');
        addFormed(QByteArray("MapFixLat \"") + offset + '"', setText(Field::MapFixLat, offset), 14,
            QByteArray("@140P") + character);
    }
    addFormed("MapFix checked", setCheck(Field::MapFix, CheckValue::Checked), 14, "@141PP");

    // Overlay and Symbol share command 06, in this order. An empty Overlay just drops out, whereas
    // an empty Symbol forms no command at all.
    addFormed("empty Overlay", setText(Field::Overlay, ""), 6, "@06/");
    addFormed("backslash Symbol", setText(Field::Symbol, "\\"), 6, "@06>\\");

    addFormed("MicE unchecked", setCheck(Field::MicE, CheckValue::Unchecked), 4, "@040");
    addFormed("DigiEnable checked", setCheck(Field::DigiEnable, CheckValue::Checked), 12, "@121");
    addFormed("SavePower unchecked", setCheck(Field::SavePower, CheckValue::Unchecked), 13, "@130");
    addFormed("Beep unchecked", setCheck(Field::Beep, CheckValue::Unchecked), 17, "@170");
    addFormed("Waypoint Out", setMode(OutputMode::WaypointOut), 3, "@032");
    addFormed("UI Out", setMode(OutputMode::UiOut), 3, "@033");

    // A digit has meaning only within its own list: 5 is "TEMP1-1 WIDE2-1" in field 5 but
    // "Smart+Manual" in field 7.
    const struct {
        Field field;
        int number;
        const char *text;
        char digit;
    } choices[] = {
        { Field::PttDelay, 2, "60ms", '1' },
        { Field::PttDelay, 2, "1000ms", '7' },
        { Field::DigiPath, 5, "Non", '0' },
        { Field::DigiPath, 5, "TEMP1-1", '4' },
        { Field::DigiPath, 5, "TEMP1-1 WIDE2-1", '5' },
        { Field::TransMode, 7, "Auto", '2' },
        { Field::TransMode, 7, "Smart", '4' },
        { Field::TransMode, 7, "Smart+Manual", '5' },
    };
    // The fixed "@0" fits because the numbers above have one digit.
    for (const auto &[field, number, text, digit] : choices) {
        addFormed(QByteArray("choice \"") + text + '"', setText(field, text), number,
            "@0" + QByteArray::number(number) + digit);
    }

    // Unchecked, command 15 is just "@150". Checked, the text and its three-byte ending follow the
    // 1, and the ending stays even when the text is empty.
    const Edit virtualGpsOn = setCheck(Field::VirtualGps, CheckValue::Checked);
    addFormed("VirtualGps checked", virtualGpsOn, 15, "@151!3035.00N/11417.00ErPHG1010" + Ending);
    addFormed("VirtualGps checked, empty text",
        both(virtualGpsOn, setText(Field::VirtualGpsText, "")), 15, "@151" + Ending);

    // Forming passes an "@" on unchanged; refusing it is left to the checks of Write Config.
    addFormed("\"@\" inside StatusText", setText(Field::StatusText, "A@B"), 9, "@09A@B" + Ending);
    addFormed("empty CommentText", setText(Field::CommentText, ""), 10, "@10" + Ending);
    addFormed("StatusText put in by the program is sent whole",
        setText(Field::StatusText, "20 characters long!!"), 9, "@0920 characters long!!" + Ending);
    // The literal is split before the "e" because a hex escape takes in all hex digits that
    // follow, and "\xDFe" would be read as one number.
    addFormed("Latin-1 letters", setText(Field::StatusText, QStringLiteral("Gr\u00FC\u00DFe")), 9,
        "@09Gr\xFC\xDF"
        "e" + Ending);
    addFormed("letter beyond Latin-1", setText(Field::CommentText, QStringLiteral("5\u20AC")), 10,
        "@105?" + Ending);
    // One "?" stands for the whole character, not one for each of its two UTF-16 halves.
    addFormed("surrogate pair is one character",
        setText(Field::CommentText, QStringLiteral("a\U0001F600b")), 10, "@10a?b" + Ending);
    addFormed("callsign beyond Latin-1", setText(Field::Callsign, QStringLiteral("\u0141A1")), 1,
        "@01?A19");

    // "15" and "144.640" break the formats that Write Config demands, yet they are formed without
    // complaint: these two fields are not checked here.
    addFormed("DelayTime sent as it stands", setText(Field::DelayTime, "15"), 8, "@0815");
    addFormed(
        "Frequency sent as it stands", setText(Field::Frequency, "144.640"), 16, "@16144.640");
}

// A control that holds none of its listed values forms no command.
void addNoCommandRows()
{
    // A list text has to match exactly, in case and in spaces; nothing is trimmed or guessed.
    for (const char *text : { "300MS", "300ms ", " 300ms", "250ms", "" }) {
        addRow(QByteArray("PttDelay \"") + text + '"', true, setText(Field::PttDelay, text), 2,
            Outcome::NoCommand);
    }
    for (const char *text : { "smart", "Smart ", "Manual+auto", "" }) {
        addRow(QByteArray("TransMode \"") + text + '"', true, setText(Field::TransMode, text), 7,
            Outcome::NoCommand);
    }
    addRow("empty DigiPath", true, setText(Field::DigiPath, ""), 5, Outcome::NoCommand);
    addRow("empty Symbol", true, setText(Field::Symbol, ""), 6, Outcome::NoCommand);
    addRow("grey DigiEnable", true, setCheck(Field::DigiEnable, CheckValue::Grey), 12,
        Outcome::NoCommand);
    addRow("grey SavePower", true, setCheck(Field::SavePower, CheckValue::Grey), 13,
        Outcome::NoCommand);
    // Valid numbers run from 1 to 17 with a gap at 11, so these cover both sides of the range and
    // the gap.
    for (int number : { -1, 0, 11, 18, 100 })
        addRow("field number " + QByteArray::number(number), true, Unchanged, number,
            Outcome::NoCommand);
}

// The fields before any value has been loaded: empty texts, no OutputMode, unchecked boxes.
void addStartUpRows()
{
    // Command 01 needs a number for its last character, so an empty Ssid is an error and not a
    // command left out.
    addRow("start-up 01, empty Ssid", false, Unchanged, 1, Outcome::NumberUnreadable);
    for (int field : { 2, 3, 5, 6, 7 })
        addRow(
            "start-up " + QByteArray::number(field), false, Unchanged, field, Outcome::NoCommand);
    addRow("start-up 04", false, Unchanged, 4, Outcome::Formed, "@040");
    // An empty text field still forms its command, which then holds only the number and, for 09,
    // the ending.
    addRow("start-up 08", false, Unchanged, 8, Outcome::Formed, "@08");
    addRow("start-up 09", false, Unchanged, 9, Outcome::Formed, "@09" + Ending);
    addRow("start-up 14, empty offsets", false, Unchanged, 14, Outcome::NumberUnreadable);
    addRow("start-up 15", false, Unchanged, 15, Outcome::Formed, "@150");
    addRow("start-up 17", false, Unchanged, 17, Outcome::Formed, "@170");
}

// Numbers that Write Config must refuse before it sends anything malformed.
void addUnsendableRows()
{
    // Readable is a plain decimal number with a point and at most a minus sign; a plus sign, an
    // exponent, a comma or a hex prefix is not accepted.
    for (const char *ssid : { "", "abc", "+9", "9e0", "1,5", "0x9", "nine" }) {
        addRow(QByteArray("Ssid \"") + ssid + '"', true, setText(Field::Ssid, ssid), 1,
            Outcome::NumberUnreadable);
    }
    // The range is tested after rounding: 207.5 becomes 208 and codes to 256, -48.6 becomes -49
    // and codes to -1, both outside a byte.
    for (const char *ssid : { "208", "207.5", "-49", "-48.6", "1000000" }) {
        addRow(QByteArray("Ssid ") + ssid, true, setText(Field::Ssid, ssid), 1,
            Outcome::CodeOutOfRange);
    }
    // 400 digits exceed what a double can hold, yet the text is a number, so the outcome must be
    // the range one and not "unreadable".
    addRow("Ssid of 400 digits", true, setText(Field::Ssid, QString(400, u'9')), 1,
        Outcome::CodeOutOfRange);
    addRow("MapFixLon unreadable", true, setText(Field::MapFixLon, "west"), 14,
        Outcome::NumberUnreadable);
    addRow("MapFixLat empty", true, setText(Field::MapFixLat, ""), 14, Outcome::NumberUnreadable);
    // With 80 added, 176 gives 256 and -81 gives -1, the first values past either end of a byte.
    addRow("MapFixLon 176", true, setText(Field::MapFixLon, "176"), 14, Outcome::CodeOutOfRange);
    addRow("MapFixLat -81", true, setText(Field::MapFixLat, "-81"), 14, Outcome::CodeOutOfRange);
}

} // namespace

void TestCommands::requestCommands()
{
    QCOMPARE(commands::Setup, QByteArray("@SETUP"));
    QCOMPARE(commands::Display, QByteArray("@DISP"));
    QCOMPARE(commands::Exit, QByteArray("@EXIT"));
}

void TestCommands::fieldCommands_data()
{
    QTest::addColumn<bool>("factory");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("field");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QByteArray>("bytes");

    addFactoryRows();
    addEditedRows();
    addNoCommandRows();
    addStartUpRows();
    addUnsendableRows();
}

void TestCommands::fieldCommands()
{
    QFETCH(bool, factory);
    QFETCH(Edit, edit);
    QFETCH(int, field);
    QFETCH(Outcome, outcome);
    QFETCH(QByteArray, bytes);

    FieldRecord fields; // as the window shows after start-up
    // The factory values must be loaded before the edit, or they would overwrite it.
    if (factory)
        loadFactoryValues(fields);
    edit(fields);
    const FieldCommand command = formFieldCommand(field, fields);
    QCOMPARE(command.outcome, outcome);
    QCOMPARE(command.bytes, bytes);
}

// The digits a choice field travels as are those of the list the form shows for it.
void TestCommands::choiceDigitsCodeTheFieldsLists()
{
    // Rows without choices are skipped, so the final count of 3 guards against a loop that
    // compared nothing; fields 2, 5 and 7 are the ones with lists. Comparing whole lists checks
    // the order too.
    int coded = 0;
    for (const wire::Row &row : wire::table()) {
        if (!row.choices)
            continue;
        ++coded;
        QStringList texts;
        for (QStringView text : row.choices->texts)
            texts << text.toString();
        QCOMPARE(texts, choiceList(row.field));
    }
    QCOMPARE(coded, 3);
}

// No application object is created: the tests only form bytes in memory and need no event loop or
// window.
QTEST_APPLESS_MAIN(TestCommands)
#include "tst_commands.moc"
