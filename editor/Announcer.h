#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace ve715 {

// Says texts to a screen reader without moving the focus. Qt has no announcement event, so
// the announcer is an object of the accessibility role Notification, with no size, that is
// shown anew for each text with the text as its name: readers such as Orca speak a
// notification as it appears. Texts given in one pass of the event loop are said together,
// so that one does not cut off the other.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
    // A status text that replaced `before` or extended it: what it adds is said. A text that
    // differs from the one it replaces only in its numbers (the same prompt at the next
    // attempt) is not said again: the progress bar carries the count. A status text replaced
    // in the same pass was never shown, and is not said either.
    void announceChange(const QString &before, const QString &after);

private:
    void sayPending();

    QStringList m_pending;
    QStringList m_pendingStatus; // those of m_pending that the status text of now shows
    QTimer m_nextPass;
};

} // namespace ve715
