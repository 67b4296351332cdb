/*
 * Builds the wording of the command line: help, errors, warnings, table headings and cells of the
 * port list. Sentences go through QCoreApplication::translate under the context "CliTexts" at each
 * call, so a translator installed later counts from the next call on, and without one the English
 * source text comes back. Parts that stay the same in any language, such as the program's name or
 * portStateCode's words, are plain literals. The functions return text and print nothing. Longer
 * messages are put together from shared pieces such as portFailure and partlyWritten, so the
 * blanks and full stops at the seams must fit.
 */
#include "cli/Texts.h"

#include "procedures/StatusTexts.h"

#include <QCoreApplication>

#include <csignal>

namespace ve715::cli::texts {

// The command list goes in as one block whose last line must end in a newline, or the blank line
// before the closing hint is lost. The exit codes are written out by hand, so a changed code must
// be changed here too. A signal's code is 128 plus its number: SIGINT is 2, hence 130; SIGTERM is
// 15, hence 143; SIGHUP is 1, hence 129.
QString overviewHelp(const QString &commandList)
{
    return QCoreApplication::translate("CliTexts",
        "Usage: ve715-config [--help | --version]\n"
        "       ve715-config [--log FILE] [FILE.ve715] [Qt options, such as -style NAME]\n"
        "       ve715-config COMMAND [options] [arguments]\n"
        "Configures the Duvidav VE715 APRS GPS tracker over a serial port. Without a\n"
        "command it opens its window, and in it FILE.ve715 when one is named; --log FILE\n"
        "appends every byte sent and received to FILE. A command runs without a display.\n"
        "\n"
        "Commands:\n"
        "%1"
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
        "  128+n  stopped by signal n: Ctrl+C 130, SIGTERM 143, SIGHUP 129\n")
        .arg(commandList);
}

QString versionLine()
{
    // VE715_VERSION must be a string literal, as the compiler joins it to the text before it; a
    // bare number would not compile.
    return QStringLiteral("ve715-config " VE715_VERSION);
}

QString programError(const QString &message)
{
    return QStringLiteral("ve715-config: ") + message;
}

// Ends in a colon and a blank so that the message can follow directly: "read" gives "ve715-config
// read: ".
QString commandPrefix(const QString &command)
{
    return QStringLiteral("ve715-config %1: ").arg(command);
}

// Carries the program's prefix already, unlike most of its neighbours, which return the bare
// message; a caller that adds a prefix would name the program twice.
QString outputFailed()
{
    return programError(
        QCoreApplication::translate("CliTexts", "could not write to standard output."));
}

QString noDisplay()
{
    return QCoreApplication::translate("CliTexts",
        "no display to open the window on (DISPLAY and WAYLAND_DISPLAY reach none); the "
        "commands need none: see \"ve715-config --help\".");
}

QString windowLibraryFailed(const QString &reason)
{
    return QCoreApplication::translate("CliTexts", "the window cannot be opened: %1").arg(reason);
}

QString helpHint(const QString &command)
{
    // Without a command the hint leads to the general help; the other text, filled with an empty
    // name, would show two blanks before --help.
    if (command.isEmpty())
        return QCoreApplication::translate("CliTexts", "See \"ve715-config --help\".");
    return QCoreApplication::translate("CliTexts", "See \"ve715-config %1 --help\".").arg(command);
}

QString helpOptionDescription()
{
    return QCoreApplication::translate("CliTexts", "Show this help.");
}

QString unknownArgument(const QString &argument)
{
    return QCoreApplication::translate("CliTexts", "unknown argument \"%1\".").arg(argument);
}

// Worded as a refusal, while repeatedOption only warns that the last value wins; the caller
// decides which of the two applies to an option.
QString repeatedFileOption(const QString &option)
{
    return QCoreApplication::translate("CliTexts", "%1 is given more than once; give it once.")
        .arg(option);
}

// Both texts go into one arg call, which fills the markers in a single pass, so a value that
// itself holds "%1" is shown as typed. With one call after the other, a marker inside the first
// text would be replaced by the second.
QString repeatedOption(const QString &option, const QString &last)
{
    return QCoreApplication::translate(
        "CliTexts", "warning: %1 is given more than once; the last, \"%2\", counts.")
        .arg(option, last);
}

QString unknownOption(const QString &option)
{
    return QCoreApplication::translate("CliTexts", "unknown option \"%1\".").arg(option);
}

QString missingValue(const QString &option)
{
    return QCoreApplication::translate("CliTexts", "%1 needs a value.").arg(option);
}

QString missingArgument(const QString &name)
{
    return QCoreApplication::translate("CliTexts", "%1 is missing.").arg(name);
}

QString unexpectedArgument(const QString &argument)
{
    return QCoreApplication::translate("CliTexts", "unexpected argument \"%1\".").arg(argument);
}

QString answersAlone(const QString &option)
{
    return QCoreApplication::translate("CliTexts", "%1 takes no other argument.").arg(option);
}

QString readDescription()
{
    return QCoreApplication::translate(
        "CliTexts", "Read the tracker's configuration into a configuration file.");
}

QString writeDescription()
{
    return QCoreApplication::translate(
        "CliTexts", "Write a configuration file to the tracker and verify it.");
}

QString verifyDescription()
{
    return QCoreApplication::translate(
        "CliTexts", "Compare the tracker's configuration with a file.");
}

QString checkDescription()
{
    return QCoreApplication::translate(
        "CliTexts", "Run Write's checks on a file, without a tracker.");
}

QString defaultsDescription()
{
    return QCoreApplication::translate(
        "CliTexts", "Print or save the factory values as a configuration file.");
}

QString showDescription()
{
    return QCoreApplication::translate(
        "CliTexts", "Show a configuration file's fields as a table.");
}

QString diffDescription()
{
    return QCoreApplication::translate(
        "CliTexts", "Show the fields in which two configuration files differ.");
}

QString positionDescription()
{
    return QCoreApplication::translate(
        "CliTexts", "Turn degrees and a symbol into a Virtual GPS text.");
}

// The forms named here return in notALatitude, and those for the longitude in notALongitude; a
// change to the accepted forms touches all four texts.
QString latitudeArgumentDescription()
{
    return QCoreApplication::translate("CliTexts",
        "The latitude in degrees, such as 30.5833N, 30:35.00N or 30.5833; south is S or "
        "negative (a negative number after --).");
}

QString longitudeArgumentDescription()
{
    return QCoreApplication::translate("CliTexts",
        "The longitude in degrees, such as 114.2833E, 114:17.00E or 114.2833; west is W or "
        "negative (a negative number after --).");
}

// The default comes from the caller, so the help follows it. The doubled backslash in the source
// shows as one. notASymbol describes the same two characters: in "/>", "/" is the table and ">"
// the code.
QString symbolOptionDescription(const QString &symbol)
{
    return QCoreApplication::translate("CliTexts",
        "The APRS symbol: its table (/, \\ or an overlay 0-9, A-Z) and its code, such as /> "
        "for a car (%1 unless given).")
        .arg(symbol);
}

// The brackets make the fourth value optional: by this text 5,20,3 fits as well as 5,20,3,90.
// notAPhg repeats both forms, so the two must be kept alike.
QString phgOptionDescription()
{
    return QCoreApplication::translate("CliTexts",
        "Power, height and gain: the four digits of the code, such as 1010, or "
        "WATTS,FEET,DB[,DEGREES], such as 5,20,3,90, rounded to the nearest code.");
}

QString commentOptionDescription()
{
    return QCoreApplication::translate("CliTexts", "A comment after the position.");
}

QString messagingOptionDescription()
{
    return QCoreApplication::translate(
        "CliTexts", "Begin the text with \"=\" instead of \"!\": the station takes messages.");
}

// Minutes are written with four digits, as in 35.00, so four is the most that can be left blank;
// with 2, the "00" goes and the 35 stays. The range stands in notAnAmbiguity as well.
QString ambiguityOptionDescription()
{
    return QCoreApplication::translate("CliTexts",
        "Leave the last N digits of the minutes blank, 0 to 4, to give the position less "
        "exactly.");
}

QString portOptionDescription()
{
    return QCoreApplication::translate("CliTexts",
        "The tracker's port: COMn as the window maps it, a device path, or "
        "auto, the one USB serial adapter present.");
}

// Only the number of attempts is passed in; the 500 ms is part of the text, so a changed interval
// must be changed here by hand. At that pace 60 attempts, for example, would leave about 30
// seconds for the restart.
QString attemptsOptionDescription(int attempts)
{
    return QCoreApplication::translate("CliTexts",
        "The setup requests to make, 500 ms apart, while you restart the "
        "tracker (%1 unless given).")
        .arg(attempts);
}

QString keepSetupOptionDescription()
{
    return QCoreApplication::translate("CliTexts",
        "Leave the tracker in its setup mode: no exit request at the end, so a "
        "following command connects at once.");
}

QString logOptionDescription()
{
    return QCoreApplication::translate("CliTexts",
        "Append every byte sent and received, with its time, to FILE, as the "
        "window's serial log shows it.");
}

QString quietOptionDescription()
{
    return QCoreApplication::translate(
        "CliTexts", "Show no progress: only the restart prompt, warnings and errors.");
}

QString jsonOptionDescription()
{
    return QCoreApplication::translate(
        "CliTexts", "Print the result as JSON, in the shape the manual page gives.");
}

QString outputOptionDescription()
{
    return QCoreApplication::translate(
        "CliTexts", "Save the configuration as FILE instead of printing it (- prints it).");
}

// The field names come from the caller, so the list follows the fields it passes; the words for
// values (true, false, grey, none) are fixed in the text.
QString setOptionDescription(const QStringList &fields)
{
    return QCoreApplication::translate("CliTexts",
        "Set a field before the write, its value as a file holds it: true, "
        "false or grey for a check box, a caption or none for OutputMode. May "
        "be given more than once. The fields: %1.")
        .arg(fields.join(QStringLiteral(", ")));
}

QString noVerifyOptionDescription()
{
    return QCoreApplication::translate(
        "CliTexts", "Do not read the configuration back to compare it.");
}

QString noBackupOptionDescription()
{
    return QCoreApplication::translate("CliTexts",
        "Do not read the tracker's configuration before the write to keep it "
        "as a backup.");
}

// FILE also occurs inside logOptionDescription and outputOptionDescription. A translation must use
// one word in all of them, or the help explains a name that the option does not show.
QString FileName()
{
    return QCoreApplication::translate("CliTexts", "FILE");
}

QString PortName()
{
    return QCoreApplication::translate("CliTexts", "PORT");
}

// notAnAssignment quotes the same form in its message; keep the two alike.
QString AssignmentName()
{
    return QCoreApplication::translate("CliTexts", "Field=Value");
}

QString FieldListName()
{
    return QCoreApplication::translate("CliTexts", "Field,...");
}

QString TextName()
{
    return QCoreApplication::translate("CliTexts", "TEXT");
}

QString LatitudeName()
{
    return QCoreApplication::translate("CliTexts", "LATITUDE");
}

QString LongitudeName()
{
    return QCoreApplication::translate("CliTexts", "LONGITUDE");
}

QString usageLine(const QString &command)
{
    return QCoreApplication::translate("CliTexts", "Usage: ve715-config %1 [options]").arg(command);
}

// The values to keep come from the read made before the write. That is why keepNeedsBackup exists:
// it answers the combination with --no-backup, which drops that read. --keep-missing has the same
// condition and its own message.
QString keepOptionDescription()
{
    return QCoreApplication::translate("CliTexts",
        "Keep these fields as the tracker holds them, such as Callsign,Ssid "
        "for a club's file; needs the backup read. May be given more than "
        "once.");
}

QString keepMissingOptionDescription()
{
    return QCoreApplication::translate("CliTexts",
        "Keep every field the file lacks as the tracker holds it, such as the "
        "fields a region's preset leaves out; needs the backup read.");
}

QString writeFileDescription()
{
    return QCoreApplication::translate("CliTexts", "The configuration file (.ve715) to write.");
}

QString verifyFileDescription()
{
    return QCoreApplication::translate("CliTexts", "The configuration file to compare with.");
}

QString configFileDescription()
{
    return QCoreApplication::translate(
        "CliTexts", "A configuration file (.ve715); - reads standard input.");
}

QString firstFileDescription()
{
    return QCoreApplication::translate("CliTexts", "The first configuration file.");
}

QString secondFileDescription()
{
    return QCoreApplication::translate("CliTexts", "The second configuration file.");
}

QString emptyPort()
{
    return QCoreApplication::translate("CliTexts", "-p needs a port: COMn, a device path or auto.");
}

// The upper limit comes from the caller, while the lower one, 1, is fixed in the text.
QString badAttempts(int most)
{
    return QCoreApplication::translate("CliTexts", "--attempts takes a whole number from 1 to %1.")
        .arg(most);
}

QString notAnAssignment(const QString &text)
{
    return QCoreApplication::translate("CliTexts", "--set takes Field=Value, not \"%1\".")
        .arg(text);
}

QString unknownField(const QString &name)
{
    return QCoreApplication::translate("CliTexts",
        "unknown field \"%1\"; the fields are named as in a configuration "
        "file, such as Callsign or DelayTime.")
        .arg(name);
}

QString notOneOf(const QString &field, const QString &value, const QStringList &values)
{
    // Commas stand between all but the last two choices and " or " before the last: true, false
    // and grey give "true, false or grey", and two values give just "true or false". Fewer than
    // two take the plain join, which yields the one value or an empty text; on an empty list
    // first(-1) and last() would be out of range.
    const QString choices = values.size() < 2
        ? values.join(QString())
        : values.first(values.size() - 1).join(QStringLiteral(", "))
            + QCoreApplication::translate("CliTexts", " or ") + values.last();
    // The value may be anything a user typed. In a single arg call a "%3" in it stays as it is,
    // where a later call for the choices would overwrite it.
    return QCoreApplication::translate("CliTexts", "%1 cannot hold \"%2\"; it takes %3.")
        .arg(field, value, choices);
}

QString valueTooLong(const QString &field, int limit)
{
    return QCoreApplication::translate("CliTexts", "the value for %1 is longer than %2 characters.")
        .arg(field)
        .arg(limit);
}

QString keepNeedsBackup()
{
    return QCoreApplication::translate("CliTexts",
        "--keep takes the fields from the backup read, which --no-backup "
        "leaves out.");
}

QString keepMissingNeedsBackup()
{
    return QCoreApplication::translate("CliTexts",
        "--keep-missing takes the fields from the backup read, which --no-backup "
        "leaves out.");
}

// Tells of fields that the file lacks when the write goes on without them; fieldsMissing reports
// the same gap when it makes the file unusable for a write.
QString keptMissing(const QString &file, const QStringList &fields)
{
    return QCoreApplication::translate(
        "CliTexts", "%1 lacks %2: they keep the values the tracker holds.")
        .arg(file, fields.join(u", "));
}

// Only punctuation joins the three parts, so there is nothing to translate; warningLine has the
// word "warning" between them and therefore goes through translate.
QString refusalLine(const QString &file, const QString &field, const QString &reason)
{
    return QStringLiteral("%1: %2: %3").arg(file, field, reason);
}

// Gives the reason without file or field, for a place that already names them, such as a table
// row; refusalLine is the form for a line that stands by itself. warningMark and warningLine
// divide in the same way.
QString refusedMark(const QString &reason)
{
    return QCoreApplication::translate("CliTexts", "refused: %1").arg(reason);
}

QString warningLine(const QString &file, const QString &field, const QString &warning)
{
    return QCoreApplication::translate("CliTexts", "%1: %2: warning: %3").arg(file, field, warning);
}

QString warningMark(const QString &warning)
{
    return QCoreApplication::translate("CliTexts", "warning: %1").arg(warning);
}

QString writeTakesAll(const QString &file)
{
    return QCoreApplication::translate("CliTexts", "%1: Write takes every value.").arg(file);
}

QString trackerHolds(const QString &file)
{
    return QCoreApplication::translate("CliTexts", "The tracker holds what %1 holds.").arg(file);
}

// Values altered by --set or --keep are no longer just the file's, so the name says which options
// took part: with both flags, "club.ve715" becomes "club.ve715 with --set and --keep". With
// neither, the name is returned as it came.
QString withChanges(const QString &file, bool set, bool kept)
{
    // The case of both flags must be tested first; after the test for set alone it would never be
    // reached.
    if (set && kept)
        return QCoreApplication::translate("CliTexts", "%1 with --set and --keep").arg(file);
    if (set)
        return QCoreApplication::translate("CliTexts", "%1 with --set").arg(file);
    if (kept)
        return QCoreApplication::translate("CliTexts", "%1 with --keep").arg(file);
    return file;
}

// Rows under this header need their cells in the same order, field, file, tracker, or the two
// sides of the comparison are mistaken for each other.
QStringList comparisonHeader(const QString &file)
{
    return { FieldHeading(), file, QCoreApplication::translate("CliTexts", "Tracker") };
}

// Covers fields that are left out because of what Write would do with their values; fields absent
// from the file are the case of notInFile.
QString notCompared(const QStringList &fields)
{
    return QCoreApplication::translate(
        "CliTexts", "Not compared, as Write would not send them or would refuse them: %1.")
        .arg(fields.join(QStringLiteral(", ")));
}

QString notInFile(const QString &file, const QStringList &fields)
{
    return QCoreApplication::translate("CliTexts", "Not compared, as %1 lacks them: %2.")
        .arg(file, fields.join(QStringLiteral(", ")));
}

QString fieldsMissing(const QString &file, const QStringList &fields)
{
    return QCoreApplication::translate("CliTexts",
        "%1 lacks %2: Write would empty them on the tracker, so the file is "
        "refused.")
        .arg(file, fields.join(QStringLiteral(", ")));
}

// Common base of portOpenFailure and portLost. The advice follows after one blank, so the reason
// should read as a finished sentence; with empty advice nothing is added, and the message does not
// end in a stray blank.
QString portFailure(const QString &port, const QString &reason, const QString &advice)
{
    const QString failure = QStringLiteral("%1: %2").arg(port, reason);
    return advice.isEmpty() ? failure : failure + u' ' + advice;
}

// Begins with a blank because it is appended to a finished sentence; used alone, it would start
// indented.
QString partlyWritten()
{
    return QCoreApplication::translate(
        "CliTexts", " The tracker may now be partly written: write the file again.");
}

// Returns an empty text when no write is given, so callers can append the result without a test of
// their own. Presence decides, not the count: with 0 sent of 40 planned, the sentence still
// appears and says "0 of the 40 commands".
QString partlyWritten(std::optional<WriteProgress> write)
{
    if (!write)
        return {};
    return QCoreApplication::translate("CliTexts",
        " The tracker may now be partly written (%1 of the %2 commands this write sends went "
        "out): write the file again.")
        .arg(write->sent)
        .arg(write->planned);
}

// A mapped name is shown with the device behind it: COM3 on /dev/ttyUSB0 begins "COM3
// (/dev/ttyUSB0): ". When both are equal, as with a device path, it is named once.
QString portOpenFailure(
    const QString &port, const QString &device, const QString &reason, const QString &advice)
{
    if (port == device)
        return portFailure(port, reason, advice);
    return portFailure(QStringLiteral("%1 (%2)").arg(port, device), reason, advice);
}

// Without a write the message ends after the reason; with one, the count of commands that went out
// follows, as the tracker may hold old and new values side by side.
QString portLost(const QString &port, const QString &reason, std::optional<WriteProgress> write)
{
    return portFailure(port, reason) + partlyWritten(write);
}

QString linkClosed(const QString &port)
{
    return QCoreApplication::translate("CliTexts", "%1: the link closed.").arg(port);
}

QString noAnswer(int attempts)
{
    return QCoreApplication::translate("CliTexts",
        "the tracker did not answer %1 setup requests. Restart it (power it "
        "off and on) while the requests go out.")
        .arg(attempts);
}

QString backupKept(const QString &path)
{
    return QCoreApplication::translate(
        "CliTexts", "the tracker's configuration before the write is kept in %1")
        .arg(path);
}

QString linesMissing(const QList<int> &lines)
{
    // The singular applies to exactly one missing line. Each form is a translation entry of its
    // own, put in as a word before the numbers.
    return QCoreApplication::translate("CliTexts", "the tracker's reply lacks %1 %2.")
        .arg(lines.size() == 1 ? QCoreApplication::translate("CliTexts", "line")
                               : QCoreApplication::translate("CliTexts", "lines"),
            status::lineNumbers(lines));
}

// The plain WriteProgress converts to an optional that holds a value, so the note with counts is
// always added. With 12 sent of 40 planned: "the write stopped after 12 commands. The tracker may
// now be partly written (12 of the 40 commands this write sends went out): write the file again."
QString writeStopped(WriteProgress write)
{
    return QCoreApplication::translate("CliTexts", "the write stopped after %1 commands.")
               .arg(write.sent)
        + partlyWritten(write);
}

QString leftOut(const QStringList &fields)
{
    return QCoreApplication::translate(
        "CliTexts", "not written, as they hold none of their values: %1.")
        .arg(fields.join(QStringLiteral(", ")));
}

// Takes the partlyWritten without counts, since this sentence gives its own, such as 38 of 40;
// those count acknowledgements, not commands that went out.
QString notAcknowledged(int acknowledged, int sent)
{
    return QCoreApplication::translate(
               "CliTexts", "the tracker acknowledged %1 of the %2 commands sent.")
               .arg(acknowledged)
               .arg(sent)
        + partlyWritten();
}

QString portEchoes(const QString &port)
{
    return QCoreApplication::translate(
        "CliTexts", "%1: the port returns what is sent: is it a loopback plug or a modem?")
        .arg(port);
}

// Joins three facts: which signal came, how many exit requests were sent and, if a write is given,
// how far it got. SIGTERM after one exit request and no write gives "stopped by SIGTERM: the link
// is closed, one of the two exit requests was sent."
QString stopped(int signal, std::optional<WriteProgress> write, int exitRequestsSent)
{
    QString name;
    switch (signal) {
    case SIGINT:
        name = QStringLiteral("SIGINT");
        break;
    case SIGTERM:
        name = QStringLiteral("SIGTERM");
        break;
#ifdef SIGHUP
    // Windows does not define SIGHUP, so without the #ifdef around this case the file would not
    // compile there.
    case SIGHUP:
        name = QStringLiteral("SIGHUP");
        break;
#endif
    // A signal without a name above is shown by its number, so the sentence still says what
    // stopped the command.
    default:
        name = QCoreApplication::translate("CliTexts", "signal %1").arg(signal);
    }
    // Each of the three texts ends in a full stop, because the sentence of partlyWritten may
    // follow and brings only a blank.
    QString sent;
    switch (exitRequestsSent) {
    case 0:
        sent = QCoreApplication::translate("CliTexts", "no exit request was sent.");
        break;
    case 1:
        sent = QCoreApplication::translate("CliTexts", "one of the two exit requests was sent.");
        break;
    // Takes 2 and every number other than 0 and 1, so the caller must pass a count from 0 to 2 for
    // the text to be true.
    default:
        sent = QCoreApplication::translate("CliTexts", "both exit requests were sent.");
    }
    return QCoreApplication::translate("CliTexts", "stopped by %1: the link is closed, %2")
               .arg(name, sent)
        + partlyWritten(write);
}

QString noSuchComPort(const QString &name)
{
    // One arg call fills both places marked %1 with the name.
    return QCoreApplication::translate("CliTexts",
        "%1: No such port , %1 maps to no device . \"ve715-config ports\" lists the ports "
        "there are.")
        .arg(name);
}

// The reason for the settings file stands directly before "Its" with no punctuation between, so
// status::settingsFileReason must return a full sentence. settingsFileUnused relies on the same.
QString comPortUnmapped(const QString &name, const IniFileStatus &settingsFile)
{
    return QCoreApplication::translate("CliTexts",
        "%1: %2 Its [Ports] section may pin %1 to another device than the one "
        "it would map to, so COM ports are not used: give the device instead, "
        "-p DEVICE (\"ve715-config ports\" lists them).")
        .arg(name, status::settingsFileReason(settingsFile));
}

QString settingsFileUnused(const IniFileStatus &settingsFile)
{
    return QCoreApplication::translate(
        "CliTexts", "%1 Its [Ports] section is not used, and COM ports are not mapped.")
        .arg(status::settingsFileReason(settingsFile));
}

// Both endings share a start without a full stop, so each brings its own punctuation: no other
// device gives "... is present. Check the cable.", while /dev/ttyS0 gives "... is present, only
// /dev/ttyS0. Name the port ...".
QString autoFoundNone(const QStringList &otherDevices)
{
    const QString none
        = QCoreApplication::translate("CliTexts", "-p auto: no USB serial adapter is present");
    if (otherDevices.isEmpty())
        return none + QCoreApplication::translate("CliTexts", ". Check the cable.");
    // The call to arg binds tighter than +, so it fills the second text alone and does not search
    // the shared start.
    return none
        + QCoreApplication::translate(
            "CliTexts", ", only %1. Name the port with -p COMn or -p DEVICE.")
              .arg(otherDevices.join(QStringLiteral(", ")));
}

// The count goes in first: digits hold no marker, so the second call finds only the %2 of the text
// itself. The wording is plural and fits two or more devices.
QString autoFoundSeveral(const QStringList &usbDevices)
{
    return QCoreApplication::translate(
        "CliTexts", "-p auto: %1 USB serial adapters are present: %2. Name one with -p.")
        .arg(usbDevices.size())
        .arg(usbDevices.join(QStringLiteral(", ")));
}

QString portsDescription()
{
    return QCoreApplication::translate(
        "CliTexts", "List the COM ports: devices, USB adapters, which are in use.");
}

QString noPortFound()
{
    return QCoreApplication::translate("CliTexts",
        "No serial port found. Check the cable; on Linux, that your user is in the dialout group.");
}

// The order is fixed: each row set under these headings must give port, device, state and adapter
// in turn.
QStringList portsHeader()
{
    return { QCoreApplication::translate("CliTexts", "Port"),
        QCoreApplication::translate("CliTexts", "Device"),
        QCoreApplication::translate("CliTexts", "State"),
        QCoreApplication::translate("CliTexts", "Adapter") };
}

// Either part may be empty. A name "CP2102" with serial "0001" gives "CP2102, serial 0001", the
// serial alone "serial 0001", the name alone "CP2102", and neither an empty cell; the comma
// appears only between two parts.
QString adapterCell(const PortRow &row)
{
    if (row.serial.isEmpty())
        return row.adapter;
    return (row.adapter.isEmpty() ? QString() : row.adapter + QStringLiteral(", "))
        + QStringLiteral("serial ") + row.serial;
}

QString portState(const PortRow &row)
{
    switch (row.state) {
    case LinkError::None:
        return QCoreApplication::translate("CliTexts", "free");
    case LinkError::Busy:
        // The holder's name is added only when it is known; otherwise the cell would end in "by"
        // and nothing after it.
        return row.holder.isEmpty()
            ? QCoreApplication::translate("CliTexts", "in use")
            : QCoreApplication::translate("CliTexts", "in use by %1").arg(row.holder);
    case LinkError::PermissionDenied:
        return QCoreApplication::translate("CliTexts", "denied");
    case LinkError::NoSuchPort:
        return QCoreApplication::translate("CliTexts", "missing");
    // Named one by one instead of under a default label, so that a compiler with switch warnings
    // on points out an enumerator added later. These states leave the switch and share the text
    // below, which adds the system's own message if there is one.
    case LinkError::SettingsUnusable:
    case LinkError::AlreadyOpen:
    case LinkError::NotAccepted:
    case LinkError::Lost:
    case LinkError::Other:
        break;
    }
    return row.systemText.isEmpty()
        ? QCoreApplication::translate("CliTexts", "fails")
        : QCoreApplication::translate("CliTexts", "fails: %1").arg(row.systemText);
}

// Fixed words, neither translated nor holding blanks ("in-use" where portState says "in use"),
// which suits output that programs read; changing one breaks whatever compares it. The states that
// portState words as "fails" share the default, without the system's message.
QString portStateCode(LinkError state)
{
    switch (state) {
    case LinkError::None:
        return QStringLiteral("free");
    case LinkError::Busy:
        return QStringLiteral("in-use");
    case LinkError::PermissionDenied:
        return QStringLiteral("denied");
    case LinkError::NoSuchPort:
        return QStringLiteral("missing");
    default:
        return QStringLiteral("fails");
    }
}

// The user's text stands in quotes, so that an empty argument or a blank at either end can be
// seen.
QString notALatitude(const QString &text)
{
    return QCoreApplication::translate("CliTexts",
        "\"%1\" is not a latitude; write it as 30.5833N, 30:35.00N or 30.5833, up to 90 "
        "degrees.")
        .arg(text);
}

QString notALongitude(const QString &text)
{
    return QCoreApplication::translate("CliTexts",
        "\"%1\" is not a longitude; write it as 114.2833E, 114:17.00E or 114.2833, up to 180 "
        "degrees.")
        .arg(text);
}

// An overlay takes the place of the table character: "A>" is overlay A with the code ">", just as
// "/>" is table "/" with the same code.
QString notASymbol(const QString &text)
{
    return QCoreApplication::translate("CliTexts",
        "\"%1\" is not a symbol; it takes two characters, the table (/, \\ or an overlay "
        "0-9, A-Z) and the code (! to ~), such as />.")
        .arg(text);
}

QString notAPhg(const QString &text)
{
    return QCoreApplication::translate("CliTexts",
        "\"%1\" is not a PHG; it takes four digits, such as 1010, or WATTS,FEET,DB[,DEGREES], "
        "such as 5,20,3,90.")
        .arg(text);
}

QString notAnAmbiguity(const QString &text)
{
    return QCoreApplication::translate("CliTexts", "--ambiguity takes 0 to 4, not \"%1\".")
        .arg(text);
}

QString notAPosition()
{
    return QCoreApplication::translate("CliTexts", "these values make no position report.");
}

QString phgGives(const QString &code, const QString &values)
{
    return QCoreApplication::translate("CliTexts", "%1 gives %2.").arg(code, values);
}

// Giving both numbers lets the user work out the excess: 45 characters against a limit of 40 are 5
// too many.
QString longerThanBox(int length, int limit)
{
    return QCoreApplication::translate(
        "CliTexts", "the text is %1 characters; the tracker's Virtual GPS box takes %2.")
        .arg(length)
        .arg(limit);
}

// Each note begins with the word portState shows for the same state, so a reader can match it to
// the table; change the two together. States without a note, None among them, return an empty
// text, which a caller can test before printing.
QString portStateNote(LinkError state)
{
    switch (state) {
    case LinkError::Busy:
        return QCoreApplication::translate("CliTexts", "in use: another program holds the port.");
    case LinkError::PermissionDenied:
        return QCoreApplication::translate("CliTexts",
            "denied: you may not use the device; on Linux add your user to the "
            "dialout group and log in again.");
    case LinkError::NoSuchPort:
        return QCoreApplication::translate(
            "CliTexts", "missing: the [Ports] entry names a device that is not there.");
    default:
        return {};
    }
}

} // namespace ve715::cli::texts
