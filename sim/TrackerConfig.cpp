/*
 * Holds the tracker's memory as one byte string per field, indexed by the field number itself.
 * value() and setValue() move these strings unchanged, while applyCommand() stores what a received
 * command leaves behind. A number that is no field reads as empty and is ignored when written.
 */
#include "sim/TrackerConfig.h"

namespace ve715::sim {

namespace {

// The ending of fields 09, 10 and 15 checked.
const QByteArray kTextEnding("\0\r\n", 3);

QByteArray withoutTextEnding(const QByteArray &value)
{
    return value.endsWith(kTextEnding) ? value.chopped(kTextEnding.size()) : value;
}

} // namespace

TrackerConfig::TrackerConfig()
{
    m_values[1] = "NOCALL9";
    m_values[2] = "4";
    m_values[3] = "1";
    m_values[4] = "1";
    m_values[5] = "2";
    m_values[6] = ">/";
    m_values[7] = "1";
    m_values[8] = "0015";
    m_values[9] = "VE715";
    m_values[10] = "144.640MHz";
    m_values[12] = "0";
    m_values[13] = "1";
    m_values[14] = "0PP";
    m_values[15] = "0!3035.00N/11417.00ErPHG1010";
    m_values[16] = "144.6400";
    m_values[17] = "1";
}

int TrackerConfig::fieldNumber(const QByteArray &digits)
{
    // Checked by hand so that a sign or a blank is refused: "+7" gives -1, "07" gives 7.
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (digits.size() != 2 || !isDigit(digits[0]) || !isDigit(digits[1]))
        return -1;
    return (digits[0] - '0') * 10 + (digits[1] - '0');
}

const QList<int> &TrackerConfig::fieldNumbers()
{
    static const QList<int> numbers { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17 };
    return numbers;
}

QByteArray TrackerConfig::fieldDigits(int field)
{
    return QByteArray::number(field).rightJustified(2, '0');
}

bool TrackerConfig::isFieldNumber(int field)
{
    return field >= 1 && field <= kLastField && field != 11;
}

QByteArray TrackerConfig::value(int field) const
{
    return isFieldNumber(field) ? m_values[field] : QByteArray();
}

void TrackerConfig::setValue(int field, const QByteArray &value)
{
    if (isFieldNumber(field))
        m_values[field] = value;
}

QByteArray TrackerConfig::storedCallsign(
    const QByteArray &callsign, const QByteArray &ssidCharacter)
{
    // The last argument cuts a longer callsign, so the Ssid character is at the same place
    // whatever the length: "AB1CD" and "9" give "AB1CD 9".
    return callsign.leftJustified(CallsignWidth, ' ', true) + ssidCharacter;
}

void TrackerConfig::applyCommand(int field, const QByteArray &commandValue)
{
    if (!isFieldNumber(field))
        return;
    const QByteArray value = withoutTextEnding(commandValue);
    switch (field) {
    case 1:
        // The command carries the callsign at its own length, the Ssid character behind it.
        m_values[1] = storedCallsign(value.chopped(value.isEmpty() ? 0 : 1), value.right(1));
        break;
    // After "1!3035.00N", the value "0" leaves "0!3035.00N". A value beginning with "1" replaces
    // everything, and an empty one clears the field.
    case 15:
        // "@150" carries no text: the tracker keeps the position it had.
        if (value.startsWith('1') || value.isEmpty())
            m_values[15] = value;
        else
            m_values[15] = value.left(1) + m_values[15].mid(1);
        break;
    default:
        m_values[field] = value;
    }
}

} // namespace ve715::sim
