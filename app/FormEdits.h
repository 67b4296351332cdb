#pragma once

#include "fields/Field.h"

#include <QObject>

namespace ve715 {

class ConfigWindow;

// Tells when the user changes a field of the form: typing or pasting into a box, a pick from
// a list, a click on a check box or an option button. What the program sets raises nothing.
class FormEdits : public QObject {
    Q_OBJECT

public:
    explicit FormEdits(ConfigWindow &form);

signals:
    void edited(ve715::Field field);
};

} // namespace ve715
