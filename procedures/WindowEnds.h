#pragma once

namespace ve715 {

class Link;
class ProcedureView;
struct Outcome;
struct ReadOutcome;

// The window's face: the status line's last words on Read Config and Write Config, from their
// outcomes ("Read successfully", "Write successful !" and the others), as the window shows them.
void showReadEnd(ProcedureView &view, const Link &link, const ReadOutcome &outcome);
void showWriteEnd(ProcedureView &view, const Outcome &outcome);

// What Read Config and Verify say alike when the tracker's configuration did not arrive: the
// port that only echoed, the link that went away. True when the outcome is one of those (or a
// stop, which says nothing).
bool showReadFailure(ProcedureView &view, const Link &link, const Outcome &outcome);

} // namespace ve715
