#include "procedures/Comparison.h"

#include "fields/FieldRecord.h"
#include "fields/FieldTable.h"
#include "procedures/WrittenCommand.h"
#include "protocol/WriteChecks.h"

#include <algorithm>

namespace ve715 {

namespace {

// The field's own value gives Write nothing to send.
bool holdsNothingToSend(const FieldValues &fields, Field field)
{
    const FieldValue value = valueOf(fields, field);
    if (const auto *text = std::get_if<QString>(&value))
        return text->isEmpty();
    if (const auto *check = std::get_if<CheckValue>(&value))
        return *check == CheckValue::Grey;
    return std::get<OutputMode>(value) == OutputMode::None;
}

} // namespace

Comparison compareAsWritten(const FieldValues &window, const FieldValues &tracker)
{
    const QList<Refusal> refusals = allRefusals(window);
    Comparison comparison;
    for (const FieldInfo &info : fieldTable()) {
        const Field field = info.field;
        const FieldCommand sent = writtenCommand(info.lineNumber, window);
        const bool refused = std::any_of(refusals.cbegin(), refusals.cend(),
            [field](const Refusal &refusal) { return refusal.field == field; });
        if (refused || holdsNothingToSend(window, field)
            || sent.outcome != FieldCommand::Outcome::Formed) {
            comparison.notCompared << field;
            continue;
        }
        // The window's command with this one field as the tracker holds it: the other fields
        // of a shared command stay the window's, so only this field can make it differ.
        FieldRecord withTrackerValue(window);
        setValue(withTrackerValue, field, valueOf(tracker, field));
        const FieldCommand held = writtenCommand(info.lineNumber, withTrackerValue);
        if (held.outcome != FieldCommand::Outcome::Formed || held.bytes != sent.bytes)
            comparison.differences.append({ field, valueOf(tracker, field) });
    }
    return comparison;
}

} // namespace ve715
