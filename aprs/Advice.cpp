/*
 * Looks through a set of field values for settings that work but are unusual on the air, and
 * returns a remark for each. A rule is a small function that reads the fields it needs and gives
 * one Advice or nothing; adviceOn runs the rules, gathers their results and sorts them by field.
 * The fields are only read and nothing is kept between calls, so the rules do not depend on each
 * other.
 */
#include "aprs/Advice.h"

#include "aprs/AprsTexts.h"
#include "aprs/PositionReport.h"

#include <algorithm>
#include <optional>

namespace ve715::aprs {

namespace {

const QString AutoMode = QStringLiteral("Auto");
const QString ManualAutoMode = QStringLiteral("Manual+Auto");

// The seconds of a Delay Time that Write takes, four digits; Write refuses any other.
std::optional<int> digitsValue(const QString &text)
{
    // "0060" gives 60, while "60" gives nothing, so beaconInterval stays silent on it. isDigit is
    // a Unicode test, which is why the conversion's own result is checked as well.
    if (text.size() != 4
        || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<Advice> beaconInterval(const FieldValues &fields)
{
    const std::optional<int> seconds = digitsValue(fields.text(Field::DelayTime));
    if (!seconds)
        return std::nullopt;
    // Virtual GPS is looked at first, because the longer fixed-station limit then applies whatever
    // Trans Mode holds: 0599 is remarked on, 0600 is not.
    if (fields.checkValue(Field::VirtualGps) == CheckValue::Checked) {
        if (*seconds >= FixedIntervalSeconds)
            return std::nullopt;
        return Advice { Field::DelayTime, QString(advicecodes::BeaconInterval),
            aprstexts::fixedBeaconInterval(*seconds) };
    }
    const QString mode = fields.text(Field::TransMode);
    if ((mode != AutoMode && mode != ManualAutoMode) || *seconds >= MobileIntervalSeconds)
        return std::nullopt;
    return Advice { Field::DelayTime, QString(advicecodes::BeaconInterval),
        aprstexts::mobileBeaconInterval(*seconds) };
}

std::optional<Advice> positionForm(const FieldValues &fields)
{
    const QString text = fields.text(Field::VirtualGpsText);
    if (text.isEmpty())
        return std::nullopt;
    // This runs whether or not Virtual GPS is checked. The offset counts from 0 and the user's
    // text from 1, hence the + 1 below.
    const PositionDecoding decoding = parsePosition(text);
    if (decoding.fault == PositionFault::None)
        return std::nullopt;
    return Advice { Field::VirtualGpsText,
        advicecodes::PositionPrefix + positionFaultCode(decoding.fault),
        aprstexts::notAPosition(decoding.offset + 1, positionFaultExplanation(decoding.fault)) };
}

bool printableAscii(const QString &text)
{
    // An empty text passes, so an empty field gets no remark.
    return std::all_of(text.begin(), text.end(),
        [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

std::optional<Advice> mapFixOffset(const FieldValues &fields)
{
    if (fields.checkValue(Field::MapFix) != CheckValue::Checked)
        return std::nullopt;
    // The first offset that is not zero ends the search, so two of them still give one remark. A
    // text that is no number is passed over.
    for (const Field offset : { Field::MapFixLon, Field::MapFixLat }) {
        bool ok = false;
        const double value = fields.text(offset).trimmed().toDouble(&ok);
        if (ok && value != 0)
            return Advice { Field::MapFix, QString(advicecodes::MapFixOffset),
                aprstexts::MapFixOffset() };
    }
    return std::nullopt;
}

std::optional<Advice> frequencyBand(const FieldValues &fields)
{
    bool ok = false;
    const double megahertz = fields.text(Field::Frequency).trimmed().toDouble(&ok);
    // Both band edges count as inside, and an unreadable frequency is left without a remark.
    if (!ok || (megahertz >= 144 && megahertz <= 148))
        return std::nullopt;
    return Advice { Field::Frequency, QString(advicecodes::FrequencyBand),
        aprstexts::FrequencyBand() };
}

std::optional<Advice> tempPath(const FieldValues &fields)
{
    if (!fields.text(Field::DigiPath).startsWith(QLatin1StringView("TEMP")))
        return std::nullopt;
    return Advice { Field::DigiPath, QString(advicecodes::TempPath), aprstexts::TempPath() };
}

} // namespace

QList<Advice> adviceOn(const FieldValues &fields)
{
    QList<Advice> advice;
    const auto add = [&advice](std::optional<Advice> piece) {
        if (piece)
            advice << *piece;
    };
    add(tempPath(fields));
    add(beaconInterval(fields));
    // The Virtual GPS text can get two remarks. This one is added before positionForm's, and the
    // stable sort keeps them in that order.
    for (const Field text : { Field::StatusText, Field::CommentText, Field::VirtualGpsText }) {
        if (!printableAscii(fields.text(text)))
            advice << Advice { text, QString(advicecodes::NotAscii), aprstexts::NotAscii() };
    }
    add(mapFixOffset(fields));
    add(positionForm(fields));
    add(frequencyBand(fields));
    // In the field table's order, which is the order of the fields' enum.
    std::stable_sort(advice.begin(), advice.end(),
        [](const Advice &a, const Advice &b) { return a.field < b.field; });
    return advice;
}

QString ssidMeaning(const QString &ssid)
{
    bool ok = false;
    const int number = ssid.trimmed().toInt(&ok);
    // The range test must stay: the lookup in aprstexts indexes its table with this number
    // unchecked.
    if (!ok || number < 0 || number > 15)
        return {};
    return aprstexts::ssidMeaning(number);
}

} // namespace ve715::aprs
