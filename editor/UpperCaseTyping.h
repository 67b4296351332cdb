#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace ve715 {

// Turns what the user types, pastes or drops into a text box into capitals, as APRS writes
// callsigns; the rest of the text stays as it was, so a text that the program set (a callsign
// as the tracker sent it) is shown as it is. A letter whose capital lies beyond Latin-1, which
// the tracker could not store, stays as typed. It is the box's validator, so that the box
// shows and reports only the text in capitals; the program's texts pass it by (TypingLimit).
class UpperCaseTyping : public QValidator {
    Q_OBJECT

public:
    explicit UpperCaseTyping(QLineEdit *box);

    State validate(QString &input, int &pos) const override;

private:
    QString m_shown; // the box's text before the edit being judged
};

} // namespace ve715
