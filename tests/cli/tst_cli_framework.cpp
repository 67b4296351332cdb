/*
 * Checks the command line's text and parsing by exact comparison, so a changed word, space or
 * column in the output fails a test. Help and usage errors go through runCommand, which hands back
 * a command's exit code and what it wrote to each stream; the window's arguments and the value
 * words are checked by calling their functions directly. Each table-driven test has a companion
 * that fills its rows, and Qt Test runs the test once for each row. The tests share no state:
 * those that need a registry build their own, so they can run alone or in any order.
 */
#include "CapturedStreams.h"
#include "cli/CommandRegistry.h"
#include "cli/FieldArguments.h"
#include "cli/WindowArguments.h"
#include "fields/ValueWords.h"

#include <QtTest>

using namespace ve715::cli;

// Lets a FieldValue be a cell of the valueWords table, as Qt Test stores cells through Qt's
// metatype system. The macro has to stand outside every namespace, hence the qualified name.
Q_DECLARE_METATYPE(ve715::FieldValue)

// The parts every command shares: the registry and its overview, a command's --help, usage
// errors, and the arguments the window takes.
class CliFrameworkTest : public QObject {
    Q_OBJECT

private slots:
    void overviewListsEveryCommand();
    // Qt Test does not count a slot ending in _data as a test; it calls it first to fill the table
    // for the slot named without the ending. Rename both together, or the test is left without its
    // columns and QFETCH fails.
    void commandHelp_data();
    void commandHelp();
    void usageErrors_data();
    void usageErrors();
    void windowArguments_data();
    void windowArguments();
    void valueWords_data();
    void valueWords();
};

void CliFrameworkTest::overviewListsEveryCommand()
{
    const CommandRegistry registry;
    // The text is compared whole, so a new command or exit status has to be added here too. The
    // summaries line up two spaces after the longest names, defaults and position: 2 + 8 + 2 puts
    // them after twelve characters.
    QCOMPARE(registry.overviewHelp(),
        QStringLiteral(
            "Usage: ve715-config [--help | --version]\n"
            "       ve715-config [--log FILE] [FILE.ve715] [Qt options, such as -style NAME]\n"
            "       ve715-config COMMAND [options] [arguments]\n"
            "Configures the Duvidav VE715 APRS GPS tracker over a serial port. Without a\n"
            "command it opens its window, and in it FILE.ve715 when one is named; --log FILE\n"
            "appends every byte sent and received to FILE. A command runs without a display.\n"
            "\n"
            "Commands:\n"
            "  read      Read the tracker's configuration into a configuration file.\n"
            "  write     Write a configuration file to the tracker and verify it.\n"
            "  verify    Compare the tracker's configuration with a file.\n"
            "  check     Run Write's checks on a file, without a tracker.\n"
            "  defaults  Print or save the factory values as a configuration file.\n"
            "  show      Show a configuration file's fields as a table.\n"
            "  diff      Show the fields in which two configuration files differ.\n"
            "  position  Turn degrees and a symbol into a Virtual GPS text.\n"
            "  ports     List the COM ports: devices, USB adapters, which are in use.\n"
            "\n"
            "\"ve715-config COMMAND --help\" describes a command and its options.\n"
            "\n"
            "Exit status:\n"
            "  0      done\n"
            "  1      any other failure, such as output that cannot be written\n"
            "  2      usage: an unknown command, option, field or list value\n"
            "  3      the port cannot be opened or went away, or auto finds none or several\n"
            "  4      the tracker did not answer\n"
            "  5      a value refused before sending, or the tracker did not acknowledge\n"
            "  6      verify or diff found differences\n"
            "  7      a configuration file cannot be read or is not valid\n"
            "  128+n  stopped by signal n: Ctrl+C 130, SIGTERM 143, SIGHUP 129\n"));
    // Comparing addresses shows that the lookup gives the registry's own object, not a second one.
    // It also rules out duplicate names: of two commands with one name, at least one would not be
    // found by it.
    for (const auto &command : registry.commands())
        QCOMPARE(registry.command(command->name()), command.get());
    // Names are matched by exact case: "ports" is a command, "Ports" gives a null pointer.
    QCOMPARE(registry.command(u"Ports"), nullptr);
}

