#pragma once

#include "procedures/EngineParts.h"
#include "procedures/Outcome.h"
#include "procedures/ProcedureRun.h"
#include "procedures/ReadExchange.h"
#include "protocol/ReceiveHandler.h"
#include "protocol/ReceiveState.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace ve715 {

class Clock;
class ExitProcedure;
class FieldValues;
class Link;
class Procedure;
class ProcedureView;

// Nothing may run after the tracker has been told to exit: no pending event, no waiting
// procedure, no second close question. So the process ends here, not through the event loop.
[[noreturn]] void endProcessNow();

// The one tracker engine that the window and the command line drive: the receive state and
// handler on a link, and the procedures, each ending with an Outcome. It keeps driving the
// view while it runs (the restart prompt, "Connection is successful", "Writing ...... ", the
// progress, the buttons); the end text is the face's, made from the outcome.
//
// Every operation starts at once and ends with one call of its `done`, from the event loop or,
// when it ends before its first wait (a write refused before the link opens), before the call
// returns. One operation runs at a time: one started while another runs supersedes it, and
// the older one ends Superseded at once without a further step or word. Engines share nothing,
// so two of them drive two links at once.
class Engine : public QObject {
    Q_OBJECT

public:
    template <typename T> using Done = std::function<void(const T &outcome)>;

    // `fields` take the tracker's lines whenever no operation directs them elsewhere: the form
    // of the window, the command line's record of the tracker. Waits run on `clock`.
    // endProgram ends the process at once; the default does so without returning.
    Engine(Link &link, Clock &clock, FieldValues &fields, ProcedureView &view,
        std::function<void()> endProgram = {});
    ~Engine() override;

    Link &link() { return m_link; }
    ReceiveState &receiveState() { return m_rx; }
    // An operation runs (the exit question aside).
    bool isRunning() const { return !m_running.isNull(); }

    // Lists the ports that open in the view's PortName.
    void probePorts();

    // The window's procedures.

    // Read Config into the fields: stores the port settings, runs startLink() and the Read exchange
    // of twenty attempts. A stop in the display wait keeps what came.
    void readConfig(Done<ReadOutcome> done);
    // The Stop button while a read or a Verify tries: the link closes, the button reads
    // "Read Config" again, and the stopped procedure ends Stopped at its next step.
    void stop();
    // Write Config from the fields, all or nothing, with a backup kept first (see
    // WriteConfig.h). Write's checks come first: a refused form sends nothing.
    void writeConfig(Done<Outcome> done);
    // Whether a window Write reads the tracker first when no backup of it is kept yet (on
    // unless the user turned it off).
    void setReadBeforeWrite(bool on) { m_parts.readBeforeWrite = on; }
    // Verify: the Read exchange on the port Write would use (after a Read or Write the link's
    // own device, otherwise PortName's), with the tracker's lines decoded into a record of
    // its own, compared with `intended`. Needs the complete reply; changes neither the fields
    // nor the settings file, and leaves the link's configuration as it found it.
    void verify(const FieldValues &intended, Done<VerifyOutcome> done);
    // The Exit button, and a close request that the caller has refused: the program ends only
    // on the user's Yes. The question runs beside a running procedure, which goes on on No;
    // Superseded when another exit question is open already.
    void exit(Done<Outcome> done);
    void closeRequested(Done<Outcome> done);
    // The factory values were loaded, which frees both procedure buttons once no procedure
    // holds them.
    void defaultsLoaded() { m_run.enableButtonsWhenFree(); }

    // The command line's steps, on a link that it has configured; one runs at a time.

    // Opens the link, says so and lets it settle for 200 ms.
    void openPort(Done<Outcome> done);
    // The connection attempts, until the tracker answers one of the first `attempts`.
    void connect(int attempts, Done<Outcome> done);
    // connect(), then the display request: the whole reply into the fields.
    void read(int attempts, Done<ReadOutcome> done);
    // After connect(): the sixteen commands of Write from `fields`.
    void write(FieldValues &fields, Done<Outcome> done);
    // After write(): the display request on the same link, the whole reply into the fields.
    void readBack(Done<ReadOutcome> done);
    // The exit request, twice; `done` gets the requests sent.
    void sendExitRequests(std::function<void(int sent)> done);

private:
    // Makes `procedure` the running one, superseding any other; `finished` runs as it ends,
    // `superseded` if a newer one takes over.
    void run(
        Procedure *procedure, std::function<void()> finished, std::function<void()> superseded);
    void supersedeRunning();
    void runExit(const QString &question, Done<Outcome> done);
    void readExchange(const ReadExchange::Request &request, Done<ReadOutcome> done);
    void onLost();

    Link &m_link;
    FieldValues &m_fields;
    ProcedureView &m_view;
    ReceiveState m_rx;
    ReceiveHandler m_receiveHandler;
    ProcedureRun m_run;
    EngineParts m_parts;
    std::function<void()> m_endProgram;
    QPointer<Procedure> m_running;
    std::function<void()> m_superseded;
    QPointer<ExitProcedure> m_exit;
};

} // namespace ve715
