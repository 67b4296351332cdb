/*
 * Judges the raw bytes of the settings file for lines that make a COM number's meaning uncertain,
 * and turns the result into a status. judgePortPins() walks the lines, tracking whether it is
 * inside [Ports], and compares a loose reading of each key with the strict one of comPortNumber():
 * a key that only the loose one accepts is a fault. pinFaultFor() then picks the fault that
 * concerns a number, and portStatus() reports its line.
 */
#include "link/PortPins.h"

#include "link/PortNames.h"

#include <QRegularExpression>

namespace ve715 {
namespace {

constexpr QByteArrayView Utf8Mark = "\xEF\xBB\xBF";

// A file whose lines end in CR alone, or that holds NUL bytes (UTF-16), reads as one line
// or as garbage: none of its pins can be trusted.
bool splitsIntoLines(const QByteArray &data)
{
    if (data.contains('\0'))
        return false;
    // A CR passes only with an LF right after it; one at the very end of the data fails too.
    for (qsizetype i = data.indexOf('\r'); i >= 0; i = data.indexOf('\r', i + 1)) {
        if (i + 1 >= data.size() || data.at(i + 1) != '\n')
            return false;
    }
    return true;
}

// The number a key means when it looks like a COM port's: "COM01", "com 1", "COM1 : x".
std::optional<quint16> numberLookedFor(const QString &key)
{
    // The zeros are skipped before the digits are captured, so "COM01" gives 1. "COM0" has to give
    // its zero back to the capture and is rejected below as 0.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*\"?COM\\s*0*([0-9]{1,5})"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(key);
    if (!match.hasMatch())
        return std::nullopt;
    const uint number = match.captured(1).toUInt();
    if (number == 0 || number > 0xFFFF)
        return std::nullopt;
    return quint16(number);
}

QString deviceOf(QString value)
{
    value = value.trimmed();
    // The size check keeps a lone quote from counting as both ends. A value of two quotes becomes
    // empty, which the caller treats as a fault.
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QList<PinFault> judgePortPins(const QByteArray &settings)
{
    if (!splitsIntoLines(settings))
        return { PinFault { 1, std::nullopt } };
    QList<PinFault> faults;
    // Left in place, the mark would stand before the "[" of a header on the first line, which
    // would then not be seen as a header.
    const QByteArray data
        = settings.startsWith(Utf8Mark) ? settings.mid(Utf8Mark.size()) : settings;
    const QList<QByteArray> lines = data.split('\n');
    bool inPorts = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = int(i + 1);
        // Latin-1 turns each byte into one character, so no byte is lost or rejected. The device
        // is only tested for being empty and for its leading slash.
        QString text = QString::fromLatin1(lines[i]);
        if (text.endsWith(u'\r'))
            text.chop(1);
        const QString trimmed = text.trimmed();
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            const QString name = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
            // Tested both ways round: "[Por" is cut short, "[Ports COM1" runs on. A bare "[" has
            // an empty name, which starts every text, so it counts as well.
            const bool couldBePorts = QStringLiteral("ports").startsWith(name, Qt::CaseInsensitive)
                || name.startsWith(QStringLiteral("ports"), Qt::CaseInsensitive);
            if (close < 0) {
                // Where the section ends is anyone's guess.
                if (inPorts || couldBePorts)
                    faults << PinFault { lineNumber, std::nullopt };
                // Lines after an unclosed header are still judged as [Ports] lines, until a closed
                // header settles the section.
                inPorts = inPorts || couldBePorts;
                continue;
            }
            inPorts = name.compare(QStringLiteral("Ports"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inPorts || trimmed.isEmpty() || trimmed.startsWith(u';'))
            continue;
        const qsizetype equals = text.indexOf(u'=');
        // The key as written, but for the indentation before it: "COM1 " is not "COM1".
        QString key = equals < 0 ? text : text.left(equals);
        while (!key.isEmpty() && key.front().isSpace())
            key.remove(0, 1);
        const std::optional<quint16> looked = numberLookedFor(key);
        if (!looked)
            continue; // no COM port's line
        const std::optional<quint16> number = comPortNumber(key);
        const QString device = equals < 0 ? QString() : deviceOf(text.mid(equals + 1));
        // Three ways to fail: "COM01=/dev/ttyS0" has no strict number, "COM1=" has no device, and
        // "COM1=ttyS0" has a relative one. The fault carries the loosely read number, here 1 each
        // time.
        if (!number || device.isEmpty() || !device.startsWith(u'/'))
            faults << PinFault { lineNumber, looked };
    }
    return faults;
}

std::optional<PinFault> pinFaultFor(quint16 port, bool pinned, const QList<PinFault> &faults)
{
    // All faults are searched before the fallback below, so a number's own line is reported rather
    // than an unrelated earlier one.
    for (const PinFault &fault : faults) {
        if (!fault.port || *fault.port == port)
            return fault;
    }
    if (!pinned && !faults.isEmpty())
        return faults.constFirst();
    return std::nullopt;
}

bool isPinned(quint16 port, const QList<IniEntry> &portsSection)
{
    return !pinnedDevice(port, portsSection).isEmpty();
}

IniFileStatus portStatus(const IniFileStatus &file, const QString &path, quint16 port, bool pinned,
    const QList<PinFault> &faults)
{
    // A file that did not read keeps its own status; its pins are not considered.
    if (!file.ok())
        return file;
    const std::optional<PinFault> fault = pinFaultFor(port, pinned, faults);
    if (!fault)
        return file;
    IniFileStatus status;
    status.problem = IniFileStatus::Problem::PinUnparsable;
    status.path = path;
    status.line = fault->line;
    return status;
}

} // namespace ve715
