#pragma once

#include <QString>

#include <optional>

namespace ve715 {

class FieldValues;
class ProcedureRun;
class ProcedureView;
class SerialLink;
struct ReceiveState;

// Write Config: checks every value it would send, then sends the sixteen field commands in
// their fixed order, paced, judging each command's values again right before it, and reports
// whether the tracker acknowledged every command.
class WriteConfig {
public:
    WriteConfig(FieldValues &fields, ProcedureView &view, SerialLink &link, ReceiveState &rx,
        ProcedureRun &run);

    // True when the tracker acknowledged the write ("Write successful !").
    bool Command2_Click();

    // What sendCommands() did: the commands it sent, and the reason it stopped, if it did.
    struct Sent {
        int commands = 0;
        std::optional<QString> error;
    };
    // The heart of the write, on a link that is open already (the command line's write opens
    // and connects it itself): "Writing ...... " on the status line, then the sixteen commands
    // with their waits and the checks on the way; the progress counts the steps done.
    Sent sendCommands();

private:
    // Each returns the reason to stop with, or nothing to go on.
    std::optional<QString> openLink();
    std::optional<QString> sendField(int fieldNumber);
    std::optional<QString> sendMapFix(int fieldNumber);
    std::optional<QString> check(int fieldNumber) const;
    QString linkFailure() const;

    FieldValues &m_fields;
    ProcedureView &m_view;
    SerialLink &m_link;
    ReceiveState &m_rx;
    ProcedureRun &m_run;
    int m_commandsSent = 0;
};

} // namespace ve715
