#pragma once

#include "sim/CommandSplitter.h"
#include "sim/PseudoTerminal.h"
#include "sim/ReceivedCommand.h"
#include "sim/ReplyWriter.h"
#include "sim/SimOptions.h"
#include "sim/TrackerConfig.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <memory>

namespace ve715::sim {

// A VE715 on the far side of a serial line: the tool opens slavePath() as its port, and the
// tracker answers its commands on the thread that created it (event driven, never
// blocking). Replies, each line ending in CR LF:
//
//   "@SETUP"        SETUP OK
//   "@DISP"         00:<version>  01:<value> ... 17:<value>  (no 11; values as TrackerConfig
//                   holds them), then the garbage bytes if asked for
//   "@NN<value>"    OK, after the value has been applied and the configuration file saved
//                   (none with noOk, or once okLimit field commands have been answered:
//                   the value is still applied)
//   "@EXIT"         nothing; anything else: nothing
//
// The command that --hangup-after names is applied but not answered: closing the line
// discards whatever the tool has not read yet.
class SimTracker : public QObject {
    Q_OBJECT

public:
    // A silence this long ends a command that is not a request word. The tool waits at
    // least 200 ms after every field command, while the bytes of one command follow each
    // other within a few milliseconds even on a real 9600 baud line.
    static constexpr std::chrono::milliseconds kCommandSilence { 80 };

    explicit SimTracker(SimOptions options = {}, QObject *parent = nullptr);
    ~SimTracker() override;

    // Loads the configuration file, if one is given, and creates the pseudo-terminal.
    // False with errorString() when either fails.
    bool start();
    QString errorString() const { return m_error; }

    // The device that the tool opens; empty unless open.
    QString slavePath() const { return m_terminal.slavePath(); }
    bool isOpen() const { return m_terminal.isOpen(); }
    // Closes the line (master and the own slave descriptor), as --hangup-after does.
    void hangUp();

    // Every command received so far, oldest first.
    const ReceivedCommands &commands() const { return m_commands; }
    const TrackerConfig &config() const { return m_config; }
    // The version text of line 00.
    QByteArray version() const { return m_version; }
    // Nothing more will come from the tracker unless something is sent: no command half
    // received, none waiting for its silence, no reply bytes still to write.
    bool isIdle() const;
    // The clock of the commands' times: milliseconds since the tracker was created.
    qint64 elapsedMs() const { return m_clock.elapsed(); }

signals:
    // Raised as soon as a command is complete, before it is applied and answered.
    void commandReceived(const ve715::sim::ReceivedCommand &command);
    void replyQueued(const QByteArray &bytes);
    void hungUp();
    void configSaveFailed(const QString &reason);

private:
    void readAvailable();
    void handleAll(const ReceivedCommands &commands);
    void handle(const ReceivedCommand &command);
    // Counts, applies and saves what the command asks for; returns the reply, if any.
    QByteArray answerTo(const QByteArray &command);
    void reply(const QByteArray &bytes);
    QByteArray line(const QByteArray &text) const;
    QByteArray displayLines() const;
    QByteArray garbage() const;

    SimOptions m_options;
    QElapsedTimer m_clock;
    PseudoTerminal m_terminal;
    TrackerConfig m_config;
    QByteArray m_version;
    CommandSplitter m_splitter;
    ReceivedCommands m_commands;
    QTimer m_silence;
    std::unique_ptr<QSocketNotifier> m_readable;
    std::unique_ptr<ReplyWriter> m_writer;
    int m_setupRequests = 0;
    int m_fieldCommands = 0;
    QString m_error;
};

} // namespace ve715::sim
