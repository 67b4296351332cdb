#pragma once

#include "fields/FieldValues.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace ve715 {

// Who reads the words: the window speaks of "checked" and "unchecked" boxes, configuration
// files and the command line of true and false.
enum class WordColumn { Window, File };

// A field's value in words: a text as it stands, the empty text as "(empty)"; a check box's
// value and an output mode with no button in the column's words; a selected output mode by
// its button's caption.
QString valueWords(const FieldValue &value, WordColumn column);

// The check box value a word of the column stands for.
std::optional<CheckValue> checkValueOfWord(QStringView word, WordColumn column);
// The column's words for check box values: checked, unchecked, grey.
QStringList checkWords(WordColumn column);

} // namespace ve715
