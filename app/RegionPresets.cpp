/*
 * Builds the list of region presets by loading each *.ve715 file in a data folder's "regions"
 * folder, then sorts it by caption in the order of the user's locale.
 */
#include "app/RegionPresets.h"

#include "app/DataFolders.h"
#include "aprs/RegionCaptions.h"
#include "fields/ConfigFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ve715 {

QList<RegionPreset> regionPresets()
{
    QList<RegionPreset> presets;
    for (const QString &folder : dataFolders()) {
        const QDir regions(QDir(folder).filePath(QStringLiteral("regions")));
        if (!regions.exists())
            continue;
        for (const QFileInfo &file : regions.entryInfoList(
                 { QStringLiteral("*.ve715") }, QDir::Files | QDir::Readable, QDir::Name)) {
            const ConfigLoad load = loadConfigFile(file.filePath());
            // Without a caption of its own a preset goes by its file name less the last suffix:
            // a.b.ve715 shows as a.b.
            if (load.config)
                presets << RegionPreset { file.filePath(),
                    load.config->caption.isEmpty() ? file.completeBaseName()
                                                   : aprs::regionCaption(load.config->caption) };
        }
        // The first "regions" folder ends the search even when none of its files loaded, so two
        // folders' presets never mix.
        break;
    }
    std::sort(presets.begin(), presets.end(), [](const RegionPreset &a, const RegionPreset &b) {
        return a.caption.localeAwareCompare(b.caption) < 0;
    });
    return presets;
}

} // namespace ve715
