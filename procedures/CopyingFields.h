#pragma once

#include "fields/FieldValues.h"

namespace ve715 {

// Fields that pass every change on to a copy as well: a read decodes the tracker's reply into
// the form and, alike, into a record of its own. Reads come from the first.
class CopyingFields final : public FieldValues {
public:
    CopyingFields(FieldValues &fields, FieldValues &copy)
        : m_fields(fields)
        , m_copy(copy)
    {
    }

    QString text(Field field) const override { return m_fields.text(field); }
    void setText(Field field, const QString &value) override;
    CheckValue checkValue(Field field) const override { return m_fields.checkValue(field); }
    void setCheckValue(Field field, CheckValue value) override;
    OutputMode outputMode() const override { return m_fields.outputMode(); }
    void setOutputMode(OutputMode mode) override;
    bool isEnabled(Field field) const override { return m_fields.isEnabled(field); }
    void setEnabled(Field field, bool enabled) override;
    QString versionText() const override { return m_fields.versionText(); }
    void setVersionText(const QString &text) override;

private:
    FieldValues &m_fields;
    FieldValues &m_copy;
};

} // namespace ve715
