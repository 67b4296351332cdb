#pragma once

#include "link/PortEnvironment.h"

#include <QMap>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace ve715 {

class ConfigWindow;

// Keeps PortName's list in step with the devices as they come and go: every two seconds it
// lists the devices that would open (never opening one: that would assert DTR) and inserts or
// removes the items of the COM numbers whose device appeared or went. PortName's text stays. The
// list that the start-up probe filled is the starting point; only what changes after it is applied.
class PortListWatch : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds Interval { 2 };

    PortListWatch(ConfigWindow &form, QObject *parent);

    // Where to look from now on, asked anew at each look; what it shows now is what the list
    // already holds. Starts the two-second check.
    void watch(std::function<PortEnvironment()> environment);
    // While a procedure runs the check waits: the list stays as it is.
    void setPaused(bool paused);
    bool isChecking() const { return m_timer.isActive(); }
    // One look, as the timer makes it.
    void check();

signals:
    // A device appeared, e.g. "COM3 is now /dev/ttyUSB0, CP2102 USB to UART".
    void appeared(const QString &announcement);

private:
    // COM number to device, for the devices there now; nothing while no number is mapped.
    QMap<quint16, QString> presentPorts(const PortEnvironment &environment) const;
    int insertionIndex(quint16 port) const;

    ConfigWindow &m_form;
    std::function<PortEnvironment()> m_environment;
    QMap<quint16, QString> m_seen;
    QTimer m_timer;
};

} // namespace ve715
