#include "cli/TrackerSession.h"

#include "cli/ExitCodes.h"
#include "cli/PortArgument.h"
#include "cli/Streams.h"
#include "cli/Texts.h"
#include "link/StateFolder.h"
#include "procedures/ExitRequest.h"
#include "procedures/ReadExchange.h"
#include "procedures/Receive.h"
#include "procedures/Start.h"
#include "procedures/StatusTexts.h"
#include "procedures/WriteConfig.h"

#include <QTextStream>

namespace ve715::cli {

namespace {

// The command line runs one procedure at a time: none ever takes the view over.
bool alwaysCurrent()
{
    return true;
}

} // namespace

TrackerSession::TrackerSession(QString command)
    : m_command(std::move(command))
    , m_view(standardError(), standardErrorIsTerminal())
{
    connect(&m_link, &SerialLink::received, this, [this] { receiveFrom(m_link, m_handler, m_rx); });
    connect(&m_stop, &StopSignals::stopRequested, this, [this] { m_link.close(); });
    m_log.watch(m_link);
    // Said once; the command goes on without it.
    connect(&m_lastingLog, &LastingLog::failed, this, [this](const QString &message) {
        m_view.printNote(texts::commandPrefix(m_command) + message);
    });
}

int TrackerSession::fail(int exitCode, const QString &message)
{
    m_view.printNote(texts::commandPrefix(m_command) + message);
    return exitCode;
}

void TrackerSession::logTo(const QString &path)
{
    if (path.isEmpty())
        return;
    const auto lost = [this](const QString &message) {
        m_logLost = true;
        m_view.printNote(texts::commandPrefix(m_command) + message);
    };
    QString error;
    if (!m_log.setLogFile(path, &error))
        return lost(error);
    connect(&m_log, &SerialLog::fileFailed, this, lost);
}

int TrackerSession::concluded(int exitCode) const
{
    return exitCode == exitcode::Done && m_logLost ? exitcode::Failure : exitCode;
}

int TrackerSession::open(const QString &portArgument, const PortEnvironment &environment)
{
    const PortResolution resolution = resolvePort(portArgument, environment);
    if (!resolution.warning.isEmpty())
        m_view.printNote(texts::commandPrefix(m_command) + resolution.warning);
    if (!resolution.port)
        return fail(exitcode::Port, resolution.error);
    m_portName = resolution.port->name;
    m_lastingLog.beginProcedure(m_command, m_portName, resolution.port->device);

    // START's configuration, with the values that Read Config stores for it.
    configureLink(m_link, StartConfiguration {});
    if (const std::optional<quint16> number = comPortNumber(m_portName))
        m_link.setCommPort(*number); // mapped again as the link opens, as in the window
    else
        m_link.setDevicePath(resolution.port->device);
    if (!m_link.open())
        return fail(
            exitcode::Port, texts::portFailure(m_portName, status::linkFailureReason(m_link)));
    m_view.setStatusText(status::portOpen(m_link.portName()));
    if (!settleLink(m_view, m_link))
        return interrupted(false);
    return exitcode::Done;
}

int TrackerSession::handshake(int attempts)
{
    const Connection connection
        = connectToTracker(m_view, m_link, m_rx, attempts, LastAnswer::Honoured, alwaysCurrent);
    switch (connection.end) {
    case ConnectionEnd::Acknowledged:
        m_view.setStatusText(status::ConnectionSuccessful);
        return exitcode::Done;
    case ConnectionEnd::NoAnswer:
        if (m_link.isOpen())
            return fail(exitcode::NoAnswer,
                connection.echoed ? texts::portEchoes(m_portName) : texts::noAnswer(attempts));
        break;
    case ConnectionEnd::Stopped:
    case ConnectionEnd::Lost:
    case ConnectionEnd::Superseded:
        break;
    }
    return interrupted(false);
}

int TrackerSession::read(int attempts)
{
    switch (readInto(m_tracker, m_handler, m_view, m_link, m_rx, attempts, LastAnswer::Honoured,
        alwaysCurrent)) {
    case ReadEnd::Read:
        return exitcode::Done;
    case ReadEnd::NoAnswer:
        return fail(exitcode::NoAnswer, texts::noAnswer(attempts));
    case ReadEnd::Echoed:
        return fail(exitcode::NoAnswer, texts::portEchoes(m_portName));
    case ReadEnd::LinesMissing:
        return linesMissing();
    case ReadEnd::Stopped:
    case ReadEnd::Lost:
    case ReadEnd::Superseded:
        break;
    }
    return interrupted(false);
}

int TrackerSession::write(FieldValues &fields)
{
    WriteConfig writeConfig(fields, m_view, m_link, m_rx, m_run);
    const quint32 okBefore = m_rx.OkLines;
    const WriteConfig::Sent sent = writeConfig.sendCommands();
    if (!m_link.isOpen())
        return interrupted(true);
    if (sent.error) {
        m_view.setStatusText(status::WriteError + *sent.error);
        return fail(exitcode::Refused, texts::writeStopped(sent.commands));
    }
    const int acknowledged = int(m_rx.OkLines - okBefore);
    if (acknowledged < sent.commands) {
        m_view.setStatusText(status::WriteFailure);
        return fail(exitcode::Refused, texts::notAcknowledged(acknowledged, sent.commands));
    }
    m_view.setStatusText(status::WriteSuccessful);
    return exitcode::Done;
}

BackupSave TrackerSession::saveTrackerBackup() const
{
    return saveBackup(backupFolderPath(), m_tracker, m_link.openDevice());
}

void TrackerSession::keepBackup()
{
    const BackupSave save = saveTrackerBackup();
    if (!save.error.isEmpty())
        m_view.printNote(texts::commandPrefix(m_command) + save.error);
}

int TrackerSession::backUp()
{
    if (const int exitCode = requestConfiguration(texts::ReadingForBackup);
        exitCode != exitcode::Done)
        return exitCode;
    const BackupSave save = saveTrackerBackup();
    if (!save.error.isEmpty())
        return fail(exitcode::Failure, save.error);
    m_view.printNote(texts::commandPrefix(m_command) + texts::backupKept(save.path));
    return exitcode::Done;
}

int TrackerSession::readBack()
{
    return requestConfiguration(texts::ReadingBack);
}

int TrackerSession::requestConfiguration(const QString &status)
{
    m_view.setStatusText(status);
    ve715::requestConfiguration(m_link, m_rx);
    if (!m_link.isOpen())
        return interrupted(false);
    if (!missingConfigLines(m_rx).isEmpty())
        return linesMissing();
    return exitcode::Done;
}

int TrackerSession::linesMissing()
{
    return fail(exitcode::NoAnswer, texts::linesMissing(missingConfigLines(m_rx)));
}

int TrackerSession::end(bool keepSetup)
{
    if (!keepSetup && m_link.isOpen())
        m_exitRequestsSent = sendExitRequests(m_link);
    m_link.close();
    // A stop that no step has seen: it came after the last one, or during the exit requests.
    if (m_stop.caught() && !m_stopSaid)
        return interrupted(false);
    return exitcode::Done;
}

int TrackerSession::endWith(int exitCode, bool keepSetup)
{
    const int ended = end(keepSetup);
    return exitCode != exitcode::Done ? exitCode : ended;
}

int TrackerSession::interrupted(bool duringWrite)
{
    if (const int signal = m_stop.caught()) {
        m_stopSaid = true;
        return fail(
            exitcode::ofSignal(signal), texts::stopped(signal, duringWrite, m_exitRequestsSent));
    }
    if (m_link.lastError() == LinkError::Lost)
        return fail(exitcode::Port,
            texts::portLost(m_portName, status::linkFailureReason(m_link), duringWrite));
    return fail(exitcode::Failure, texts::linkClosed(m_portName));
}

} // namespace ve715::cli
