#pragma once

#include "fields/FieldValues.h"

namespace ve715 {

// The fields the receive handler decodes the tracker's lines into: the session's own fields,
// or for the length of a Verify a record of the tracker's values, so that the fields never
// change through it. Every operation goes to the current target.
class DecodeTarget final : public FieldValues {
public:
    explicit DecodeTarget(FieldValues &fields)
        : m_target(&fields)
    {
    }

    void redirect(FieldValues &target) { m_target = &target; }

    QString text(Field field) const override { return m_target->text(field); }
    void setText(Field field, const QString &value) override { m_target->setText(field, value); }
    CheckValue checkValue(Field field) const override { return m_target->checkValue(field); }
    void setCheckValue(Field field, CheckValue value) override
    {
        m_target->setCheckValue(field, value);
    }
    OutputMode outputMode() const override { return m_target->outputMode(); }
    void setOutputMode(OutputMode mode) override { m_target->setOutputMode(mode); }
    bool isEnabled(Field field) const override { return m_target->isEnabled(field); }
    void setEnabled(Field field, bool enabled) override { m_target->setEnabled(field, enabled); }
    QString versionText() const override { return m_target->versionText(); }
    void setVersionText(const QString &text) override { m_target->setVersionText(text); }

private:
    FieldValues *m_target;
};

} // namespace ve715
