#pragma once

#include "link/PortEnvironment.h"

#include <QString>

#include <optional>

namespace ve715::cli {

// The port a command talks to the tracker through.
struct ResolvedPort {
    QString name;   // as messages name it: "COM3", or the device path
    QString device; // the path to open
};

// A PORT argument resolved, or why it names no port (exit code 3).
struct PortResolution {
    std::optional<ResolvedPort> port;
    QString error;
    QString warning; // the settings file cannot be read: its [Ports] section is not used
};

// PORT as the commands take it: "COMn" (any letter case), mapped to a device as the window
// maps it; "auto", the one USB serial adapter present; any other text is a device path. While
// the settings file cannot be read, a COMn is refused, as [Ports] might pin it to another
// device than the one it would map to; "auto" and device paths go on, with a warning.
PortResolution resolvePort(const QString &argument, const PortEnvironment &environment);

} // namespace ve715::cli
