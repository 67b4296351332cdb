#pragma once

#include "fields/FieldRecord.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace ve715 {

// Configuration files (".ve715"): UTF-8 JSON that keeps every field as its control holds it,
// so that a file can hold whatever the window can, even a value that Write would refuse:
//
//   {
//       "format": "ve715-config",
//       "formatVersion": 1,
//       "savedBy": "ve715-config 1.1.0",
//       "trackerVersion": "VE715 V1.3",
//       "fields": {
//           "Callsign": "NOCALL",
//           ...
//           "DigiEnable": null,
//           "OutputMode": "KISS Out",
//           ...
//       }
//   }
//
// Texts and combo boxes are JSON texts, check boxes true, false or null (grey), OutputMode
// the caption of the selected button or null. The fields are written in the table's order,
// one a line, so that files kept in version control diff well.

inline constexpr int ConfigFormatVersion = 1;
// Larger files are refused unread: no configuration comes near it.
inline constexpr qsizetype ConfigFileLimit = 64 * 1024;
// The longest text a reply line brings back whole: the reply decoder keeps 1024 characters of a
// line, three of them its number and a blank ("09 "). The loader, --set and Write's checks take
// no longer text, so that whatever is written reads back the same.
inline constexpr qsizetype ConfigTextLimit = 1021;

struct LoadedConfig {
    FieldRecord fields; // enabled as the window is after applyConfig
    QString trackerVersion;
    // What a preset calls itself ("Europe and Africa"), in English; empty in other files.
    QString caption;
    QStringList missing; // fields the file lacks, left empty, in the table's order
    QStringList unknown; // keys the file holds that this format does not know, ignored
};

struct ConfigLoad {
    std::optional<LoadedConfig> config;
    QString error; // names the file and the first offending key; empty when loaded
};

// A refused file gives no configuration at all, never part of one. fileName is the name
// that messages give the file.
ConfigLoad parseConfig(const QByteArray &bytes, const QString &fileName);
// Only a regular file is read (a symbolic link to one is followed), and it is opened so that
// nothing else can block the caller; messages name the path as given.
ConfigLoad loadConfigFile(const QString &path);

// What "savedBy" names unless a program of its own saves the file: this tool and its version.
inline constexpr QStringView ToolSavedBy = u"ve715-config " VE715_VERSION;

// A value as a configuration file holds it: a text, true, false or null (grey), an OutputMode
// caption or null.
QJsonValue fileValue(const FieldValue &value);

QByteArray configBytes(
    const FieldValues &fields, const QString &trackerVersion, QStringView savedBy = ToolSavedBy);
// Replaces the file atomically, or leaves it exactly as it was: false with the message, which
// names the path as given and the reason, in *error. Only a regular file or a new name is
// saved to.
bool saveConfigFile(const QString &path, const FieldValues &fields, const QString &trackerVersion,
    QString *error, QStringView savedBy = ToolSavedBy);

// Sets every field of target from the configuration, in the table's order, and enables
// the fields as the values imply: the enabling rules run, and a grey (null) check box is
// disabled as the version line disables one the tracker lacks. The version text stays.
void applyConfig(const LoadedConfig &config, FieldValues &target);

// What to tell the user besides the fields: those left empty, the keys ignored. Empty
// when the file held exactly the fields.
QStringList loadNotes(const LoadedConfig &config, const QString &fileName);

} // namespace ve715
