#pragma once

#include "fields/Field.h"

#include <QLatin1StringView>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

namespace ve715 {

// Whether two texts are the same, character for character, at compile time as at run time.
constexpr bool sameText(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// A combo box's list: the texts as they stand, or the whole numbers from `first` to `last`.
struct ChoiceList {
    std::span<const QStringView> texts;
    int first = 0;
    int last = -1;

    constexpr bool isEmpty() const { return texts.empty() && first > last; }
    constexpr bool contains(QStringView text) const
    {
        for (QStringView item : texts) {
            if (sameText(item, text))
                return true;
        }
        return first <= last && containsNumber(text);
    }

private:
    // A number as the list spells it: an optional "-", then digits without a leading zero.
    constexpr bool containsNumber(QStringView text) const
    {
        const bool negative = !text.empty() && text[0] == u'-';
        const QStringView digits = negative ? text.mid(1) : text;
        if (digits.empty() || digits.size() > 9 || (digits[0] == u'0' && digits.size() > 1))
            return false;
        int magnitude = 0;
        for (qsizetype i = 0; i < digits.size(); ++i) {
            const char16_t digit = digits[i].unicode();
            if (digit < u'0' || digit > u'9')
                return false;
            magnitude = magnitude * 10 + (digit - u'0');
        }
        if (negative && magnitude == 0)
            return false;
        const int number = negative ? -magnitude : magnitude;
        return number >= first && number <= last;
    }
};

// The value Load Default gives a field, of the field's kind: a text, a check value or an
// OutputMode button.
struct FactorySetting {
    QStringView text;
    CheckValue check = CheckValue::Unchecked;
    OutputMode mode = OutputMode::None;
};

// What the tool knows of each field, in one table: names, caption, kind, control, typing
// limit, choice list and factory value.
// How it travels to and from the tracker is protocol/WireTable.h's.
struct FieldInfo {
    Field field;
    QLatin1StringView name;    // as configuration files and the command line spell it
    QLatin1StringView caption; // the text the form shows for it; empty when it shows none
    // The object name of the label that shows the caption; empty when the control shows it on
    // itself (a check box) or there is none.
    QLatin1StringView captionLabel;
    QLatin1StringView displayName; // how messages name it: its caption unless that says too little
    FieldKind kind;
    QLatin1StringView control; // the control's object name in the window
    int typingLimit;           // 0 for no limit
    ChoiceList choices;        // for the combo boxes; empty for other fields
    FactorySetting factory;
};

std::span<const FieldInfo> fieldTable();
const FieldInfo &fieldInfo(Field field);
// The caption and the display name in the user's language; fieldInfo() holds their English
// source texts, which files, the command line's field names and JSON keep.
QString fieldCaption(Field field);
QString fieldDisplayName(Field field);
// The field of a name as fieldInfo().name spells it (case counts).
std::optional<Field> fieldNamed(QStringView name);

bool holdsText(Field field);  // text boxes and combo boxes
bool holdsCheck(Field field); // check boxes

// The items of a combo box's list, in the window's order; empty for other fields.
QStringList choiceList(Field field);
// Whether the text is exactly one of the field's list items (case and blanks count).
bool isChoice(Field field, QStringView text);

// The captions of the OutputMode buttons, KissOut first.
QLatin1StringView outputModeCaption(OutputMode mode); // empty for None
std::optional<OutputMode> outputModeOfCaption(QStringView caption);

} // namespace ve715
