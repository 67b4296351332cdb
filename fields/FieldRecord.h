#pragma once

#include "fields/FieldValues.h"

#include <array>

namespace ve715 {

// The configuration fields in memory, behaving like the window for every FieldValues
// operation: what a tracker's reply, a configuration file or the command line put into a
// record reads back exactly as it would from the window. A new record holds the fields as the
// window opens with them: every text empty, every check box unchecked, no OutputMode,
// everything enabled. Its version text is empty, while the window's version label opens with
// a caption of its own ("VE715 V1.0") until the tracker's version line replaces it.
class FieldRecord final : public FieldValues {
public:
    FieldRecord();
    explicit FieldRecord(const FieldValues &copyOf); // values, enabled states and version text

    QString text(Field field) const override;
    void setText(Field field, const QString &value) override;
    CheckValue checkValue(Field field) const override;
    void setCheckValue(Field field, CheckValue value) override;
    OutputMode outputMode() const override { return m_outputMode; }
    void setOutputMode(OutputMode mode) override { m_outputMode = mode; }
    bool isEnabled(Field field) const override;
    void setEnabled(Field field, bool enabled) override;
    QString versionText() const override { return m_versionText; }
    void setVersionText(const QString &text) override { m_versionText = text; }

private:
    std::array<QString, FieldCount> m_texts;
    std::array<CheckValue, FieldCount> m_checks {};
    std::array<bool, FieldCount> m_enabled {};
    OutputMode m_outputMode = OutputMode::None;
    QString m_versionText;
};

} // namespace ve715
