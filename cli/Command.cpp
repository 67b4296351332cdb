/*
 * Turns a command's arguments into a ready parser or an exit code, and composes its help text.
 * parse() and helpText() both declare the options through describeTo(), so the help lists what the
 * parser accepts. Usage errors and warnings go to standard error through printError(), the help to
 * standard output.
 */
#include "cli/Command.h"

#include "cli/ExitCodes.h"
#include "cli/HelpOption.h"
#include "cli/Streams.h"
#include "cli/Texts.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace ve715::cli {
namespace {

// An option's name as the user typed it.
QString dashed(const QString &name)
{
    // "o" becomes "-o" and "output" becomes "--output".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

Command::Command(QString name, QString description)
    : m_name(std::move(name))
    , m_description(std::move(description))
{
}

void Command::describeTo(QCommandLineParser &parser) const
{
    parser.setApplicationDescription(m_description);
    parser.addOptions(options());
    parser.addOption(helpOption());
    for (const PositionalArgument &argument : positionalArguments())
        parser.addPositionalArgument(argument.name, argument.description);
}

QString Command::helpText() const
{
    QCommandLineParser parser;
    describeTo(parser);
    const QString qtText = parser.helpText();
    // Qt's first line names the running executable; a command always runs as "ve715-config NAME".
    QStringList usage { QStringLiteral("Usage: ve715-config"), m_name,
        QStringLiteral("[options]") };
    for (const PositionalArgument &argument : positionalArguments())
        usage << argument.name;
    return usage.join(u' ') + qtText.mid(qtText.indexOf(u'\n'));
}

// The order of the checks matters: unknown options first, then help, then repeated options, then
// the count of positional arguments. A null parser in the result tells the caller to return the
// exit code at once.
Command::Parsed Command::parse(const QStringList &arguments) const
{
    auto parser = std::make_unique<QCommandLineParser>();
    describeTo(*parser);
    // QCommandLineParser::parse() only reports failure, where process() would print its own
    // message and end the program.
    if (!parser->parse(withHelpForParser(arguments))) {
        const QStringList unknown = parser->unknownOptionNames();
        return { nullptr,
            usageError(unknown.isEmpty() ? parser->errorText()
                                         : texts::unknownOption(dashed(unknown.constFirst()))) };
    }
    // Tested before the positional arguments are counted, so that asking for help does not require
    // them.
    if (parser->isSet(helpOption())) {
        standardOutput() << helpText();
        return { nullptr, exitcode::Done };
    }
    // The long name must stand last in an option's list of names, since constLast() is what is
    // looked up in repeatableOptions() and shown in messages. Flags take no value and may be
    // repeated freely. "-o a -o b" yields two values and is refused as "--output".
    for (const QCommandLineOption &option : options()) {
        const QStringList values = parser->values(option);
        if (option.valueName().isEmpty() || values.size() < 2
            || repeatableOptions().contains(option.names().constLast()))
            continue;
        const QString name = dashed(option.names().constLast());
        if (option.names().contains(QStringLiteral("output"))
            || option.names().contains(QStringLiteral("log")))
            return { nullptr, usageError(texts::repeatedFileOption(name)) };
        // Only a warning: the parser's value() returns the last value given, which is the one
        // named here.
        printError(texts::repeatedOption(name, values.constLast()));
    }
    const QStringList given = parser->positionalArguments();
    const QList<PositionalArgument> expected = positionalArguments();
    // The number given is also the index of the first one missing: with one of two given,
    // expected[1] is named.
    if (given.size() < expected.size())
        return { nullptr, usageError(texts::missingArgument(expected[given.size()].name)) };
    if (given.size() > expected.size())
        return { nullptr, usageError(texts::unexpectedArgument(given[expected.size()])) };
    return { std::move(parser), exitcode::Done };
}

int Command::usageError(const QString &problem) const
{
    printError(problem + u' ' + texts::helpHint(m_name));
    return exitcode::Usage;
}

void Command::printError(const QString &message) const
{
    standardError() << texts::commandPrefix(m_name) << message << Qt::endl;
}

} // namespace ve715::cli
