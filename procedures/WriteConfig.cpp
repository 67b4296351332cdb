#include "procedures/WriteConfig.h"

#include "fields/FieldValues.h"
#include "link/Link.h"
#include "link/WaitMs.h"
#include "procedures/PortNameRule.h"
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

Outcome refused(std::optional<Field> field, const QString &reason)
{
    Outcome outcome;
    outcome.kind = Outcome::Kind::Refused;
    outcome.refusedField = field;
    outcome.reason = reason;
    return outcome;
}

std::optional<Outcome> refusalOf(const std::optional<Refusal> &refusal)
{
    if (!refusal)
        return std::nullopt;
    return refused(refusal->field, refusal->reason);
}

} // namespace

std::optional<Outcome> refusalBeforeWrite(const FieldValues &fields)
{
    return refusalOf(firstRefusal(fields));
}

WriteConfig::WriteConfig(ProcedureView &view, Link &link, ReceiveState &rx)
    : m_view(view)
    , m_link(link)
    , m_rx(rx)
{
}

bool WriteConfig::openLink(Outcome &outcome)
{
    if (!m_link.configuredByStart()) {
        const QString portName = comPortName(m_view.portName());
        StartConfiguration configuration;
        if (readPortNumber(portName, configuration.commPort)) {
            outcome = refused(std::nullopt, status::noPortNumberReason(portName));
            return false;
        }
        configureLink(m_link, configuration);
    }
    if (!m_link.open()) {
        outcome = linkFailure();
        return false;
    }
    return true;
}

Outcome WriteConfig::linkFailure() const
{
    Outcome outcome;
    outcome.kind = m_link.isOpen() || m_link.lastError() != LinkError::None
        ? Outcome::Kind::LinkFailed
        : Outcome::Kind::Stopped;
    outcome.linkError = m_link.lastError();
    outcome.port = m_link.portName();
    outcome.reason = m_link.portName() + QLatin1Char(' ') + status::linkFailureReason(m_link);
    return outcome;
}

void WriteConfig::sendCommands(FieldValues &fields, quint32 okLinesBefore, Outcome &outcome)
{
    m_view.setStatusText(status::Writing());
    const WritePlan plan = planWrite(fields);
    m_commandsSent = 0;
    std::optional<Outcome> stop;
    const std::span<const int> lines = wire::writeOrder();
    const int steps = int(lines.size());
    int done = 0;
    m_view.showProgress(done, steps);
    for (const int line : lines) {
        // A value changed while the write runs is judged again right before its command.
        stop = refusalOf(commandRefusal(line, fields));
        if (!stop)
            stop = carriesMapOffsets(line) ? sendMapFix(fields, line) : sendField(fields, line);
        if (stop)
            break;
        m_view.showProgress(++done, steps);
        // The pause the tracker needs to store the field.
        WaitMs(wire::rowsOfLine(line).front().waitMs);
    }

    // What stopped it; what the outcome says of the write before it (its backup) stays.
    if (stop) {
        outcome.kind = stop->kind;
        outcome.refusedField = stop->refusedField;
        outcome.reason = stop->reason;
        outcome.linkError = stop->linkError;
        outcome.port = stop->port;
    }
    outcome.commandsPlanned = plan.commands;
    outcome.leftOut = plan.leftOut;
    outcome.allStepsRun = !stop;
    outcome.commandsSent = m_commandsSent;
    outcome.okLines = int(m_rx.OkLines - okLinesBefore);
    // A link that closed under the write, whatever else stopped it; the reason the write
    // stopped with, if it did, stays.
    if (!m_link.isOpen()) {
        const Outcome failure = linkFailure();
        outcome.kind = failure.kind;
        outcome.linkError = failure.linkError;
        outcome.port = failure.port;
    } else if (!stop) {
        // Every command sent needs its OK line; one for all of them proves nothing.
        outcome.kind = outcome.okLines >= m_commandsSent ? Outcome::Kind::Done
                                                         : Outcome::Kind::NotAcknowledged;
    }
}

std::optional<Outcome> WriteConfig::sendField(FieldValues &fields, int fieldNumber)
{
    // The link only closes under a write when the device went away.
    if (!m_link.isOpen())
        return linkFailure();

    const FieldCommand command = formFieldCommand(fieldNumber, fields);
    switch (command.outcome) {
    case FieldCommand::Outcome::Formed:
        m_link.send(command.bytes);
        ++m_commandsSent;
        break;
    case FieldCommand::Outcome::NoCommand:
        break;
    case FieldCommand::Outcome::NumberUnreadable:
    case FieldCommand::Outcome::CodeOutOfRange:
        return refused(command.stoppedBy,
            wire::rowOf(command.stoppedBy).numberCheck == wire::NumberCheck::Ssid
                ? refusal::SsidReason()
                : refusal::MapOffsetReason());
    }
    return std::nullopt;
}

// "@" begins every command, so the offset -16, whose character would be "@", travels as
// the character of -47; the boxes show -16 again right after, with no event in between.
std::optional<Outcome> WriteConfig::sendMapFix(FieldValues &fields, int fieldNumber)
{
    using namespace coding;
    switchMapOffsets(fields, MarkOffset, OffsetSentForMark);
    std::optional<Outcome> stop = sendField(fields, fieldNumber);
    switchMapOffsets(fields, OffsetSentForMark, MarkOffset);
    return stop;
}

} // namespace ve715
