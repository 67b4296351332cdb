#include "cli/TrackerSession.h"

#include "cli/ExitCodes.h"
#include "cli/PortArgument.h"
#include "cli/Streams.h"
#include "cli/Texts.h"
#include "fields/FieldTable.h"
#include "link/StateFolder.h"
#include "procedures/Start.h"
#include "procedures/StatusTexts.h"

#include <QTextStream>

namespace ve715::cli {

TrackerSession::TrackerSession(QString command, Link &link, Clock &clock)
    : m_command(std::move(command))
    , m_view(standardError(), standardErrorIsTerminal())
    , m_link(link)
    , m_engine(link, clock, m_tracker, m_view)
{
    connect(&m_stop, &files::StopSignals::stopRequested, this, [this] { m_link.close(); });
    m_log.watch(m_link);
    // Said once; the command goes on without it.
    connect(&m_lastingLog, &LastingLog::failed, this, &TrackerSession::note);
}

void TrackerSession::note(const QString &message)
{
    m_view.printNote(texts::commandPrefix(m_command) + message);
}

int TrackerSession::fail(int exitCode, const QString &message)
{
    note(message);
    return exitCode;
}

void TrackerSession::logTo(const QString &path)
{
    if (path.isEmpty())
        return;
    const auto lost = [this](const QString &message) {
        m_logLost = true;
        note(message);
    };
    QString error;
    if (!m_log.setLogFile(path, &error))
        return lost(error);
    connect(&m_log, &SerialLog::fileFailed, this, lost);
}

int TrackerSession::concluded(int exitCode) const
{
    // A lost log turns only Done into Failure; a code that already tells of another failure is
    // kept.
    return exitCode == exitcode::Done && m_logLost ? exitcode::Failure : exitCode;
}

void TrackerSession::open(
    const QString &portArgument, const PortEnvironment &environment, const Next &next)
{
    const PortResolution resolution = resolvePort(portArgument, environment);
    if (!resolution.warning.isEmpty())
        note(resolution.warning);
    if (!resolution.port)
        return next(fail(exitcode::Port, resolution.error));
    m_portName = resolution.port->name;
    m_lastingLog.beginProcedure(m_command, m_portName, resolution.port->device);
    // Before the first byte, quiet or not: which device COMn means this time.
    if (m_portName != resolution.port->device)
        note(status::portIs(m_portName, resolution.port->device));

    // startLink()'s configuration, with the values that Read Config stores for it.
    configureLink(m_link, StartConfiguration {});
    if (const std::optional<quint16> number = comPortNumber(m_portName))
        m_link.setPortNumber(*number); // mapped again as the link opens, as in the window
    else
        m_link.setDevicePath(resolution.port->device);
    m_engine.openPort([this, device = resolution.port->device, next](const Outcome &opened) {
        if (opened.is(Outcome::Kind::LinkFailed) && opened.linkError != LinkError::Lost)
            return next(fail(exitcode::Port,
                texts::portOpenFailure(m_portName, device, status::linkFailureReason(m_link),
                    status::linkAdvice(m_link))));
        if (!opened.is(Outcome::Kind::Done))
            return next(interrupted(opened));
        next(exitcode::Done);
    });
}

void TrackerSession::handshake(int attempts, const Next &next)
{
    m_engine.connect(attempts, [this, attempts, next](const Outcome &connection) {
        switch (connection.kind) {
        case Outcome::Kind::Done:
            return next(exitcode::Done);
        case Outcome::Kind::NoAnswer:
            return next(fail(exitcode::NoAnswer,
                connection.echoed ? texts::portEchoes(m_portName) : texts::noAnswer(attempts)));
        default:
            return next(interrupted(connection));
        }
    });
}

void TrackerSession::read(int attempts, const Next &next)
{
    m_engine.read(attempts, [this, attempts, next](const ReadOutcome &outcome) {
        m_lastRead = outcome;
        next(readEnded(m_lastRead, attempts));
    });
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

void TrackerSession::write(FieldValues &fields, const Next &next)
{
    m_engine.write(fields, [this, next](const Outcome &written) {
        const int exitCode = writeEnded(written);
        // Named after the result whatever it was, once field commands went out.
        if (written.commandsSent > 0 && !written.leftOut.isEmpty()) {
            QStringList names;
            for (const Field field : written.leftOut)
                names << fieldInfo(field).name;
            note(texts::leftOut(names));
        }
        next(exitCode);
    });
}

int TrackerSession::writeEnded(const Outcome &written)
{
    const texts::WriteProgress progress { written.commandsSent, written.commandsPlanned };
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

// Needs a complete last read and a link that is still open, as the device is asked of the link.
// Call it before end(), which closes the link.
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
        note(save.error);
}

void TrackerSession::backUp(const Next &next)
{
    requestConfiguration(texts::ReadingForBackup(), [this, next](int exitCode) {
        if (exitCode != exitcode::Done)
            return next(exitCode);
        const BackupSave save = saveTrackerBackup();
        if (!save.error.isEmpty())
            return next(fail(exitcode::Failure, save.error));
        note(texts::backupKept(save.path));
        next(exitcode::Done);
    });
}

void TrackerSession::readBack(const Next &next)
{
    requestConfiguration(texts::ReadingBack(), next);
}

void TrackerSession::requestConfiguration(const QString &status, const Next &next)
{
    m_view.setStatusText(status);
    m_engine.readBack([this, next](const ReadOutcome &outcome) {
        m_lastRead = outcome;
        // Its line is the display request's; "Read successfully" is the read's.
        if (m_lastRead.is(Outcome::Kind::Done))
            return next(exitcode::Done);
        next(readEnded(m_lastRead, 0));
    });
}

void TrackerSession::endWith(int exitCode, bool keepSetup, const Next &next)
{
    const auto ended = [this, exitCode, next] {
        m_link.close();
        // A stop that no step has seen: it came after the last one, or during the exit
        // requests.
        const int stopped = m_stop.caught() && !m_stopSaid ? interrupted({}) : exitcode::Done;
        // A signal's code holds over what the steps came to: the command was stopped.
        if (stopped != exitcode::Done && m_stop.caught())
            return next(stopped);
        next(exitCode != exitcode::Done ? exitCode : stopped);
    };
    if (keepSetup || !m_link.isOpen())
        return ended();
    m_engine.sendExitRequests([this, ended](int sent) {
        m_exitRequestsSent = sent;
        ended();
    });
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
