#pragma once

#include <QList>
#include <QStatusBar>
#include <QTime>

namespace ve715 {

// The window's status bar: a message that does not fit is drawn elided ("…") instead of cut
// at the window's edge, with its whole text in the bar's tooltip, and every message of the
// run is kept with its time for View > Messages. currentMessage() stays the whole text.
class ElidingStatusBar : public QStatusBar {
    Q_OBJECT

public:
    struct Message {
        QTime time;
        QString text;
    };

    explicit ElidingStatusBar(QWidget *parent);

    const QList<Message> &messages() const { return m_messages; }
    // Whether the current message is drawn whole.
    bool messageFits() const;

signals:
    void messageAdded(const ElidingStatusBar::Message &message);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect messageRect() const;
    void followMessage(const QString &text);

    QList<Message> m_messages;
};

} // namespace ve715
