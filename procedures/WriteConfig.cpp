#include "procedures/WriteConfig.h"

#include "fields/FieldValues.h"
#include "link/SerialLink.h"
#include "link/WaitMs.h"
#include "procedures/Idle.h"
#include "procedures/PortNameRule.h"
#include "procedures/ProcedureRun.h"
#include "procedures/ProcedureView.h"
#include "procedures/Start.h"
#include "procedures/StatusTexts.h"
#include "protocol/Commands.h"
#include "protocol/NumberReader.h"
#include "protocol/ReceiveState.h"
#include "protocol/RefusalTexts.h"
#include "protocol/SmallNumberCoding.h"
#include "protocol/WireTable.h"
#include "protocol/WriteChecks.h"

#include <algorithm>
#include <span>

namespace ve715 {

namespace {

bool isMapOffset(const wire::Row &row)
{
    return row.piece == wire::Piece::MapOffset;
}

bool carriesMapOffsets(int line)
{
    const std::span<const wire::Row> rows = wire::rowsOfLine(line);
    return std::any_of(rows.begin(), rows.end(), isMapOffset);
}

// Replaces every map offset that reads as `from` by the text `to`.
void switchMapOffsets(FieldValues &fields, double from, int to)
{
    for (const wire::Row &row : wire::table()) {
        if (isMapOffset(row) && readDecimal(fields.text(row.field)) == from)
            fields.setText(row.field, QString::number(to));
    }
}

} // namespace

WriteConfig::WriteConfig(
    FieldValues &fields, ProcedureView &view, SerialLink &link, ReceiveState &rx, ProcedureRun &run)
    : m_fields(fields)
    , m_view(view)
    , m_link(link)
    , m_rx(rx)
    , m_run(run)
{
}

bool WriteConfig::Command2_Click()
{
    const ProcedureRun::Ticket ticket = m_run.begin();
    m_run.holdButtons();
    // Only an acknowledgement that arrives during this write may report it successful.
    m_rx.WriteAck = 0;
    const quint32 okLinesBefore = m_rx.OkLines;
    int commandsSent = 0;

    // All or nothing: whatever would stop the write on the way, or reach the tracker as
    // something it cannot store, stops it before the link is even opened.
    std::optional<QString> error;
    if (const std::optional<Refusal> refusal = firstRefusal(m_fields))
        error = refusal->reason;
    else
        error = openLink();
    if (!error) {
        const Sent sent = sendCommands();
        commandsSent = sent.commands;
        error = sent.error;
    }

    // Every command sent needs its OK line; one for all of them proves nothing.
    const bool acknowledged
        = m_link.isOpen() && m_rx.OkLines - okLinesBefore >= quint32(commandsSent);
    if (error) {
        m_view.setStatusText(status::WriteError() + *error);
    } else if (acknowledged) {
        m_view.setStatusText(status::WriteSuccessful());
        m_rx.WriteAck = 0;
    } else {
        m_view.setStatusText(status::WriteFailure());
    }
    returnToIdle(m_run, m_link);
    if (!error)
        m_rx.LineBuffer.clear();
    m_run.release(ticket);
    return !error && acknowledged;
}

WriteConfig::Sent WriteConfig::sendCommands()
{
    m_view.setStatusText(status::Writing());
    m_commandsSent = 0;
    std::optional<QString> error;
    const std::span<const int> lines = wire::writeOrder();
    const int steps = int(lines.size());
    int done = 0;
    m_view.showProgress(done, steps);
    for (const int line : lines) {
        error = check(line);
        if (!error)
            error = carriesMapOffsets(line) ? sendMapFix(line) : sendField(line);
        if (error)
            break;
        m_view.showProgress(++done, steps);
        // The pause the tracker needs to store the field.
        WaitMs(wire::rowsOfLine(line).front().waitMs);
    }
    return { m_commandsSent, error };
}

std::optional<QString> WriteConfig::openLink()
{
    // Until START has configured the link (it raises no receive notifications before), it
    // gets START's configuration for the port in PortName, so that the acknowledgements
    // arrive; the settings file stays as it is.
    if (!m_link.configuredByStart()) {
        const QString portName = comPortName(m_view.portName());
        StartConfiguration configuration;
        if (readPortNumber(portName, configuration.commPort))
            return status::noPortNumberReason(portName);
        configureLink(m_link, configuration);
    }
    if (!m_link.open())
        return linkFailure();
    return std::nullopt;
}

QString WriteConfig::linkFailure() const
{
    return m_link.portName() + QLatin1Char(' ') + status::linkFailureReason(m_link);
}

// A value changed while the write runs is judged again right before its command.
std::optional<QString> WriteConfig::check(int fieldNumber) const
{
    if (const std::optional<Refusal> refusal = commandRefusal(fieldNumber, m_fields))
        return refusal->reason;
    return std::nullopt;
}

std::optional<QString> WriteConfig::sendField(int fieldNumber)
{
    // The link only closes under a write when the device went away.
    if (!m_link.isOpen())
        return linkFailure();

    const FieldCommand command = formFieldCommand(fieldNumber, m_fields);
    switch (command.outcome) {
    case FieldCommand::Outcome::Formed:
        m_link.send(command.bytes);
        ++m_commandsSent;
        break;
    case FieldCommand::Outcome::NoCommand:
        break;
    case FieldCommand::Outcome::NumberUnreadable:
    case FieldCommand::Outcome::CodeOutOfRange:
        return wire::rowOf(command.stoppedBy).numberCheck == wire::NumberCheck::Ssid
            ? refusal::SsidReason()
            : refusal::MapOffsetReason();
    }
    return std::nullopt;
}

// "@" begins every command, so the offset -16, whose character would be "@", travels as
// the character of -47; the boxes show -16 again right after, with no event in between.
std::optional<QString> WriteConfig::sendMapFix(int fieldNumber)
{
    using namespace coding;
    switchMapOffsets(m_fields, MarkOffset, OffsetSentForMark);
    std::optional<QString> error = sendField(fieldNumber);
    switchMapOffsets(m_fields, OffsetSentForMark, MarkOffset);
    return error;
}

} // namespace ve715