void CliFrameworkTest::commandHelp_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("help");
    // A command without arguments: its usage line ends at [options] and there is no Arguments
    // section. The longest entry, "-h, --help", sets where the descriptions start.
    QTest::newRow("ports") << "ports"
                           << "Usage: ve715-config ports [options]\n"
                              "List the COM ports: devices, USB adapters, which are in use.\n"
                              "\n"
                              "Options:\n"
                              "  --json      Print the result as JSON, in the shape the manual "
                              "page gives.\n"
                              "  -h, --help  Show this help.\n";
    // Options and arguments share one description column, set by the longest entry: "--set
    // <Field=Value>" is 19 characters, so with the indent of two and a gap of two the text starts
    // after 23, for FILE as well. The list under --set names 21 fields; adding or renaming a field
    // changes this row.
    QTest::newRow("write, with its file and options")
        << "write"
        << "Usage: ve715-config write [options] FILE\n"
           "Write a configuration file to the tracker and verify it.\n"
           "\n"
           "Options:\n"
           "  -p, --port <PORT>    The tracker's port: COMn as the window maps it, a device\n"
           "                       path, or auto, the one USB serial adapter present.\n"
           "  --attempts <N>       The setup requests to make, 500 ms apart, while you\n"
           "                       restart the tracker (20 unless given).\n"
           "  --keep-setup         Leave the tracker in its setup mode: no exit request at\n"
           "                       the end, so a following command connects at once.\n"
           "  --set <Field=Value>  Set a field before the write, its value as a file holds\n"
           "                       it: true, false or grey for a check box, a caption or\n"
           "                       none for OutputMode. May be given more than once. The\n"
           "                       fields: Callsign, Ssid, DigiPath, PttDelay, Symbol,\n"
           "                       Overlay, MicE, OutputMode, TransMode, DelayTime,\n"
           "                       StatusText, CommentText, DigiEnable, SavePower, MapFix,\n"
           "                       MapFixLon, MapFixLat, VirtualGps, VirtualGpsText,\n"
           "                       Frequency, Beep.\n"
           "  --keep <Field,...>   Keep these fields as the tracker holds them, such as\n"
           "                       Callsign,Ssid for a club's file; needs the backup read.\n"
           "                       May be given more than once.\n"
           "  --keep-missing       Keep every field the file lacks as the tracker holds it,\n"
           "                       such as the fields a region's preset leaves out; needs\n"
           "                       the backup read.\n"
           "  --no-backup          Do not read the tracker's configuration before the write\n"
           "                       to keep it as a backup.\n"
           "  --no-verify          Do not read the configuration back to compare it.\n"
           "  -q, --quiet          Show no progress: only the restart prompt, warnings and\n"
           "                       errors.\n"
           "  --log <FILE>         Append every byte sent and received, with its time, to\n"
           "                       FILE, as the window's serial log shows it.\n"
           "  -h, --help           Show this help.\n"
           "\n"
           "Arguments:\n"
           "  FILE                 The configuration file (.ve715) to write.\n";
}

void CliFrameworkTest::commandHelp()
{
    QFETCH(QString, command);
    QFETCH(QString, help);
    const CommandRegistry registry;
    // Both spellings must give the same text on the output stream and leave the error stream
    // empty. The option is the only argument, so write shows its help although its usage line asks
    // for a FILE.
    for (const QString &option : { QStringLiteral("--help"), QStringLiteral("-h") }) {
        // The lookup result is dereferenced unchecked: a misspelt command name in a row crashes
        // the test instead of failing it.
        const CommandOutcome outcome = runCommand(*registry.command(command), { option });
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.out, help);
        QCOMPARE(outcome.err, QString());
    }
}

