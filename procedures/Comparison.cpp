#include "procedures/Comparison.h"

#include "fields/FieldRecord.h"
#include "fields/FieldTable.h"
#include "protocol/Commands.h"
#include "protocol/WireTable.h"
#include "protocol/WriteChecks.h"

#include <algorithm>
#include <utility>

namespace ve715 {

namespace {

// The bytes of the field's command with the field set to `value`; empty when none is formed.
QByteArray commandWith(const FieldValues &fields, Field field, const FieldValue &value)
{
    FieldRecord changed(fields);
    setValue(changed, field, value);
    const FieldCommand command = formFieldCommand(wire::rowOf(field).line, changed);
    return command.outcome == FieldCommand::Outcome::Formed ? command.bytes : QByteArray();
}

// Two values the field can hold, which a command carrying the field tells apart.
std::pair<FieldValue, FieldValue> twoValues(Field field)
{
    if (holdsCheck(field))
        return { CheckValue::Unchecked, CheckValue::Checked };
    if (!holdsText(field))
        return { OutputMode::KissOut, OutputMode::UiOut };
    const QStringList items = choiceList(field);
    if (items.size() >= 2)
        return { items[0], items[1] };
    return { QStringLiteral("0"), QStringLiteral("1") };
}

// Whether the field's value reaches its command as the other fields stand.
bool isCarried(const FieldValues &fields, Field field)
{
    const auto [one, other] = twoValues(field);
    return commandWith(fields, field, one) != commandWith(fields, field, other);
}

// A value as the tracker holds it. Its display line pads the callsign with blanks to six
// characters, so a callsign read from it carries them: they are no difference on either side.
FieldValue heldValue(const FieldValues &fields, Field field)
{
    FieldValue value = valueOf(fields, field);
    if (field == Field::Callsign) {
        QString &callsign = std::get<QString>(value);
        while (callsign.endsWith(u' '))
            callsign.chop(1);
    }
    return value;
}

} // namespace

Comparison compareAsWritten(const FieldValues &intended, const FieldValues &tracker)
{
    const QList<Refusal> refusals = allRefusals(intended);
    const auto refused = [&refusals](Field field) {
        return std::any_of(refusals.cbegin(), refusals.cend(),
            [field](const Refusal &refusal) { return refusal.field == field; });
    };

    Comparison comparison;
    for (const FieldInfo &info : fieldTable()) {
        const QByteArray sent = commandWith(intended, info.field, valueOf(intended, info.field));
        if (refused(info.field) || sent.isEmpty() || !isCarried(intended, info.field))
            comparison.notCompared << info.field;
        else if (commandWith(intended, info.field, heldValue(tracker, info.field))
            != commandWith(intended, info.field, heldValue(intended, info.field)))
            comparison.differing << info.field;
    }
    return comparison;
}

} // namespace ve715
