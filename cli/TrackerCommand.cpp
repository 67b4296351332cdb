#include "cli/TrackerCommand.h"

#include "cli/ExitCodes.h"
#include "cli/Texts.h"
#include "cli/TrackerSession.h"
#include "link/Clock.h"
#include "link/SerialLink.h"
#include "procedures/ReadExchange.h"

#include <QRegularExpression>

namespace ve715::cli {

LinkSource LinkSource::serialPort()
{
    return { [] { return std::make_unique<SerialLink>(); }, &systemClock() };
}

TrackerCommand::TrackerCommand(
    QString name, QString description, PortEnvironment environment, LinkSource linkSource)
    : Command(std::move(name), std::move(description))
    , m_environment(std::move(environment))
    , m_linkSource(std::move(linkSource))
    , m_port({ QStringLiteral("p"), QStringLiteral("port") }, texts::portOptionDescription(),
          texts::PortName(), QStringLiteral("auto"))
    , m_attempts(QStringLiteral("attempts"), texts::attemptsOptionDescription(ReadAttempts),
          QStringLiteral("N"), QString::number(ReadAttempts))
    , m_keepSetup(QStringLiteral("keep-setup"), texts::keepSetupOptionDescription())
    , m_quiet({ QStringLiteral("q"), QStringLiteral("quiet") }, texts::quietOptionDescription())
    , m_log(QStringLiteral("log"), texts::logOptionDescription(), texts::FileName())
{
}

TrackerCommand::~TrackerCommand() = default;

int TrackerCommand::execute(const QStringList &)
{
    Q_UNREACHABLE();
    return exitcode::Failure;
}

TrackerSession &TrackerCommand::newSession()
{
    m_session.reset();
    m_link = m_linkSource.makeLink();
    m_session = std::make_unique<TrackerSession>(name(), *m_link, *m_linkSource.clock);
    return *m_session;
}

QList<QCommandLineOption> TrackerCommand::options() const
{
    return QList<QCommandLineOption> { m_port, m_attempts, m_keepSetup } + ownOptions()
        + QList<QCommandLineOption> { m_quiet, m_log };
}

TrackerCommand::TrackerParsed TrackerCommand::parseWithTracker(const QStringList &arguments) const
{
    TrackerParsed parsed { parse(arguments), {} };
    if (!parsed.parser)
        return parsed;
    const QCommandLineParser &parser = *parsed.parser;
    TrackerRequest &request = parsed.request;
    request.port = parser.value(m_port);
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    const QString attempts = parser.value(m_attempts);
    // Text that is not one to four plain digits becomes 0, which the range check below refuses
    // along with a real 0. So "+5" and "12345" both give 0, "1001" gets through the pattern but
    // exceeds MostAttempts, and "007" counts as 7.
    request.attempts = digits.match(attempts).hasMatch() ? attempts.toInt() : 0;
    if (request.port.isEmpty())
        parsed.exitCode = usageError(texts::emptyPort());
    else if (request.attempts < 1 || request.attempts > MostAttempts)
        parsed.exitCode = usageError(texts::badAttempts(MostAttempts));
    if (parsed.exitCode != exitcode::Done) {
        // An empty parser is how the caller learns that the command ends here. The local reference
        // parser must not be used after this.
        parsed.parser.reset();
        return parsed;
    }
    request.keepSetup = parser.isSet(m_keepSetup);
    request.quiet = parser.isSet(m_quiet);
    request.logFile = parser.value(m_log);
    return parsed;
}

void TrackerCommand::openSession(
    TrackerSession &session, const TrackerRequest &request, const Next &next) const
{
    session.view().setQuiet(request.quiet);
    session.logTo(request.logFile);
    session.open(request.port, m_environment, next);
}

void TrackerCommand::runOnTracker(
    TrackerSession &session, const TrackerRequest &request, QList<Step> steps, Next ended) const
{
    steps.prepend(
        [this, &session, request](const Next &next) { openSession(session, request, next); });
    runSteps(std::move(steps),
        [&session, keepSetup = request.keepSetup, ended = std::move(ended)](
            int exitCode) { session.endWith(exitCode, keepSetup, ended); });
}

} // namespace ve715::cli
