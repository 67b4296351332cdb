#include "procedures/WriteConfig.h"

#include "editor/ConfigWindow.h"
#include "link/FailureTexts.h"
#include "link/SerialLink.h"
#include "link/Start.h"
#include "link/WaitMs.h"
#include "procedures/Idle.h"
#include "procedures/PortNameRule.h"
#include "procedures/ProcedureRun.h"
#include "procedures/StatusTexts.h"
#include "protocol/Commands.h"
#include "protocol/NumberReader.h"
#include "protocol/ReceiveState.h"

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

constexpr TextField MapOffsets[] = { TextField::MapFixLon, TextField::MapFixLat };

bool isNumberOfLength(const QString &text, int length)
{
    return text.size() == length && readNumber(text).has_value();
}

bool isMapOffset(const QString &text)
{
    const std::optional<double> offset = readNumber(text);
    return offset && *offset > -46 && *offset < 46;
}

// Replaces every map offset that reads as `from` by the text `to`.
void switchMapOffsets(ConfigWindow &window, double from, const QString &to)
{
    for (TextField field : MapOffsets) {
        if (readNumber(window.text(field)) == from)
            window.setText(field, to);
    }
}

} // namespace

WriteConfig::WriteConfig(
    ConfigWindow &window, SerialLink &link, ReceiveState &rx, ProcedureRun &run)
    : m_window(window)
    , m_link(link)
    , m_rx(rx)
    , m_run(run)
{
}

void WriteConfig::Command2_Click()
{
    const ProcedureRun::Ticket ticket = m_run.begin();
    m_window.setControlEnabled(Control::ReadConfig, false);
    m_window.setControlEnabled(Control::WriteConfig, false);
    // Only an acknowledgement that arrives during this write may report it successful.
    m_rx.WriteAck = 0;

    std::optional<QString> error = openLink();
    if (!error) {
        m_window.setStatusText(status::Writing);
        for (const Step &step : Steps) {
            error = check(step.fieldNumber);
            if (!error)
                error = step.fieldNumber == 14 ? sendMapFix() : sendField(step.fieldNumber);
            if (error)
                break;
            WaitMs(step.waitMs);
        }
    }

    if (error) {
        m_window.setStatusText(status::WriteError + *error);
    } else if (m_rx.WriteAck == 1) {
        m_window.setStatusText(status::WriteSuccessful);
        m_rx.WriteAck = 0;
    } else {
        m_window.setStatusText(status::WriteFailure);
    }
    returnToIdle(m_window, m_link);
    if (!error)
        m_rx.LineBuffer.clear();
    m_run.release(ticket);
}

std::optional<QString> WriteConfig::openLink()
{
    // Until START has configured the link (it raises no receive notifications before), it
    // gets START's configuration for the port in PortName, so that the acknowledgements
    // arrive; the settings file stays as it is.
    if (!m_link.configuredByStart()) {
        const QString portName = comPortName(m_window.text(TextField::PortName));
        StartConfiguration configuration;
        if (readPortNumber(portName, configuration.commPort))
            return portName + QStringLiteral(" has no port number .");
        configureLink(m_link, configuration);
    }
    if (!m_link.open())
        return linkFailure();
    return std::nullopt;
}

QString WriteConfig::linkFailure() const
{
    return m_link.portName() + QLatin1Char(' ') + linkFailureReason(m_link);
}

std::optional<QString> WriteConfig::check(int fieldNumber) const
{
    switch (fieldNumber) {
    case 8:
        if (!isNumberOfLength(m_window.text(TextField::DelayTime), 4))
            return status::DelayTimeReason;
        break;
    case 14:
        // Every offset is judged, whatever the state of MapFix.
        for (TextField field : MapOffsets) {
            if (!isMapOffset(m_window.text(field)))
                return status::MapOffsetReason;
        }
        break;
    case 16:
        if (!isNumberOfLength(m_window.text(TextField::Frequency), 8))
            return status::FrequencyReason;
        break;
    }
    return std::nullopt;
}

std::optional<QString> WriteConfig::sendField(int fieldNumber)
{
    // The link only closes under a write when the device went away.
    if (!m_link.isOpen())
        return linkFailure();

    const FieldCommand command = formFieldCommand(fieldNumber, m_window);
    switch (command.outcome) {
    case FieldCommand::Outcome::Formed:
        m_link.send(command.bytes);
        break;
    case FieldCommand::Outcome::NoCommand:
        break;
    case FieldCommand::Outcome::NumberUnreadable:
    case FieldCommand::Outcome::CodeOutOfRange:
        return fieldNumber == 1 ? status::SsidReason : status::MapOffsetReason;
    }
    return std::nullopt;
}

// "@" begins every command, so the offset -16, whose character would be "@", travels as
// the character of -47; the boxes show -16 again right after, with no event in between.
std::optional<QString> WriteConfig::sendMapFix()
{
    switchMapOffsets(m_window, -16, QStringLiteral("-47"));
    std::optional<QString> error = sendField(14);
    switchMapOffsets(m_window, -47, QStringLiteral("-16"));
    return error;
}

} // namespace ve715
