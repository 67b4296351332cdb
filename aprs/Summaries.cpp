/*
 * Puts a decoded position, or the reason why there is none, into one translated line.
 * decodingSummary() chooses the path: a report goes to positionSummary(), which collects the
 * coordinates, the symbol and the optional parts and joins them, and a fault goes to
 * positionFaultSummary().
 */
#include "aprs/Summaries.h"

#include "aprs/Coordinates.h"
#include "aprs/SymbolTable.h"

#include <QCoreApplication>

namespace ve715::aprs {

namespace {

QString ambiguityText(int ambiguity)
{
    switch (ambiguity) {
    case 1:
        return QCoreApplication::translate("AprsSummaries", "to a tenth of a minute");
    case 2:
        return QCoreApplication::translate("AprsSummaries", "to the minute");
    case 3:
        return QCoreApplication::translate("AprsSummaries", "to ten minutes");
    case 4:
        return QCoreApplication::translate("AprsSummaries", "to the degree");
    // 0 has no text; positionSummary() asks only when there are blanks.
    default:
        return {};
    }
}

} // namespace

QString symbolSummary(Symbol symbol)
{
    if (!isValid(symbol))
        return {};
    // For an overlay baseTable() gives the alternate table, since the symbol's name already
    // carries the overlay character.
    return QCoreApplication::translate("AprsSummaries", "%1 in the %2")
        .arg(symbolName(symbol), tableName(baseTable(symbol)));
}

QString phgSummary(const Phg &phg)
{
    // Direction 2 gives "90°"; direction 0 is no angle and gets a word.
    const QString direction = phg.direction == 0
        ? QCoreApplication::translate("AprsSummaries", "omnidirectional")
        : QCoreApplication::translate("AprsSummaries", "%1°").arg(phgDegrees(phg));
    return QCoreApplication::translate("AprsSummaries", "%1 W, %2 ft, %3 dB, %4")
        .arg(phgWatts(phg))
        .arg(phgFeet(phg))
        .arg(phgDecibels(phg))
        .arg(direction);
}

QString positionSummary(const PositionReport &report)
{
    QStringList parts { coordinateText(report.latitude, Axis::Latitude),
        coordinateText(report.longitude, Axis::Longitude) };
    if (report.ambiguity > 0)
        parts << ambiguityText(report.ambiguity);
    parts << symbolSummary(report.symbol);
    if (report.phg)
        parts << phgSummary(*report.phg);
    if (!report.comment.isEmpty())
        parts << QCoreApplication::translate("AprsSummaries", "comment \"%1\"").arg(report.comment);
    return parts.join(QCoreApplication::translate("AprsSummaries", ", "));
}

QString positionFaultSummary(const PositionDecoding &decoding)
{
    // Offsets count from 0, people from 1. For a text that is too short this is the place just
    // after its last character.
    return QCoreApplication::translate("AprsSummaries", "not a position at character %1: %2")
        .arg(decoding.offset + 1)
        .arg(positionFaultExplanation(decoding.fault));
}

QString decodingSummary(const PositionDecoding &decoding)
{
    return decoding.report ? positionSummary(*decoding.report) : positionFaultSummary(decoding);
}

} // namespace ve715::aprs
