#include "cli/ShowCommand.h"

#include "cli/ConfigFiles.h"
#include "cli/ExitCodes.h"
#include "cli/FieldArguments.h"
#include "cli/Streams.h"
#include "cli/TextTable.h"
#include "cli/Texts.h"
#include "fields/FieldTable.h"
#include "protocol/WriteChecks.h"

#include <QTextStream>

namespace ve715::cli {

ShowCommand::ShowCommand()
    : Command(QStringLiteral("show"), texts::showDescription())
{
}

QList<PositionalArgument> ShowCommand::positionalArguments() const
{
    return { { QStringLiteral("FILE"), texts::configFileDescription() } };
}

int ShowCommand::execute(const QStringList &arguments)
{
    const Parsed parsed = parse(arguments);
    if (!parsed.parser)
        return parsed.exitCode;
    const std::optional<LoadedConfig> config
        = loadConfigArgument(name(), parsed.parser->positionalArguments().constFirst());
    if (!config)
        return exitcode::ConfigFile;

    const QList<Refusal> refusals = allRefusals(config->fields);
    QList<QStringList> rows;
    for (const FieldInfo &info : fieldTable()) {
        if (config->missing.contains(info.name)) {
            rows.append({ fieldDisplayName(info.field), texts::MissingValue() });
            continue;
        }
        QStringList row { fieldDisplayName(info.field),
            valueText(valueOf(config->fields, info.field)) };
        for (const Refusal &refusal : refusals) {
            if (refusal.field == info.field)
                row << texts::refusedMark(refusal.reason);
        }
        rows << row;
    }
    standardOutput() << textTable(rows);
    return exitcode::Done;
}

} // namespace ve715::cli
