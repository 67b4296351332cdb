#pragma once

#include <QString>

namespace ve715 {

class Clock;
class FieldValues;
class Link;
class ProcedureRun;
class ProcedureView;
class ReceiveHandler;
struct ReceiveState;

// What the engine's procedures work on, one set for each Engine: two engines share nothing.
struct EngineParts {
    Link &link;
    Clock &clock;
    ProcedureView &view;
    // Where the tracker's lines go when no procedure directs them elsewhere.
    FieldValues &fields;
    ReceiveState &rx;
    ReceiveHandler &handler;
    ProcedureRun &run;
    // A Read or a Write has opened the link: its configuration names the tracker's port.
    bool portChosen = false;
    // Whether a window Write reads the tracker first when no backup of it is kept yet.
    bool readBeforeWrite = true;
    // The device whose complete reply was kept as a backup since its last Write.
    QString backedUpDevice;
};

} // namespace ve715
