#include "editor/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ve715::look {

namespace {

// Fine enough that a colour moves no further than a level or two past the ratio it needs.
constexpr int Steps = 128;

// A channel's level (0 to 255) as linear light; the colours of a palette have 256 levels,
// and the form's colours are looked for among many, so the table is worked out once.
double linear(int level)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> levels {};
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const double channel = double(i) / 255;
            levels[i]
                = channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        }
        return levels;
    }();
    return table[std::size_t(std::clamp(level, 0, 255))];
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    // The 0.05 on both sides keeps the divisor above zero for black.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor mix(const QColor &from, const QColor &to, double share)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    // Rounds to the nearest level: 0 to 255 at share 0.5 is 127.5, which gives 128.
    const auto channel = [share](int x, int y) { return int(std::lround(x + (y - x) * share)); };
    return QColor(
        channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

QColor firstOnTheWay(
    const QColor &from, const QColor &to, const std::function<bool(const QColor &)> &good)
{
    // Starting at step 0 lets `from` itself win unchanged.
    for (int step = 0; step <= Steps; ++step) {
        const QColor candidate = mix(from, to, double(step) / Steps);
        if (good(candidate))
            return candidate;
    }
    return to;
}

QColor readableOn(
    const QColor &colour, const QColor &background, double ratio, const QColor &towards)
{
    return firstOnTheWay(colour, towards,
        [&](const QColor &candidate) { return contrastRatio(candidate, background) >= ratio; });
}

} // namespace ve715::look
