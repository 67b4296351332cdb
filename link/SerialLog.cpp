/*
 * Turns the traffic of a link into numbered text lines, kept in a bounded queue and optionally
 * written to a file. record() cuts the bytes into m_line, endLine() formats what has gathered
 * there, and addLine() stores the result, writes it and schedules a notification. The timer ends a
 * received line that stays incomplete. Readers ask by line number, which stays valid when old
 * lines are dropped.
 */
#include "link/SerialLog.h"

#include "link/LinkTexts.h"
#include "link/LogLine.h"

#include <QTime>

#include <algorithm>

namespace ve715 {
namespace {

constexpr qint64 MsPerDay = 24 * 60 * 60 * 1000;

} // namespace

SerialLog::SerialLog(QObject *parent)
    : QObject(parent)
    , m_createdAtMs(QTime::currentTime().msecsSinceStartOfDay())
{
    // The wall clock is read once: a monotonic clock from there costs less per line and never
    // makes the log run backwards.
    m_clock.start();
    m_partialLineWait.setSingleShot(true);
    m_partialLineWait.setInterval(PartialLineWait);
    connect(&m_partialLineWait, &QTimer::timeout, this, &SerialLog::endLine);
}

void SerialLog::watch(const Link &link)
{
    connect(&link, &Link::traffic, this, &SerialLog::record);
}

qint64 SerialLog::timeOfDayMs() const
{
    // The remainder carries the time past midnight: created at 86399000 ms, the log shows 1000 ms
    // after two seconds.
    return (m_createdAtMs + m_clock.elapsed()) % MsPerDay;
}

void SerialLog::record(LinkDirection direction, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    // Must come before the direction is overwritten, as endLine() labels the pending bytes with
    // the old one.
    if (direction != m_lineDirection)
        endLine();
    m_lineDirection = direction;
    const qint64 now = timeOfDayMs();
    qsizetype lineFeed = bytes.indexOf('\n');
    for (qsizetype from = 0; from < bytes.size();) {
        if (m_line.isEmpty())
            m_lineStartMs = now;
        // Searched again only once the last line feed found is behind; a result of -1 stands for
        // the rest of the bytes, so they are scanned once.
        if (lineFeed >= 0 && lineFeed < from)
            lineFeed = bytes.indexOf('\n', from);
        const qsizetype room = LineByteLimit - m_line.size();
        // A line feed is taken along if it still fits. 300 bytes without one, begun on an empty
        // line, become 128, 128 and 44.
        const qsizetype end = lineFeed >= 0 && lineFeed - from < room
            ? lineFeed + 1
            : std::min(bytes.size(), from + room);
        m_line.append(bytes.constData() + from, end - from);
        from = end;
        if (m_line.endsWith('\n') || m_line.size() == LineByteLimit)
            endLine();
    }
    if (direction == LinkDirection::Sent)
        endLine();
    else if (!m_line.isEmpty())
        m_partialLineWait.start();
}

void SerialLog::endLine()
{
    m_partialLineWait.stop();
    if (m_line.isEmpty())
        return;
    addLine(logLine(m_lineStartMs, m_lineDirection, m_line));
    m_line.clear();
}

void SerialLog::addLine(const QString &line)
{
    m_lines.push_back(line);
    if (qsizetype(m_lines.size()) > LineLimit)
        m_lines.pop_front();
    ++m_lineCount;
    if (m_file.isOpen()) {
        const QByteArray bytes = line.toUtf8() + '\n';
        // write() may only fill the buffer, so a full disk can show first at the flush.
        if (m_file.write(bytes) != bytes.size() || !m_file.flush()) {
            // The message is made before close(), which clears the error text.
            const QString message
                = logFileWriteFailureText(m_file.fileName(), m_file.errorString());
            m_file.close();
            emit fileFailed(message);
        }
    }
    if (!m_notificationDue) {
        m_notificationDue = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the signal, so that a line added by a receiver schedules a new
                // notification.
                m_notificationDue = false;
                emit linesAdded();
            },
            Qt::QueuedConnection);
    }
}

bool SerialLog::setLogFile(const QString &path, QString *error)
{
    m_file.close();
    if (path.isEmpty())
        return true;
    m_file.setFileName(path);
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return true;
    if (error)
        *error = logFileFailureText(path, m_file.errorString());
    return false;
}

QStringList SerialLog::linesFrom(quint64 first) const
{
    // After 10250 lines with 10000 held, the first one held is number 250; asking from 10200 then
    // gives the last 50.
    const quint64 firstHeld = m_lineCount - m_lines.size();
    QStringList lines;
    if (first >= m_lineCount)
        return lines;
    const auto begin = m_lines.begin() + qsizetype(std::max(first, firstHeld) - firstHeld);
    lines.reserve(m_lines.end() - begin);
    std::copy(begin, m_lines.end(), std::back_inserter(lines));
    return lines;
}

QStringList SerialLog::lastLines(qsizetype count) const
{
    // A negative count is taken as 0 and gives no lines.
    return linesFrom(
        m_lineCount - std::min<quint64>(std::max<qsizetype>(count, 0), m_lines.size()));
}

void SerialLog::clear()
{
    // m_lineCount stays as it is, so numbering continues and a number a reader remembers never
    // comes to mean another line.
    m_lines.clear();
    m_line.clear();
    m_partialLineWait.stop();
    emit cleared();
}

} // namespace ve715
