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
    // In the window's order, so that the focus leaves a control that is disabled under it for
    // the same neighbour as ever.
    const bool virtualPosition = fields.checkValue(Field::VirtualGps) == CheckValue::Checked;
    fields.setEnabled(Field::VirtualGpsText, virtualPosition);
    fields.setEnabled(Field::Overlay, !virtualPosition);
    fields.setEnabled(Field::CommentText, !virtualPosition);
    if (virtualPosition)
        fields.setEnabled(Field::DelayTime, true);
    for (Field locked : { Field::TransMode, Field::MicE, Field::SavePower, Field::Symbol })
        fields.setEnabled(locked, !virtualPosition);
    if (!virtualPosition)
        applyTransModeRule(fields);
}

} // namespace ve715
