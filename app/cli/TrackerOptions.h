#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>

#include <optional>

namespace ve715::cli {

// The options of every command that talks to the tracker.
struct TrackerOptions {
    TrackerOptions();

    QCommandLineOption port;
    QCommandLineOption attempts;
    QCommandLineOption keepSetup;
    QCommandLineOption log;

    // All but log, which each command lists after its own options.
    QList<QCommandLineOption> all() const { return { port, attempts, keepSetup }; }

    // The PORT given, or nothing for an empty one.
    std::optional<QString> portGiven(const QCommandLineParser &parser) const;
    // The setup requests to make: a whole number from 1 to MostAttempts, or nothing.
    std::optional<int> attemptsGiven(const QCommandLineParser &parser) const;
    static constexpr int MostAttempts = 1000;
};

} // namespace ve715::cli
