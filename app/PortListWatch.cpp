#include "app/PortListWatch.h"

#include "app/AppTexts.h"
#include "editor/ConfigWindow.h"
#include "link/IniFile.h"
#include "link/PortSurvey.h"

namespace ve715 {

PortListWatch::PortListWatch(ConfigWindow &form, QObject *parent)
    : QObject(parent)
    , m_form(form)
{
    // Seconds are fine enough here; the system may gather the wake-ups with others.
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    m_timer.setInterval(Interval);
    connect(&m_timer, &QTimer::timeout, this, &PortListWatch::check);
}

void PortListWatch::watch(std::function<PortEnvironment()> environment)
{
    m_environment = std::move(environment);
    m_seen = presentPorts(m_environment());
    m_timer.start();
}

void PortListWatch::setPaused(bool paused)
{
    if (!m_environment)
        return;
    if (paused)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

QMap<quint16, QString> PortListWatch::presentPorts(const PortEnvironment &environment) const
{
    // One reading of the settings file for this look, its check included, and one of the
    // locks for all its devices.
    const IniReadSnapshot settings;
    // An unreadable settings file maps no number; the list stays until it reads again.
    if (!environment.settingsFile().ok())
        return m_seen;
    QMap<quint16, QString> ports;
    const LocksSnapshot locks;
    for (const PortMapping &mapping : environment.mapPorts()) {
        if (mapping.present && (!environment.wouldOpen || environment.wouldOpen(mapping.device)))
            ports.insert(mapping.port, mapping.device);
    }
    return ports;
}

// Before the first item of a higher number, so that the list stays in the probe's order.
int PortListWatch::insertionIndex(quint16 port) const
{
    const QStringList names = m_form.portNames();
    int index = 0;
    while (index < names.size() && comPortNumber(names[index]) < port)
        ++index;
    return index;
}

void PortListWatch::check()
{
    if (!m_environment)
        return;
    const PortEnvironment environment = m_environment();
    const QMap<quint16, QString> now = presentPorts(environment);
    for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it) {
        if (now.value(it.key()) != it.value())
            m_form.removePortName(QStringLiteral("COM%1").arg(it.key()));
    }
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (m_seen.value(it.key()) == it.value())
            continue;
        const QString name = QStringLiteral("COM%1").arg(it.key());
        if (!m_form.portNames().contains(name))
            m_form.insertPortName(insertionIndex(it.key()), name, it.value());
        emit appeared(
            texts::portAppeared(name, it.value(), environment.describeAdapter(it.value()).name));
    }
    m_seen = now;
}

} // namespace ve715
