/*
 * Runs the exchange between the tool and the simulated tracker, driven by two events: bytes
 * readable on the master, and the silence timer running out. Both hand the splitter's finished
 * commands to handleAll(), which passes them one by one to handle(); there each is recorded,
 * announced, applied by answerTo() and then answered, left unanswered or met with a hang-up.
 * Replies go through reply() to the writer. The notifier and the writer exist only after start()
 * has succeeded, and hangUp() silences both before the descriptor closes.
 */
#include "sim/SimTracker.h"

#include "sim/TrackerFile.h"

#include <QRandomGenerator>

#include <array>
#include <cerrno>
#include <unistd.h>

namespace ve715::sim {

namespace {

// The field of a field command ("@" and two digits), or -1.
int fieldOfCommand(const QByteArray &bytes)
{
    return bytes.startsWith('@') ? TrackerConfig::fieldNumber(bytes.mid(1, 2)) : -1;
}

} // namespace

SimTracker::SimTracker(SimOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_version(m_options.version.value_or(DefaultTrackerVersion))
{
    m_clock.start();
    m_silence.setSingleShot(true);
    m_silence.setInterval(kCommandSilence);
    connect(&m_silence, &QTimer::timeout, this, [this] { handleAll(m_splitter.flush()); });
}

SimTracker::~SimTracker() = default;

bool SimTracker::start()
{
    // The file is loaded before the terminal is opened, so a refused file leaves no device behind.
    if (!m_options.configFile.isEmpty()) {
        const std::optional<TrackerFile> loaded = loadTrackerFile(m_options.configFile, &m_error);
        if (!loaded)
            return false;
        m_config = loaded->config;
        // A version given in the options wins over the file's. Since every save writes m_version,
        // it also replaces the file's at the next field command.
        if (!m_options.version && !loaded->version.isEmpty())
            m_version = loaded->version;
    }
    if (!m_terminal.open(&m_error))
        return false;
    const int master = m_terminal.masterFd();
    m_readable = std::make_unique<QSocketNotifier>(master, QSocketNotifier::Read);
    connect(m_readable.get(), &QSocketNotifier::activated, this, &SimTracker::readAvailable);
    m_writer = std::make_unique<ReplyWriter>(master, m_options.split);
    connect(m_writer.get(), &ReplyWriter::failed, this, &SimTracker::hangUp);
    return true;
}

bool SimTracker::isIdle() const
{
    // The writer is null until start() has opened the line.
    return !m_silence.isActive() && !m_splitter.hasPending() && (!m_writer || m_writer->isIdle());
}

void SimTracker::hangUp()
{
    // Makes a second call harmless: hungUp() is emitted once per opened line.
    if (!isOpen())
        return;
    m_silence.stop();
    // Disabled and not destroyed, because this can run inside a signal of the notifier or of the
    // writer.
    m_readable->setEnabled(false);
    m_writer->stop();
    m_terminal.close();
    emit hungUp();
}

void SimTracker::readAvailable()
{
    QByteArray bytes;
    std::array<char, 4096> buffer;
    ssize_t count = 0;
    int readError = 0;
    // Reads until the descriptor is drained; a read interrupted by a signal is repeated.
    do {
        count = ::read(m_terminal.masterFd(), buffer.data(), buffer.size());
        if (count > 0)
            bytes.append(buffer.data(), count);
        readError = count < 0 ? errno : 0;
    } while (count > 0 || readError == EINTR);
    // The own slave descriptor keeps the line up, so an end or an error means it is gone.
    const bool lineGone = count == 0 || (readError != EAGAIN && readError != EWOULDBLOCK);

    if (m_options.echo && !bytes.isEmpty())
        reply(bytes);
    // The timer is set before the commands are handled: a command may hang up, which stops the
    // timer, and starting it afterwards would leave it running on a closed line. Each read that
    // leaves a command unfinished restarts the full silence.
    const ReceivedCommands complete = m_splitter.feed(bytes, elapsedMs());
    if (m_splitter.hasPending())
        m_silence.start();
    else
        m_silence.stop();
    handleAll(complete);
    // Commands that arrived ahead of the line's end are still handled first.
    if (lineGone)
        hangUp();
}

void SimTracker::handleAll(const ReceivedCommands &commands)
{
    for (const ReceivedCommand &command : commands) {
        // The previous command may have hung up; the rest of the batch is then neither recorded
        // nor applied.
        if (!isOpen())
            return;
        handle(command);
    }
}

void SimTracker::handle(const ReceivedCommand &command)
{
    m_commands.append(command);
    emit commandReceived(command);
    // Worked out even when nothing will be sent, since this is what applies and saves the command.
    const QByteArray answer = answerTo(command.bytes);
    // A hang-up discards what the tool has not read yet, so the last command goes unanswered.
    if (m_options.hangupAfter > 0 && m_commands.size() >= m_options.hangupAfter)
        hangUp();
    else if (!m_options.silent && !m_options.echo && !answer.isEmpty())
        reply(answer);
}

QByteArray SimTracker::answerTo(const QByteArray &command)
{
    // With ackFrom 3, requests one and two get nothing and the third is answered.
    if (command == "@SETUP")
        return ++m_setupRequests >= m_options.ackFrom ? line("SETUP OK") : QByteArray();
    if (command == "@DISP")
        return displayLines() + garbage();
    const int field = fieldOfCommand(command);
    if (!TrackerConfig::isFieldNumber(field))
        return {};
    // Skips "@" and the two digits. A failed save below is only reported; the command still counts
    // and can get its OK.
    m_config.applyCommand(field, command.mid(3));
    QString reason;
    if (!m_options.configFile.isEmpty()
        && !saveTrackerFile(m_options.configFile, { m_config, m_version }, &reason))
        emit configSaveFailed(reason);
    ++m_fieldCommands;
    const bool acknowledged
        = !m_options.noOk && (m_options.okLimit < 0 || m_fieldCommands <= m_options.okLimit);
    return acknowledged ? line("OK") : QByteArray();
}

void SimTracker::reply(const QByteArray &bytes)
{
    emit replyQueued(bytes);
    m_writer->send(bytes);
}

QByteArray SimTracker::line(const QByteArray &text) const
{
    return text + (m_options.lfOnly ? "\n" : "\r\n");
}

QByteArray SimTracker::displayLines() const
{
    QByteArray lines = line("00:" + m_version);
    int count = 1;
    for (const int field : TrackerConfig::fieldNumbers()) {
        if (m_options.replyLines >= 0 && count >= m_options.replyLines)
            break;
        lines += line(TrackerConfig::fieldDigits(field) + ':' + m_config.value(field));
        ++count;
    }
    return m_options.replyLines == 0 ? QByteArray() : lines;
}

QByteArray SimTracker::garbage() const
{
    QByteArray bytes;
    // A rejected byte is drawn again without counting, so the length comes out exact.
    while (bytes.size() < m_options.garbage) {
        const char byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
        // No line end, and a first byte that begins no reply kind: the noise stays one
        // unfinished line that the tool cannot take for a reply.
        if (byte == '\n' || byte == '\r'
            || (bytes.isEmpty() && QByteArrayView("01SO").contains(byte)))
            continue;
        bytes += byte;
    }
    return bytes;
}

} // namespace ve715::sim
