#pragma once

#include <QObject>

class QSocketNotifier;

namespace ve715::cli {

// Turns SIGINT, SIGTERM and SIGHUP into the Qt signal stopRequested(), delivered on this
// thread by its event loop, so inside a procedure's waits too: the command then stops its
// exchange as the Stop button does. The handler itself only writes the signal's number to a
// socket pair. After the first signal the system's default returns, so that a second Ctrl+C
// ends the program at once. One instance at a time; it restores the defaults when it ends.
class StopSignals : public QObject {
    Q_OBJECT

public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

    // The first signal caught, 0 while none came.
    int caught() const { return m_caught; }

signals:
    void stopRequested(int signal);

private:
    void onWake();

    int m_sockets[2] = { -1, -1 };
    QSocketNotifier *m_notifier = nullptr;
    int m_caught = 0;
};

} // namespace ve715::cli
