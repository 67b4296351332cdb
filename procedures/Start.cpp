#include "procedures/Start.h"

#include "link/Link.h"
#include "link/SettingsFile.h"
#include "procedures/ProcedureView.h"
#include "procedures/StatusTexts.h"

#include <QRegularExpression>

#include <limits>
#include <optional>

namespace ve715 {
namespace {

// Reads the text strictly as a whole number of type T: an optional sign and decimal digits,
// nothing else, within the range of T. Returns what is wrong with it, if anything.
template <typename T> std::optional<SettingFault> readWholeNumber(const QString &text, T &number)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    if (!wholeNumber.match(text).hasMatch())
        return SettingFault::NotWholeNumber;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        return SettingFault::OutOfRange;
    number = T(value);
    return std::nullopt;
}

// The configuration from the settings file (par0, par5, InBuff and OutBuff), or the reason
// why it cannot be read.
std::optional<QString> readConfiguration(const QString &portText, StartConfiguration &configuration)
{
    // A file that is there but unusable is no first run.
    if (const IniFileStatus file = checkSettingsFile(); !file.ok())
        return status::settingsFileReason(file);
    // Before the first Read Config there is nothing to read; say so rather than blame a key.
    const QString par0 = QStringLiteral("par0");
    if (portText.isEmpty() && readSetting(par0).isEmpty())
        return status::settingsMissingReason();
    if (const auto fault = readWholeNumber(readSetting(par0), configuration.handshaking))
        return status::settingFailureReason(*fault, par0);
    if (!Link::acceptsHandshaking(configuration.handshaking))
        return status::settingFailureReason(SettingFault::NotAccepted, par0);

    if (const auto fault = readPortNumber(portText, configuration.portNumber)) {
        return status::settingFailureReason(*fault, QStringLiteral("par5"));
    }

    for (const auto &[key, size] :
        { std::pair { QStringLiteral("InBuff"), &configuration.inBufferSize },
            std::pair { QStringLiteral("OutBuff"), &configuration.outBufferSize } }) {
        if (const auto fault = readWholeNumber(readSetting(key), *size))
            return status::settingFailureReason(*fault, key);
    }
    return std::nullopt;
}

} // namespace

std::optional<SettingFault> readPortNumber(const QString &portText, quint16 &port)
{
    // The first three characters, normally "COM", are skipped unread.
    if (const auto fault = readWholeNumber(portText.mid(3), port))
        return *fault == SettingFault::NotWholeNumber ? SettingFault::NoPortNumber : *fault;
    return std::nullopt;
}

void configureLink(Link &link, const StartConfiguration &configuration)
{
    link.setLineSettings(trackerline::lineSettings());
    link.setHandshaking(configuration.handshaking);
    link.setPortNumber(configuration.portNumber);
    link.setReceiveThreshold(1);
    link.setInputMode(Link::InputMode::Binary);
    link.setInBufferSize(configuration.inBufferSize);
    link.setOutBufferSize(configuration.outBufferSize);
}

std::optional<QString> configureForPort(Link &link, const QString &portName)
{
    StartConfiguration configuration;
    if (readPortNumber(portName, configuration.portNumber))
        return status::noPortNumberReason(portName);
    configureLink(link, configuration);
    return std::nullopt;
}

bool openAndSay(ProcedureView &view, Link &link, const QString &portText)
{
    if (!link.open()) {
        view.setStatusText(status::startFailure(portText, status::linkFailureReason(link)));
        return false;
    }
    view.setStatusText(status::portOpen(portText));
    return true;
}

namespace {

// Configures and opens the link and says so on the status line; failures are reported with
// the port text.
bool openConfigured(ProcedureView &view, Link &link, const QString &portText,
    const StartConfiguration &configuration)
{
    configureLink(link, configuration);
    link.setConfiguredByStart();
    return openAndSay(view, link, portText);
}

} // namespace

bool startLink(ProcedureView &view, Link &link)
{
    // An open link belongs to a running procedure; it refuses a new configuration and a
    // second open.
    if (link.isOpen())
        return true;

    const QString portText = readSetting(QStringLiteral("par5"));
    StartConfiguration configuration;
    if (const std::optional<QString> fault = readConfiguration(portText, configuration)) {
        view.setStatusText(status::startFailure(portText, *fault));
        return false;
    }
    return openConfigured(view, link, portText, configuration);
}

bool startOnPort(ProcedureView &view, Link &link, const QString &portName)
{
    if (link.isOpen())
        return true;

    if (const std::optional<QString> reason = configureForPort(link, portName)) {
        view.setStatusText(status::startFailure(portName, *reason));
        return false;
    }
    link.setConfiguredByStart();
    return openAndSay(view, link, portName);
}

} // namespace ve715
