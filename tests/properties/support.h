#pragma once
// What the properties of the designs share: how a failure is told, how a
// figure is compared with its neighbour, and which texts a result field may
// show. A property is a plain function returning an empty text where it
// holds and what broke where it does not; the property tests and the fuzz
// targets call the same functions.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <regex>
#include <string>

#include "numbers/numeric.h"

namespace properties {

// A figure with every digit it has, for failure texts.
inline std::string exact(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

// The rounding of the arithmetic: 64 units in the last place. Two ways of
// computing one value (the same number by two formulas, or one formula
// whose terms move in opposite directions) may differ by this much of the
// largest term, carried through the formula; a difference within it is no
// difference. For figures of the size of a beam it lies some ten orders of
// magnitude below the last digit the sheets show.
inline constexpr double rounding = 64 * DBL_EPSILON;

// The rounding of a value of size |x|: `rounding` of it, and at least 64
// times the smallest normal double, below which (the subnormal numbers) the
// arithmetic carries fewer digits, down to none.
inline double roundingOf(double x) { return rounding * std::fabs(x) + 64 * DBL_MIN; }

// Whether `later` is not below `earlier`, a shortfall within `slack` (the
// rounding of the arithmetic, see above) aside.
inline bool notBelow(double later, double earlier, double slack = 0) { return later >= earlier - slack; }

// A result field shows a figure with the digits the arithmetic carries: the
// number forms carry 15 significant digits, so a fixed-decimal text with
// more than 15 digits before the point would show digits (zeros) no
// calculation produced. Such a figure is no result an engineer can use:
// whether `value`, written to `decimals` places, has at most 15 digits
// before the point.
inline bool readable(double value, int decimals) {
    return std::isfinite(value) && std::fabs(numbers::roundedTo(value, decimals)) < 1e15;
}

// The first failure of several checks, or an empty text.
inline std::string firstFailure(std::initializer_list<std::string> failures) {
    for (const std::string& f : failures)
        if (!f.empty()) return f;
    return {};
}

// A number as the report writes it, as a pattern's group: the fixed
// forms and the general form (1E+15).
#define PROPERTIES_NUMBER "(-?[0-9.]+(?:E[-+][0-9]+)?)"

// The number a pattern's first group finds in a text, or NaN; a number
// too large for a double reads as an infinity of its sign.
inline double findNumber(const std::string& text, const std::regex& pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, pattern)) return std::nan("");
    const std::string number = m[1].str();
    if (const auto v = numbers::strictNumber(number)) return *v;
    return number[0] == '-' ? -HUGE_VAL : HUGE_VAL;
}

// Whether a written figure is the value as its form writes it: to
// `decimals` places, or (decimals < 0) in the general form's 15 digits
// (fifteen digits of a value at the very top of the range read beyond it).
inline bool writes(double written, double value, int decimals) {
    if (decimals >= 0) return written == numbers::roundedTo(value, decimals);
    if (std::isinf(written))
        return std::fabs(value) > 1.797693134862315e308 && std::signbit(written) == std::signbit(value);
    return std::fabs(written - value) <= 1e-14 * std::fabs(value);
}

}  // namespace properties
