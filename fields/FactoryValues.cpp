/*
 * Holds the factory settings as one ordered list and loads them into a window or a record alike.
 * Values are set one after another, and the enabling steps run inside that pass, straight after
 * the field they depend on.
 */
#include "fields/FactoryValues.h"

#include "fields/EnablingRules.h"

#include <vector>

namespace ve715 {

std::span<const FactoryValue> factoryValues()
{
    using C = CheckValue;
    // Built on the first call and kept until the program ends, so the returned span stays valid
    // for callers.
    static const std::vector<FactoryValue> values {
        { Field::Callsign, QStringLiteral("NOCALL") },
        { Field::Ssid, QStringLiteral("9") },
        { Field::DigiPath, QStringLiteral("WIDE1-1 WIDE2-1") },
        { Field::Symbol, QStringLiteral("/") },
        { Field::Overlay, QStringLiteral(">") },
        { Field::PttDelay, QStringLiteral("300ms") },
        { Field::MicE, C::Checked },
        { Field::StatusText, QStringLiteral("VE715") },
        { Field::CommentText, QStringLiteral("144.640MHz") },
        { Field::DigiEnable, C::Unchecked },
        { Field::TransMode, QStringLiteral("Manual") },
        { Field::DelayTime, QStringLiteral("0015") },
        { Field::OutputMode, OutputMode::KissOut },
        { Field::MapFix, C::Unchecked },
        { Field::MapFixLon, QStringLiteral("0") },
        { Field::MapFixLat, QStringLiteral("0") },
        { Field::SavePower, C::Checked },
        { Field::VirtualGps, C::Unchecked },
        { Field::VirtualGpsText, QStringLiteral("!3035.00N/11417.00ErPHG1010") },
        { Field::Frequency, QStringLiteral("144.6400") },
        { Field::Beep, C::Checked },
    };
    return values;
}

void loadFactoryValues(FieldValues &fields)
{
    for (const FactoryValue &factory : factoryValues()) {
        setValue(fields, factory.field, factory.value);
        // FieldRecord::setText() runs no rule, so it is called here. TransMode is "Manual" by now,
        // which enables DelayTime before its "0015" is set.
        if (factory.field == Field::TransMode)
            applyTransModeRule(fields);
        // VirtualGps may have been unchecked already, which ran no rule.
        if (factory.field == Field::VirtualGpsText)
            fields.setEnabled(Field::VirtualGpsText, false);
    }
}

} // namespace ve715
