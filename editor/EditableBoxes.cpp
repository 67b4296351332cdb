/*
 * Turns combo boxes editable by handing each one a line edit prepared beforehand.
 */
#include "editor/EditableBoxes.h"

#include <QComboBox>
#include <QLineEdit>

namespace ve715::form {

EditableBoxes::EditableBoxes()
{
    m_standIn.setCompletionMode(QCompleter::InlineCompletion);
}

void EditableBoxes::makeEditable(QComboBox *box)
{
    auto *edit = new QLineEdit(box);
    // Has to come before setLineEdit(), which makes a completer for a line edit that has none.
    edit->setCompleter(&m_standIn);
    box->setLineEdit(edit);
    edit->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    QObject::disconnect(edit, SIGNAL(editingFinished()), box, nullptr);
}

} // namespace ve715::form
