#pragma once

#include "procedures/Outcome.h"
#include "procedures/Procedure.h"
#include "protocol/WriteChecks.h"

#include <QString>

#include <optional>

namespace ve715 {

class FieldValues;
class Link;
class ProcedureView;
class ReadExchange;
class Settling;
struct EngineParts;

// Write Config's field commands: the sixteen commands in their fixed order, paced, each
// command's values judged again right before it, and the judgement of what the tracker
// acknowledged.
class FieldCommands final : public Procedure {
    Q_OBJECT

public:
    FieldCommands(EngineParts &parts, QObject *parent);

    // The heart of the write, on a link that is open already: "Writing ...... " on the status
    // line, then the sixteen commands with their waits and the checks on the way; the
    // progress counts the steps done. Ends `outcome` with what the tracker made of it: every
    // command sent needs its OK line, counted from okLinesBefore, and the link still open;
    // with the commands it meant to send and the fields it left out.
    void start(FieldValues &fields, quint32 okLinesBefore, Outcome &outcome);

private:
    // The pause after a command has passed: the next one.
    void proceed() override;
    void sendLine();
    void finish(const std::optional<Outcome> &stop);
    // Each returns the reason to stop with, or nothing to go on.
    std::optional<Outcome> sendField(int fieldNumber);
    std::optional<Outcome> sendMapFix(int fieldNumber);

    EngineParts &m_parts;
    FieldValues *m_fields = nullptr;
    Outcome *m_outcome = nullptr;
    WritePlan m_plan;
    quint32 m_okLinesBefore = 0;
    std::size_t m_step = 0; // of wire::writeOrder()
    int m_commandsSent = 0;
};

// The window's Write Config from the fields, all or nothing: whatever would stop the write on
// the way, or reach the tracker as something it cannot store, stops it before the link is even
// opened. Every Write keeps a backup: unless a complete Read or Verify of the same device
// since its last Write has kept one (or the user turned the read off), it first runs the Read
// exchange into a record of its own (the fields untouched but the version text, the settings
// file alone, the first button reading "Stop") and keeps the complete reply as a backup; an
// incomplete reply, a stop or a backup that cannot be kept ends it before any field command.
class WriteConfig final : public Procedure {
    Q_OBJECT

public:
    WriteConfig(EngineParts &parts, QObject *parent);

    void start();
    const Outcome &outcome() const { return m_outcome; }
    // In the read before the field commands.
    bool isReading() const { return m_reading; }

private:
    void proceed() override { }
    void readFirst();
    void settled();
    void readEnded();
    void sendCommands();
    void finish(bool sent);

    EngineParts &m_parts;
    Settling *m_settling;
    ReadExchange *m_exchange;
    FieldCommands *m_commands;
    quint32 m_okLinesBefore = 0;
    bool m_reading = false;
    ReadOutcome m_read;
    Outcome m_outcome;
};

// The port Write uses: until startLink() has configured the link (it raises no receive
// notifications before), startLink()'s configuration for the port in PortName, so that the
// acknowledgements arrive; the settings file stays as it is. Opens it; false with the reason it
// cannot be opened, as Write reports it, in `outcome`.
bool openWriteLink(ProcedureView &view, Link &link, Outcome &outcome);

// A write that stops before its first command: the value Write would stop at, if any.
std::optional<Outcome> refusalBeforeWrite(const FieldValues &fields);

} // namespace ve715
