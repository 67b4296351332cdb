/*
 * Reads, writes and compares a field's value whatever its kind: the field picks the accessor on
 * reading, the variant's alternative picks it on writing.
 */
#include "fields/FieldValues.h"

#include "fields/FieldTable.h"

namespace ve715 {

FieldValue valueOf(const FieldValues &fields, Field field)
{
    if (holdsText(field))
        return fields.text(field);
    if (holdsCheck(field))
        return fields.checkValue(field);
    // A field that holds neither text nor a check is taken for the output mode, so a further kind
    // needs its own branch above.
    return fields.outputMode();
}

void setValue(FieldValues &fields, Field field, const FieldValue &value)
{
    if (const auto *text = std::get_if<QString>(&value)) {
        Q_ASSERT(holdsText(field));
        fields.setText(field, *text);
    } else if (const auto *check = std::get_if<CheckValue>(&value)) {
        Q_ASSERT(holdsCheck(field));
        fields.setCheckValue(field, *check);
    } else {
        Q_ASSERT(field == Field::OutputMode);
        fields.setOutputMode(std::get<OutputMode>(value));
    }
}

QList<Field> differingFields(const FieldValues &a, const FieldValues &b)
{
    QList<Field> differing;
    for (const FieldInfo &info : fieldTable()) {
        // Both sides read the same field and so hold the same alternative; only the values can
        // differ.
        if (valueOf(a, info.field) != valueOf(b, info.field))
            differing << info.field;
    }
    return differing;
}

} // namespace ve715
