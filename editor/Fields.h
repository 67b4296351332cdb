#pragma once

// The names by which the rest of the tool addresses the window's controls. Values are held
// as the controls show them: texts, check values, the selected OutputMode button.

namespace ve715 {

// Controls that hold a text: text boxes, editable and list-only combo boxes.
enum class TextField {
    Callsign,       // Text1
    Ssid,           // Combo5, editable
    DigiPath,       // Combo1, list only
    PttDelay,       // Combo2, editable
    Symbol,         // Combo7, list only
    Overlay,        // Text4
    TransMode,      // Combo3, editable
    DelayTime,      // Text10
    StatusText,     // Text6
    CommentText,    // Text7
    MapFixLon,      // Combo6, editable
    MapFixLat,      // Combo4, editable
    VirtualGpsText, // Text2
    Frequency,      // Text3
    Ctcss,          // Text5
    PortName,       // CmbCommPort, editable
};

enum class CheckField {
    MicE,       // Check1
    DigiEnable, // Check2, can be grey
    SavePower,  // Check5, can be grey
    MapFix,     // Check4
    VirtualGps, // Check6
    Beep,       // Check3
};

// A check box's value as the protocol and the rules see it.
enum CheckValue : int { Unchecked = 0, Checked = 1, Grey = 2 };

// The three buttons of the "Output" group; None until one has been selected.
enum class OutputMode { None = -1, KissOut = 0, WaypointOut = 1, UiOut = 2 };

enum class Button {
    LoadDefault, // Command0
    ReadConfig,  // Command1
    WriteConfig, // Command2
    Exit,        // Command3
};

// Every control whose enabled state some part of the tool reads or sets.
enum class Control {
    Callsign,
    Ssid,
    DigiPath,
    PttDelay,
    Symbol,
    Overlay,
    TransMode,
    DelayTime,
    StatusText,
    CommentText,
    MapFixLon,
    MapFixLat,
    VirtualGpsText,
    Frequency,
    Ctcss,
    PortName,
    MicE,
    DigiEnable,
    SavePower,
    MapFix,
    VirtualGps,
    Beep,
    KissOut,
    WaypointOut,
    UiOut,
    LoadDefault,
    ReadConfig,
    WriteConfig,
    Exit,
    CtcssLabel, // Label21
};

} // namespace ve715
