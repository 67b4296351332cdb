#pragma once

#include "link/PortRows.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// Every text of the command line that a user reads, in one place.
namespace ve715::cli::texts {

// The program and its commands.
QString overviewHelp(const QString &commandList);
QString versionLine();
QString programError(const QString &message);  // "ve715-config: " and the message
QString commandPrefix(const QString &command); // "ve715-config NAME: "
QString outputFailed();
// Why the window mode cannot start where no display can be reached.
QString noDisplay();
// Why the window cannot open when its library cannot be loaded; the reason is the loader's.
QString windowLibraryFailed(const QString &reason);

// Usage errors.
QString helpHint(const QString &command); // for the program itself when empty
QString helpOptionDescription();
QString unknownArgument(const QString &argument);
// A repeated --output or --log, a usage error; any other repeated option with a value.
QString repeatedFileOption(const QString &option);
QString repeatedOption(const QString &option, const QString &last);
QString unknownOption(const QString &option);
QString missingValue(const QString &option);
QString missingArgument(const QString &name);
QString unexpectedArgument(const QString &argument);
QString answersAlone(const QString &option);

// The commands and their arguments, as --help describes them.
QString readDescription();
QString writeDescription();
QString verifyDescription();
QString checkDescription();
QString defaultsDescription();
QString showDescription();
QString diffDescription();
QString portOptionDescription();
QString attemptsOptionDescription(int attempts);
QString keepSetupOptionDescription();
QString logOptionDescription();
QString quietOptionDescription();
QString jsonOptionDescription();
QString outputOptionDescription();
QString setOptionDescription(const QStringList &fields);
QString noVerifyOptionDescription();
QString noBackupOptionDescription();
QString keepOptionDescription();
QString writeFileDescription();
QString verifyFileDescription();
QString configFileDescription();
QString firstFileDescription();
QString secondFileDescription();

// Usage errors of the tracker commands.
QString emptyPort();
QString badAttempts(int most);
QString notAnAssignment(const QString &text);
QString unknownField(const QString &name);
QString notOneOf(const QString &field, const QString &value, const QStringList &values);
QString valueTooLong(const QString &field, int limit);
QString keepNeedsBackup();

// What messages call the file "-" stands for.
inline QString StandardInput()
{
    return QCoreApplication::translate("CliTexts", "standard input");
}

// Fields and values in tables and lines.
inline QString MissingValue()
{
    return QCoreApplication::translate("CliTexts", "(missing)");
} // a field the file lacks
inline QString FieldHeading()
{
    return QCoreApplication::translate("CliTexts", "Field");
}
QString refusalLine(const QString &file, const QString &field, const QString &reason);
QString refusedMark(const QString &reason);
// A text Write sends whole though its box takes fewer characters.
QString warningLine(const QString &file, const QString &field, const QString &warning);
QString warningMark(const QString &warning);
inline QString NothingSent()
{
    return QCoreApplication::translate("CliTexts", "nothing was sent to the tracker.");
}
QString writeTakesAll(const QString &file);
QString trackerHolds(const QString &file);
// The file as --set and --keep changed it.
QString withChanges(const QString &file, bool set, bool kept);
QStringList comparisonHeader(const QString &file);
QString notCompared(const QStringList &fields);
QString notInFile(const QString &file, const QStringList &fields); // not compared either
QString fieldsMissing(const QString &file, const QStringList &fields);
// verify --json: each finding's code, and its reason in English.
inline const QString DiffersCode = QStringLiteral("differs");
inline const QString DiffersReason = QStringLiteral("The tracker holds another value.");
inline const QString NotComparedCode = QStringLiteral("not-compared");
inline const QString NotComparedReason
    = QStringLiteral("Not compared, as Write would not send it or would refuse it.");
inline const QString NotInFileCode = QStringLiteral("missing");
inline const QString NotInFileReason = QStringLiteral("Not compared, as the file lacks it.");

// The exchanges with the tracker.
inline QString ReadingBack()
{
    return QCoreApplication::translate("CliTexts", "Reading the configuration back ......");
}
inline QString ReadingForBackup()
{
    return QCoreApplication::translate("CliTexts", "Reading the configuration for a backup ......");
}
QString backupKept(const QString &path);
// With the device and the fix after the reason, for a port that is denied or held.
QString portFailure(const QString &port, const QString &reason, const QString &advice = {});
// The port that would not open, with the device a COM number maps to.
QString portOpenFailure(
    const QString &port, const QString &device, const QString &reason, const QString &advice = {});
// How far a write that stopped early came: sent of the planned commands this write sends.
struct WriteProgress {
    int sent = 0;
    int planned = 0;
};
QString portLost(
    const QString &port, const QString &reason, std::optional<WriteProgress> write = {});
QString linkClosed(const QString &port);
QString noAnswer(int attempts);
QString linesMissing(const QList<int> &lines);
QString writeStopped(WriteProgress write);
QString notAcknowledged(int acknowledged, int sent);
QString portEchoes(const QString &port);
// What a signal stopped, and how many of the two exit requests had gone out.
QString stopped(int signal, std::optional<WriteProgress> write, int exitRequestsSent);
// After a write's result: the fields it left out on purpose, by their names in files.
QString leftOut(const QStringList &fields);

// PORT.
QString noSuchComPort(const QString &name);
QString comPortUnmapped(const QString &name, const IniFileStatus &settingsFile);
QString settingsFileUnused(const IniFileStatus &settingsFile);
QString autoFoundNone(const QStringList &otherDevices);
QString autoFoundSeveral(const QStringList &usbDevices);

// ports.
QString portsDescription();
QString noPortFound();
QStringList portsHeader();
inline const QString UnmappedPort = QStringLiteral("-"); // a device while COMn is not mapped
QString portState(const PortRow &row);
// The adapter column: "FTDI FT232R USB UART (0403:6001), serial A50285BI".
QString adapterCell(const PortRow &row);
QString portStateNote(LinkError state); // empty for a state that needs none
// The state's stable code in --json: free, in-use, denied, missing or fails.
QString portStateCode(LinkError state);
// Where a number given to a device earlier in the run shows "missing".
inline QString UnpluggedNote()
{
    return QCoreApplication::translate(
        "CliTexts", "missing: the device was unplugged; its COM number waits for it.");
}

} // namespace ve715::cli::texts
