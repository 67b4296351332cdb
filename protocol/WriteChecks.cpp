#include "protocol/WriteChecks.h"

#include "fields/ConfigFile.h"
#include "fields/FieldTable.h"
#include "protocol/NumberReader.h"
#include "protocol/RefusalTexts.h"
#include "protocol/WireTable.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace ve715 {

namespace {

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

std::optional<QString> numberRefusal(wire::NumberCheck check, QStringView text)
{
    using wire::NumberCheck;
    switch (check) {
    case NumberCheck::None:
        break;
    case NumberCheck::Ssid:
        if (!isWholeNumberIn(text, 0, 15))
            return refusal::SsidReason();
        break;
    case NumberCheck::DelayTime:
        if (!matchesDigitPattern(text, u"9999"))
            return refusal::DelayTimeReason();
        break;
    case NumberCheck::MapOffset:
        if (!isWholeNumberIn(text, -45, 45))
            return refusal::MapOffsetReason();
        break;
    case NumberCheck::Frequency:
        if (!matchesDigitPattern(text, u"999.9999"))
            return refusal::FrequencyReason();
        break;
    }
    return std::nullopt;
}

// What Write refuses of one row's value: its characters first, then its number; nothing of a
// value its command would not carry.
std::optional<QString> refusalOf(const wire::Row &row, const FieldValues &fields)
{
    if (!wire::isCarried(row, fields)
        || (!row.charactersChecked && row.numberCheck == wire::NumberCheck::None))
        return std::nullopt;
    const QString text = fields.text(row.field);
    if (row.charactersChecked) {
        if (std::optional<QString> reason = characterRefusal(row.field, text))
            return reason;
    }
    return numberRefusal(row.numberCheck, text);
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
        for (const wire::Row &row : wire::rowsOfLine(fieldNumber)) {
            if (refused(row.field))
                continue;
            if (std::optional<QString> reason = refusalOf(row, fields)) {
                found.append({ row.field, std::move(*reason) });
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
    return first(refusals(fields, wire::writeOrder(), 1));
}

QList<Refusal> allRefusals(const FieldValues &fields)
{
    return refusals(fields, wire::writeOrder(), -1);
}

std::optional<Refusal> commandRefusal(int fieldNumber, const FieldValues &fields)
{
    return first(refusals(fields, { &fieldNumber, 1 }, 1));
}

} // namespace ve715
