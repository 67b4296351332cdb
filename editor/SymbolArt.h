#pragma once

#include "aprs/Symbol.h"
#include "aprs/SymbolPictures.h"

#include <QIcon>
#include <QImage>
#include <QString>

namespace ve715 {

// The symbols' pictures as the window paints them: the letters of the pictures' file
// (aprs/SymbolPictures.h) in colours of the tool's own. The file is read when a picture is
// first asked for, never before; without it every symbol has no picture and shows by its
// name alone.

// The side at which the picker, the position editor and the fields' tooltips show a picture:
// twice the file's pixels, so that each stays square and sharp.
inline constexpr int LargeSymbolSide = 2 * aprs::SymbolPictures::Size;

// A symbol's picture, side by side pixels (20 for the file's own size), transparent around
// it; an overlay character is drawn over an alternate picture. A null image for a symbol the
// file has no picture for.
QImage symbolImage(aprs::Symbol symbol, int side);
QIcon symbolIcon(aprs::Symbol symbol, int side);
// The picture as an HTML <img> for a rich text (a tooltip); empty without one.
QString symbolImageHtml(aprs::Symbol symbol, int side);

// Whether the pictures have been read (for the start-up's benchmark and tests).
bool symbolPicturesLoaded();
// Another file of pictures, read when one is next asked for; for tests, and for a build that
// points elsewhere at run time.
void useSymbolPicturesFile(const QString &path);

} // namespace ve715
