#pragma once

#include "sim/TrackerConfig.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace ve715::sim {

// What the simulated tracker keeps in its configuration file: a configuration file of the
// tool (.ve715), read and written by the tool's own loader, whose fields are what the
// tracker stores (see StoredFields.h) and whose trackerVersion is the version text of its
// line 00. So a file saved by the tool loads as the tracker's memory, and the tool opens
// what the tracker holds.
struct TrackerFile {
    TrackerConfig config;
    QByteArray version; // empty when the file names none
};

// A file that does not exist gives the factory values, and a field the file lacks keeps its
// factory value. A file that the loader refuses, or that holds a value the tracker cannot
// store or a trackerVersion its line 00 cannot show, gives nothing, and *error names the
// file and the key.
std::optional<TrackerFile> loadTrackerFile(const QString &path, QString *error);
// Replaces the file atomically, "ve715-sim" and its version as savedBy; false with the
// reason in *error.
bool saveTrackerFile(const QString &path, const TrackerFile &file, QString *error);

} // namespace ve715::sim
