#pragma once

#include <array>

namespace ve715 {

// The field commands in the order Write Config sends them.
inline constexpr std::array<int, 16> WriteOrder { 1, 5, 2, 6, 4, 3, 7, 8, 9, 10, 12, 13, 14, 15, 16,
    17 };

} // namespace ve715
