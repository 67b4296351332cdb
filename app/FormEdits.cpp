/*
 * Turns the input signals of the form's widgets into one edited(field) signal. The constructor
 * walks the field table once and connects each field by its kind; from then on Qt's signals do the
 * work.
 */
#include "app/FormEdits.h"

#include "editor/ConfigWindow.h"
#include "fields/FieldTable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace ve715 {

FormEdits::FormEdits(ConfigWindow &form)
    : QObject(&form)
{
    for (const FieldInfo &info : fieldTable()) {
        const Field field = info.field;
        // The field is captured by value, so each connection keeps its own after the loop moves
        // on.
        const auto report = [this, field] { emit edited(field); };
        QWidget *widget = form.widget(field);
        switch (info.kind) {
        case FieldKind::TextBox:
            connect(qobject_cast<QLineEdit *>(widget), &QLineEdit::textEdited, this, report);
            break;
        case FieldKind::EditableList:
            // Typed text comes from the inner line edit; the fallthrough adds picks from the list,
            // so this kind has two connections.
            connect(qobject_cast<QComboBox *>(widget)->lineEdit(), &QLineEdit::textEdited, this,
                report);
            [[fallthrough]];
        case FieldKind::FixedList:
            connect(qobject_cast<QComboBox *>(widget), &QComboBox::activated, this, report);
            break;
        case FieldKind::CheckBox:
        case FieldKind::GreyCheckBox:
            connect(
                qobject_cast<QAbstractButton *>(widget), &QAbstractButton::clicked, this, report);
            break;
        case FieldKind::Options:
            for (Control option : { Control::KissOut, Control::WaypointOut, Control::UiOut }) {
                connect(qobject_cast<QAbstractButton *>(form.widget(option)),
                    &QAbstractButton::clicked, this, report);
            }
            break;
        }
    }
}

} // namespace ve715
