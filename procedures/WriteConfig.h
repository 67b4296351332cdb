#pragma once

#include "procedures/Outcome.h"

#include <QString>

#include <optional>

namespace ve715 {

class FieldValues;
class Link;
class ProcedureView;
struct ReceiveState;

// Write Config's pieces: the sixteen field commands in their fixed order, paced, each
// command's values judged again right before it, and the judgement of what the tracker
// acknowledged.
class WriteConfig {
public:
    WriteConfig(ProcedureView &view, Link &link, ReceiveState &rx);

    // The port Write uses: until START has configured the link (it raises no receive
    // notifications before), START's configuration for the port in PortName, so that the
    // acknowledgements arrive; the settings file stays as it is. The reason it cannot be
    // opened, as Write reports it, in `outcome`; false then.
    bool openLink(Outcome &outcome);

    // The heart of the write, on a link that is open already: "Writing ...... " on the status
    // line, then the sixteen commands with their waits and the checks on the way; the
    // progress counts the steps done. Ends `outcome` with what the tracker made of it: every
    // command sent needs its OK line, counted from okLinesBefore, and the link still open;
    // with the commands it meant to send and the fields it left out.
    void sendCommands(FieldValues &fields, quint32 okLinesBefore, Outcome &outcome);

private:
    // Each returns the reason to stop with, or nothing to go on.
    std::optional<Outcome> sendField(FieldValues &fields, int fieldNumber);
    std::optional<Outcome> sendMapFix(FieldValues &fields, int fieldNumber);
    Outcome linkFailure() const;

    ProcedureView &m_view;
    Link &m_link;
    ReceiveState &m_rx;
    int m_commandsSent = 0;
};

// A write that stops before its first command: the value Write would stop at, if any.
std::optional<Outcome> refusalBeforeWrite(const FieldValues &fields);

} // namespace ve715
