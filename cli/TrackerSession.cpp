#include "cli/TrackerSession.h"

#include "cli/ExitCodes.h"
#include "cli/PortArgument.h"
#include "cli/Streams.h"
#include "cli/Texts.h"
#include "fields/FieldTable.h"
#include "link/StateFolder.h"
#include "procedures/Start.h"
#include "procedures/StatusTexts.h"

#include <QScopeGuard>
#include <QTextStream>

namespace ve715::cli {

TrackerSession::TrackerSession(QString command)
    : m_command(std::move(command))
    , m_view(standardError(), standardErrorIsTerminal())
{
    connect(&m_stop, &files::StopSignals::stopRequested, this, [this] { m_link.close(); });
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
    // Before the first byte, quiet or not: which device COMn means this time.
    if (m_portName != resolution.port->device)
        m_view.printNote(
            texts::commandPrefix(m_command) + status::portIs(m_portName, resolution.port->device));

    // START's configuration, with the values that Read Config stores for it.
    configureLink(m_link, StartConfiguration {});
    if (const std::optional<quint16> number = comPortNumber(m_portName))
        m_link.setCommPort(*number); // mapped again as the link opens, as in the window
    else
        m_link.setDevicePath(resolution.port->device);
    const Outcome opened = m_engine.openPort();
    if (opened.is(Outcome::Kind::LinkFailed) && opened.linkError != LinkError::Lost)
        return fail(exitcode::Port,
            texts::portOpenFailure(m_portName, resolution.port->device,
                status::linkFailureReason(m_link), status::linkAdvice(m_link)));
    if (!opened.is(Outcome::Kind::Done))
        return interrupted(opened);
    return exitcode::Done;
}

int TrackerSession::handshake(int attempts)
{
    const Outcome connection = m_engine.connect(attempts);
    switch (connection.kind) {
    case Outcome::Kind::Done:
        return exitcode::Done;
    case Outcome::Kind::NoAnswer:
        return fail(exitcode::NoAnswer,
            connection.echoed ? texts::portEchoes(m_portName) : texts::noAnswer(attempts));
    default:
        return interrupted(connection);
    }
}

int TrackerSession::read(int attempts)
{
    m_lastRead = m_engine.read(attempts);
    return readEnded(m_lastRead, attempts);
}

int TrackerSession::readEnded(const ReadOutcome &outcome, int attempts)
{
    switch (outcome.kind) {
    case Outcome::Kind::Done:
        m_view.appendStatusText(status::ReadSuccessfully());
        return exitcode::Done;
    case Outcome::Kind::NoAnswer:
        return fail(exitcode::NoAnswer,
            outcome.echoed ? texts::portEchoes(m_portName) : texts::noAnswer(attempts));
    case Outcome::Kind::ReplyIncomplete:
        return fail(exitcode::NoAnswer, texts::linesMissing(outcome.missingLines));
    default:
        return interrupted(outcome);
    }
}

int TrackerSession::write(FieldValues &fields)
{
    const Outcome written = m_engine.write(fields);
    const texts::WriteProgress progress { written.commandsSent, written.commandsPlanned };
    // Named after the result whatever it was, once field commands went out.
    const auto leftOutSaid = qScopeGuard([&] {
        if (written.commandsSent == 0 || written.leftOut.isEmpty())
            return;
        QStringList names;
        for (const Field field : written.leftOut)
            names << fieldInfo(field).name;
        m_view.printNote(texts::commandPrefix(m_command) + texts::leftOut(names));
    });
    switch (written.kind) {
    case Outcome::Kind::Done:
        m_view.setStatusText(status::WriteSuccessful());
        return exitcode::Done;
    case Outcome::Kind::Refused:
        m_view.setStatusText(status::WriteError() + written.reason);
        return fail(exitcode::Refused, texts::writeStopped(progress));
    case Outcome::Kind::NotAcknowledged:
        m_view.setStatusText(status::WriteFailure());
        return fail(
            exitcode::Refused, texts::notAcknowledged(written.okLines, written.commandsSent));
    default:
        return interrupted(written, progress);
    }
}

BackupSave TrackerSession::saveTrackerBackup() const
{
    // Only after a complete read, which is the only one that goes on to a backup.
    const FieldRecord *tracker = m_lastRead.trackerRecord();
    Q_ASSERT(tracker);
    return saveBackup(backupFolderPath(), *tracker, m_link.openDevice());
}

void TrackerSession::keepBackup()
{
    const BackupSave save = saveTrackerBackup();
    if (!save.error.isEmpty())
        m_view.printNote(texts::commandPrefix(m_command) + save.error);
}

int TrackerSession::backUp()
{
    if (const int exitCode = requestConfiguration(texts::ReadingForBackup());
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
    return requestConfiguration(texts::ReadingBack());
}

int TrackerSession::requestConfiguration(const QString &status)
{
    m_view.setStatusText(status);
    m_lastRead = m_engine.readBack();
    // Its line is the display request's; "Read successfully" is the read's.
    if (m_lastRead.is(Outcome::Kind::Done))
        return exitcode::Done;
    return readEnded(m_lastRead, 0);
}

int TrackerSession::end(bool keepSetup)
{
    if (!keepSetup && m_link.isOpen())
        m_exitRequestsSent = m_engine.sendExitRequests();
    m_link.close();
    // A stop that no step has seen: it came after the last one, or during the exit requests.
    if (m_stop.caught() && !m_stopSaid)
        return interrupted({});
    return exitcode::Done;
}

int TrackerSession::endWith(int exitCode, bool keepSetup)
{
    const int ended = end(keepSetup);
    // A signal's code holds over what the steps came to: the command was stopped.
    if (ended != exitcode::Done && m_stop.caught())
        return ended;
    return exitCode != exitcode::Done ? exitCode : ended;
}

int TrackerSession::interrupted(const Outcome &outcome, std::optional<texts::WriteProgress> write)
{
    if (const int signal = m_stop.caught()) {
        m_stopSaid = true;
        return fail(exitcode::ofSignal(signal), texts::stopped(signal, write, m_exitRequestsSent));
    }
    if (outcome.is(Outcome::Kind::LinkFailed))
        return fail(
            exitcode::Port, texts::portLost(m_portName, status::linkFailureReason(m_link), write));
    return fail(exitcode::Failure, texts::linkClosed(m_portName));
}

} // namespace ve715::cli
