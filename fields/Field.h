#pragma once

#include <QtGlobal>

namespace ve715 {

// The tracker's settings, each held by one control of the window. The order is the one in
// which configuration files, tables and messages list them.
enum class Field : quint8 {
    Callsign,
    Ssid,
    DigiPath,
    PttDelay,
    Symbol,
    Overlay,
    MicE,
    OutputMode,
    TransMode,
    DelayTime,
    StatusText,
    CommentText,
    DigiEnable,
    SavePower,
    MapFix,
    MapFixLon,
    MapFixLat,
    VirtualGps,
    VirtualGpsText,
    Frequency,
    Beep,
};

inline constexpr int FieldCount = int(Field::Beep) + 1;

// A check box's value as the protocol and the rules see it.
enum class CheckValue : quint8 { Unchecked = 0, Checked = 1, Grey = 2 };

// The three buttons of the "Output" group; None until one has been selected.
enum class OutputMode { None = -1, KissOut = 0, WaypointOut = 1, UiOut = 2 };

// How a field's control holds its value.
enum class FieldKind : quint8 {
    TextBox,      // any text; the typing limit bounds only what the user types
    EditableList, // a combo box whose text may be any text
    FixedList,    // a combo box that holds one of its items or nothing
    CheckBox,     // unchecked or checked (the program may still set grey)
    GreyCheckBox, // unchecked, checked or grey
    Options,      // the OutputMode option buttons
};

} // namespace ve715
