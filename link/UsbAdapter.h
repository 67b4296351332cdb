#pragma once

#include <QString>

#include <functional>

namespace ve715 {

// The USB adapter behind a device; both empty when unknown.
struct UsbAdapter {
    QString name;   // vendor and product: "FTDI FT232R USB UART (0403:6001)"
    QString serial; // its serial number: "A50285BI"
};

// The adapter's name as the port list shows it, "FTDI FT232R USB UART (0403:6001)": the
// manufacturer, the product where it says more, then the vendor and product ids "vvvv:pppp";
// what is unknown (empty) is left out.
QString adapterName(const QString &manufacturer, const QString &product, const QString &ids);

// Tells the adapter behind a device (a [Ports] entry may name it by a link such as
// /dev/serial/by-id/...). On Linux from sysfs, at each call (UsbAdapterLinux.cpp): asking
// QSerialPortInfo there would open every serial8250 tty to ask its UART, raising DTR.
// Elsewhere from QSerialPortInfo, whose walk of the whole device tree the returned function
// makes once, at its first call (UsbAdapterElsewhere.cpp).
std::function<UsbAdapter(const QString &device)> systemAdapterDescriber();

} // namespace ve715
