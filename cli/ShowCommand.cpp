#include "cli/ShowCommand.h"

#include "cli/ConfigFiles.h"
#include "cli/ExitCodes.h"
#include "cli/FieldArguments.h"
#include "cli/JsonOutput.h"
#include "cli/Judgement.h"
#include "cli/Streams.h"
#include "cli/TextTable.h"
#include "cli/Texts.h"
#include "fields/ConfigFile.h"
#include "fields/FieldTable.h"

#include <QTextStream>

namespace ve715::cli {
namespace {

void printTable(const LoadedConfig &config, const Judgement &judgement)
{
    QList<QStringList> rows;
    for (const FieldInfo &info : fieldTable()) {
        QStringList row { info.name, info.displayName };
        if (config.missing.contains(info.name)) {
            rows.append(row << texts::MissingValue());
            continue;
        }
        row << valueText(valueOf(config.fields, info.field));
        if (const Refusal *refusal = judgement.refusalOf(info.field))
            row << texts::refusedMark(refusal->reason);
        else if (const TextWarning *warning = judgement.warningOf(info.field))
            row << texts::warningMark(warning->text);
        rows << row;
    }
    standardOutput() << textTable(rows);
}

// The fields the file lacks are not keys of the object, as they are not in the file.
void printJsonFields(const LoadedConfig &config, const Judgement &judgement)
{
    QJsonObject fields;
    for (const FieldInfo &info : fieldTable()) {
        if (config.missing.contains(info.name))
            continue;
        const Refusal *refusal = judgement.refusalOf(info.field);
        const TextWarning *warning = judgement.warningOf(info.field);
        fields.insert(info.name,
            QJsonObject {
                { QStringLiteral("value"), fileValue(valueOf(config.fields, info.field)) },
                { QStringLiteral("caption"), QString(info.displayName) },
                { QStringLiteral("refused"),
                    refusal ? QJsonValue(reasonObject(refusal->code, refusal->reason))
                            : QJsonValue() },
                { QStringLiteral("warning"),
                    warning ? QJsonValue(reasonObject(warning->code, warning->text))
                            : QJsonValue() },
            });
    }
    printJson(fields);
}

} // namespace

ShowCommand::ShowCommand()
    : FileCommand(QStringLiteral("show"), texts::showDescription(), MissingFields::Noted)
{
}

QList<QCommandLineOption> ShowCommand::options() const
{
    return { jsonOption() };
}

int ShowCommand::executeWithFile(const QCommandLineParser &parser, const FileArgument &file)
{
    const LoadedConfig &config = file.config;
    const bool json = parser.isSet(jsonOption());
    const Judgement judgement = judge(config.fields, json);
    if (json)
        printJsonFields(config, judgement);
    else
        printTable(config, judgement);
    return exitcode::Done;
}

} // namespace ve715::cli
