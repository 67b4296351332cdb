#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace ve715::aprs {

// The power-height-gain extension of a position report, "PHG5132": four digits that tell
// receivers how far the station reaches. Power p means p squared watts, height h means 10
// times 2 to the h feet above the average terrain, gain g means g dB, and direction d the
// direction of the antenna's main lobe, d times 45 degrees, with 0 for omnidirectional.
struct Phg {
    int power = 0;     // 0-9
    int height = 0;    // 0-9
    int gain = 0;      // 0-9
    int direction = 0; // 0-8

    friend bool operator==(const Phg &, const Phg &) = default;
};

inline constexpr int PhgLength = 7; // "PHG" and four digits

// What the digits give.
int phgWatts(const Phg &phg);
int phgFeet(const Phg &phg);
int phgDecibels(const Phg &phg);
int phgDegrees(const Phg &phg); // 0 for omnidirectional, else 45 to 360

// The nearest code to a station's values (for each digit the one whose value lies nearest,
// the lower on a tie). Degrees are a compass direction; nullopt is omnidirectional.
Phg phgFromValues(double watts, double feet, double decibels, std::optional<double> degrees);

// "PHG1010"; the digits must be in their ranges.
QString formatPhg(const Phg &phg);
// The seven characters "PHGphgd"; nullopt unless all of them are right.
std::optional<Phg> parsePhg(QStringView text);

} // namespace ve715::aprs
