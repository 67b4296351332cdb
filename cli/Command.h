#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ve715::cli {

// A positional argument as the command's --help names and explains it.
struct PositionalArgument {
    QString name; // "FILE"
    QString description;
};

// One command of the command line ("ports", "read", ...): its name, a one-line description,
// its positional arguments and options, and start(), which runs it and hands its exit code to
// `finished`: at once for a command that needs no tracker (its execute()), from the event loop
// for one that talks to the tracker. Everything it says goes through the two shared streams
// (Streams.h).
class Command {
public:
    virtual ~Command() = default;
    Command(const Command &) = delete;
    Command &operator=(const Command &) = delete;

    QString name() const { return m_name; }
    QString description() const { return m_description; }
    // Each of them must be given, in this order.
    virtual QList<PositionalArgument> positionalArguments() const { return {}; }
    // Besides -h/--help, which every command has.
    virtual QList<QCommandLineOption> options() const { return {}; }
    // The options with a value that may be given more than once, by their long names; of
    // any other, a repeat keeps the last value with a warning, but a repeated --output or
    // --log is a usage error (the files would each get a part).
    virtual QStringList repeatableOptions() const { return {}; }

    using Finished = std::function<void(int exitCode)>;
    // Runs the command with the arguments after the program's name, the command's name first.
    virtual void start(const QStringList &arguments, const Finished &finished)
    {
        finished(execute(arguments));
    }
    // A command that ends at once: runs it and returns its exit code.
    virtual int execute(const QStringList &arguments) = 0;

    QString helpText() const;

protected:
    Command(QString name, QString description);

    // The arguments as parsed, or, when the command ends at once, its exit code: 0 after the
    // help was printed, 2 after a usage error was reported.
    struct Parsed {
        std::unique_ptr<QCommandLineParser> parser; // null when the command ends here
        int exitCode = 0;
    };
    Parsed parse(const QStringList &arguments) const;

    // Reports a usage problem on standard error, on one line with the hint to --help, and
    // returns the usage exit code.
    int usageError(const QString &problem) const;
    // "ve715-config NAME: " and the message, on standard error.
    void printError(const QString &message) const;

private:
    void describeTo(QCommandLineParser &parser) const;

    QString m_name;
    QString m_description;
};

} // namespace ve715::cli
