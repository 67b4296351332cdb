/*
 * Builds one APRS position text from the command line and prints it. execute() checks the
 * arguments one by one into a PositionReport, stopping at the first bad one with a usage error,
 * and then formats the whole. Notes on rounding and length follow only once formatting has
 * succeeded, and they do not change the exit code.
 */
#include "cli/PositionCommand.h"

#include "aprs/Coordinates.h"
#include "aprs/PositionReport.h"
#include "aprs/Summaries.h"
#include "cli/ExitCodes.h"
#include "cli/Streams.h"
#include "cli/Texts.h"
#include "fields/FactoryValues.h"
#include "fields/FieldTable.h"

#include <QTextStream>

#include <cmath>

namespace ve715::cli {
namespace {

// The symbol of the factory's Virtual GPS text, a repeater.
aprs::Symbol factorySymbol()
{
    for (const FactoryValue &factory : factoryValues()) {
        // The report is used without a check, so the factory text has to be one that
        // parsePosition() decodes.
        if (factory.field == Field::VirtualGpsText)
            return aprs::parsePosition(std::get<QString>(factory.value)).report->symbol;
    }
    return {};
}

std::optional<aprs::Symbol> symbolOf(const QString &text)
{
    // Exactly two characters, the table and then the code: "/r" gives table '/' and code 'r'.
    if (text.size() != 2)
        return std::nullopt;
    const aprs::Symbol symbol { text[0], text[1] };
    return aprs::isValid(symbol) ? std::optional(symbol) : std::nullopt;
}

// "1010", "PHG1010", or "WATTS,FEET,DB[,DEGREES]"; rounded says which.
std::optional<aprs::Phg> phgOf(const QString &text, bool &rounded)
{
    rounded = false;
    // A bare code gets the prefix, so "1010" is parsed as "PHG1010". The prefix is matched in
    // capitals only.
    const QString code = text.startsWith(u"PHG") ? text : QStringLiteral("PHG") + text;
    if (const std::optional<aprs::Phg> phg = aprs::parsePhg(code))
        return phg;
    const QStringList values = text.split(u',');
    // Not a code, so it must be a list: "10,20,3" has three values and no direction, "10,20,3,90"
    // adds one.
    if (values.size() != 3 && values.size() != 4)
        return std::nullopt;
    double numbers[4] {};
    for (qsizetype i = 0; i < values.size(); ++i) {
        bool ok = false;
        numbers[i] = values[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(numbers[i]) || (i < 3 && numbers[i] < 0))
            return std::nullopt;
    }
    // Set for every list of values, even one that a code happens to express exactly.
    rounded = true;
    return aprs::phgFromValues(numbers[0], numbers[1], numbers[2],
        values.size() == 4 ? std::optional(numbers[3]) : std::nullopt);
}

} // namespace

PositionCommand::PositionCommand()
    : Command(QStringLiteral("position"), texts::positionDescription())
    , m_symbol(QStringLiteral("symbol"),
          texts::symbolOptionDescription(aprs::symbolText(factorySymbol())), QStringLiteral("TC"))
    , m_phg(QStringLiteral("phg"), texts::phgOptionDescription(), QStringLiteral("PHGD"))
    , m_comment(QStringLiteral("comment"), texts::commentOptionDescription(), texts::TextName())
    , m_messaging(QStringLiteral("messaging"), texts::messagingOptionDescription())
    , m_ambiguity(
          QStringLiteral("ambiguity"), texts::ambiguityOptionDescription(), QStringLiteral("N"))
{
}

QList<PositionalArgument> PositionCommand::positionalArguments() const
{
    return { { texts::LatitudeName(), texts::latitudeArgumentDescription() },
        { texts::LongitudeName(), texts::longitudeArgumentDescription() } };
}

QList<QCommandLineOption> PositionCommand::options() const
{
    return { m_symbol, m_phg, m_comment, m_messaging, m_ambiguity };
}

int PositionCommand::execute(const QStringList &arguments)
{
    const Parsed parsed = parse(arguments);
    if (!parsed.parser)
        return parsed.exitCode;
    const QCommandLineParser &parser = *parsed.parser;
    const QStringList given = parser.positionalArguments();

    aprs::PositionReport report;
    // Indexing given[0] and given[1] relies on parse() having accepted both positional arguments.
    const std::optional<double> latitude = aprs::parseCoordinate(given[0], aprs::Axis::Latitude);
    if (!latitude)
        return usageError(texts::notALatitude(given[0]));
    const std::optional<double> longitude = aprs::parseCoordinate(given[1], aprs::Axis::Longitude);
    if (!longitude)
        return usageError(texts::notALongitude(given[1]));
    report.latitude = *latitude;
    report.longitude = *longitude;
    // The default, which a valid --symbol replaces.
    report.symbol = factorySymbol();
    if (parser.isSet(m_symbol)) {
        const std::optional<aprs::Symbol> symbol = symbolOf(parser.value(m_symbol));
        if (!symbol)
            return usageError(texts::notASymbol(parser.value(m_symbol)));
        report.symbol = *symbol;
    }
    bool phgRounded = false;
    if (parser.isSet(m_phg)) {
        report.phg = phgOf(parser.value(m_phg), phgRounded);
        if (!report.phg)
            return usageError(texts::notAPhg(parser.value(m_phg)));
    }
    if (parser.isSet(m_ambiguity)) {
        bool ok = false;
        report.ambiguity = parser.value(m_ambiguity).toInt(&ok);
        // toInt() yields 0 on failure, which is itself in range, so ok has to be tested as well.
        if (!ok || report.ambiguity < 0 || report.ambiguity > aprs::MaxAmbiguity)
            return usageError(texts::notAnAmbiguity(parser.value(m_ambiguity)));
    }
    // APRS marks a position without a timestamp with '=' when the station takes messages and '!'
    // when it does not.
    report.dataType = parser.isSet(m_messaging) ? u'=' : u'!';
    // Without --comment the value is empty, and so is the report's comment.
    report.comment = parser.value(m_comment);

    // Each part has passed its own check by now, yet the whole may still not format; that is a
    // failure, not a usage error.
    const std::optional<QString> text = aprs::formatPosition(report);
    if (!text) {
        printError(texts::notAPosition());
        return exitcode::Failure;
    }
    // phgRounded is true only if phgOf() returned a value, so report.phg is set here.
    if (phgRounded)
        printError(texts::phgGives(aprs::formatPhg(*report.phg), aprs::phgSummary(*report.phg)));
    const int limit = fieldInfo(Field::VirtualGpsText).typingLimit;
    // Only a note: the text is still printed in full and the command ends as done.
    if (text->size() > limit)
        printError(texts::longerThanBox(int(text->size()), limit));
    standardOutput() << *text << u'\n';
    return exitcode::Done;
}

} // namespace ve715::cli
