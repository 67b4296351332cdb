/*
 * Turns the simulator's argument list into a SimCommandLine, or ends the program on the way. Parse
 * errors, help, stray arguments and the version are dealt with in that order, and only then are
 * values copied into the result. Bad input ends in fail() with status 2, a printed answer in
 * printAndExit() with 0, or 1 when the output could not be written.
 */
#include "sim/SimCommandLine.h"

#include "sim/ReplyWriter.h"
#include "sim/SimTracker.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace ve715::sim {

namespace {

// std::exit() runs no destructors of local objects, so call this only before anything is open that
// needs its clean-up.
[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "ve715-sim: %s\n", qPrintable(message));
    std::exit(2);
}

// Ends the program; a full disk must not pass for a printed answer.
[[noreturn]] void printAndExit(const QByteArray &text)
{
    // fputs() may only fill the buffer, so the flush is what brings a write error to light before
    // the status is chosen.
    const bool printed = std::fputs(text.constData(), stdout) >= 0 && std::fflush(stdout) == 0;
    if (!printed)
        std::fputs("ve715-sim: could not write to standard output\n", stderr);
    std::exit(printed ? 0 : 1);
}

// As ve715-config gives its help: the program by its name, not the path it was started by.
QByteArray helpText(const QCommandLineParser &parser)
{
    // Qt's first line is dropped and the fixed usage line put in its place; the rest is kept from
    // the first line break on.
    const QString qtText = parser.helpText();
    return (QStringLiteral("Usage: ve715-sim [options]") + qtText.mid(qtText.indexOf(u'\n')))
        .toLocal8Bit();
}

// Ends the program unless the option's value is a decimal int that reaches the lowest allowed.
// Text, an empty value and a number too large for int all clear ok. With lowest 1, "--ack-from 0"
// ends with "--ack-from needs a whole number of at least 1".
int count(const QCommandLineParser &parser, const QCommandLineOption &option, int lowest)
{
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < lowest)
        fail(QCoreApplication::translate(
            "SimCommandLine", "--%1 needs a whole number of at least %2")
                 .arg(option.names().constFirst())
                 .arg(lowest));
    return value;
}

QString description()
{
    return QCoreApplication::translate("SimCommandLine",
        "A simulated Duvidav VE715 tracker on a pseudo-terminal, for trying and testing\n"
        "ve715-config without hardware. The first line printed is the device to open as\n"
        "the tool's port. Commands are told apart by the pauses between them: a request\n"
        "word (@SETUP, @DISP, @EXIT) is answered as soon as it is complete, anything\n"
        "else once the line has been silent for %1 ms. Answers: SETUP OK to @SETUP,\n"
        "the lines 00 to 17 to @DISP, OK to each field command, nothing to @EXIT.\n"
        "The configuration file is a ve715-config file (.ve715): the fields are what the\n"
        "tracker stores, trackerVersion the text of line 00. SIGINT, SIGTERM and SIGHUP\n"
        "end the program and remove its link.")
        .arg(SimTracker::kCommandSilence.count());
}

} // namespace

