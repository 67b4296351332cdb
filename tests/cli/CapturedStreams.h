#pragma once

#include "cli/Command.h"
#include "cli/Streams.h"
#include "tests/support/RunToEnd.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QTextStream>

// Points the command line's two streams at buffers while it lives.
class CapturedStreams {
public:
    CapturedStreams()
    {
        m_out.open(QIODevice::ReadWrite);
        m_err.open(QIODevice::ReadWrite);
        ve715::cli::setStreamDevices(&m_out, &m_err);
    }
    ~CapturedStreams() { ve715::cli::setStreamDevices(nullptr, nullptr); }
    CapturedStreams(const CapturedStreams &) = delete;
    CapturedStreams &operator=(const CapturedStreams &) = delete;

    QString out() { return taken(ve715::cli::standardOutput(), m_out); }
    QString err() { return taken(ve715::cli::standardError(), m_err); }

private:
    static QString taken(QTextStream &stream, QBuffer &buffer)
    {
        stream.flush();
        return QString::fromUtf8(buffer.data());
    }

    QBuffer m_out;
    QBuffer m_err;
};

// What a command said and how it ended.
struct CommandOutcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the command in-process as "ve715-config NAME ARGUMENTS..." would, with the event loop
// running until it has ended.
inline CommandOutcome runCommand(ve715::cli::Command &command, const QStringList &arguments)
{
    CapturedStreams streams;
    const std::optional<int> exitCode = ve715::test::runToEnd<int>(
        [&](auto done) { command.start(QStringList { command.name() } + arguments, done); });
    // A tracker in the test's own process takes what the command sent last.
    QCoreApplication::processEvents();
    return { exitCode.value_or(-1), streams.out(), streams.err() };
}
