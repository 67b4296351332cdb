#pragma once

#include "link/Link.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <deque>

namespace ve715 {

// What went over the serial link, as the lines of LogLine.h, in the order it went.
//
// How bytes become lines: every LF ends its line, in either direction; each send() ends its
// line too, as a command goes out in one piece. Received bytes without an LF wait for the
// rest of their line, which ends early when the tool sends, when no byte follows within
// PartialLineWait, or at LineByteLimit bytes, so that a flood without line ends still shows.
// A line carries the time of its first byte.
//
// The last LineLimit lines stay in memory; setLogFile() appends every further line to a file
// as well. Qt Core only: the window's view and the command line share it.
class SerialLog : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype LineLimit = 10000;
    static constexpr qsizetype LineByteLimit = 128;
    static constexpr std::chrono::milliseconds PartialLineWait { 500 };

    explicit SerialLog(QObject *parent = nullptr);

    // Records what the link sends and receives from now on.
    void watch(const Link &link);
    // The tap: these bytes have just gone this way.
    void record(LinkDirection direction, const QByteArray &bytes);

    // Appends every line from now on to the file at `path`, created if missing, each line
    // flushed as it is made; an empty path ends that. On failure no file is written and
    // `error` says why. A line that cannot be written later (a full disk) ends the file's part:
    // fileFailed() says so, once, and the lines go on in memory.
    bool setLogFile(const QString &path, QString *error = nullptr);

    // How many lines were ever made, those dropped from memory and cleared included; the
    // first one is number 0.
    quint64 lineCount() const { return m_lineCount; }
    // The lines from number `first` on, as far as they are still held.
    QStringList linesFrom(quint64 first) const;
    // The last `count` lines held (fewer if there are fewer), oldest first.
    QStringList lastLines(qsizetype count) const;
    // Forgets the lines held and a received line begun; the file keeps what it has.
    void clear();

signals:
    // Lines have been made since the last notification. Raised from the event loop, once a
    // pass at most, so a flood costs a view one update a pass.
    void linesAdded();
    void cleared();
    // The log file cannot be written any more; the message names it and says why.
    void fileFailed(const QString &message);

private:
    qint64 timeOfDayMs() const;
    void endLine();
    void addLine(const QString &line);

    std::deque<QString> m_lines;
    quint64 m_lineCount = 0;
    QByteArray m_line; // the bytes of the line being made
    LinkDirection m_lineDirection = LinkDirection::Received;
    qint64 m_lineStartMs = 0;
    QTimer m_partialLineWait;
    bool m_notificationDue = false;
    QFile m_file;
    qint64 m_createdAtMs; // time of day
    QElapsedTimer m_clock;
};

} // namespace ve715
