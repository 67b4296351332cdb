#pragma once

#include "fields/FieldRecord.h"

namespace ve715 {

// The fields a Read decodes into: every value the tracker's reply sets goes to the form, as
// always, and to a record of its own, which starts empty, so that the record holds what the
// tracker sent and nothing the user typed meanwhile. What the decoding looks at (a box greyed
// by the version line, VirtualGps) is the form's, so the form decodes exactly as it would
// alone.
class ReadRecording final : public FieldValues {
public:
    explicit ReadRecording(FieldValues &form)
        : m_form(form)
    {
    }

    // What the tracker's reply set, values and version text.
    const FieldRecord &record() const { return m_record; }

    QString text(Field field) const override { return m_form.text(field); }
    void setText(Field field, const QString &value) override;
    CheckValue checkValue(Field field) const override { return m_form.checkValue(field); }
    void setCheckValue(Field field, CheckValue value) override;
    OutputMode outputMode() const override { return m_form.outputMode(); }
    void setOutputMode(OutputMode mode) override;
    bool isEnabled(Field field) const override { return m_form.isEnabled(field); }
    void setEnabled(Field field, bool enabled) override;
    QString versionText() const override { return m_form.versionText(); }
    void setVersionText(const QString &text) override;

private:
    FieldValues &m_form;
    FieldRecord m_record;
};

} // namespace ve715
