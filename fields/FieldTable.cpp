#include "fields/FieldTable.h"

#include "fields/Choices.h"

#include <array>

namespace ve715 {

namespace {

using namespace Qt::Literals::StringLiterals;
using K = FieldKind;

// A field whose messages call it by its caption leaves displayName empty.
constexpr std::array Rows = std::to_array<FieldInfo>({
    // clang-format off
    // field               name               caption            label        display name            kind              control        limit
    { Field::Callsign,       "Callsign"_L1,       "Callsign"_L1,       "Label4"_L1,  {},                     K::TextBox,       "Text1"_L1,    6 },
    { Field::Ssid,           "Ssid"_L1,           "SSID"_L1,           "Label8"_L1,  {},                     K::EditableList,  "Combo5"_L1,   0 },
    { Field::DigiPath,       "DigiPath"_L1,       "Digi Path"_L1,      "Label5"_L1,  {},                     K::FixedList,     "Combo1"_L1,   0 },
    { Field::PttDelay,       "PttDelay"_L1,       "PTT Delay ms"_L1,   "Label10"_L1, {},                     K::EditableList,  "Combo2"_L1,   0 },
    { Field::Symbol,         "Symbol"_L1,         "Symbol"_L1,         "Label6"_L1,  {},                     K::FixedList,     "Combo7"_L1,   0 },
    { Field::Overlay,        "Overlay"_L1,        "Overlay"_L1,        "Label7"_L1,  {},                     K::TextBox,       "Text4"_L1,    1 },
    { Field::MicE,           "MicE"_L1,           "MIC-E"_L1,          {},           {},                     K::CheckBox,      "Check1"_L1,   0 },
    { Field::OutputMode,     "OutputMode"_L1,     {},                  {},           "Output Mode"_L1,       K::Options,       "Option2"_L1,  0 },
    { Field::TransMode,      "TransMode"_L1,      "trans Mode"_L1,     "Label14"_L1, {},                     K::EditableList,  "Combo3"_L1,   0 },
    { Field::DelayTime,      "DelayTime"_L1,      "Delay Time(s)"_L1,  "Label13"_L1, {},                     K::TextBox,       "Text10"_L1,   4 },
    { Field::StatusText,     "StatusText"_L1,     "Status Text"_L1,    "Label12"_L1, {},                     K::TextBox,       "Text6"_L1,   14 },
    { Field::CommentText,    "CommentText"_L1,    "Comment Text"_L1,   "Label11"_L1, {},                     K::TextBox,       "Text7"_L1,   14 },
    { Field::DigiEnable,     "DigiEnable"_L1,     "Digi Enable"_L1,    {},           {},                     K::GreyCheckBox,  "Check2"_L1,   0 },
    { Field::SavePower,      "SavePower"_L1,      "90 Min Off"_L1,     {},           "Save Power"_L1,        K::GreyCheckBox,  "Check5"_L1,   0 },
    { Field::MapFix,         "MapFix"_L1,         "Map fix"_L1,        {},           {},                     K::CheckBox,      "Check4"_L1,   0 },
    { Field::MapFixLon,      "MapFixLon"_L1,      "Lon"_L1,            "Label15"_L1, "Map fix Lon"_L1,       K::EditableList,  "Combo6"_L1,   0 },
    { Field::MapFixLat,      "MapFixLat"_L1,      "Lat"_L1,            "Label16"_L1, "Map fix Lat"_L1,       K::EditableList,  "Combo4"_L1,   0 },
    { Field::VirtualGps,     "VirtualGps"_L1,     "Virtual GPS"_L1,    {},           {},                     K::CheckBox,      "Check6"_L1,   0 },
    { Field::VirtualGpsText, "VirtualGpsText"_L1, {},                  {},           "Virtual GPS Text"_L1,  K::TextBox,       "Text2"_L1,   27 },
    { Field::Frequency,      "Frequency"_L1,      "Tx/Rx"_L1,          "Label2"_L1,  {},                     K::TextBox,       "Text3"_L1,    8 },
    { Field::Beep,           "Beep"_L1,           " Enable"_L1,        {},           "Beep"_L1,              K::CheckBox,      "Check3"_L1,   0 },
    // clang-format on
});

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

static_assert(Table.size() == FieldCount);

constexpr bool tableFollowsFieldOrder()
{
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (Table[i].field != Field(i))
            return false;
    }
    return true;
}
static_assert(tableFollowsFieldOrder());

constexpr QLatin1StringView OutputModeCaptions[] = {
    "KISS Out"_L1,
    "Waypoint Out"_L1,
    "UI Out"_L1,
};

QStringList textsOf(std::span<const QStringView> texts)
{
    QStringList list;
    for (QStringView text : texts)
        list << text.toString();
    return list;
}

QStringList numberRange(int first, int last)
{
    QStringList numbers;
    for (int n = first; n <= last; ++n)
        numbers << QString::number(n);
    return numbers;
}

} // namespace

std::span<const FieldInfo> fieldTable()
{
    return Table;
}

const FieldInfo &fieldInfo(Field field)
{
    return Table[std::size_t(field)];
}

std::optional<Field> fieldNamed(QStringView name)
{
    for (const FieldInfo &info : Table) {
        if (info.name == name)
            return info.field;
    }
    return std::nullopt;
}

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
    switch (field) {
    case Field::Ssid:
        return numberRange(1, 14);
    case Field::PttDelay:
        return textsOf(choices::PttDelay.texts);
    case Field::DigiPath:
        return textsOf(choices::DigiPath.texts);
    case Field::Symbol:
        return { QStringLiteral("/"), QStringLiteral("\\") };
    case Field::TransMode:
        return textsOf(choices::TransMode.texts);
    case Field::MapFixLon:
    case Field::MapFixLat:
        return numberRange(-45, 45);
    default:
        return {};
    }
}

QLatin1StringView outputModeCaption(OutputMode mode)
{
    if (mode == OutputMode::None)
        return {};
    return OutputModeCaptions[int(mode)];
}

std::optional<OutputMode> outputModeOfCaption(QStringView caption)
{
    for (int i = 0; i < int(std::size(OutputModeCaptions)); ++i) {
        if (OutputModeCaptions[i] == caption)
            return OutputMode(i);
    }
    return std::nullopt;
}

} // namespace ve715
