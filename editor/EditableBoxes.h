#pragma once

#include <QCompleter>

class QComboBox;

namespace ve715::form {

// Makes combo boxes editable, their typed text staying exactly as typed: no completion, no
// insertion into the list, and leaving a box never turns the typed text into a pick of the
// matching item. Each box takes a line edit of its own that brings a stand-in completer, so
// that the box makes no completer of its own only to drop it, nor its popup list before that
// is first opened: setEditable() makes both at once. The stand-in is lent to each box and
// taken back at once, so that one serves them all.
class EditableBoxes {
public:
    EditableBoxes();

    void makeEditable(QComboBox *box);

private:
    QCompleter m_standIn;
};

} // namespace ve715::form
