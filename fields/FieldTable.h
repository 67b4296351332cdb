#pragma once

#include "fields/Field.h"

#include <QLatin1StringView>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

namespace ve715 {

// What the tool knows of each field, in one table: names, caption, kind, control and typing
// limit.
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

// The captions of the OutputMode buttons, KissOut first.
QLatin1StringView outputModeCaption(OutputMode mode); // empty for None
std::optional<OutputMode> outputModeOfCaption(QStringView caption);

} // namespace ve715
