#pragma once

#include <QObject>

class QLineEdit;

namespace ve715 {

// The typing limit of a text box. It bounds only what the user types, pastes or drops: a
// text that the program sets stays whole, however long. The box's maximum length is raised
// to such a text's length and follows it down as the user shortens it, so the user may edit
// it but never lengthen it, and the limit holds again once the text is within it.
// (QLineEdit::setMaxLength on its own would cut the program's texts as well.)
class TypingLimit : public QObject {
    Q_OBJECT

public:
    TypingLimit(int limit, QLineEdit *box);

    // Sets the box's text from the program, whole, past the box's validator.
    void setProgramText(const QString &text);

private:
    void followShortening();

    QLineEdit *m_box;
    int m_limit;
};

} // namespace ve715