void CliFrameworkTest::usageErrors_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    // The hint starts with a space because it is joined to the end of the message's sentence.
    const QString hint = QStringLiteral(" See \"ve715-config ports --help\".\n");
    // COM1 would be an error of its own, as a later row shows, yet only the unknown option is
    // reported: one run gives one usage error.
    QTest::newRow("a long option it does not have")
        << "ports" << QStringList { "--port", "COM1" } << 2
        << "ve715-config ports: unknown option \"--port\"." + hint;
    QTest::newRow("a short one") << "ports" << QStringList { "-x" } << 2
                                 << "ve715-config ports: unknown option \"-x\"." + hint;
    QTest::newRow("an argument too many")
        << "ports" << QStringList { "COM1" } << 2
        << "ve715-config ports: unexpected argument \"COM1\"." + hint;
    // Help exits with 0 only when the rest of the line is valid. Here the help text is not printed
    // at all, as the test wants an empty output stream.
    QTest::newRow("help and a wrong option: the error wins")
        << "ports" << QStringList { "--help", "--all" } << 2
        << "ve715-config ports: unknown option \"--all\"." + hint;
    // Each file would get a part: "read -o a -o b" wrote only b.
    const QString readHint = QStringLiteral(" See \"ve715-config read --help\".\n");
    // The short and the long spelling count as one option, and the message uses the long name
    // whichever was typed.
    QTest::newRow("a repeated --output")
        << "read" << QStringList { "-o", "a", "--output", "b" } << 2
        << "ve715-config read: --output is given more than once; "
           "give it once."
            + readHint;
    QTest::newRow("a repeated --log") << "read" << QStringList { "--log", "a", "--log", "b" } << 2
                                      << "ve715-config read: --log is given more than once; give "
                                         "it once."
            + readHint;
    // This repeat is no usage error, so the run goes on and ends in 3 when the port fails to open.
    // The path must not exist on the test machine; that it appears in the failure, and not COM1,
    // proves that the last value was used.
    QTest::newRow("any other repeat: the last counts, with a warning")
        << "read" << QStringList { "-p", "COM1", "--port", "/nonexistent/tty" } << 3
        << "ve715-config read: warning: --port is given more than once; the last, "
           "\"/nonexistent/tty\", counts.\n"
           "ve715-config read: /nonexistent/tty: No such port .\n";
}

void CliFrameworkTest::usageErrors()
{
    QFETCH(QString, command);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    const CommandRegistry registry;
    const CommandOutcome outcome = runCommand(*registry.command(command), arguments);
    QCOMPARE(outcome.exitCode, exitCode);
    // Errors belong on the error stream alone, so a script that reads the output gets nothing from
    // a failed call.
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.err, err);
}

void CliFrameworkTest::windowArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    // An empty problem means the arguments are accepted. When it is not empty the files cell is
    // not compared, so such rows leave it empty.
    QTest::addColumn<QString>("problem");

    QTest::newRow("none") << QStringList {} << QStringList {} << QString();
    // Fusion and offscreen must be taken as values; otherwise they would turn up among the files.
    QTest::newRow("a style and a platform, each with its value") << QStringList { "-style",
        "Fusion", "-platform", "offscreen" } << QStringList {} << QString();
    QTest::newRow("two dashes and a joined value, as Qt reads them")
        << QStringList { "--style=Fusion", "--reverse", "-qmljsdebugger=port:3768" }
        << QStringList {} << QString();
    // The value is consumed before it is looked at, so --help here is a window title and asks for
    // no help.
    QTest::newRow("a value that looks like an option is still the value")
        << QStringList { "-qwindowtitle", "--help" } << QStringList {} << QString();
    // Files keep their order, and options may stand between them. A lone dash counts as a file,
    // not as an option.
    QTest::newRow("files, beside the options") << QStringList { "club.ve715", "-reverse", "-" }
                                               << QStringList { "club.ve715", "-" } << QString();
    QTest::newRow("not a Qt option")
        << QStringList { "--verbose" } << QStringList {} << "unknown argument \"--verbose\".";
    // Joined values are accepted by option, not in general: --style=Fusion passes above, while
    // -platform takes its value only from the next argument.
    QTest::newRow("a value Qt takes only as the next argument")
        << QStringList { "-platform=offscreen" } << QStringList {}
        << "unknown argument \"-platform=offscreen\".";
    QTest::newRow("a value for an option without one")
        << QStringList { "-reverse=yes" } << QStringList {} << "unknown argument \"-reverse=yes\".";
    QTest::newRow("the value missing at the end")
        << QStringList { "-reverse", "-style" } << QStringList {} << "-style needs a value.";
    // This option is the reverse of -platform: its value comes after an equals sign or a
    // colon-free gap is refused, so the bare name is reported as lacking a value.
    QTest::newRow("a joined value missing")
        << QStringList { "-qmljsdebugger" } << QStringList {} << "-qmljsdebugger needs a value.";
    QTest::newRow("one log file") << QStringList { "--log", "a.log", "club.ve715" }
                                  << QStringList { "club.ve715" } << QString();
    // The joined and the separate spelling count as the same option, so the second one is refused
    // instead of replacing a.log.
    QTest::newRow("the log file given twice, however spelt")
        << QStringList { "--log=a.log", "club.ve715", "--log", "b.log" } << QStringList {}
        << "--log is given more than once; give it once.";
}

