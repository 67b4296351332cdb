#include "editor/ControlTable.h"

#include <array>

namespace ve715::form {

namespace {

using namespace Qt::Literals::StringLiterals;
using K = Kind;

constexpr std::array Table = std::to_array<ControlEntry>({
    { "Command9", K::Background },

    { "Frame10", K::Frame, "Main"_L1 },
    { "Label4", K::Label, "Callsign"_L1 },
    { "Text1", K::TextBox, {}, "Callsign"_L1 },
    { "Label9", K::Label, "-"_L1 },
    { "Combo5", K::EditableList, {}, "SSID"_L1 },
    { "Label8", K::Label, "SSID"_L1 },
    { "Label5", K::Label, "Digi Path"_L1 },
    { "Combo1", K::FixedList, {}, "Digi Path"_L1 },
    { "Label6", K::Label, "Symbol"_L1 },
    { "Combo7", K::FixedList, {}, "Symbol"_L1 },
    { "Label7", K::Label, "Overlay"_L1 },
    { "Text4", K::TextBox, {}, "Overlay"_L1 },
    { "Label10", K::Label, "PTT Delay ms"_L1 },
    { "Combo2", K::EditableList, {}, "PTT Delay"_L1 },
    { "Check1", K::CheckBox, "MIC-E"_L1, "MIC-E"_L1 },
    { "Label11", K::Label, "Comment Text"_L1 },
    { "Text7", K::TextBox, {}, "Comment Text"_L1 },
    { "Label12", K::Label, "Status Text"_L1 },
    { "Text6", K::TextBox, {}, "Status Text"_L1 },

    { "Frame3", K::Frame, "Output"_L1 },
    { "Option2(0)", K::Option, "KISS Out"_L1 },
    { "Option2(1)", K::Option, "Waypoint Out"_L1 },
    { "Option2(2)", K::Option, "UI Out"_L1 },

    { "Frame6", K::Frame, "CHINA Only"_L1 },
    { "Check4", K::CheckBox, "Map fix"_L1, "Map fix"_L1 },
    { "Label15", K::Label, "Lon"_L1 },
    { "Combo6", K::EditableList, {}, "Map fix Lon"_L1 },
    { "Label16", K::Label, "Lat"_L1 },
    { "Combo4", K::EditableList, {}, "Map fix Lat"_L1 },

    { "Frame9", K::Frame, "DIGI"_L1 },
    { "Check2", K::GreyCheckBox, "Digi Enable"_L1, "Digi Enable"_L1 },
    { "Frame7", K::Frame, "Save Power"_L1 },
    { "Check5", K::GreyCheckBox, "90 Min Off"_L1, "Save Power 90 Min Off"_L1 },
    { "Frame1", K::Frame, "Beep"_L1 },
    { "Check3", K::CheckBox, " Enable"_L1, "Beep Enable"_L1 },

    { "Frame5", K::Frame, "Auto Trans"_L1 },
    { "Label14", K::Label, "trans Mode"_L1 },
    { "Combo3", K::EditableList, {}, "trans Mode"_L1 },
    { "Label13", K::Label, "Delay Time(s)"_L1 },
    { "Text10", K::TextBox, {}, "Delay Time(s)"_L1, Qt::AlignRight | Qt::AlignVCenter },
    { "Check6", K::CheckBox, "Virtual GPS"_L1, "Virtual GPS"_L1 },
    { "Text2", K::TextBox, {}, "Virtual GPS position"_L1 },

    { "Frame2", K::Frame, "FREQ Tx/RX CTCSS"_L1 },
    { "Label2", K::Label, "Tx/Rx"_L1 },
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

} // namespace

const ControlEntry *controlEntry(QLatin1StringView name)
{
    for (const ControlEntry &entry : Table) {
        if (name == QLatin1StringView(entry.name))
            return &entry;
    }
    return nullptr;
}

} // namespace ve715::form