SimCommandLine parseSimCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    // An ordinary option: parse() only records it, and the check further down prints the help.
    const QCommandLineOption help({ "h", "help" }, "Show this help.");
    const QCommandLineOption link("link",
        QCoreApplication::translate("SimCommandLine",
            "Make a symbolic link to the slave at <path> (an existing symbolic link is replaced, "
            "any other file refused); it is removed at the end."),
        "path");
    const QCommandLineOption config("config",
        QCoreApplication::translate("SimCommandLine",
            "Load the configuration from the .ve715 <file> (factory values when it does not exist, "
            "for each field it lacks) and save it there after every field command."),
        "file");
    const QCommandLineOption log("log",
        QCoreApplication::translate("SimCommandLine",
            "Print every command received (ms since start, text with escapes, hex) and every "
            "reply to stdout."));
    const QCommandLineOption version("version",
        QCoreApplication::translate("SimCommandLine", "Print the program's version and exit."));
    const QCommandLineOption trackerVersion("tracker-version",
        QCoreApplication::translate("SimCommandLine",
            "Version text of the 00 line (default: the configuration file's "
            "trackerVersion, else %1).")
            .arg(QLatin1StringView(DefaultTrackerVersion)),
        "text");
    const QCommandLineOption silent(
        "silent", QCoreApplication::translate("SimCommandLine", "Answer nothing."));
    const QCommandLineOption echo("echo",
        QCoreApplication::translate("SimCommandLine",
            "Return every byte received at once and answer nothing, as a loopback plug does."));
    const QCommandLineOption ackFrom("ack-from",
        QCoreApplication::translate("SimCommandLine", "Answer only the <n>-th and later @SETUP."),
        "n");
    const QCommandLineOption noOk("no-ok",
        QCoreApplication::translate("SimCommandLine", "Never answer a field command with OK."));
    const QCommandLineOption split("split",
        QCoreApplication::translate(
            "SimCommandLine", "Send every reply byte by byte, %1 ms before each byte.")
            .arg(ReplyWriter::kBytePause.count()));
    const QCommandLineOption lf(
        "lf", QCoreApplication::translate("SimCommandLine", "End lines with LF alone."));
    const QCommandLineOption garbage("garbage",
        QCoreApplication::translate("SimCommandLine",
            "Send <n> random bytes, none of them CR or LF, after the display lines."),
        "n");
    const QCommandLineOption hangup("hangup-after",
        QCoreApplication::translate("SimCommandLine",
            "Close the line when the <n>-th command has arrived (it is applied, not answered) "
            "and end."),
        "n");
    const QCommandLineOption okLimit("ok-limit",
        QCoreApplication::translate("SimCommandLine",
            "Answer only the first <n> field commands with OK, none of the later ones (they are "
            "still applied)."),
        "n");
    const QCommandLineOption replyLines("reply-lines",
        QCoreApplication::translate(
            "SimCommandLine", "Send only the first <n> lines of the display reply, line 00 first."),
        "n");
    // The parser knows only the options in this list, and the help shows them in this order.
    parser.addOptions({ help, version, link, config, log, trackerVersion, silent, echo, ackFrom,
        noOk, okLimit, replyLines, split, lf, garbage, hangup });
    // Unlike process(), parse() neither prints nor exits, which leaves the wording and the status
    // to fail().
    if (!parser.parse(arguments)) {
        // No unknown name means another kind of error, such as an option without its value, and
        // the parser's own text serves.
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            fail(parser.errorText());
        // Names come without their dashes, so the length decides how many are shown: "x" gives
        // "-x", "bogus" gives "--bogus".
        const QString &name = unknown.constFirst();
        fail(QStringLiteral("unknown option \"%1%2\". See \"ve715-sim --help\".")
                 .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
    }
    if (parser.isSet(help))
        printAndExit(helpText(parser));
    // Stands after the help and before the version: "--help extra" prints the help, while
    // "--version extra" fails.
    if (!parser.positionalArguments().isEmpty())
        fail(QCoreApplication::translate("SimCommandLine", "unexpected argument %1")
                 .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(version))
        printAndExit("ve715-sim " VE715_VERSION "\n");

    SimCommandLine result;
    result.linkPath = parser.value(link);
    result.log = parser.isSet(log);
    SimOptions &options = result.options;
    options.configFile = parser.value(config);
    // isSet() decides, not the text, so an empty version given on purpose counts; without the
    // option SimOptions keeps its initial value.
    if (parser.isSet(trackerVersion))
        options.version = parser.value(trackerVersion).toLatin1();
    options.silent = parser.isSet(silent);
    options.echo = parser.isSet(echo);
    // Asked only when the option is given, since count() would refuse the empty value of an absent
    // one.
    if (parser.isSet(ackFrom))
        options.ackFrom = count(parser, ackFrom, 1);
    options.noOk = parser.isSet(noOk);
    // Zero is accepted and differs from leaving the option out, which keeps the initial value.
    if (parser.isSet(okLimit))
        options.okLimit = count(parser, okLimit, 0);
    if (parser.isSet(replyLines))
        options.replyLines = count(parser, replyLines, 0);
    options.split = parser.isSet(split);
    options.lfOnly = parser.isSet(lf);
    if (parser.isSet(garbage))
        options.garbage = count(parser, garbage, 0);
    if (parser.isSet(hangup))
        options.hangupAfter = count(parser, hangup, 1);
    return result;
}

} // namespace ve715::sim
