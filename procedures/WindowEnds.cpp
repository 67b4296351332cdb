#include "procedures/WindowEnds.h"

#include "link/Link.h"
#include "procedures/Outcome.h"
#include "procedures/ProcedureView.h"
#include "procedures/StatusTexts.h"

namespace ve715 {

bool showReadFailure(ProcedureView &view, const Link &link, const Outcome &outcome)
{
    switch (outcome.kind) {
    case Outcome::Kind::NoAnswer:
        // "Connection fails" stays; a port that only echoed is named after it.
        if (outcome.echoed)
            view.appendStatusText(status::PortEchoes());
        return true;
    case Outcome::Kind::LinkFailed:
        // A startLink() that could not open the port has said why.
        if (!outcome.startSaid)
            view.setStatusText(status::linkLost(outcome.port, link));
        return true;
    case Outcome::Kind::Stopped:    // the stop click has restored the button
    case Outcome::Kind::Superseded: // the view is the newer procedure's business now
        return true;
    default:
        return false;
    }
}

void showReadEnd(ProcedureView &view, const Link &link, const ReadOutcome &outcome)
{
    if (outcome.is(Outcome::Kind::Superseded))
        return;
    if (!showReadFailure(view, link, outcome)) {
        // The window's Read shows whatever configuration lines came, and names those that
        // did not.
        if (outcome.is(Outcome::Kind::Done))
            view.appendStatusText(status::ReadSuccessfully());
        else if (outcome.linesArrived)
            view.appendStatusText(status::readIncomplete(outcome.missingLines));
        else
            view.appendStatusText(status::ReadFailure());
    }
    // Whatever the read came to, its last line says that the settings were not stored.
    if (!outcome.settingsStored.ok())
        view.appendStatusText(status::settingsNotStored(outcome.settingsStored));
}

namespace {

// A write that ended in the read it runs first: nothing was written, and the status line
// says why.
void showWriteReadEnd(ProcedureView &view, const Outcome &outcome)
{
    switch (outcome.kind) {
    case Outcome::Kind::ReplyIncomplete:
        view.setStatusText(status::writeReadIncomplete(outcome.missingLines));
        return;
    case Outcome::Kind::BackupFailed:
        view.setStatusText(status::WriteError() + outcome.backup.error + status::NothingWritten());
        return;
    case Outcome::Kind::Stopped:
        view.setStatusText(status::WriteStoppedBeforeCommands());
        return;
    case Outcome::Kind::NoAnswer:
        // "Connection fails" stays; a port that only echoed is named after it.
        if (outcome.echoed)
            view.appendStatusText(status::PortEchoes());
        break;
    default: // the link's failure is on the status line already
        break;
    }
    view.appendStatusText(status::NothingWritten());
}

} // namespace

void showWriteEnd(ProcedureView &view, const Outcome &outcome)
{
    if (outcome.is(Outcome::Kind::Superseded))
        return;
    if (outcome.endedInRead)
        return showWriteReadEnd(view, outcome);
    if (outcome.is(Outcome::Kind::Done))
        view.setStatusText(status::WriteSuccessful());
    else if (!outcome.allStepsRun)
        view.setStatusText(status::WriteError() + outcome.reason);
    else
        view.setStatusText(status::WriteFailure());
    // Stopped early: some fields are written, the others not.
    if (!outcome.is(Outcome::Kind::Done) && outcome.commandsSent > 0
        && outcome.commandsSent < outcome.commandsPlanned)
        view.appendStatusText(status::partlyWritten(outcome.commandsSent, outcome.commandsPlanned));
    if (outcome.commandsSent > 0 && !outcome.leftOut.isEmpty())
        view.appendStatusText(status::leftOut(outcome.leftOut));
}

} // namespace ve715
