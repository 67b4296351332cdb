#pragma once

#include "procedures/ExitProcedure.h"
#include "procedures/Outcome.h"
#include "procedures/ProcedureRun.h"
#include "procedures/ReadExchange.h"
#include "procedures/WriteConfig.h"
#include "protocol/ReceiveHandler.h"
#include "protocol/ReceiveState.h"

#include <QObject>

#include <functional>

namespace ve715 {

class FieldValues;
class Link;
class ProcedureView;

// Nothing may run after the tracker has been told to exit: no pending event, no waiting
// procedure, no second close question. So the process ends here, not through the event loop.
[[noreturn]] void endProcessNow();

// The one tracker engine that the window and the command line drive: the receive state and
// handler on a link, and the procedures, each ending with an Outcome. It keeps driving the
// view while it runs (the restart prompt, "Connection is successful", "Writing ...... ", the
// progress, the buttons); the end text is the face's, made from the outcome.
class Engine : public QObject {
    Q_OBJECT

public:
    // `fields` take the tracker's lines whenever no operation directs them elsewhere: the form
    // of the window, the command line's record of the tracker. endProgram ends the process at
    // once; the default does so without returning.
    Engine(Link &link, FieldValues &fields, ProcedureView &view,
        std::function<void()> endProgram = {});

    Link &link() { return m_link; }
    ReceiveState &receiveState() { return m_rx; }

    // Start-up step 8: lists the ports that open in the view's PortName.
    void probePorts();

    // The window's procedures.

    // Read Config into the fields: stores the port settings, runs START and the Read exchange
    // of twenty attempts. A stop in the display wait keeps what came.
    ReadOutcome readConfig();
    // The Stop button while a read or a Verify tries: the link closes, the button reads
    // "Read Config" again, and the stopped procedure ends Stopped inside its wait.
    void stop();
    // Write Config from the fields, all or nothing. Every Write keeps a backup: unless a
    // complete Read or Verify of the same device since its last Write has kept one, it first
    // runs the Read exchange into a record of its own (the fields untouched but the version
    // text, the settings file alone, the first button reading "Stop") and keeps the complete
    // reply as a backup; an incomplete reply, a stop or a backup that cannot be kept ends it
    // before any field command. Write's checks come first: a refused form sends nothing.
    Outcome writeConfig();
    // Whether a window Write reads the tracker first when no backup of it is kept yet (on
    // unless the user turned it off).
    void setReadBeforeWrite(bool on) { m_readBeforeWrite = on; }
    // Verify: the Read exchange on the port Write would use (after a Read or Write the link's
    // own device, otherwise PortName's), with the tracker's lines decoded into a record of
    // its own, compared with `intended`. Needs the complete reply; changes neither the fields
    // nor the settings file, and leaves the link's configuration as it found it.
    VerifyOutcome verify(const FieldValues &intended);
    Outcome exit() { return m_exit.Command3_Click(); }
    // A close request that the caller has refused: the program ends only on the user's Yes.
    Outcome closeRequested() { return m_exit.Form_Unload(); }
    // The factory values were loaded, which frees both procedure buttons once no procedure
    // holds them.
    void defaultsLoaded() { m_run.enableButtonsWhenFree(); }

    // The command line's steps, on a link that it has configured; one runs at a time.

    // Opens the link, says so and lets it settle for 200 ms.
    Outcome openPort();
    // The connection attempts, until the tracker answers one of the first `attempts`.
    Outcome connect(int attempts);
    // connect(), then the display request: the whole reply into the fields.
    ReadOutcome read(int attempts);
    // After connect(): the sixteen commands of Write from `fields`.
    Outcome write(FieldValues &fields);
    // After write(): the display request on the same link, the whole reply into the fields.
    ReadOutcome readBack();
    // The exit request, twice; the requests sent.
    int sendExitRequests();

private:
    using IsCurrent = std::function<bool()>;
    // The Read exchange into `target`, the handler's fields for its length.
    void exchange(ReadOutcome &outcome, FieldValues &target, int attempts, LastAnswer last,
        const IsCurrent &isCurrent, bool keepStoppedReply);
    // The end of the window's Read and Verify: the link closed, the buttons idle.
    void endWindowRead(ReadOutcome &outcome, ProcedureRun::Ticket ticket);
    // A complete reply of the device open now, kept as a backup: it counts as the backup for
    // this device's next Write.
    void keepBackup(ReadOutcome &outcome);
    // Write's Read before its field commands, on the link it has opened; false when the write
    // ends there, with `outcome` saying why.
    bool readBeforeWrite(Outcome &outcome, ProcedureRun::Ticket ticket);
    void onLost();

    Link &m_link;
    FieldValues &m_fields;
    ProcedureView &m_view;
    ReceiveState m_rx;
    ReceiveHandler m_receiveHandler;
    ProcedureRun m_run;
    WriteConfig m_write;
    ExitProcedure m_exit;
    ProcedureRun::Ticket m_readTicket = 0; // of the latest Read or Verify started
    // A Read or a Write has opened the link: its configuration names the tracker's port.
    bool m_portChosen = false;
    bool m_readBeforeWrite = true;
    // The device whose complete reply was kept as a backup since its last Write.
    QString m_backedUpDevice;
};

} // namespace ve715
