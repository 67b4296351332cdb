#pragma once

#include <QByteArray>
#include <QObject>

namespace ve715 {

class Link;

// Watches a link for one of the tool's own commands coming back. A loopback plug or a modem
// returns what is sent; a tracker never sends a command of the tool's.
class EchoWatch : public QObject {
    Q_OBJECT

public:
    EchoWatch(Link &link, QByteArray command);

    bool echoed() const { return m_echoed; }

private:
    QByteArray m_command;
    QByteArray m_tail; // the received bytes a command may have begun in
    bool m_echoed = false;
};

} // namespace ve715
