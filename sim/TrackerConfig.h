#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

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
//
// The configuration file holds one "NN=value" line per field, in the form above, with the
// value's bytes escaped as the log writes them (a backslash doubled; \0 \r \n \t; \xHH for
// any byte outside printable ASCII). Blank lines and lines that begin with "#" are skipped;
// fields the file does not name keep their factory value.
class TrackerConfig {
public:
    TrackerConfig();

    // The sixteen field numbers in ascending order.
    static const QList<int> &fieldNumbers();
    static bool isFieldNumber(int field);
    // A field number as its two digits, and back (-1 for anything but two digits).
    static QByteArray fieldDigits(int field);
    static int fieldNumber(const QByteArray &digits);
    QByteArray value(int field) const;

    // Applies the value of a field command, what follows "@" and the two digits, with the
    // ending NUL CR LF that fields 09, 10 and 15 carry. An unknown field changes nothing.
    void applyCommand(int field, const QByteArray &commandValue);

    // Reads a configuration file. A file that does not exist gives the factory values;
    // a file that cannot be read or holds a line it does not understand gives nothing and
    // the reason in *error.
    static std::optional<TrackerConfig> load(const QString &path, QString *error);
    // Replaces the file atomically; false with the reason in *error.
    bool save(const QString &path, QString *error) const;

    bool operator==(const TrackerConfig &other) const = default;

private:
    static constexpr int kLastField = 17;
    std::array<QByteArray, kLastField + 1> m_values;
};

} // namespace ve715::sim
