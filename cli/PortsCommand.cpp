#include "cli/PortsCommand.h"

#include "cli/ExitCodes.h"
#include "cli/Streams.h"
#include "cli/TextTable.h"
#include "cli/Texts.h"
#include "link/PortSurvey.h"

#include <QTextStream>

#include <algorithm>
#include <set>

namespace ve715::cli {
namespace {

struct PortRow {
    QString name;
    QString device;
    PortCheck check;
    QString adapter;
};

// The present devices by their paths alone, while no COM number is mapped.
QList<PortRow> surveyDevices(const PortEnvironment &environment)
{
    QList<PortRow> rows;
    for (const SerialDevice &device : environment.presentDevices())
        rows.append({ texts::UnmappedPort, device.path, environment.checkDevice(device.path),
            environment.describeAdapter(device.path) });
    std::sort(rows.begin(), rows.end(),
        [](const PortRow &a, const PortRow &b) { return a.device < b.device; });
    return rows;
}

// Every COM number that maps to a device, as the survey lists them.
QList<PortRow> surveyPorts(const PortEnvironment &environment)
{
    QList<PortRow> rows;
    for (const PortMapping &mapping :
        portMapping(environment.portsSection(), environment.presentDevices())) {
        rows.append({ QStringLiteral("COM%1").arg(mapping.port), mapping.device,
            environment.checkDevice(mapping.device), environment.describeAdapter(mapping.device) });
    }
    return rows;
}

} // namespace

PortsCommand::PortsCommand(PortEnvironment environment)
    : Command(QStringLiteral("ports"), texts::portsDescription())
    , m_environment(std::move(environment))
{
}

int PortsCommand::execute(const QStringList &arguments)
{
    const Parsed parsed = parse(arguments);
    if (!parsed.parser)
        return parsed.exitCode;

    const IniFileStatus settingsFile = m_environment.settingsFile();
    if (!settingsFile.ok())
        printError(texts::settingsFileUnused(settingsFile));
    const QList<PortRow> rows
        = settingsFile.ok() ? surveyPorts(m_environment) : surveyDevices(m_environment);
    QTextStream &out = standardOutput();
    if (rows.isEmpty()) {
        out << texts::noPortFound() << u'\n';
        return exitcode::Done;
    }
    QList<QStringList> lines { texts::portsHeader() };
    std::set<LinkError> states;
    for (const PortRow &row : rows) {
        lines.append({ row.name, row.device, texts::portState(row.check), row.adapter });
        states.insert(row.check.error);
    }
    out << textTable(lines);
    for (const LinkError state : states) {
        const QString note = texts::portStateNote(state);
        if (!note.isEmpty())
            out << note << u'\n';
    }
    return exitcode::Done;
}

} // namespace ve715::cli
