/*
 * Builds the constant table that describes each field and answers the lookups made on it. The rows
 * are written with small helpers, withDisplayNames() completes them into Table, and static
 * assertions then check the order, the lists and the factory values, so a bad row stops the build.
 * The functions after the unnamed namespace read Table, not Rows. Lookups by field index it
 * directly with the enum's number, while lookups by name or caption search from the front.
 * Captions are stored in English and translated on each call.
 */
#include "fields/FieldTable.h"

#include "fields/Choices.h"

#include <QCoreApplication>

#include <array>

namespace ve715 {

namespace {

using namespace Qt::Literals::StringLiterals;
using K = FieldKind;
using C = CheckValue;

// Keeps the default range 0 to -1, which holds no number, so isEmpty() is true and choiceList()
// returns nothing.
constexpr ChoiceList NoList {};
// Leaves the number range at its empty default, so only the given texts are items. The list merely
// refers to them, so the array behind the span must live as long as the table.
constexpr ChoiceList listOf(std::span<const QStringView> texts)
{
    return { texts };
}
// Both ends belong to the list: numbers(1, 14) has 14 items and numbers(-45, 45) has 91.
constexpr ChoiceList numbers(int first, int last)
{
    return { {}, first, last };
}
// The check value and mode keep their defaults, Unchecked and None. Only the row's kind tells
// which of the three members counts.
constexpr FactorySetting text(QStringView value)
{
    return { value };
}
// The text stays empty, which factoryFits() requires of check boxes.
constexpr FactorySetting check(CheckValue value)
{
    return { {}, value };
}
constexpr FactorySetting button(OutputMode mode)
{
    return { {}, C::Unchecked, mode };
}

// A field whose messages call it by its caption leaves displayName empty. Captions and display
// names are English source texts, translated where they are shown (fieldCaption()).
constexpr std::array Rows = std::to_array<FieldInfo>({
    // clang-format off
    // field               name               caption                                                      label        display name                                                      kind              control        limit  choices                          factory value
    { Field::Callsign,       "Callsign"_L1,       QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Callsign")),       "Label4"_L1,  {},                     K::TextBox,       "Text1"_L1,    6, NoList,                          text(u"NOCALL") },
    { Field::Ssid,           "Ssid"_L1,           QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "SSID")),           "Label8"_L1,  {},                     K::EditableList,  "Combo5"_L1,   0, numbers(1, 14),                  text(u"9") },
    { Field::DigiPath,       "DigiPath"_L1,       QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Digi Path")),      "Label5"_L1,  {},                     K::FixedList,     "Combo1"_L1,   0, listOf(choices::DigiPathTexts),  text(u"WIDE1-1 WIDE2-1") },
    { Field::PttDelay,       "PttDelay"_L1,       QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "PTT Delay ms")),   "Label10"_L1, {},                     K::EditableList,  "Combo2"_L1,   0, listOf(choices::PttDelayTexts),  text(u"300ms") },
    { Field::Symbol,         "Symbol"_L1,         QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Symbol")),         "Label6"_L1,  {},                     K::FixedList,     "Combo7"_L1,   0, listOf(choices::SymbolTexts),    text(u"/") },
    { Field::Overlay,        "Overlay"_L1,        QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Overlay")),        "Label7"_L1,  {},                     K::TextBox,       "Text4"_L1,    1, NoList,                          text(u">") },
    { Field::MicE,           "MicE"_L1,           QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "MIC-E")),          {},           {},                     K::CheckBox,      "Check1"_L1,   0, NoList,                          check(C::Checked) },
    { Field::OutputMode,     "OutputMode"_L1,     {},                  {},           QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Output Mode")),       K::Options,       "Option2"_L1,  0, NoList,                          button(OutputMode::KissOut) },
    { Field::TransMode,      "TransMode"_L1,      QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "trans Mode")),     "Label14"_L1, {},                     K::EditableList,  "Combo3"_L1,   0, listOf(choices::TransModeTexts), text(u"Manual") },
    { Field::DelayTime,      "DelayTime"_L1,      QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Delay Time(s)")),  "Label13"_L1, {},                     K::TextBox,       "Text10"_L1,   4, NoList,                          text(u"0015") },
    { Field::StatusText,     "StatusText"_L1,     QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Status Text")),    "Label12"_L1, {},                     K::TextBox,       "Text6"_L1,   14, NoList,                          text(u"VE715") },
    { Field::CommentText,    "CommentText"_L1,    QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Comment Text")),   "Label11"_L1, {},                     K::TextBox,       "Text7"_L1,   14, NoList,                          text(u"144.640MHz") },
    { Field::DigiEnable,     "DigiEnable"_L1,     QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Digi Enable")),    {},           {},                     K::GreyCheckBox,  "Check2"_L1,   0, NoList,                          check(C::Unchecked) },
    { Field::SavePower,      "SavePower"_L1,      QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "90 Min Off")),     {},           QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Save Power")),        K::GreyCheckBox,  "Check5"_L1,   0, NoList,                          check(C::Checked) },
    { Field::MapFix,         "MapFix"_L1,         QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Map fix")),        {},           {},                     K::CheckBox,      "Check4"_L1,   0, NoList,                          check(C::Unchecked) },
    { Field::MapFixLon,      "MapFixLon"_L1,      QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Lon")),            "Label15"_L1, QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Map fix Lon")),       K::EditableList,  "Combo6"_L1,   0, numbers(-45, 45),                text(u"0") },
    { Field::MapFixLat,      "MapFixLat"_L1,      QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Lat")),            "Label16"_L1, QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Map fix Lat")),       K::EditableList,  "Combo4"_L1,   0, numbers(-45, 45),                text(u"0") },
    { Field::VirtualGps,     "VirtualGps"_L1,     QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Virtual GPS")),    {},           {},                     K::CheckBox,      "Check6"_L1,   0, NoList,                          check(C::Unchecked) },
    { Field::VirtualGpsText, "VirtualGpsText"_L1, {},                  {},           QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Virtual GPS Text")),  K::TextBox,       "Text2"_L1,   27, NoList,                          text(u"!3035.00N/11417.00ErPHG1010") },
    { Field::Frequency,      "Frequency"_L1,      QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Tx/Rx")),          "Label2"_L1,  {},                     K::TextBox,       "Text3"_L1,    8, NoList,                          text(u"144.6400") },
    { Field::Beep,           "Beep"_L1,           QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", " Enable")),        {},           QLatin1StringView(QT_TRANSLATE_NOOP("FieldTable", "Beep")),              K::CheckBox,      "Check3"_L1,   0, NoList,                          check(C::Checked) },
    // clang-format on
});

// Works on a copy because Rows is constant. A row with neither caption nor display name would stay
// nameless, so the rows without a caption, OutputMode and VirtualGpsText, bring a display name of
// their own.
constexpr std::array<FieldInfo, Rows.size()> withDisplayNames()
{
    std::array<FieldInfo, Rows.size()> table = Rows;
    for (FieldInfo &info : table) {
        if (info.displayName.isEmpty())
            info.displayName = info.caption;
    }
    return table;
}
constexpr std::array Table = withDisplayNames();

// A Field added without a row would make fieldInfo() read past the end of the table.
static_assert(Table.size() == FieldCount);

// fieldInfo() takes a field's number as its row index, so row i must describe Field(i). With two
// rows swapped, each of the two fields would get the other's kind, control and limits.
constexpr bool tableFollowsFieldOrder()
{
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (Table[i].field != Field(i))
            return false;
    }
    return true;
}
static_assert(tableFollowsFieldOrder());

// The combo boxes, and only they, have a list; every factory value is of its field's kind,
// fits the field's typing limit and, in a combo box, is one of its items.
constexpr bool isList(FieldKind kind)
{
    return kind == K::EditableList || kind == K::FixedList;
}
constexpr bool factoryFits(const FieldInfo &info)
{
    switch (info.kind) {
    case K::TextBox:
        // A limit of 0 means none. The length may equal the limit: "0015" fills the 4 characters
        // of DelayTime, and the text of VirtualGpsText fills its 27.
        return info.typingLimit == 0 || info.factory.text.size() <= info.typingLimit;
    case K::EditableList:
    case K::FixedList:
        // Numbers must be spelled as the list spells them: "9" is in 1 to 14, but "09" would fail
        // for its leading zero.
        return info.choices.contains(info.factory.text);
    case K::CheckBox:
        // Grey is refused here and accepted for GreyCheckBox below, although the program may still
        // set a plain check box grey at run time.
        return info.factory.text.empty() && info.factory.check != C::Grey;
    case K::GreyCheckBox:
        return info.factory.text.empty();
    case K::Options:
        // The factory setting must select a button; None, the default of FactorySetting, is not
        // enough.
        return info.factory.text.empty() && info.factory.mode != OutputMode::None;
    }
    // A new FieldKind without a case above ends here, so the first row that uses it fails the
    // assertion until its rule is written.
    return false;
}
constexpr bool listsAndFactoryValuesFit()
{
    for (const FieldInfo &info : Table) {
        // The two sides are equal in just the wrong cases: a combo box with an empty list (true
        // and true), or another kind that has items (false and false).
        if (isList(info.kind) == info.choices.isEmpty() || !factoryFits(info))
            return false;
    }
    return true;
}
static_assert(listsAndFactoryValuesFit());

// Indexed by the OutputMode's number, so the order must follow the enum from KissOut = 0 to UiOut
// = 2. These captions are not marked for translation.
constexpr QLatin1StringView OutputModeCaptions[] = {
    "KISS Out"_L1,
    "Waypoint Out"_L1,
    "UI Out"_L1,
};

} // namespace

// The span refers to static data and stays valid for the whole run.
std::span<const FieldInfo> fieldTable()
{
    return Table;
}

// The index is not checked, so the field must be one of the enum's values.
const FieldInfo &fieldInfo(Field field)
{
    return Table[std::size_t(field)];
}

// Compares character for character, so "callsign" finds nothing and gives nullopt.
std::optional<Field> fieldNamed(QStringView name)
{
    for (const FieldInfo &info : Table) {
        if (info.name == name)
            return info.field;
    }
    return std::nullopt;
}

QString fieldCaption(Field field)
{
    const QLatin1StringView caption = fieldInfo(field).caption;
    // A field without a caption holds a default view whose data() is null, so it returns before
    // the translation. Otherwise data() goes on as a C string, which works because the captions
    // are whole, null-terminated literals.
    return caption.isEmpty() ? QString()
                             : QCoreApplication::translate("FieldTable", caption.data());
}

QString fieldDisplayName(Field field)
{
    // Needs no test for an empty name, since withDisplayNames() has left each row with one.
    return QCoreApplication::translate("FieldTable", fieldInfo(field).displayName.data());
}

// Together with holdsCheck() this sorts the fields by how their value is stored. OutputMode is in
// neither group, so callers must treat it separately.
bool holdsText(Field field)
{
    const FieldKind kind = fieldInfo(field).kind;
    return kind == K::TextBox || kind == K::EditableList || kind == K::FixedList;
}

bool holdsCheck(Field field)
{
    const FieldKind kind = fieldInfo(field).kind;
    return kind == K::CheckBox || kind == K::GreyCheckBox;
}

QStringList choiceList(Field field)
{
    const ChoiceList &choices = fieldInfo(field).choices;
    QStringList list;
    for (QStringView text : choices.texts)
        list << text.toString();
    // Runs from first to last inclusive. For text lists and fields without a list the range is 0
    // to -1, so nothing is added.
    for (int n = choices.first; n <= choices.last; ++n)
        list << QString::number(n);
    return list;
}

// A field without a list has no choices, so the answer is false even for the empty text. In a
// number list "-0" is refused, as is a number outside the range, such as "15" for Ssid.
bool isChoice(Field field, QStringView text)
{
    return fieldInfo(field).choices.contains(text);
}

QLatin1StringView outputModeCaption(OutputMode mode)
{
    // None is -1 and would index before the start of the array.
    if (mode == OutputMode::None)
        return {};
    return OutputModeCaptions[int(mode)];
}

// The position found is the mode's number: "Waypoint Out" stands at index 1 and gives WaypointOut.
// An empty caption matches nothing and gives nullopt, so None does not survive a trip through
// outputModeCaption() and back.
std::optional<OutputMode> outputModeOfCaption(QStringView caption)
{
    for (int i = 0; i < int(std::size(OutputModeCaptions)); ++i) {
        if (OutputModeCaptions[i] == caption)
            return OutputMode(i);
    }
    return std::nullopt;
}

} // namespace ve715
