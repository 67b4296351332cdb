#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class QLineEdit;

namespace ve715 {

class TypingLimit;

// The texts that the program sets in a text box, which the box takes at most once a frame. The
// receive handler sets a reply line's text after every byte, and a box lays its whole text out
// for every new text: a 1000-character line would cost a thousand layouts of a growing text.
// A new text is only kept here, and text() reads it back at once; the box takes the latest one
// in a later pass of the event loop, at the earliest a frame after the one before, and always
// before a key, a click or a drop reaches it, so that the user edits the text it holds.
class ProgramText : public QObject {
    Q_OBJECT

public:
    static constexpr int FrameMs = 16; // a 60 Hz screen shows no more texts than that

    ProgramText(TypingLimit &limit, QLineEdit *box);

    // The latest text, from the program or from the user.
    QString text() const;
    void setText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showLatest();

    TypingLimit &m_limit;
    QLineEdit *m_box;
    std::optional<QString> m_latest; // not yet in the box
    QTimer m_showTimer;
    QElapsedTimer m_sinceShown;
};

} // namespace ve715
