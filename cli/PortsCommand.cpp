#include "cli/PortsCommand.h"

#include "cli/ExitCodes.h"
#include "cli/JsonOutput.h"
#include "cli/PortRows.h"
#include "cli/Streams.h"
#include "cli/TextTable.h"
#include "cli/Texts.h"

#include <QTextStream>

#include <set>

namespace ve715::cli {
namespace {

void printTable(const QList<PortRow> &rows)
{
    QTextStream &out = standardOutput();
    if (rows.isEmpty()) {
        out << texts::noPortFound() << u'\n';
        return;
    }
    QList<QStringList> lines { texts::portsHeader() };
    std::set<LinkError> states;
    for (const PortRow &row : rows) {
        lines.append({ row.port.isEmpty() ? texts::UnmappedPort : row.port, row.device,
            texts::portState(row.check), texts::adapterCell(row.adapter) });
        states.insert(row.check.error);
    }
    out << textTable(lines);
    for (const LinkError state : states) {
        const QString note = texts::portStateNote(state);
        if (!note.isEmpty())
            out << note << u'\n';
    }
}

void printJsonRows(const QList<PortRow> &rows)
{
    QJsonArray array;
    for (const PortRow &row : rows) {
        array.append(QJsonObject {
            { QStringLiteral("port"), textOrNull(row.port) },
            { QStringLiteral("device"), row.device },
            { QStringLiteral("adapter"), textOrNull(row.adapter.description) },
            { QStringLiteral("serial"), textOrNull(row.adapter.serial) },
            { QStringLiteral("state"), texts::portStateCode(row.check.error) },
            { QStringLiteral("holder"), textOrNull(row.check.holder) },
        });
    }
    printJson(array);
}

} // namespace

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
    if (parsed.parser->isSet(jsonOption()))
        printJsonRows(rows);
    else
        printTable(rows);
    return exitcode::Done;
}

} // namespace ve715::cli
