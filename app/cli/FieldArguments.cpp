/*
 * Translates field values between their typed form and the words of the command line. valueText()
 * turns a value into words for output, and parseAssignment() turns NAME=VALUE into a field and
 * value or an error text. Both use the same words for check boxes and output modes, so these can
 * be typed back as printed. Text fields differ: the visible form of control characters is not read
 * back.
 */
#include "app/cli/FieldArguments.h"

#include "app/cli/Texts.h"
#include "fields/ConfigFile.h"
#include "fields/FieldTable.h"

namespace ve715::cli {
namespace {

// Makes control characters visible so that they cannot disturb the terminal or go unnoticed. Those
// without a name here become two hex digits: escape, 0x1B, gives <x1b>, and 0x7F gives <x7f>. A
// space, 0x20, stays as it is.
QString visibleText(const QString &text)
{
    if (text.isEmpty())
        return texts::EmptyValue;
    QString shown;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\r':
            shown += QStringLiteral("<CR>");
            break;
        case u'\n':
            shown += QStringLiteral("<LF>");
            break;
        case u'\0':
            shown += QStringLiteral("<NUL>");
            break;
        case u'\t':
            shown += QStringLiteral("<TAB>");
            break;
        default:
            if (c.unicode() <= 0x1F || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
                shown += QStringLiteral("<x%1>").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                shown += c;
        }
    }
    return shown;
}

// Compared exactly, case included: "True" is refused.
const QString True = QStringLiteral("true");
const QString False = QStringLiteral("false");
const QString Grey = QStringLiteral("grey");
const QString NoOutputMode = QStringLiteral("none");

// The accepted words, for the error message that lists them.
QStringList outputModeWords()
{
    QStringList words;
    for (OutputMode mode : { OutputMode::KissOut, OutputMode::WaypointOut, OutputMode::UiOut })
        words << outputModeCaption(mode);
    return words << NoOutputMode;
}

std::optional<FieldValue> checkValueOf(const QString &text)
{
    if (text == True)
        return CheckValue::Checked;
    if (text == False)
        return CheckValue::Unchecked;
    if (text == Grey)
        return CheckValue::Grey;
    return std::nullopt;
}

std::optional<FieldValue> outputModeOf(const QString &text)
{
    if (text == NoOutputMode)
        return OutputMode::None;
    if (const std::optional<OutputMode> mode = outputModeOfCaption(text))
        return *mode;
    return std::nullopt;
}

} // namespace

QString valueText(const FieldValue &value)
{
    if (const auto *text = std::get_if<QString>(&value))
        return visibleText(*text);
    if (const auto *check = std::get_if<CheckValue>(&value))
        return *check == CheckValue::Checked  ? True
            : *check == CheckValue::Unchecked ? False
                                              : Grey;
    // With text and check values handled above, only an output mode is left for std::get.
    const OutputMode mode = std::get<OutputMode>(value);
    return mode == OutputMode::None ? NoOutputMode : QString(outputModeCaption(mode));
}

AssignmentParse parseAssignment(const QString &text)
{
    // Only the first "=" separates, so a value may contain more of them: "A=b=c" is the name "A"
    // with the value "b=c". "A=" gives an empty value, while "A" alone is an error.
    const qsizetype sign = text.indexOf(u'=');
    if (sign < 0)
        return { std::nullopt, texts::notAnAssignment(text) };
    const QString name = text.left(sign);
    const QString value = text.mid(sign + 1);
    const std::optional<Field> field = fieldNamed(name);
    if (!field)
        return { std::nullopt, texts::unknownField(name) };

    // The kind of field decides how the value is read: check words first, then output modes for a
    // field that holds no text, and below that plain text.
    if (holdsCheck(*field)) {
        if (const std::optional<FieldValue> check = checkValueOf(value))
            return { Assignment { *field, *check }, {} };
        return { std::nullopt, texts::notOneOf(name, value, { True, False, Grey }) };
    }
    if (!holdsText(*field)) {
        if (const std::optional<FieldValue> mode = outputModeOf(value))
            return { Assignment { *field, *mode }, {} };
        return { std::nullopt, texts::notOneOf(name, value, outputModeWords()) };
    }
    // As a configuration file may hold it: a list-only combo box one of its items or nothing.
    if (fieldInfo(*field).kind == FieldKind::FixedList && !value.isEmpty()
        && !choiceList(*field).contains(value))
        return { std::nullopt, texts::notOneOf(name, value, choiceList(*field)) };
    // A value of exactly ConfigTextLimit passes. The size counts UTF-16 units, so a character
    // outside the basic plane counts as two.
    if (value.size() > ConfigTextLimit)
        return { std::nullopt, texts::valueTooLong(name, ConfigTextLimit) };
    return { Assignment { *field, value }, {} };
}

} // namespace ve715::cli
