/*
 * Turns field values into words, and check box words back into values. One table serves both
 * directions through the same column lookup, so a word given for a column is found again in it.
 * Window words are translated at each call and follow the translators installed then.
 */
#include "fields/ValueWords.h"

#include "fields/FieldTable.h"
#include "fields/FieldTexts.h"

#include <QCoreApplication>

namespace ve715 {

namespace {

struct CheckWord {
    CheckValue value;
    const fieldtexts::ValueWord &word;
};

const CheckWord CheckWords[] = {
    { CheckValue::Checked, fieldtexts::CheckedWord },
    { CheckValue::Unchecked, fieldtexts::UncheckedWord },
    { CheckValue::Grey, fieldtexts::GreyWord },
};

QString inColumn(const fieldtexts::ValueWord &word, WordColumn column)
{
    return column == WordColumn::Window
        ? QCoreApplication::translate("FieldTexts", word.window.data())
        : QString(word.file);
}

} // namespace

QString valueWords(const FieldValue &value, WordColumn column)
{
    if (const auto *text = std::get_if<QString>(&value))
        return text->isEmpty() ? fieldtexts::EmptyValue() : *text;
    if (const auto *check = std::get_if<CheckValue>(&value)) {
        for (const CheckWord &word : CheckWords) {
            if (word.value == *check)
                return inColumn(word.word, column);
        }
    }
    // Each CheckValue needs a row in CheckWords: without one, a check value gets this far and
    // std::get throws.
    const OutputMode mode = std::get<OutputMode>(value);
    return mode == OutputMode::None ? inColumn(fieldtexts::NoOutputModeWord, column)
                                    : QString(outputModeCaption(mode));
}

std::optional<CheckValue> checkValueOfWord(QStringView word, WordColumn column)
{
    for (const CheckWord &check : CheckWords) {
        // The comparison is exact and counts case: in the File column "true" gives Checked, "True"
        // gives nothing.
        if (inColumn(check.word, column) == word)
            return check.value;
    }
    return std::nullopt;
}

QStringList checkWords(WordColumn column)
{
    QStringList words;
    for (const CheckWord &check : CheckWords)
        words << inColumn(check.word, column);
    return words;
}

} // namespace ve715
