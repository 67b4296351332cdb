#include "link/UsbAdapter.h"

#include <QFileInfo>
#include <QList>
#include <QSerialPortInfo>
#include <QStringList>

#include <memory>
#include <optional>

namespace ve715 {
namespace {

// "FTDI FT232R USB UART (0403:6001)" and "A50285BI"; empty for a port without USB data.
UsbAdapter adapterOf(const QSerialPortInfo &info)
{
    QStringList names;
    for (const QString &name : { info.manufacturer(), info.description() }) {
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    QString text = names.join(u' ');
    if (info.hasVendorIdentifier() && info.hasProductIdentifier()) {
        const QString ids = QStringLiteral("%1:%2")
                                .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                                .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
        text += text.isEmpty() ? ids : QStringLiteral(" (%1)").arg(ids);
    }
    return { text, info.serialNumber() };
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
