#pragma once

#include "fields/Field.h"

#include <QList>
#include <QString>

#include <variant>

namespace ve715 {

// The operations on the configuration fields that the protocol, the procedures and the
// configuration file need: exactly what the window offers for them. Implemented by the
// window and by FieldRecord, which behave alike for every operation:
// - a text box or editable combo box takes any text whole; a fixed-list combo box takes only
//   one of its items and holds the empty text for anything else;
// - a change of VirtualGps's value runs the VirtualGps enabling rule before setCheckValue
//   returns; setting TransMode's text runs no rule;
// - a disabled field keeps its value and can still be read and set.
class FieldValues {
public:
    virtual ~FieldValues() = default;

    // Text boxes and combo boxes.
    virtual QString text(Field field) const = 0;
    virtual void setText(Field field, const QString &value) = 0;

    // Check boxes.
    virtual CheckValue checkValue(Field field) const = 0;
    virtual void setCheckValue(Field field, CheckValue value) = 0;

    virtual OutputMode outputMode() const = 0;
    virtual void setOutputMode(OutputMode mode) = 0;

    virtual bool isEnabled(Field field) const = 0;
    virtual void setEnabled(Field field, bool enabled) = 0;

    // The tracker's version text, as its version line gave it.
    virtual QString versionText() const = 0;
    virtual void setVersionText(const QString &text) = 0;

protected:
    FieldValues() = default;
    FieldValues(const FieldValues &) = default;
    FieldValues &operator=(const FieldValues &) = default;
};

// One field's value, whatever its kind: a text, a check value or the OutputMode.
using FieldValue = std::variant<QString, CheckValue, OutputMode>;

FieldValue valueOf(const FieldValues &fields, Field field);
// The value must be of the field's kind.
void setValue(FieldValues &fields, Field field, const FieldValue &value);

// The fields whose values differ between a and b, in the table's order.
QList<Field> differingFields(const FieldValues &a, const FieldValues &b);

} // namespace ve715
