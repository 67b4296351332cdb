/*
 * Pairs each field with its factory value in a fixed order and sets them one by one. The list is
 * built once, on first use, and kept for the life of the program, so the span handed out stays
 * valid. Loading walks that list and settles the enabled state of DelayTime and VirtualGpsText on
 * the way.
 */
#include "fields/FactoryValues.h"

#include "fields/EnablingRules.h"
#include "fields/FieldTable.h"

#include <array>
#include <vector>

namespace ve715 {

namespace {

// The order in which Load Default sets the fields; each field once. The values are the field
// table's.
constexpr std::array LoadOrder {
    Field::Callsign,
    Field::Ssid,
    Field::DigiPath,
    Field::Symbol,
    Field::Overlay,
    Field::PttDelay,
    Field::MicE,
    Field::StatusText,
    Field::CommentText,
    Field::DigiEnable,
    Field::TransMode,
    Field::DelayTime,
    Field::OutputMode,
    Field::MapFix,
    Field::MapFixLon,
    Field::MapFixLat,
    Field::SavePower,
    Field::VirtualGps,
    Field::VirtualGpsText,
    Field::Frequency,
    Field::Beep,
};

// Run at compile time: a field left out or listed twice stops the build.
constexpr bool everyFieldOnce()
{
    for (int field = 0; field < FieldCount; ++field) {
        int found = 0;
        for (Field loaded : LoadOrder)
            found += loaded == Field(field) ? 1 : 0;
        if (found != 1)
            return false;
    }
    return LoadOrder.size() == std::size_t(FieldCount);
}
static_assert(everyFieldOnce());

// The field's kind picks which of the table's factory members counts; text is what remains after
// checks and options.
FieldValue factoryValueOf(const FieldInfo &info)
{
    if (holdsCheck(info.field))
        return info.factory.check;
    if (info.kind == FieldKind::Options)
        return info.factory.mode;
    return info.factory.text.toString();
}

} // namespace

std::span<const FactoryValue> factoryValues()
{
    static const std::vector<FactoryValue> values = [] {
        std::vector<FactoryValue> loaded;
        for (Field field : LoadOrder)
            loaded.push_back({ field, factoryValueOf(fieldInfo(field)) });
        return loaded;
    }();
    return values;
}

void loadFactoryValues(FieldValues &fields)
{
    for (const FactoryValue &factory : factoryValues()) {
        setValue(fields, factory.field, factory.value);
        // Has to follow the value just set, as the rule reads it: Smart disables DelayTime, Manual
        // enables it.
        if (factory.field == Field::TransMode)
            applyTransModeRule(fields);
        // VirtualGps may have been unchecked already, which ran no rule.
        if (factory.field == Field::VirtualGpsText)
            fields.setEnabled(Field::VirtualGpsText, false);
    }
}

} // namespace ve715