void CliFrameworkTest::windowArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(QString, problem);
    const WindowArguments parsed = parseWindowArguments(arguments);
    QCOMPARE(parsed.problem, problem);
    if (problem.isEmpty())
        QCOMPARE(parsed.files, files);
    // Applies to rows that hold --log as an argument of its own and are accepted; such a row has
    // to name a.log, as the expected name is fixed here.
    if (problem.isEmpty() && arguments.contains(u"--log"))
        QCOMPARE(parsed.logFile, u"a.log");
}

// The command line and the window name values from one table of words; the command line shows
// control characters as the serial log does.
void CliFrameworkTest::valueWords_data()
{
    QTest::addColumn<ve715::FieldValue>("value");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("window");
    using ve715::CheckValue;
    using ve715::OutputMode;
    // Each value is wrapped in FieldValue because Qt Test checks a cell's type against its
    // column's; a bare CheckValue would not match. The command line uses the file's word, true,
    // where the window says checked.
    QTest::newRow("checked") << ve715::FieldValue(CheckValue::Checked) << "true"
                             << "checked";
    QTest::newRow("unchecked") << ve715::FieldValue(CheckValue::Unchecked) << "false"
                               << "unchecked";
    QTest::newRow("grey") << ve715::FieldValue(CheckValue::Grey) << "grey"
                          << "grey";
    QTest::newRow("no output mode") << ve715::FieldValue(OutputMode::None) << "none"
                                    << "none";
    QTest::newRow("output mode") << ve715::FieldValue(OutputMode::UiOut) << "UI Out"
                                 << "UI Out";
    // An empty text is shown as a word in both places, so that it does not look like a missing
    // value.
    QTest::newRow("empty") << ve715::FieldValue(QString()) << "(empty)"
                           << "(empty)";
    // On the command line the tab becomes <x09>, CR and LF get their names, escape becomes <x1B>
    // and the no-break space <xA0>, while the accented and the Chinese letter stay. The window's
    // words keep the text unchanged.
    QTest::newRow("control characters")
        << ve715::FieldValue(QStringLiteral("a\tb\r\n\x1b\u00a0\u00e9\u4e2d"))
        << QStringLiteral("a<x09>b<CR><LF><x1B><xA0>\u00e9\u4e2d")
        << QStringLiteral("a\tb\r\n\x1b\u00a0\u00e9\u4e2d");
}

void CliFrameworkTest::valueWords()
{
    QFETCH(ve715::FieldValue, value);
    QFETCH(QString, commandLine);
    QFETCH(QString, window);
    QCOMPARE(valueText(value), commandLine);
    // The namespace is needed: inside this class the plain name valueWords finds the test slot,
    // which takes no arguments.
    QCOMPARE(ve715::valueWords(value, ve715::WordColumn::Window), window);
}

// Runs the tests on a QCoreApplication, so they need no display. The include after it holds the
// class's generated Qt code and has to follow the class, which is declared in this source and not
// in a header.
QTEST_GUILESS_MAIN(CliFrameworkTest)
#include "tst_cli_framework.moc"
