#include "cli/ShowCommand.h"

#include "aprs/Advice.h"
#include "aprs/FieldSymbols.h"
#include "aprs/Summaries.h"
#include "aprs/SymbolTable.h"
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
#include "files/Languages.h"

#include <QJsonArray>
#include <QTextStream>

#include <cmath>

namespace ve715::cli {
namespace {

// What the tracker makes of Symbol, Overlay and the Virtual GPS text, beside their values.
QString aprsNote(const FieldValues &fields, Field field)
{
    if (field == Field::Symbol || field == Field::Overlay) {
        const std::optional<aprs::Symbol> symbol = aprs::formSymbol(fields);
        return symbol ? aprs::symbolSummary(*symbol) : QString();
    }
    if (field == Field::VirtualGpsText)
        return aprs::decodingSummary(aprs::virtualGpsPosition(fields));
    return {};
}

QJsonValue symbolJson(aprs::Symbol symbol)
{
    if (!aprs::isValid(symbol))
        return {};
    return QJsonObject { { QStringLiteral("table"), QString(symbol.table) },
        { QStringLiteral("code"), QString(symbol.code) },
        { QStringLiteral("name"), aprs::englishSymbolName(symbol) } };
}

// Degrees to the millionth, which is finer than the hundredth of a minute a report holds.
double roundedDegrees(double degrees)
{
    return std::round(degrees * 1e6) / 1e6;
}

QJsonObject positionJson(const aprs::PositionReport &report)
{
    QJsonValue phg;
    if (report.phg) {
        phg = QJsonObject { { QStringLiteral("code"), aprs::formatPhg(*report.phg) },
            { QStringLiteral("watts"), aprs::phgWatts(*report.phg) },
            { QStringLiteral("feet"), aprs::phgFeet(*report.phg) },
            { QStringLiteral("decibels"), aprs::phgDecibels(*report.phg) },
            { QStringLiteral("degrees"), aprs::phgDegrees(*report.phg) } };
    }
    return QJsonObject { { QStringLiteral("dataType"), QString(report.dataType) },
        { QStringLiteral("latitude"), roundedDegrees(report.latitude) },
        { QStringLiteral("longitude"), roundedDegrees(report.longitude) },
        { QStringLiteral("ambiguity"), report.ambiguity },
        { QStringLiteral("symbol"), symbolJson(report.symbol) }, { QStringLiteral("phg"), phg },
        { QStringLiteral("comment"), report.comment } };
}

// The members that say what a field means in APRS: the symbol of Symbol and Overlay, the
// decoded position of the Virtual GPS text or why it does not decode.
void putAprsMembers(QJsonObject &member, const FieldValues &fields, Field field)
{
    if (field == Field::Symbol || field == Field::Overlay) {
        const std::optional<aprs::Symbol> symbol = aprs::formSymbol(fields);
        member.insert(QStringLiteral("symbol"), symbol ? symbolJson(*symbol) : QJsonValue());
    } else if (field == Field::VirtualGpsText) {
        const aprs::PositionDecoding decoding = aprs::virtualGpsPosition(fields);
        member.insert(QStringLiteral("position"),
            decoding.report ? QJsonValue(positionJson(*decoding.report)) : QJsonValue());
        QJsonValue fault;
        if (!decoding.report) {
            QJsonObject reason = reasonObject(QString(aprs::positionFaultCode(decoding.fault)),
                aprs::positionFaultExplanation(decoding.fault));
            reason.insert(QStringLiteral("offset"), decoding.offset);
            fault = reason;
        }
        member.insert(QStringLiteral("positionFault"), fault);
    }
}

void printTable(const LoadedConfig &config, const Judgement &judgement)
{
    QList<QStringList> rows;
    for (const FieldInfo &info : fieldTable()) {
        QStringList row { info.name, fieldDisplayName(info.field) };
        if (config.missing.contains(info.name)) {
            rows.append(row << texts::MissingValue());
            continue;
        }
        row << valueText(valueOf(config.fields, info.field));
        // After the value: what Write would say of it, then what it means in APRS.
        QStringList notes;
        const QString note = aprsNote(config.fields, info.field);
        if (const Refusal *refusal = judgement.refusalOf(info.field)) {
            notes << texts::refusedMark(refusal->reason);
        } else {
            // A position that does not decode is said by the note already.
            for (const TextWarning &warning : judgement.warningsOf(info.field)) {
                if (note.isEmpty() || !warning.code.startsWith(aprs::advicecodes::PositionPrefix)) {
                    notes << texts::warningMark(warning.text);
                    break;
                }
            }
        }
        if (!note.isEmpty())
            notes << note;
        if (!notes.isEmpty())
            row << notes.join(texts::NoteSeparator());
        rows << row;
    }
    standardOutput() << textTable(rows);
}

// The fields the file lacks are not keys of the object, as they are not in the file. Every
// text is English: its readers are scripts.
void printJsonFields(const LoadedConfig &config, const Judgement &judgement)
{
    const EnglishTexts english;
    QJsonObject fields;
    for (const FieldInfo &info : fieldTable()) {
        if (config.missing.contains(info.name))
            continue;
        const Refusal *refusal = judgement.refusalOf(info.field);
        const TextWarning *warning = judgement.warningOf(info.field);
        QJsonObject member {
            { QStringLiteral("value"), fileValue(valueOf(config.fields, info.field)) },
            { QStringLiteral("caption"), QString(info.displayName) },
            { QStringLiteral("refused"),
                refusal ? QJsonValue(reasonObject(refusal->code, refusal->reason)) : QJsonValue() },
            { QStringLiteral("warning"),
                warning ? QJsonValue(reasonObject(warning->code, warning->text)) : QJsonValue() },
        };
        // Every warning, the first of them also as "warning" above.
        QJsonArray warnings;
        for (const TextWarning &each : judgement.warningsOf(info.field))
            warnings.append(reasonObject(each.code, each.text));
        member.insert(QStringLiteral("warnings"), warnings);
        putAprsMembers(member, config.fields, info.field);
        fields.insert(info.name, member);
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
