#include "cli/FieldArguments.h"

#include "cli/Texts.h"
#include "fields/ConfigFile.h"
#include "fields/FieldTable.h"
#include "fields/ValueWords.h"
#include "link/LogLine.h"
#include "protocol/WriteChecks.h"

namespace ve715::cli {
namespace {

const QString NoOutputMode = valueWords(OutputMode::None, WordColumn::File);

QStringList outputModeWords()
{
    QStringList words;
    for (OutputMode mode : { OutputMode::KissOut, OutputMode::WaypointOut, OutputMode::UiOut })
        words << outputModeCaption(mode);
    return words << NoOutputMode;
}

std::optional<OutputMode> outputModeOf(const QString &text)
{
    return text == NoOutputMode ? OutputMode::None : outputModeOfCaption(text);
}

// The value is made in its place: GCC 12 takes a FieldValue moved or copied into the optional
// for a text that may be uninitialised (-Wmaybe-uninitialized, in the sanitizers' build).
template <typename Value> AssignmentParse assigned(Field field, const Value &value)
{
    AssignmentParse parse;
    parse.assignment.emplace().field = field;
    parse.assignment->value.emplace<Value>(value);
    return parse;
}

} // namespace

QString valueText(const FieldValue &value)
{
    const auto *text = std::get_if<QString>(&value);
    return text && !text->isEmpty() ? visibleText(*text) : valueWords(value, WordColumn::File);
}

AssignmentParse parseAssignment(const QString &text)
{
    const qsizetype sign = text.indexOf(u'=');
    if (sign < 0)
        return { std::nullopt, texts::notAnAssignment(text) };
    const QString name = text.left(sign);
    const QString value = text.mid(sign + 1);
    const std::optional<Field> field = fieldNamed(name);
    if (!field)
        return { std::nullopt, texts::unknownField(name) };

    if (holdsCheck(*field)) {
        if (const std::optional<CheckValue> check = checkValueOfWord(value, WordColumn::File))
            return assigned(*field, *check);
        return { std::nullopt, texts::notOneOf(name, value, checkWords(WordColumn::File)) };
    }
    if (!holdsText(*field)) {
        if (const std::optional<OutputMode> mode = outputModeOf(value))
            return assigned(*field, *mode);
        return { std::nullopt, texts::notOneOf(name, value, outputModeWords()) };
    }
    // As a configuration file may hold it: a list-only combo box one of its items or nothing.
    // An editable list that Write sends as a digit takes its items only, as Write refuses
    // any other text.
    if ((fieldInfo(*field).kind == FieldKind::FixedList && !value.isEmpty()
            && !choiceList(*field).contains(value))
        || isUnlistedChoice(*field, value))
        return { std::nullopt, texts::notOneOf(name, value, choiceList(*field)) };
    if (value.size() > ConfigTextLimit)
        return { std::nullopt, texts::valueTooLong(name, ConfigTextLimit) };
    return assigned(*field, value);
}

} // namespace ve715::cli
