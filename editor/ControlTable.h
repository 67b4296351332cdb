#pragma once

#include <QCoreApplication>
#include <QLatin1StringView>
#include <QString>
#include <Qt>

// What each control of the window is and says: its kind, its caption and the name under which
// a screen reader announces it. With the layout table (Layout.h), which says where each
// sits, it is all the builder needs; together they are the editor's one table of texts,
// beside the fields' captions, which fields/FieldTable.h holds.
namespace ve715::form {

enum class Kind {
    Background,   // the bare background, which reports pointer movement
    Frame,        // a titled group box
    Label,        // a caption, or a text the program sets
    StatusLine,   // the label that shows the procedures' status texts
    HoverLabel,   // the brand label at the foot of the window
    TextBox,      // a one-line text box with its typing limit
    EditableList, // a combo box whose text may be anything
    FixedList,    // a combo box that holds one of its items
    CheckBox,     // unchecked or checked
    GreyCheckBox, // unchecked, checked or grey
    Option,       // one of the OutputMode buttons
    Button,       // a push button
};

struct ControlEntry {
    const char *name; // the control's object name, as the layout table knows it
    Kind kind;
    QLatin1StringView caption = {}; // a frame's title, a label's text, a button's caption
    // The name a screen reader announces; for labels their description, since a label's
    // accessible name would hide its text. Buttons and options are announced by caption.
    QLatin1StringView role = {};
    Qt::Alignment alignment = {}; // of a label's or a text box's text, when not the default
    int typingLimit = 0;          // of a text box that holds no field (a field's is in fields/)
    // The contexts under which caption and role are translated: this table's, or the field
    // table's for the texts taken from it.
    const char *captionContext = "ControlTable";
    const char *roleContext = "ControlTable";
};

// The caption and the role in the user's language; the entry holds their English sources.
QString captionText(const ControlEntry &entry);
QString roleText(const ControlEntry &entry);

// nullptr for a name the table does not hold.
const ControlEntry *controlEntry(QLatin1StringView name);

// The window's other texts.
inline constexpr QLatin1StringView TitleSource { QT_TRANSLATE_NOOP(
    "ControlTable", "Duvidav VE715 APRS Tracker") };
inline QString TitleText()
{
    return QCoreApplication::translate("ControlTable", TitleSource.data());
}
inline QString DefaultsLoadedText()
{
    return QCoreApplication::translate("ControlTable", "Default Load Successed");
}
inline constexpr QLatin1StringView CtcssText { "----" }; // the box the tool never uses
// PortName when the start-up found no serial port: a placeholder, which is no port name, and
// what to check.
inline QString NoPortText()
{
    return QCoreApplication::translate("ControlTable", "no serial port found");
}
inline QString NoPortHint()
{
    return QCoreApplication::translate("ControlTable",
        "No serial port was found. Check the cable to the tracker; on Linux your user must be in "
        "the dialout group (log in again after adding it). A port name such as COM3 can still be "
        "typed here.");
}

} // namespace ve715::form
