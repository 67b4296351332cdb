#pragma once

#include "cli/StderrView.h"
#include "cli/Texts.h"
#include "fields/Backups.h"
#include "fields/FieldRecord.h"
#include "files/StopSignals.h"
#include "link/LastingLog.h"
#include "link/PortEnvironment.h"
#include "link/SerialLink.h"
#include "link/SerialLog.h"
#include "procedures/Engine.h"

#include <QObject>
#include <QString>

namespace ve715::cli {

// What a command does with the tracker, in steps of the engine that the window drives too:
// each step turns the engine's outcome into the exit code to end with, 0 to go on, after it
// has said why on standard error. The session owns the link, the engine, whose lines decode
// into trackerFields(), the engine's view on standard error, and the stop on a signal: SIGINT,
// SIGTERM and SIGHUP close the link as the Stop button does, so no exit request follows.
// Every byte also goes to the lasting serial log in the state folder, each command's exchange
// after its opening line; a lasting log that cannot be written is said once and changes
// nothing else.
class TrackerSession : public QObject {
    Q_OBJECT

public:
    // `command` names the command in messages.
    explicit TrackerSession(QString command);

    // Records every byte over the link in the file at `path` from now on; nothing for an
    // empty path. A log that cannot be opened or written is said once on standard error and
    // the session goes on without it; concluded() then turns success into a failure.
    void logTo(const QString &path);
    // Resolves PORT, opens it with START's line settings and lets it settle for 200 ms.
    int open(const QString &portArgument, const PortEnvironment &environment);
    // Read's connection attempts, until the tracker answers the setup request.
    int handshake(int attempts);
    // The whole Read exchange, every configuration line into trackerFields(); lastRead() keeps
    // what it came to.
    int read(int attempts);
    // After read(): keeps trackerFields() as a backup of the tracker; one that cannot be kept
    // is said on standard error and changes nothing else.
    void keepBackup();
    // After handshake(): the display request on the same link, every line into
    // trackerFields(), kept as a backup of the tracker before a write, its path said on
    // standard error. A reply that lacks lines ends the command with 4, a backup that cannot
    // be kept with 1.
    int backUp();
    // After handshake(): the sixteen commands of Write, each of them to be acknowledged.
    int write(FieldValues &fields);
    // After write(): the display request on the same link, every line into trackerFields().
    int readBack();
    // Sends the exit request twice unless keepSetup is given or the link was stopped or lost,
    // then closes the link. Returns the exit code of a stop that came meanwhile, or 0.
    int end(bool keepSetup);
    // end(), and the exit code of the steps before unless they went well.
    int endWith(int exitCode, bool keepSetup);
    // The command's last exit code: 1 instead of 0 when the log was lost.
    int concluded(int exitCode) const;

    const FieldRecord &trackerFields() const { return m_tracker; }
    // The outcome of the last read(), backUp() or readBack(); its trackerRecord() is the tracker's
    // complete reply, when it came.
    const ReadOutcome &lastRead() const { return m_lastRead; }
    StderrView &view() { return m_view; }

private:
    int fail(int exitCode, const QString &message);
    // Why the link closed under a step: a signal, or the device gone (the outcome's
    // LinkFailed).
    int interrupted(const Outcome &outcome, std::optional<texts::WriteProgress> write = {});
    // The exit code and message of a read's outcome.
    int readEnded(const ReadOutcome &outcome, int attempts);
    // The display request, every line into trackerFields() and lastRead(), with `status` on
    // the status line.
    int requestConfiguration(const QString &status);
    // After a complete read: lastRead()'s record of the tracker as a backup.
    BackupSave saveTrackerBackup() const;

    QString m_command;
    StderrView m_view;
    SerialLink m_link;
    SerialLog m_log;
    LastingLog m_lastingLog { m_log };
    FieldRecord m_tracker;
    Engine m_engine { m_link, m_tracker, m_view };
    ReadOutcome m_lastRead;
    files::StopSignals m_stop;
    QString m_portName;
    bool m_stopSaid = false;
    int m_exitRequestsSent = 0;
    bool m_logLost = false;
};

} // namespace ve715::cli
