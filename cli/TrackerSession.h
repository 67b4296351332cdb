#pragma once

#include "cli/StderrView.h"
#include "cli/Steps.h"
#include "cli/Texts.h"
#include "fields/Backups.h"
#include "fields/FieldRecord.h"
#include "files/StopSignals.h"
#include "link/LastingLog.h"
#include "link/PortEnvironment.h"
#include "link/SerialLog.h"
#include "procedures/Engine.h"

#include <QObject>
#include <QString>

namespace ve715::cli {

// What a command does with the tracker, in steps of the engine that the window drives too:
// each step ends in the event loop and turns the engine's outcome into the exit code to end
// with, 0 to go on, after it has said why on standard error. The session works on a link and a
// clock given to it and owns the engine, whose lines decode into trackerFields(), the engine's
// view on standard error, and the stop on a signal: SIGINT, SIGTERM and SIGHUP close the link
// as the Stop button does, so no exit request follows.
// Every byte also goes to the lasting serial log in the state folder, each command's exchange
// after its opening line; a lasting log that cannot be written is said once and changes
// nothing else.
class TrackerSession : public QObject {
    Q_OBJECT

public:
    // `command` names the command in messages.
    TrackerSession(QString command, Link &link, Clock &clock);

    // Records every byte over the link in the file at `path` from now on; nothing for an
    // empty path. A log that cannot be opened or written is said once on standard error and
    // the session goes on without it; concluded() then turns success into a failure.
    void logTo(const QString &path);
    // Resolves PORT, opens it with startLink()'s line settings and lets it settle for 200 ms.
    void open(const QString &portArgument, const PortEnvironment &environment, const Next &next);
    // Read's connection attempts, until the tracker answers the setup request.
    void handshake(int attempts, const Next &next);
    // The whole Read exchange, every configuration line into trackerFields(); lastRead() keeps
    // what it came to.
    void read(int attempts, const Next &next);
    // After read(): keeps trackerFields() as a backup of the tracker; one that cannot be kept
    // is said on standard error and changes nothing else.
    void keepBackup();
    // After handshake(): the display request on the same link, every line into
    // trackerFields(), kept as a backup of the tracker before a write, its path said on
    // standard error. A reply that lacks lines ends the command with 4, a backup that cannot
    // be kept with 1.
    void backUp(const Next &next);
    // After handshake(): the sixteen commands of Write, each of them to be acknowledged.
    void write(FieldValues &fields, const Next &next);
    // After write(): the display request on the same link, every line into trackerFields().
    void readBack(const Next &next);
    // Sends the exit request twice unless keepSetup is given or the link was stopped or lost,
    // then closes the link; then the exit code of the steps before unless they went well,
    // otherwise that of a stop that came meanwhile, or 0.
    void endWith(int exitCode, bool keepSetup, const Next &next);
    // The command's last exit code: 1 instead of 0 when the log was lost.
    int concluded(int exitCode) const;

    const FieldRecord &trackerFields() const { return m_tracker; }
    // The outcome of the last read(), backUp() or readBack(); its trackerRecord() is the tracker's
    // complete reply, when it came.
    const ReadOutcome &lastRead() const { return m_lastRead; }
    StderrView &view() { return m_view; }

private:
    // A message on standard error after the command's name, -q or not.
    void note(const QString &message);
    int fail(int exitCode, const QString &message);
    // Why the link closed under a step: a signal, or the device gone (the outcome's
    // LinkFailed).
    int interrupted(const Outcome &outcome, std::optional<texts::WriteProgress> write = {});
    // The exit code and message of a write's outcome.
    int writeEnded(const Outcome &written);
    // The exit code and message of a read's outcome.
    int readEnded(const ReadOutcome &outcome, int attempts);
    // The display request, every line into trackerFields() and lastRead(), with `status` on
    // the status line.
    void requestConfiguration(const QString &status, const Next &next);
    // After a complete read: lastRead()'s record of the tracker as a backup.
    BackupSave saveTrackerBackup() const;

    QString m_command;
    StderrView m_view;
    Link &m_link;
    SerialLog m_log;
    LastingLog m_lastingLog { m_log };
    FieldRecord m_tracker;
    Engine m_engine;
    ReadOutcome m_lastRead;
    files::StopSignals m_stop;
    QString m_portName;
    bool m_stopSaid = false;
    int m_exitRequestsSent = 0;
    bool m_logLost = false;
};

} // namespace ve715::cli
