#pragma once

#include <QObject>
#include <QSocketNotifier>

namespace ve715::sim {

// Turns SIGINT, SIGTERM and SIGHUP into an orderly QCoreApplication::quit(), so that the
// program's clean-up (closing the line, removing its link) runs when it is stopped. The
// signal handler only writes a byte to a socket pair; the quit happens in the event loop.
// One instance per program.
class QuitOnSignal : public QObject {
    Q_OBJECT

public:
    explicit QuitOnSignal(QObject *parent = nullptr);
    ~QuitOnSignal() override;

private:
    int m_sockets[2] = { -1, -1 };
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace ve715::sim
