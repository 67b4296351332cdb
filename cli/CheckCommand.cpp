#include "cli/CheckCommand.h"

#include "cli/ConfigFiles.h"
#include "cli/ExitCodes.h"
#include "cli/Streams.h"
#include "cli/Texts.h"
#include "fields/FieldTable.h"
#include "protocol/WriteChecks.h"

#include <QFileInfo>
#include <QTextStream>

namespace ve715::cli {

CheckCommand::CheckCommand()
    : Command(QStringLiteral("check"), texts::checkDescription())
{
}

QList<PositionalArgument> CheckCommand::positionalArguments() const
{
    return { { QStringLiteral("FILE"), texts::configFileDescription() } };
}

int CheckCommand::execute(const QStringList &arguments)
{
    const Parsed parsed = parse(arguments);
    if (!parsed.parser)
        return parsed.exitCode;
    const QString path = parsed.parser->positionalArguments().constFirst();
    const std::optional<LoadedConfig> config
        = loadConfigArgument(name(), path, MissingFields::Refused);
    if (!config)
        return exitcode::ConfigFile;

    const QString fileName = QFileInfo(path).fileName();
    const QList<Refusal> refusals = allRefusals(config->fields);
    QTextStream &out = standardOutput();
    if (refusals.isEmpty()) {
        out << texts::writeTakesAll(fileName) << u'\n';
        return exitcode::Done;
    }
    for (const Refusal &refusal : refusals)
        out << texts::refusalLine(fileName, fieldInfo(refusal.field).name, refusal.reason) << u'\n';
    return exitcode::Refused;
}

} // namespace ve715::cli
