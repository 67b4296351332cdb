#include "protocol/WriteChecks.h"

#include "fields/ConfigFile.h"
#include "fields/FieldTable.h"
#include "protocol/NumberReader.h"
#include "protocol/RefusalTexts.h"
#include "protocol/WriteOrder.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace ve715 {

namespace {

enum class Check { Characters, Ssid, DelayTime, MapOffset, Frequency };

struct FieldCheck {
    Field field;
    Check check;
};

// What Write could refuse of one command, in the order of the command's pieces; a text only
// when the command carries it.
QList<FieldCheck> checksOf(int fieldNumber, const FieldValues &fields)
{
    switch (fieldNumber) {
    case 1:
        return { { Field::Callsign, Check::Characters }, { Field::Ssid, Check::Ssid } };
    case 6:
        // Only a symbol of the list forms the command.
        if (!choiceList(Field::Symbol).contains(fields.text(Field::Symbol)))
            return {};
        return { { Field::Overlay, Check::Characters }, { Field::Symbol, Check::Characters } };
    case 8:
        return { { Field::DelayTime, Check::Characters }, { Field::DelayTime, Check::DelayTime } };
    case 9:
        return { { Field::StatusText, Check::Characters } };
    case 10:
        return { { Field::CommentText, Check::Characters } };
    case 14:
        return { { Field::MapFixLon, Check::MapOffset }, { Field::MapFixLat, Check::MapOffset } };
    case 15:
        if (fields.checkValue(Field::VirtualGps) != CheckValue::Checked)
            return {};
        return { { Field::VirtualGpsText, Check::Characters } };
    case 16:
        return { { Field::Frequency, Check::Characters }, { Field::Frequency, Check::Frequency } };
    default:
        return {};
    }
}

bool isControlCharacter(char16_t c)
{
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

// The first character the tracker cannot take decides the reason; a text longer than a reply
// line brings back is refused before its characters are looked at.
std::optional<QString> characterRefusal(Field field, QStringView text)
{
    if (text.size() > ConfigTextLimit)
        return refusal::tooLongReason(field, ConfigTextLimit);
    for (const QChar c : text) {
        if (c == u'@')
            return refusal::commandMarkReason(field);
        if (c.unicode() > 0xFF || isControlCharacter(c.unicode()))
            return refusal::unstorableCharactersReason(field);
    }
    return std::nullopt;
}

bool isWholeNumberIn(QStringView text, double lowest, double highest)
{
    const std::optional<double> number = readDecimal(text);
    return number && std::trunc(*number) == *number && *number >= lowest && *number <= highest;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Digits where the pattern has "9", the character itself elsewhere.
bool matchesDigitPattern(QStringView text, QStringView pattern)
{
    if (text.size() != pattern.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (pattern[i] == u'9' ? !isDigit(text[i]) : text[i] != pattern[i])
            return false;
    }
    return true;
}

std::optional<QString> refusalOf(const FieldCheck &check, const FieldValues &fields)
{
    const QString text = fields.text(check.field);
    switch (check.check) {
    case Check::Characters:
        return characterRefusal(check.field, text);
    case Check::Ssid:
        if (!isWholeNumberIn(text, 0, 15))
            return refusal::SsidReason;
        break;
    case Check::DelayTime:
        if (!matchesDigitPattern(text, u"9999"))
            return refusal::DelayTimeReason;
        break;
    case Check::MapOffset:
        if (!isWholeNumberIn(text, -45, 45))
            return refusal::MapOffsetReason;
        break;
    case Check::Frequency:
        if (!matchesDigitPattern(text, u"999.9999"))
            return refusal::FrequencyReason;
        break;
    }
    return std::nullopt;
}

// The refusals of the commands' values, in the commands' order, at most atMost of them.
QList<Refusal> refusals(const FieldValues &fields, std::span<const int> commands, qsizetype atMost)
{
    QList<Refusal> found;
    const auto refused = [&found](Field field) {
        return std::any_of(found.cbegin(), found.cend(),
            [field](const Refusal &refusal) { return refusal.field == field; });
    };
    for (const int fieldNumber : commands) {
        for (const FieldCheck &check : checksOf(fieldNumber, fields)) {
            if (refused(check.field))
                continue;
            if (std::optional<QString> reason = refusalOf(check, fields)) {
                found.append({ check.field, std::move(*reason) });
                if (found.size() == atMost)
                    return found;
            }
        }
    }
    return found;
}

std::optional<Refusal> first(const QList<Refusal> &refused)
{
    if (refused.isEmpty())
        return std::nullopt;
    return refused.constFirst();
}

} // namespace

std::optional<Refusal> firstRefusal(const FieldValues &fields)
{
    return first(refusals(fields, WriteOrder, 1));
}

QList<Refusal> allRefusals(const FieldValues &fields)
{
    return refusals(fields, WriteOrder, -1);
}

std::optional<Refusal> commandRefusal(int fieldNumber, const FieldValues &fields)
{
    return first(refusals(fields, { &fieldNumber, 1 }, 1));
}

} // namespace ve715
