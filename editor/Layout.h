#pragma once

#include <QAnyStringView>
#include <QRect>
#include <QSize>

#include <span>

namespace ve715 {

// Where each control of the window sits: its container and its rectangle in twips, relative
// to the container's top left corner. The window is built from this one table, and the
// tests read it back, so a position is written down exactly once.
struct Placement {
    const char *container; // the window itself is "window"
    const char *name;      // the control's object name
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int TwipsPerPixel = 15;
inline constexpr int ClientWidthTwips = 5175;
inline constexpr int ClientHeightTwips = 8175;

std::span<const Placement> layoutTable();

// The window's client area in logical pixels.
QSize clientSize();

// The rectangle in logical pixels; each of the four numbers is rounded on its own.
QRect toPixels(const Placement &placement);

// nullptr for a name that the table does not hold.
const Placement *placementOf(QAnyStringView name);

} // namespace ve715
