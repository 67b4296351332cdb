#pragma once

#include "fields/Field.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

class QWidget;

namespace ve715 {

class ConfigWindow;

// The fields in which Verify found the tracker holding another value: each shows the
// tracker's value in its tooltip until the user edits it or the whole form is replaced. The
// form's look and values stay as they are.
class VerifyMarks {
public:
    explicit VerifyMarks(ConfigWindow &form);

    void mark(Field field, const QString &trackerValue);
    void clear(Field field);
    void clearAll();

private:
    ConfigWindow &m_form;
    // A marked field's tooltip as it was before the mark; nothing for an unmarked field.
    std::array<std::optional<QString>, FieldCount> m_toolTipBefore;
};

} // namespace ve715
