#pragma once

namespace ve715 {

class ProcedureRun;
class Link;

// The state every procedure leaves the tool in: link closed, both procedure buttons
// enabled, "Read Config" on the first one.
void returnToIdle(ProcedureRun &run, Link &link);

} // namespace ve715
