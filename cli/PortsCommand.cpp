/*
 * Lists the serial ports as a table with notes or as a JSON array. Both forms are made from the
 * same rows, which portRows() gathers once for a run; the table adds notes that explain the states
 * found in it. An unreadable settings file or an empty listing is reported, but neither makes the
 * command fail.
 */
#include "cli/PortsCommand.h"

#include "cli/ExitCodes.h"
#include "cli/JsonOutput.h"
#include "cli/Streams.h"
#include "cli/TextTable.h"
#include "cli/Texts.h"
#include "link/PortRows.h"

#include <QTextStream>

#include <set>

namespace ve715::cli {

QList<QStringList> portTableLines(const QList<PortRow> &rows)
{
    QList<QStringList> lines { texts::portsHeader() };
    for (const PortRow &row : rows) {
        // The cells follow the order of portsHeader()'s four headings, so the two must change
        // together.
        lines.append({ row.port.isEmpty() ? texts::UnmappedPort : row.port, row.device,
            texts::portState(row), texts::adapterCell(row) });
    }
    return lines;
}

void printJsonRows(const QList<PortRow> &rows)
{
    QJsonArray array;
    for (const PortRow &row : rows) {
        // The state goes out as a fixed code instead of the table's translated word, so that
        // scripts can compare it.
        array.append(QJsonObject {
            { QStringLiteral("port"), textOrNull(row.port) },
            { QStringLiteral("device"), row.device },
            { QStringLiteral("adapter"), textOrNull(row.adapter) },
            { QStringLiteral("serial"), textOrNull(row.serial) },
            { QStringLiteral("state"), texts::portStateCode(row.state) },
            { QStringLiteral("holder"), textOrNull(row.holder) },
        });
    }
    printJson(array);
}

QStringList portTableNotes(const QList<PortRow> &rows)
{
    // A set, so three busy ports give one note, and the notes follow LinkError's order, not that
    // of the rows.
    std::set<LinkError> states;
    bool unplugged = false; // a device given a number earlier in this run, gone since
    for (const PortRow &row : rows) {
        // portStateNote() explains a missing port by its [Ports] entry, which does not fit a row
        // that is not pinned; such a row gets the unplugged note instead.
        if (row.state == LinkError::NoSuchPort && !row.pinned)
            unplugged = true;
        else
            states.insert(row.state);
    }
    QStringList notes;
    for (const LinkError state : states) {
        const QString note = texts::portStateNote(state);
        if (!note.isEmpty())
            notes << note;
    }
    if (unplugged)
        notes << texts::UnpluggedNote();
    return notes;
}

PortsCommand::PortsCommand(PortEnvironment environment)
    : Command(QStringLiteral("ports"), texts::portsDescription())
    , m_environment(std::move(environment))
{
}

QList<QCommandLineOption> PortsCommand::options() const
{
    return { jsonOption() };
}

int PortsCommand::execute(const QStringList &arguments)
{
    const Parsed parsed = parse(arguments);
    if (!parsed.parser)
        return parsed.exitCode;

    const IniFileStatus settingsFile = m_environment.settingsFile();
    if (!settingsFile.ok())
        printError(texts::settingsFileUnused(settingsFile));
    const QList<PortRow> rows = portRows(m_environment);
    // Comes before the test for no rows, so that a script gets an array even then: [].
    if (parsed.parser->isSet(jsonOption())) {
        printJsonRows(rows);
        return exitcode::Done;
    }
    QTextStream &out = standardOutput();
    if (rows.isEmpty()) {
        out << texts::noPortFound() << u'\n';
        return exitcode::Done;
    }
    out << textTable(portTableLines(rows));
    for (const QString &note : portTableNotes(rows))
        out << note << u'\n';
    return exitcode::Done;
}

} // namespace ve715::cli
