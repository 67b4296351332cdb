#include "link/UsbAdapter.h"

#include <QFileInfo>
#include <QList>
#include <QSerialPortInfo>

#include <memory>
#include <optional>

namespace ve715 {
namespace {

// "FTDI FT232R USB UART (0403:6001)" and "A50285BI"; empty for a port without USB data.
UsbAdapter adapterOf(const QSerialPortInfo &info)
{
    const QString ids = info.hasVendorIdentifier() && info.hasProductIdentifier()
        ? QStringLiteral("%1:%2")
              .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
              .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'))
        : QString();
    return { adapterName(info.manufacturer(), info.description(), ids), info.serialNumber() };
}

} // namespace

std::function<UsbAdapter(const QString &device)> systemAdapterDescriber()
{
    // QSerialPortInfo walks the whole device tree: once per command is enough.
    auto adapters = std::make_shared<std::optional<QList<QSerialPortInfo>>>();
    return [adapters](const QString &device) {
        if (!*adapters)
            *adapters = QSerialPortInfo::availablePorts();
        // A [Ports] entry may name the device by a link such as /dev/serial/by-id/...
        const QString path = QFileInfo(device).canonicalFilePath();
        for (const QSerialPortInfo &info : **adapters) {
            if (info.systemLocation() == path)
                return adapterOf(info);
        }
        return UsbAdapter {};
    };
}

} // namespace ve715
