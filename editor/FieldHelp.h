#pragma once

#include "fields/Field.h"

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace ve715 {

class ConfigWindow;

// What a field does on the air, its unit and range and the customary values, in the user's
// language: its controls' tooltip, accessible description and What's This.
QString fieldHelp(Field field);

// The controls that show a field: one, or OutputMode's three buttons.
QList<QWidget *> fieldControls(ConfigWindow &form, Field field);

// Gives every field's controls their help.
void explainFields(ConfigWindow &form);

// The field whose control is `widget` or holds it (an editable box's line edit), if any.
std::optional<Field> fieldOfWidget(ConfigWindow &form, const QWidget *widget);

} // namespace ve715
