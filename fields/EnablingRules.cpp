#include "fields/EnablingRules.h"

#include "fields/FieldValues.h"

namespace ve715 {

namespace {

bool isSmartMode(const QString &mode)
{
    return mode == QLatin1StringView("Smart+Manual") || mode == QLatin1StringView("Smart");
}

} // namespace

void applyTransModeRule(FieldValues &fields)
{
    fields.setEnabled(Field::DelayTime, !isSmartMode(fields.text(Field::TransMode)));
}

void applyVirtualGpsRule(FieldValues &fields)
{
    const bool virtualPosition = fields.checkValue(Field::VirtualGps) == CheckValue::Checked;
    fields.setEnabled(Field::VirtualGpsText, virtualPosition);
    for (Field locked : { Field::Overlay, Field::CommentText, Field::TransMode, Field::MicE,
             Field::SavePower, Field::Symbol })
        fields.setEnabled(locked, !virtualPosition);
    if (virtualPosition)
        fields.setEnabled(Field::DelayTime, true);
    else
        applyTransModeRule(fields);
}

} // namespace ve715
