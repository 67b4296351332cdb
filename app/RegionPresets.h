#pragma once

#include <QList>
#include <QString>

namespace ve715 {

// A region's preset: a small configuration file with the region's APRS frequency and a Digi
// Path customary there, installed in the data folder's "regions" folder.
struct RegionPreset {
    QString path;
    QString caption; // in the user's language
};

// The presets of the first data folder that has a "regions" folder, by caption; files that do
// not load are left out.
QList<RegionPreset> regionPresets();

} // namespace ve715
