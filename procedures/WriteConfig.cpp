#include "procedures/WriteConfig.h"

#include "fields/FieldValues.h"
#include "link/Link.h"
#include "procedures/EngineParts.h"
#include "procedures/Idle.h"
#include "procedures/PortNameRule.h"
#include "procedures/ProcedureRun.h"
#include "procedures/ProcedureView.h"
#include "procedures/ReadConfig.h"
#include "procedures/ReadExchange.h"
#include "procedures/Settling.h"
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

Outcome linkFailure(const Link &link)
{
    Outcome outcome;
    outcome.kind = link.isOpen() || link.lastError() != LinkError::None ? Outcome::Kind::LinkFailed
                                                                        : Outcome::Kind::Stopped;
    outcome.linkError = link.lastError();
    outcome.port = link.portName();
    outcome.reason = link.portName() + QLatin1Char(' ') + status::linkFailureReason(link);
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

bool openWriteLink(ProcedureView &view, Link &link, Outcome &outcome)
{
    if (!link.configuredByStart()) {
        if (const std::optional<QString> reason
            = configureForPort(link, comPortName(view.portName()))) {
            outcome = refused(std::nullopt, *reason);
            return false;
        }
    }
    if (!link.open()) {
        outcome = linkFailure(link);
        return false;
    }
    return true;
}

WriteConfig::WriteConfig(EngineParts &parts, QObject *parent)
    : Procedure(parts.clock, parent)
    , m_parts(parts)
    , m_settling(new Settling(parts.clock, parts.view, parts.link, this))
    , m_exchange(new ReadExchange(parts, this))
    , m_commands(new FieldCommands(parts, this))
{
    connect(m_settling, &Procedure::finished, this, &WriteConfig::settled);
    connect(m_exchange, &Procedure::finished, this, &WriteConfig::readEnded);
    connect(m_commands, &Procedure::finished, this, [this] {
        // Whatever reached the tracker, the backup kept before shows it no longer.
        if (m_outcome.commandsSent > 0)
            m_parts.backedUpDevice.clear();
        finish(m_outcome.allStepsRun);
    });
}

void WriteConfig::start()
{
    ProcedureRun &run = m_parts.run;
    run.begin();
    run.holdButtons();
    // Only an acknowledgement that arrives during this write may report it successful.
    m_parts.rx.writeAck = 0;
    m_okLinesBefore = m_parts.rx.okLines;

    if (const std::optional<Outcome> refusal = refusalBeforeWrite(m_parts.fields)) {
        m_outcome = *refusal;
        return finish(false);
    }
    if (!openWriteLink(m_parts.view, m_parts.link, m_outcome))
        return finish(false);
    m_parts.portChosen = true;
    if (!m_parts.readBeforeWrite || m_parts.link.openDevice() == m_parts.backedUpDevice)
        return sendCommands();
    readFirst();
}

void WriteConfig::readFirst()
{
    m_outcome.readFirst = true;
    m_reading = true;
    m_parts.run.enableReadButton();
    m_parts.run.showReading();
    m_parts.view.setStatusText(status::portOpen(m_parts.link.portName()));
    m_settling->start();
}

void WriteConfig::settled()
{
    if (!m_settling->settled()) {
        judgeClosedLink(m_read, m_parts.link);
        return readEnded();
    }
    ReadExchange::Request request;
    request.recordReply = false;
    m_exchange->start(m_read, m_read.record, request);
}

void WriteConfig::readEnded()
{
    m_reading = false;
    if (m_read.is(Outcome::Kind::Done)) {
        m_parts.fields.setVersionText(m_read.record.versionText());
        keepTrackerBackup(m_parts, m_read);
        if (!m_read.backup.error.isEmpty())
            m_read.kind = Outcome::Kind::BackupFailed;
    }
    if (m_read.is(Outcome::Kind::Done)) {
        m_outcome.backup = m_read.backup;
        // The field commands go out as they always did: Write Config waits, neither button
        // starts a procedure.
        m_parts.run.offerNewRead();
        m_parts.run.holdButtons();
        return sendCommands();
    }
    static_cast<Outcome &>(m_outcome) = m_read;
    m_outcome.readFirst = true;
    m_outcome.endedInRead = true;
    // Both buttons free again, after a stop too: nothing was written.
    returnToIdle(m_parts.run, m_parts.link);
    m_parts.rx.lineSoFar.clear();
    m_parts.run.release();
    end();
}

void WriteConfig::sendCommands()
{
    m_commands->start(m_parts.fields, m_okLinesBefore, m_outcome);
}

void WriteConfig::finish(bool sent)
{
    if (m_outcome.is(Outcome::Kind::Done))
        m_parts.rx.writeAck = 0;
    returnToIdle(m_parts.run, m_parts.link);
    if (sent)
        m_parts.rx.lineSoFar.clear();
    m_parts.run.release();
    end();
}

FieldCommands::FieldCommands(EngineParts &parts, QObject *parent)
    : Procedure(parts.clock, parent)
    , m_parts(parts)
{
}

void FieldCommands::start(FieldValues &fields, quint32 okLinesBefore, Outcome &outcome)
{
    m_fields = &fields;
    m_outcome = &outcome;
    m_okLinesBefore = okLinesBefore;
    m_parts.view.setStatusText(status::Writing());
    m_plan = planWrite(fields);
    m_commandsSent = 0;
    m_step = 0;
    m_parts.view.showProgress(0, int(wire::writeOrder().size()));
    sendLine();
}

void FieldCommands::proceed()
{
    ++m_step;
    sendLine();
}

void FieldCommands::sendLine()
{
    const std::span<const int> lines = wire::writeOrder();
    if (m_step == lines.size())
        return finish(std::nullopt);
    const int line = lines[m_step];
    // A value changed while the write runs is judged again right before its command.
    std::optional<Outcome> stop = refusalOf(commandRefusal(line, *m_fields));
    if (!stop)
        stop = carriesMapOffsets(line) ? sendMapFix(line) : sendField(line);
    if (stop)
        return finish(stop);
    m_parts.view.showProgress(int(m_step) + 1, int(lines.size()));
    // The pause the tracker needs to store the field.
    waitThen(wire::rowsOfLine(line).front().waitMs);
}

void FieldCommands::finish(const std::optional<Outcome> &stop)
{
    Outcome &outcome = *m_outcome;
    const Link &link = m_parts.link;
    // What stopped it; what the outcome says of the write before it (its backup) stays.
    if (stop) {
        outcome.kind = stop->kind;
        outcome.refusedField = stop->refusedField;
        outcome.reason = stop->reason;
        outcome.linkError = stop->linkError;
        outcome.port = stop->port;
    }
    outcome.commandsPlanned = m_plan.commands;
    outcome.leftOut = m_plan.leftOut;
    outcome.allStepsRun = !stop;
    outcome.commandsSent = m_commandsSent;
    outcome.okLines = int(m_parts.rx.okLines - m_okLinesBefore);
    // A link that closed under the write, whatever else stopped it; the reason the write
    // stopped with, if it did, stays.
    if (!link.isOpen()) {
        const Outcome failure = linkFailure(link);
        outcome.kind = failure.kind;
        outcome.linkError = failure.linkError;
        outcome.port = failure.port;
    } else if (!stop) {
        // Every command sent needs its OK line; one for all of them proves nothing.
        outcome.kind = outcome.okLines >= m_commandsSent ? Outcome::Kind::Done
                                                         : Outcome::Kind::NotAcknowledged;
    }
    end();
}

std::optional<Outcome> FieldCommands::sendField(int fieldNumber)
{
    Link &link = m_parts.link;
    // The link only closes under a write when the device went away.
    if (!link.isOpen())
        return linkFailure(link);

    const FieldCommand command = formFieldCommand(fieldNumber, *m_fields);
    switch (command.outcome) {
    case FieldCommand::Outcome::Formed:
        link.send(command.bytes);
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
std::optional<Outcome> FieldCommands::sendMapFix(int fieldNumber)
{
    using namespace coding;
    switchMapOffsets(*m_fields, MarkOffset, OffsetSentForMark);
    std::optional<Outcome> stop = sendField(fieldNumber);
    switchMapOffsets(*m_fields, OffsetSentForMark, MarkOffset);
    return stop;
}

} // namespace ve715
