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

    void Command2_Click();

private:
    // Each returns the reason to stop with, or nothing to go on.
    std::optional<QString> openLink();
    // Each command sent is counted in commandsSent.
    std::optional<QString> sendField(int fieldNumber, int &commandsSent);
    std::optional<QString> sendMapFix(int &commandsSent);
    std::optional<QString> check(int fieldNumber) const;
    QString linkFailure() const;

    FieldValues &m_fields;
    ProcedureView &m_view;
    SerialLink &m_link;
    ReceiveState &m_rx;
    ProcedureRun &m_run;
};

} // namespace ve715
