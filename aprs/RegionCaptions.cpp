/*
 * Translates the captions of known region presets by looking them up in a fixed list of English
 * texts.
 */
#include "aprs/RegionCaptions.h"

#include <QCoreApplication>

namespace ve715::aprs {

namespace {

// The captions of the presets the package installs (packaging/regions/).
constexpr const char *Captions[] = {
    QT_TRANSLATE_NOOP("RegionCaptions", "Europe and Africa"),
    QT_TRANSLATE_NOOP("RegionCaptions", "Europe, few digipeaters"),
    QT_TRANSLATE_NOOP("RegionCaptions", "North America"),
    QT_TRANSLATE_NOOP("RegionCaptions", "China"),
    QT_TRANSLATE_NOOP("RegionCaptions", "Japan"),
    QT_TRANSLATE_NOOP("RegionCaptions", "Australia"),
    QT_TRANSLATE_NOOP("RegionCaptions", "New Zealand"),
    QT_TRANSLATE_NOOP("RegionCaptions", "Argentina"),
    QT_TRANSLATE_NOOP("RegionCaptions", "Brazil"),
    QT_TRANSLATE_NOOP("RegionCaptions", "South Korea"),
    QT_TRANSLATE_NOOP("RegionCaptions", "Thailand"),
};

} // namespace

QString regionCaption(const QString &english)
{
    // The literal is both the key and the source text of the translation, and the match is exact,
    // case and punctuation included. A caption reworded in a preset's file must be reworded here
    // too, or it stays English.
    for (const char *caption : Captions) {
        if (english == QLatin1StringView(caption))
            return QCoreApplication::translate("RegionCaptions", caption);
    }
    return english;
}

} // namespace ve715::aprs
