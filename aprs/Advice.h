#pragma once

#include "fields/FieldValues.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>

namespace ve715::aprs {

// A value the tracker takes but that is unusual or harmful on the air: never a refusal, only
// a sentence that says why and what is customary. Write never asks about it.
struct Advice {
    Field field;
    QString code;   // stable, for scripts: advicecodes
    QString reason; // in the user's language
};

namespace advicecodes {
inline constexpr QLatin1StringView BeaconInterval { "beacon-interval" };
// "position-" and the position fault's own code: "position-north-south", "position-phg", ...
inline constexpr QLatin1StringView PositionPrefix { "position-" };
inline constexpr QLatin1StringView NotAscii { "not-ascii" };
inline constexpr QLatin1StringView MapFixOffset { "map-fix-offset" };
inline constexpr QLatin1StringView FrequencyBand { "frequency-band" };
inline constexpr QLatin1StringView TempPath { "temp-path" };
} // namespace advicecodes

// The fewest seconds between beacons that are customary for a mobile and for a fixed station
// (Virtual GPS).
inline constexpr int MobileIntervalSeconds = 60;
inline constexpr int FixedIntervalSeconds = 600;

// Every piece of advice on the fields, in the field table's order, at most one a rule:
// - beacon-interval: an Auto mode (or Virtual GPS, a fixed position) beaconing more often
//   than customary;
// - position-*: a Virtual GPS text that is not an uncompressed position report;
// - not-ascii: a status, comment or Virtual GPS text with characters outside printable ASCII,
//   which go out as Latin-1 bytes;
// - map-fix-offset: Map fix on with an offset that is not zero;
// - frequency-band: a frequency outside 144 to 148 MHz;
// - temp-path: a TEMP path, which is meant for temporary or emergency digipeaters.
QList<Advice> adviceOn(const FieldValues &fields);

// What an SSID customarily means ("a car" for 9); empty for a text that is not 0 to 15.
QString ssidMeaning(const QString &ssid);

} // namespace ve715::aprs
