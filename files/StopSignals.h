#pragma once

#include <QObject>

#include <memory>

namespace ve715::files {

// Turns a request to stop from outside into the Qt signal stopRequested(), delivered on this
// thread by its event loop, so inside a procedure's waits too: the command line then stops its
// exchange as the Stop button does, the simulated tracker quits in order. On POSIX systems the
// requests are SIGINT, SIGTERM and SIGHUP; on Windows the console's Ctrl+C and Ctrl+Break (as
// SIGINT) and its closing, log-off and shut-down (as SIGTERM). After the first request the
// system's default returns, so that a second Ctrl+C ends the program at once. One instance at
// a time; it restores the defaults when it ends.
class StopSignals : public QObject {
    Q_OBJECT

public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

    // The first signal caught, 0 while none came.
    int caught() const { return m_caught; }

signals:
    void stopRequested(int signal);

private slots:
    // The first request, taken up in the event loop; later ones change nothing.
    void onStop(int signal);

private:
    // The system's own handling of the requests again.
    void restoreDefaults();

    // How the requests reach the event loop on this platform (StopSignalsPosix.cpp,
    // StopSignalsWindows.cpp).
    struct Bridge;
    std::unique_ptr<Bridge> m_bridge;
    int m_caught = 0;
};

} // namespace ve715::files
