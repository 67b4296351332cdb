/*
 * Works out which APRS symbol the fields stand for and explains it to the user. There are two
 * sources: the Symbol and Overlay fields, and the symbol inside the Virtual GPS text, which is
 * decoded afresh on each call. The Virtual GPS check box decides which one is beaconed, while the
 * explanation describes the two fields first and adds the other source when it takes over.
 */
#include "aprs/FieldSymbols.h"

#include "aprs/Summaries.h"

#include <QCoreApplication>

namespace ve715::aprs {

std::optional<Symbol> formSymbol(const FieldValues &fields)
{
    const QString table = fields.text(Field::Symbol);
    const QString code = fields.text(Field::Overlay);
    if (table.size() != 1 || code.size() != 1)
        return std::nullopt;
    return Symbol { table[0], code[0] };
}

PositionDecoding virtualGpsPosition(const FieldValues &fields)
{
    return parsePosition(fields.text(Field::VirtualGpsText));
}

std::optional<Symbol> beaconSymbol(const FieldValues &fields)
{
    if (fields.checkValue(Field::VirtualGps) != CheckValue::Checked)
        return formSymbol(fields);
    const PositionDecoding position = virtualGpsPosition(fields);
    // There is no fallback to the form's symbol here, since the tracker sends the Virtual GPS text
    // and not those fields.
    if (!position.report)
        return std::nullopt;
    return position.report->symbol;
}

QString symbolFieldExplanation(const FieldValues &fields, Field field)
{
    QString text;
    if (field == Field::Symbol)
        text = QCoreApplication::translate("FieldSymbols",
            "Symbol holds the table of the APRS symbol the tracker sends: \"/\" the "
            "primary table, \"\\\" the alternate one.");
    else if (field == Field::Overlay)
        text = QCoreApplication::translate("FieldSymbols",
            "Overlay holds the code of the APRS symbol within its table, such as \">\" "
            "for a car (what APRS calls an overlay is another thing).");
    else
        return {};
    const std::optional<Symbol> symbol = formSymbol(fields);
    // Fields that do not hold one character each and a symbol without a summary both end as an
    // empty text, and so get the same sentence.
    const QString summary = symbol ? symbolSummary(*symbol) : QString();
    text += u' '
        + (summary.isEmpty()
                ? QCoreApplication::translate("FieldSymbols", "Now it names no symbol.")
                : QCoreApplication::translate("FieldSymbols", "Now: %1.").arg(summary));
    // The sentence above describes the fields even when they are not what is sent, so this one
    // corrects the picture. It names the symbol only if the text decodes.
    if (fields.checkValue(Field::VirtualGps) == CheckValue::Checked) {
        const PositionDecoding position = virtualGpsPosition(fields);
        text += u' '
            + (position.report ? QCoreApplication::translate("FieldSymbols",
                   "While Virtual GPS is checked the tracker sends the Virtual GPS "
                   "text's symbol instead: %1.")
                                     .arg(symbolSummary(position.report->symbol))
                               : QCoreApplication::translate("FieldSymbols",
                                   "While Virtual GPS is checked the tracker sends the Virtual GPS "
                                   "text's symbol instead."));
    }
    return text;
}

} // namespace ve715::aprs
