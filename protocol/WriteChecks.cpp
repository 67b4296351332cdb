#include "protocol/WriteChecks.h"

#include "fields/ConfigFile.h"
#include "fields/FieldTable.h"
#include "protocol/Commands.h"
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

struct Reason {
    QString text;
    QString code;
};

// The first character the tracker cannot take decides the reason; a text longer than a reply
// line brings back is refused before its characters are looked at.
std::optional<Reason> characterRefusal(Field field, QStringView text)
{
    if (text.size() > ConfigTextLimit)
        return Reason { refusal::tooLongReason(field, ConfigTextLimit), refusal::codes::TooLong };
    for (const QChar c : text) {
        if (c == u'@')
            return Reason { refusal::commandMarkReason(field), refusal::codes::CommandMark };
        if (c.unicode() > 0xFF || isControlCharacter(c.unicode()))
            return Reason { refusal::unstorableCharactersReason(field),
                refusal::codes::UnstorableCharacters };
    }
    return std::nullopt;
}

bool isCapitalOrDigit(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// 1 to 6 capitals and digits once the blanks at the end are set aside.
bool isCallsign(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return !text.isEmpty() && text.size() <= 6
        && std::all_of(text.begin(), text.end(), isCapitalOrDigit);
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

std::optional<Reason> numberRefusal(wire::NumberCheck check, QStringView text)
{
    using wire::NumberCheck;
    namespace codes = refusal::codes;
    switch (check) {
    case NumberCheck::None:
        break;
    case NumberCheck::Ssid:
        if (!isWholeNumberIn(text, 0, 15))
            return Reason { refusal::SsidReason(), codes::Ssid };
        break;
    case NumberCheck::DelayTime:
        if (!matchesDigitPattern(text, u"9999"))
            return Reason { refusal::DelayTimeReason(), codes::DelayTime };
        break;
    case NumberCheck::MapOffset:
        if (!isWholeNumberIn(text, -45, 45))
            return Reason { refusal::MapOffsetReason(), codes::MapOffset };
        break;
    case NumberCheck::Frequency:
        if (!matchesDigitPattern(text, u"999.9999"))
            return Reason { refusal::FrequencyReason(), codes::Frequency };
        break;
    case NumberCheck::Callsign:
        break; // judged after every other check: see refusals()
    }
    return std::nullopt;
}

bool isUnlistedChoice(const wire::Row &row, QStringView text)
{
    return row.piece == wire::Piece::ChoiceDigit
        && fieldInfo(row.field).kind == FieldKind::EditableList && !text.isEmpty()
        && !row.choices->digitOf(text);
}

// An editable list whose text is not exactly one of its items would send no command for
// its field: a typed "250ms" must not pass as written. An empty one is left out on purpose.
std::optional<Reason> listRefusal(const wire::Row &row, const FieldValues &fields)
{
    if (row.piece != wire::Piece::ChoiceDigit || !isUnlistedChoice(row, fields.text(row.field)))
        return std::nullopt;
    return Reason { refusal::notAListedValueReason(row.field), refusal::codes::NotListed };
}

// What Write refuses of one row's value: its characters first, then its number; nothing of a
// value its command would not carry.
std::optional<Reason> refusalOf(const wire::Row &row, const FieldValues &fields)
{
    if (!wire::isCarried(row, fields))
        return std::nullopt;
    if (std::optional<Reason> reason = listRefusal(row, fields))
        return reason;
    if (!row.charactersChecked && row.numberCheck == wire::NumberCheck::None)
        return std::nullopt;
    const QString text = fields.text(row.field);
    if (row.charactersChecked) {
        if (std::optional<Reason> reason = characterRefusal(row.field, text))
            return reason;
    }
    return numberRefusal(row.numberCheck, text);
}

// The rule for the callsign came after the others: a form that an older check refuses is
// refused as it always was, and the callsign's refusal follows the others.
std::optional<Reason> callsignRefusal(const wire::Row &row, const FieldValues &fields)
{
    if (row.numberCheck != wire::NumberCheck::Callsign || !wire::isCarried(row, fields)
        || isCallsign(fields.text(row.field)))
        return std::nullopt;
    return Reason { refusal::CallsignReason(), refusal::codes::Callsign };
}

// The refusals of the commands' values, in the commands' order, at most atMost of them.
QList<Refusal> refusals(const FieldValues &fields, std::span<const int> commands, qsizetype atMost)
{
    QList<Refusal> found;
    const auto refused = [&found](Field field) {
        return std::any_of(found.cbegin(), found.cend(),
            [field](const Refusal &refusal) { return refusal.field == field; });
    };
    for (const auto judge : { refusalOf, callsignRefusal }) {
        for (const int fieldNumber : commands) {
            for (const wire::Row &row : wire::rowsOfLine(fieldNumber)) {
                if (refused(row.field))
                    continue;
                if (std::optional<Reason> reason = judge(row, fields)) {
                    found.append({ row.field, std::move(reason->text), std::move(reason->code) });
                    if (found.size() == atMost)
                        return found;
                }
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

bool isUnlistedChoice(Field field, QStringView text)
{
    return isUnlistedChoice(wire::rowOf(field), text);
}

WritePlan planWrite(const FieldValues &fields)
{
    WritePlan plan;
    for (const int fieldNumber : wire::writeOrder()) {
        const FieldCommand command = formFieldCommand(fieldNumber, fields);
        if (command.outcome == FieldCommand::Outcome::NoCommand)
            plan.leftOut << command.stoppedBy;
        else
            ++plan.commands;
    }
    return plan;
}

QList<TextWarning> textWarnings(const FieldValues &fields)
{
    QList<TextWarning> warnings;
    for (const int fieldNumber : wire::writeOrder()) {
        for (const wire::Row &row : wire::rowsOfLine(fieldNumber)) {
            const int limit = fieldInfo(row.field).typingLimit;
            if (limit == 0 || !holdsText(row.field) || !wire::isCarried(row, fields)
                || refusalOf(row, fields) || callsignRefusal(row, fields))
                continue;
            const qsizetype length = fields.text(row.field).size();
            if (length > limit)
                warnings.append({ row.field, refusal::longerThanBox(row.field, length, limit),
                    refusal::codes::LongerThanBox });
        }
    }
    return warnings;
}

} // namespace ve715
