#include "link/UsbAdapter.h"

#include <QFile>
#include <QFileInfo>

namespace ve715 {
namespace {

QString sysfsText(const QString &folder, const char *name)
{
    QFile file(folder + u'/' + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// From sysfs: the USB device above the tty, with the same words QSerialPortInfo gives. Asking
// QSerialPortInfo instead would open every serial8250 tty to ask its UART, raising DTR.
UsbAdapter adapterFromSysfs(const QString &device)
{
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    if (name.isEmpty())
        return {};
    QString folder
        = QFileInfo(QStringLiteral("/sys/class/tty/%1/device").arg(name)).canonicalFilePath();
    while (folder.startsWith(QLatin1String("/sys/devices/"))
        && !QFileInfo::exists(folder + QStringLiteral("/idVendor")))
        folder = QFileInfo(folder).path();
    if (!folder.startsWith(QLatin1String("/sys/devices/")))
        return {};
    const QString ids
        = sysfsText(folder, "idVendor").toLower() + u':' + sysfsText(folder, "idProduct").toLower();
    const QString text = adapterName(sysfsText(folder, "manufacturer"),
        sysfsText(folder, "product"), ids.size() == 9 ? ids : QString());
    return { text, sysfsText(folder, "serial") };
}
} // namespace

std::function<UsbAdapter(const QString &device)> systemAdapterDescriber()
{
    return adapterFromSysfs;
}

} // namespace ve715
