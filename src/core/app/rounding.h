// Whole numbers from the window arithmetic of the splash and exit windows, rounded the way the
// forms runtime rounds a Single into a Long: to the nearest whole number, a half to the even one.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace hv {

inline double RoundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    const double below = std::floor(x);
    const double rest = x - below;
    if (rest > 0.5) return below + 1;
    if (rest < 0.5) return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// RoundHalfEven held in 32 bits; values beyond the range stop at its ends, NaN gives 0.
inline std::int32_t RoundToLong(double x) {
    if (std::isnan(x)) return 0;
    const double r = RoundHalfEven(x);
    if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

}  // namespace hv
