/*
 * Loads two configuration files and compares them field by field in the field table's order, each
 * value optional so that a field the file lacks stays distinct from an empty one. One pass fills
 * both the text rows and the JSON array; --json only picks which is printed. The exit code is the
 * same for both forms.
 */
#include "cli/DiffCommand.h"

#include "cli/ConfigFiles.h"
#include "cli/ExitCodes.h"
#include "cli/FieldArguments.h"
#include "cli/JsonOutput.h"
#include "cli/Streams.h"
#include "cli/TextTable.h"
#include "cli/Texts.h"
#include "fields/FieldTable.h"

#include <QTextStream>

#include <optional>

namespace ve715::cli {

DiffCommand::DiffCommand()
    : Command(QStringLiteral("diff"), texts::diffDescription())
{
}

QList<PositionalArgument> DiffCommand::positionalArguments() const
{
    return { { QStringLiteral("A"), texts::firstFileDescription() },
        { QStringLiteral("B"), texts::secondFileDescription() } };
}

int DiffCommand::execute(const QStringList &arguments)
{
    const Parsed parsed = parse(arguments);
    if (!parsed.parser)
        return parsed.exitCode;
    const QStringList paths = parsed.parser->positionalArguments();
    const std::optional<LoadedConfig> a = loadConfigArgument(name(), paths[0]);
    // B is read only once A has loaded, so a failure in A is reported alone.
    const std::optional<LoadedConfig> b = a ? loadConfigArgument(name(), paths[1]) : std::nullopt;
    if (!a || !b)
        return exitcode::ConfigFile;

    // The files' own values, as the window would show them: no rule of Write applies here.
    QList<QStringList> rows { { texts::FieldHeading(), paths[0], paths[1] } };
    // Decides the exit code and whether the table is printed, as `rows` holds its heading from the
    // start. With --json, equal files print an empty array.
    QJsonArray differing;
    // A field a file lacks differs from any value the other holds, the empty text included.
    const auto valueIn = [](const LoadedConfig &config, const FieldInfo &info) {
        // The missing list has to be asked first: config.fields alone does not tell a lacking
        // field from one the file gives.
        return config.missing.contains(info.name)
            ? std::nullopt
            : std::optional<FieldValue>(valueOf(config.fields, info.field));
    };
    const auto shown = [](const std::optional<FieldValue> &value) {
        // A lacking field gets a text of its own in the table, apart from valueText()'s text for
        // an empty value.
        return value ? valueText(*value) : texts::MissingValue();
    };
    for (const FieldInfo &info : fieldTable()) {
        const std::optional<FieldValue> inA = valueIn(*a, info);
        const std::optional<FieldValue> inB = valueIn(*b, info);
        // Optionals are equal when both are empty or both hold equal values: a field lacking in
        // both files is skipped, one lacking only in A is listed.
        if (inA == inB)
            continue;
        rows.append({ info.name, shown(inA), shown(inB) });
        QJsonObject entry { { QStringLiteral("field"), QString(info.name) } };
        // putValue() adds no key for a lacking field: one that only B holds gives an entry with
        // "b" and no "a".
        putValue(entry, QStringLiteral("a"), inA);
        putValue(entry, QStringLiteral("b"), inB);
        differing.append(entry);
    }
    // Equal files: nothing to say, as diff(1) says nothing.
    if (parsed.parser->isSet(jsonOption()))
        printJson(differing);
    else if (!differing.isEmpty())
        standardOutput() << textTable(rows);
    return differing.isEmpty() ? exitcode::Done : exitcode::Differences;
}

QList<QCommandLineOption> DiffCommand::options() const
{
    return { jsonOption() };
}

} // namespace ve715::cli
