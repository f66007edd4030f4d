#pragma once
// The units the sheets take their figures in, and the constants the codes
// give, named once: a formula multiplies a figure by its unit to reach
// newtons and millimetres (M·kNm is M in N·mm), and divides by it to show
// the figure again.
namespace units {

inline constexpr double kN = 1000;         // N in a kilonewton
inline constexpr double kNm = 1'000'000;   // N·mm in a kilonewton-metre
inline constexpr double Es = 200'000;      // elastic modulus of the bars, N/mm²

}  // namespace units
