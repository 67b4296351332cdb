/*
 * Keeps the form's geometry as one constant table in twips and turns it into whole pixels on
 * request. A caller walks the rows through layoutTable() or finds one by name with placementOf(),
 * then passes it to toPixels(). The table is fixed at compile time, so the functions can be called
 * in any order.
 */
#include "editor/Layout.h"

#include <array>
#include <cmath>

namespace ve715 {

namespace {

// A container's own row stands before the rows of its children, so a builder that goes from top to
// bottom finds each parent already made; Frame8 precedes Label17, for example. Command9 comes
// first and covers the whole client area, so it lies beneath the window's later children.
constexpr std::array Table = std::to_array<Placement>({
    { "window", "Command9", 0, 0, 5175, 8175 },

    { "window", "Frame10", 120, 120, 3015, 2775 },
    { "Frame10", "Label4", 120, 280, 735, 255 },
    { "Frame10", "Text1", 960, 250, 800, 300 },
    { "Frame10", "Label9", 1800, 285, 135, 135 },
    { "Frame10", "Combo5", 1920, 255, 615, 300 },
    { "Frame10", "Label8", 2600, 300, 375, 255 },
    { "Frame10", "Label5", 120, 680, 855, 255 },
    { "Frame10", "Combo1", 960, 650, 1815, 300 },
    { "Frame10", "Label6", 360, 1080, 615, 255 },
    { "Frame10", "Combo7", 960, 1050, 495, 300 },
    { "Frame10", "Label7", 1560, 1080, 735, 255 },
    { "Frame10", "Text4", 2280, 1050, 255, 320 },
    { "Frame10", "Label10", 120, 1575, 855, 255 },
    { "Frame10", "Combo2", 960, 1560, 975, 300 },
    { "Frame10", "Check1", 2040, 1560, 855, 255 },
    { "Frame10", "Label11", 120, 2040, 1212, 372 },
    { "Frame10", "Text7", 1440, 1980, 1335, 300 },
    { "Frame10", "Label12", 120, 2400, 1092, 252 },
    { "Frame10", "Text6", 1440, 2350, 1335, 300 },

    { "window", "Frame3", 3240, 120, 1815, 1335 },
    { "Frame3", "Option2(0)", 240, 300, 1335, 255 },
    { "Frame3", "Option2(1)", 240, 600, 1455, 255 },
    { "Frame3", "Option2(2)", 240, 900, 1455, 255 },

    { "window", "Frame6", 3240, 1560, 1815, 1335 },
    { "Frame6", "Check4", 120, 260, 1575, 255 },
    { "Frame6", "Label15", 240, 600, 495, 255 },
    { "Frame6", "Combo6", 720, 540, 735, 300 },
    { "Frame6", "Label16", 240, 980, 615, 255 },
    { "Frame6", "Combo4", 720, 920, 735, 300 },

    { "window", "Frame9", 120, 2950, 1575, 495 },
    { "Frame9", "Check2", 120, 200, 1335, 255 },

    { "window", "Frame7", 1800, 2950, 1695, 495 },
    { "Frame7", "Check5", 120, 200, 1335, 255 },

    { "window", "Frame1", 3600, 2950, 1455, 495 },
    { "Frame1", "Check3", 120, 200, 1095, 255 },

    { "window", "Frame5", 120, 3500, 4935, 1215 },
    { "Frame5", "Label14", 240, 280, 1095, 255 },
    { "Frame5", "Combo3", 1200, 240, 1455, 300 },
    { "Frame5", "Label13", 2880, 285, 1215, 255 },
    { "Frame5", "Text10", 4200, 240, 495, 270 },
    { "Frame5", "Check6", 360, 720, 1335, 255 },
    { "Frame5", "Text2", 2040, 720, 2535, 300 },

    { "window", "Frame2", 120, 4750, 4935, 735 },
    { "Frame2", "Label2", 240, 300, 495, 255 },
    { "Frame2", "Text3", 960, 240, 975, 300 },
    { "Frame2", "Label1", 2040, 300, 495, 255 },
    { "Frame2", "Label21", 3480, 300, 495, 255 },
    { "Frame2", "Text5", 4080, 240, 495, 300 },

    { "window", "Frame4", 120, 5520, 4935, 1215 },
    { "Frame4", "CmbCommPort", 120, 240, 1335, 300 },
    { "Frame4", "Command0", 120, 720, 1335, 375 },
    { "Frame4", "Command1", 1560, 240, 1335, 375 },
    { "Frame4", "Command2", 1560, 720, 1335, 375 },
    { "Frame4", "Frame8", 3120, 200, 1695, 855 },
    { "Frame8", "Label17", 0, 360, 1695, 375 },

    { "window", "Frame11", 120, 6840, 4935, 855 },
    { "Frame11", "Label19", 60, 240, 4845, 555 },

    { "window", "Frame12", 120, 7800, 3975, 260 },
    { "Frame12", "Label20", 750, 0, 2520, 180 },

    { "window", "Command3", 4200, 7800, 735, 300 },
});

int pixels(int twips)
{
    // The division is done in double because an integer one would cut the fraction off: a top of
    // 280 twips is 18.67 pixels and becomes 19, not 18.
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

} // namespace

std::span<const Placement> layoutTable()
{
    return Table;
}

QSize clientSize()
{
    // Gives 345 by 545 pixels.
    return { pixels(ClientWidthTwips), pixels(ClientHeightTwips) };
}

QRect toPixels(const Placement &placement)
{
    // Rounding the size apart from the position gives controls of equal twip size equal pixel size
    // wherever they stand. Label11's 120, 2040, 1212, 372 becomes 8, 136, 81, 25.
    return { pixels(placement.left), pixels(placement.top), pixels(placement.width),
        pixels(placement.height) };
}

const Placement *placementOf(QAnyStringView name)
{
    // The comparison is exact and case-sensitive, and an index belongs to the name, as in
    // "Option2(1)". The pointer returned leads into the constant table, so the caller never frees
    // it.
    for (const Placement &placement : Table) {
        if (name == QLatin1StringView(placement.name))
            return &placement;
    }
    return nullptr;
}

} // namespace ve715
