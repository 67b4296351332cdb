/*
 * Judges the values of one loaded configuration file and reports the outcome as text lines or as
 * one JSON object. The base class hands executeWithFile() the file, and judge() sorts its results
 * into refusals and warnings. Both forms of output show the same two lists, and the exit code is
 * settled before either is printed.
 */
#include "cli/CheckCommand.h"

#include "cli/ConfigFiles.h"
#include "cli/ExitCodes.h"
#include "cli/JsonOutput.h"
#include "cli/Judgement.h"
#include "cli/Streams.h"
#include "cli/Texts.h"
#include "fields/FieldTable.h"

#include <QFileInfo>
#include <QTextStream>

namespace ve715::cli {
CheckCommand::CheckCommand()
    : FileCommand(QStringLiteral("check"), texts::checkDescription(), MissingFields::Refused)
{
}

QList<QCommandLineOption> CheckCommand::options() const
{
    return { jsonOption() };
}

int CheckCommand::executeWithFile(const QCommandLineParser &parser, const FileArgument &file)
{
    const LoadedConfig &config = file.config;
    // The text lines name the file by the last part of its path: "configs/a.ve715" is shown as
    // "a.ve715".
    const QString fileName = QFileInfo(file.path).fileName();
    const bool json = parser.isSet(jsonOption());
    const auto [refusals, warnings] = judge(config.fields, json);
    // Warnings do not count here: two warnings and no refusal still end with 0, while a single
    // refusal gives 5.
    const int exitCode = refusals.isEmpty() ? exitcode::Done : exitcode::Refused;
    if (json) {
        QJsonArray findings;
        for (const Refusal &refusal : refusals)
            findings.append(finding(refusal.field, valueOf(config.fields, refusal.field),
                std::nullopt, refusal.code, refusal.reason));
        QJsonArray warningList;
        for (const TextWarning &warning : warnings)
            warningList.append(finding(warning.field, valueOf(config.fields, warning.field),
                std::nullopt, warning.code, warning.text));
        printJson(QJsonObject { { QStringLiteral("ok"), refusals.isEmpty() },
            { QStringLiteral("findings"), findings },
            { QStringLiteral("warnings"), warningList } });
        return exitCode;
    }
    QTextStream &out = standardOutput();
    for (const Refusal &refusal : refusals)
        out << texts::refusalLine(fileName, fieldInfo(refusal.field).name, refusal.reason) << u'\n';
    for (const TextWarning &warning : warnings)
        out << texts::warningLine(fileName, fieldInfo(warning.field).name, warning.text) << u'\n';
    // This line can follow warnings, as only a refusal holds it back.
    if (refusals.isEmpty())
        out << texts::writeTakesAll(fileName) << u'\n';
    return exitCode;
}

} // namespace ve715::cli
