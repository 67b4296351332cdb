#include "procedures/ReadConfig.h"

#include "fields/Backups.h"
#include "link/Link.h"
#include "link/SettingsFile.h"
#include "link/StateFolder.h"
#include "link/TrackerLine.h"
#include "procedures/EngineParts.h"
#include "procedures/Idle.h"
#include "procedures/PortNameRule.h"
#include "procedures/ProcedureRun.h"
#include "procedures/ProcedureView.h"
#include "procedures/ReadExchange.h"
#include "procedures/Settling.h"
#include "procedures/Start.h"
#include "protocol/ReceiveState.h"

namespace ve715 {

ReadConfig::ReadConfig(EngineParts &parts, QObject *parent)
    : Procedure(parts.clock, parent)
    , m_parts(parts)
    , m_settling(new Settling(parts.clock, parts.view, parts.link, this))
    , m_exchange(new ReadExchange(parts, this))
{
    connect(m_settling, &Procedure::finished, this, &ReadConfig::settled);
    connect(m_exchange, &Procedure::finished, this, &ReadConfig::exchanged);
}

void ReadConfig::start()
{
    ProcedureView &view = m_parts.view;
    m_parts.run.begin();
    m_parts.run.showReading();

    const QString portName = view.portName();
    if (comPortName(portName) != portName)
        view.setPortName(comPortName(portName));
    using namespace trackerline;
    const QString bufferSize = QString::number(BufferSize);
    m_outcome.settingsStored = storePortSettings(view.portName(), QString::number(BaudRate),
        QString::number(StopBits), QString(QLatin1Char(Parity)), QString::number(DataBits),
        QString::number(Handshaking), bufferSize, bufferSize);

    // A startLink() that could not open the port has said why on the status line; that reason
    // stays, and the tool goes back to idle. A settings file that did not take the port
    // chosen would give startLink() an older one.
    const bool started = m_outcome.settingsStored.ok()
        ? startLink(view, m_parts.link)
        : startOnPort(view, m_parts.link, view.portName());
    if (!started)
        return notStarted();
    m_settling->start();
}

void ReadConfig::settled()
{
    if (!m_settling->settled())
        return notStarted();
    m_parts.portChosen = true;
    ReadExchange::Request request;
    request.keepStoppedReply = true;
    m_exchange->start(m_outcome, m_parts.fields, request);
}

void ReadConfig::notStarted()
{
    const Link &link = m_parts.link;
    // A stop in the settling wait has released the procedure already.
    m_outcome.kind = link.lastError() == LinkError::None && !m_parts.run.isRunning()
        ? Outcome::Kind::Stopped
        : Outcome::Kind::LinkFailed;
    m_outcome.linkError = link.lastError();
    m_outcome.port = link.portName();
    m_outcome.startSaid = true;
    returnToIdle(m_parts.run, m_parts.link);
    m_parts.run.release();
    end();
}

void keepTrackerBackup(EngineParts &parts, ReadOutcome &outcome)
{
    const QString device = parts.link.openDevice();
    outcome.backup = saveBackup(backupFolderPath(), outcome.record, device);
    if (outcome.backup.error.isEmpty())
        parts.backedUpDevice = device;
}

void ReadConfig::exchanged()
{
    // A stop in the attempts has restored the button already.
    if (!m_outcome.is(Outcome::Kind::Stopped)) {
        if (m_outcome.is(Outcome::Kind::Done))
            keepTrackerBackup(m_parts, m_outcome);
        returnToIdle(m_parts.run, m_parts.link);
        m_parts.rx.lineSoFar.clear();
        m_parts.run.release();
    }
    end();
}

} // namespace ve715
