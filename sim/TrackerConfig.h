#pragma once

#include <QByteArray>
#include <QList>

#include <array>

namespace ve715::sim {

// The settings that the simulated tracker keeps, one value per field number 01 to 17
// (no 11). Each value is held as the tracker shows it on its display line after the
// separator, so that "@DISP" sends the values as they stand:
//
//   01  callsign filled with blanks to six characters, then the Ssid character (48 + Ssid)
//   02 03 04 05 07 12 13 17   the choice digit
//   06  overlay character (none when the overlay is empty), then "/" or "\"
//   08 09 10 16   the text
//   14  MapFix digit, then the longitude and latitude characters (80 + offset; "!" is -16)
//   15  VirtualGps digit, then the virtual GPS text
//
// The factory values are the ones the tool's Load Default writes.
class TrackerConfig {
public:
    static constexpr qsizetype CallsignWidth = 6;

    TrackerConfig();

    // The sixteen field numbers in ascending order.
    static const QList<int> &fieldNumbers();
    static bool isFieldNumber(int field);
    // A field number as its two digits, and back (-1 for anything but two digits).
    static QByteArray fieldDigits(int field);
    static int fieldNumber(const QByteArray &digits);
    QByteArray value(int field) const;
    // Sets a field's value in the form above; an unknown field changes nothing.
    void setValue(int field, const QByteArray &value);
    // Field 01 as the tracker keeps it: the callsign filled with blanks or cut to six
    // places, then the Ssid character (if any).
    static QByteArray storedCallsign(const QByteArray &callsign, const QByteArray &ssidCharacter);

    // Applies the value of a field command, what follows "@" and the two digits, with the
    // ending NUL CR LF that fields 09, 10 and 15 carry. An unknown field changes nothing.
    void applyCommand(int field, const QByteArray &commandValue);

    bool operator==(const TrackerConfig &other) const = default;

private:
    static constexpr int kLastField = 17;
    std::array<QByteArray, kLastField + 1> m_values;
};

} // namespace ve715::sim
