#pragma once

// The window's controls besides those of the configuration fields, which are named by Field
// (fields/Field.h).

namespace ve715 {

enum class Control {
    PortName,    // CmbCommPort, editable
    Ctcss,       // Text5
    KissOut,     // Option2(0), the OutputMode buttons one by one
    WaypointOut, // Option2(1)
    UiOut,       // Option2(2)
    LoadDefault, // Command0
    ReadConfig,  // Command1
    WriteConfig, // Command2
    Exit,        // Command3
    CtcssLabel,  // Label21
};

inline constexpr int ControlCount = int(Control::CtcssLabel) + 1;

} // namespace ve715
