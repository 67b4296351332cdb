#pragma once

#include "link/TrackerLine.h"
#include "procedures/SettingFault.h"

#include <QString>

#include <optional>

namespace ve715 {

class ProcedureView;
class Link;

// The values startLink() takes from the settings file; the defaults are those that the Read Config
// procedure stores there.
struct StartConfiguration {
    quint16 portNumber = 1;
    qint32 handshaking = trackerline::Handshaking;
    quint16 inBufferSize = trackerline::BufferSize;
    quint16 outBufferSize = trackerline::BufferSize;
};

// The port number of a port text such as "COM3": the whole number from its fourth character
// on, or what keeps the text from naming a port.
std::optional<SettingFault> readPortNumber(const QString &portText, quint16 &port);

// Configures the link as startLink() does, from the given values instead of the settings file:
// the tracker's line settings, the port number, the handshaking number, receive threshold 1,
// binary input and the buffer sizes. The link is not opened.
void configureLink(Link &link, const StartConfiguration &configuration);

// Configures the link from par0, par5, InBuff and OutBuff of the settings file, opens it and
// shows "ComPort" with par5 and " is Open , Connecting....." on the status line; the Settling
// procedure then lets it settle. When the settings file cannot be read, a setting does not
// read as a number in the range of its item, or the port does not open, the link stays closed
// and keeps its configuration, and the status line says which port failed and why. A link that
// is open already is left as it is. Returns whether the link is open at the end.
bool startLink(ProcedureView &view, Link &link);

// Configures the link as startLink() would for the port of portName ("COM3"), from the values
// Read Config stores instead of the settings file; the reason, when the text names no port, and
// the link is left as it was. The link is not opened.
std::optional<QString> configureForPort(Link &link, const QString &portName);

// startLink()'s opening on a link configured already: opens it and shows "ComPort", the port text
// and " is Open , Connecting....." on the status line; a failure to open is reported as startLink()
// reports it, with the port text.
bool openAndSay(ProcedureView &view, Link &link, const QString &portText);

// startLink() with what Read Config stores instead of what the settings file holds: the port of
// portName ("COM3") and the tracker's line (link/TrackerLine.h). For a settings file that
// could not take them, so that the port the user chose is used, not the one the file still
// names.
bool startOnPort(ProcedureView &view, Link &link, const QString &portName);

} // namespace ve715
