#pragma once

#include "fields/FieldRecord.h"
#include "sim/TrackerConfig.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace ve715::sim {

// The configuration fields of the tool's files and the values the tracker stores, each way,
// so that a configuration file can stand for what a tracker holds.
//
// Fields to stored values: what the tracker holds once it has taken every field as Write
// sends it, except that an unchecked VirtualGps keeps VirtualGpsText as the tracker's
// position. A value that the tracker cannot store gives no configuration at all: a value
// Write refuses or cannot send (Ssid 16, DelayTime 12a, a grey check box, no OutputMode, a
// text that is not one of its list's items), a text character outside Latin-1, a control
// character, or "@", which the tracker reads as the start of a command.
std::optional<TrackerConfig> storedValues(const FieldValues &fields, QString *refusal);

// Stored values to fields: as the display lines decode, each value whole, except that the
// callsign loses the blanks that fill it to six places. A digit or character that stands
// for no value gives an empty text, or a grey check box, or no OutputMode.
FieldRecord fieldsOf(const TrackerConfig &config);

// A text as the bytes of a display line: Latin-1 without control characters; nothing for
// any other text.
std::optional<QByteArray> displayBytes(QStringView text);

} // namespace ve715::sim
