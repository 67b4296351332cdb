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
#include "protocol/WriteChecks.h"
#include "protocol/WriteOrder.h"

#include <iterator>

namespace ve715 {

namespace {

struct Step {
    int fieldNumber;
    int waitMs; // the pause after the command, which the tracker needs to store the field
};

constexpr Step Steps[] = {
    { 1, 200 },
    { 5, 200 },
    { 2, 200 },
    { 6, 200 },
    { 4, 200 },
    { 3, 200 },
    { 7, 200 },
    { 8, 200 },
    { 9, 500 },
    { 10, 500 },
    { 12, 200 },
    { 13, 200 },
    { 14, 300 },
    { 15, 500 },
    { 16, 200 },
    { 17, 200 },
};

constexpr bool followsWriteOrder()
{
    if (std::size(Steps) != WriteOrder.size())
        return false;
    for (std::size_t i = 0; i < WriteOrder.size(); ++i) {
        if (Steps[i].fieldNumber != WriteOrder[i])
            return false;
    }
    return true;
}
// The checks before the write judge the commands in the order in which they go out.
static_assert(followsWriteOrder());

constexpr Field MapOffsets[] = { Field::MapFixLon, Field::MapFixLat };

// Replaces every map offset that reads as `from` by the text `to`.
void switchMapOffsets(FieldValues &fields, double from, int to)
{
    for (Field field : MapOffsets) {
        if (readDecimal(fields.text(field)) == from)
            fields.setText(field, QString::number(to));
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

void WriteConfig::Command2_Click()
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
        m_view.setStatusText(status::WriteError + *error);
    } else if (acknowledged) {
        m_view.setStatusText(status::WriteSuccessful);
        m_rx.WriteAck = 0;
    } else {
        m_view.setStatusText(status::WriteFailure);
    }
    returnToIdle(m_run, m_link);
    if (!error)
        m_rx.LineBuffer.clear();
    m_run.release(ticket);
}

WriteConfig::Sent WriteConfig::sendCommands()
{
    m_view.setStatusText(status::Writing);
    m_commandsSent = 0;
    std::optional<QString> error;
    const int steps = int(std::size(Steps));
    int done = 0;
    m_view.showProgress(done, steps);
    for (const Step &step : Steps) {
        error = check(step.fieldNumber);
        if (!error)
            error = step.fieldNumber == 14 ? sendMapFix() : sendField(step.fieldNumber);
        if (error)
            break;
        m_view.showProgress(++done, steps);
        WaitMs(step.waitMs);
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
        return fieldNumber == 1 ? refusal::SsidReason : refusal::MapOffsetReason;
    }
    return std::nullopt;
}

// "@" begins every command, so the offset -16, whose character would be "@", travels as
// the character of -47; the boxes show -16 again right after, with no event in between.
std::optional<QString> WriteConfig::sendMapFix()
{
    using namespace coding;
    switchMapOffsets(m_fields, MarkOffset, OffsetSentForMark);
    std::optional<QString> error = sendField(14);
    switchMapOffsets(m_fields, OffsetSentForMark, MarkOffset);
    return error;
}

} // namespace ve715
