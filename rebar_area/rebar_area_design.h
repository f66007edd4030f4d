#pragma once
// The cross-section area of up to three rows of bars, each given by a
// diameter and a number of bars.
#include <cstdint>

namespace rebar_area {

// π as the rebar area calculator takes it.
inline constexpr double pi = 3.1415;

struct Row {
    double d = 0;        // bar diameter, mm
    std::int16_t n = 0;  // bars
};

struct Input {
    Row first, second, third;
};

enum class Verdict {
    Total,      // the total area
    NotFinite,  // beyond the arithmetic: no total
};

struct Outcome {
    Verdict verdict = Verdict::NotFinite;
    double total = 0;  // Σ n·π·d²/4, mm², to two decimals
};

Outcome design(const Input& in);

}  // namespace rebar_area
