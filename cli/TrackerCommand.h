#pragma once

#include "cli/Command.h"
#include "cli/Steps.h"
#include "link/PortEnvironment.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace ve715 {
class Clock;
class Link;
} // namespace ve715

namespace ve715::cli {

class TrackerSession;

// Where a tracker command's link and clock come from: a serial port on the system's clock, or
// a test's fake link and fake clock.
struct LinkSource {
    std::function<std::unique_ptr<Link>()> makeLink;
    Clock *clock = nullptr;

    static LinkSource serialPort();
};

// A command that talks to the tracker: besides its own options it takes -p/--port,
// --attempts, --keep-setup, -q/--quiet and --log, checked here for all of them, and finds PORT
// among the computer's ports.
class TrackerCommand : public Command {
public:
    static constexpr int MostAttempts = 1000;

    // The tracker options, the command's own options, -q and --log, in the order --help lists
    // them.
    QList<QCommandLineOption> options() const final;

protected:
    TrackerCommand(
        QString name, QString description, PortEnvironment environment, LinkSource linkSource);
    ~TrackerCommand() override;

    // What the tracker options ask for.
    struct TrackerRequest {
        QString port;
        int attempts = 0; // setup requests to make, 1 to MostAttempts
        bool keepSetup = false;
        bool quiet = false; // no progress on standard error
        QString logFile;    // empty for none
    };
    // The arguments as parsed, with what the tracker options ask for; or, when the command
    // ends at once, its exit code, as Command::parse() gives it or 2 after a usage error in
    // the tracker options.
    struct TrackerParsed : Parsed {
        TrackerRequest request;
    };
    TrackerParsed parseWithTracker(const QStringList &arguments) const;

    // A session of this run on a new link; it lives until the command runs again or goes.
    TrackerSession &newSession();
    // Every tracker command's run on `session`: the log the request asks for and its port
    // opened, then `steps` while each goes on, then the exit requests unless the request
    // keeps the setup mode, and the link closed; `ended` gets the exit code of all that (see
    // TrackerSession::endWith()).
    void runOnTracker(TrackerSession &session, const TrackerRequest &request, QList<Step> steps,
        Next ended) const;

private:
    // Starts the log the request asks for and opens its port. A log that cannot be kept does
    // not stop the command (see TrackerSession::concluded()).
    void openSession(
        TrackerSession &session, const TrackerRequest &request, const Next &next) const;
    virtual QList<QCommandLineOption> ownOptions() const { return {}; }
    // A tracker command ends in the event loop only: start() is its face.
    int execute(const QStringList &) final;

    PortEnvironment m_environment;
    LinkSource m_linkSource;
    std::unique_ptr<TrackerSession> m_session;
    std::unique_ptr<Link> m_link;
    QCommandLineOption m_port;
    QCommandLineOption m_attempts;
    QCommandLineOption m_keepSetup;
    QCommandLineOption m_quiet;
    QCommandLineOption m_log;
};

} // namespace ve715::cli
