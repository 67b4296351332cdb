#include "editor/ControlTable.h"

#include "fields/FieldTable.h"

#include <array>

namespace ve715::form {

namespace {

using namespace Qt::Literals::StringLiterals;
using K = Kind;

// A field's label and check box take their caption from fields/FieldTable.h, and a field's
// control without a role of its own is announced by the field's display name.
constexpr std::array Written = std::to_array<ControlEntry>({
    { "Command9", K::Background },

    { "Frame10", K::Frame, "Main"_L1 },
    { "Label4", K::Label },
    { "Text1", K::TextBox },
    { "Label9", K::Label, "-"_L1 },
    { "Combo5", K::EditableList },
    { "Label8", K::Label },
    { "Label5", K::Label },
    { "Combo1", K::FixedList },
    { "Label6", K::Label },
    { "Combo7", K::FixedList },
    { "Label7", K::Label },
    { "Text4", K::TextBox },
    { "Label10", K::Label },
    { "Combo2", K::EditableList, {}, "PTT Delay"_L1 },
    { "Check1", K::CheckBox },
    { "Label11", K::Label },
    { "Text7", K::TextBox },
    { "Label12", K::Label },
    { "Text6", K::TextBox },

    { "Frame3", K::Frame, "Output"_L1 },
    { "Option2(0)", K::Option, "KISS Out"_L1 },
    { "Option2(1)", K::Option, "Waypoint Out"_L1 },
    { "Option2(2)", K::Option, "UI Out"_L1 },

    { "Frame6", K::Frame, "CHINA Only"_L1 },
    { "Check4", K::CheckBox },
    { "Label15", K::Label },
    { "Combo6", K::EditableList },
    { "Label16", K::Label },
    { "Combo4", K::EditableList },

    { "Frame9", K::Frame, "DIGI"_L1 },
    { "Check2", K::GreyCheckBox },
    { "Frame7", K::Frame, "Save Power"_L1 },
    { "Check5", K::GreyCheckBox, {}, "Save Power 90 Min Off"_L1 },
    { "Frame1", K::Frame, "Beep"_L1 },
    { "Check3", K::CheckBox, {}, "Beep Enable"_L1 },

    { "Frame5", K::Frame, "Auto Trans"_L1 },
    { "Label14", K::Label },
    { "Combo3", K::EditableList },
    { "Label13", K::Label },
    { "Text10", K::TextBox, {}, {}, Qt::AlignRight | Qt::AlignVCenter },
    { "Check6", K::CheckBox },
    { "Text2", K::TextBox, {}, "Virtual GPS position"_L1 },

    { "Frame2", K::Frame, "FREQ Tx/RX CTCSS"_L1 },
    { "Label2", K::Label },
    { "Text3", K::TextBox, {}, "Tx/Rx frequency MHz"_L1 },
    { "Label1", K::Label, "MHz"_L1 },
    { "Label21", K::Label, "CTCSS"_L1 },
    { "Text5", K::TextBox, {}, "CTCSS"_L1, {}, 3 },

    { "Frame4", K::Frame, "Config"_L1 },
    { "CmbCommPort", K::EditableList, {}, "Serial port"_L1 },
    { "Command0", K::Button, "Load Default"_L1 },
    { "Command1", K::Button, "Read Config"_L1 },
    { "Command2", K::Button, "Write Config"_L1 },
    { "Frame8", K::Frame, "VER"_L1 },
    { "Label17", K::Label, "VE715 V1.0"_L1, "Tracker version"_L1, Qt::AlignHCenter | Qt::AlignTop },

    { "Frame11", K::Frame, "DISPLAY"_L1 },
    { "Label19", K::StatusLine, {}, "Status messages"_L1 },

    { "Frame12", K::Frame },
    { "Label20", K::HoverLabel, TitleText, {}, Qt::AlignCenter },

    { "Command3", K::Button, "Exit"_L1 },
});

void takeFieldTexts(ControlEntry &entry)
{
    const QLatin1StringView name(entry.name);
    for (const FieldInfo &info : fieldTable()) {
        if (entry.caption.isEmpty()
            && (name == info.captionLabel || (name == info.control && info.captionLabel.isEmpty())))
            entry.caption = info.caption;
        if (entry.role.isEmpty() && name == info.control)
            entry.role = info.displayName;
    }
}

const std::array<ControlEntry, Written.size()> &table()
{
    static const std::array<ControlEntry, Written.size()> entries = [] {
        std::array<ControlEntry, Written.size()> filled = Written;
        for (ControlEntry &entry : filled)
            takeFieldTexts(entry);
        return filled;
    }();
    return entries;
}

} // namespace

const ControlEntry *controlEntry(QLatin1StringView name)
{
    for (const ControlEntry &entry : table()) {
        if (name == QLatin1StringView(entry.name))
            return &entry;
    }
    return nullptr;
}

} // namespace ve715::form
