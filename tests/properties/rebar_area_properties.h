#pragma once
// Properties of the rebar area sum (rebar_area/rebar_area_design.h): every
// input gives a total unless the sum leaves the arithmetic, and the total
// grows with every count and diameter. Used by
// rebar_area_properties_test.cpp and fuzz/rebar_area_design_fuzz.cpp.
#include <cfloat>
#include <string>
#include <utility>

#include "rebar_area/rebar_area_design.h"
#include "support.h"

namespace properties::rebar_area {

using ::rebar_area::Input;
using ::rebar_area::Outcome;
using ::rebar_area::Row;
using ::rebar_area::Verdict;

// The calculator takes any number in its diameter boxes and any whole
// number in range in its count boxes; it checks nothing else.
inline bool accepted(const Input& in) { return numbers::allFinite({in.first.d, in.second.d, in.third.d}); }

inline Row& row(Input& in, int i) { return i == 0 ? in.first : i == 1 ? in.second : in.third; }
inline const Row& row(const Input& in, int i) { return i == 0 ? in.first : i == 1 ? in.second : in.third; }

inline std::string describe(const Input& in) {
    std::string s;
    for (int i = 0; i < 3; ++i) s += (i ? ", " : "") + std::to_string(row(in, i).n) + " × ϕ" + exact(row(in, i).d);
    return s;
}

// Totality. Every input gives a total, to two decimals, unless a row's area
// or the sum leaves the arithmetic. Why: the total is the sum of
// n·π·d²/4 over the rows, rounded to two decimals; a row of at most a
// quarter of the largest double cannot make the sum of three overflow.
inline std::string total(const Input& in) {
    const Outcome out = ::rebar_area::design(in);
    bool small = true;
    for (int i = 0; i < 3; ++i) {
        const Row& r = row(in, i);
        small = small && std::fabs(r.n * ::rebar_area::pi * r.d * r.d / 4) < DBL_MAX / 4;
    }
    if (out.verdict == Verdict::NotFinite) return small ? "no total for " + describe(in) : std::string();
    if (out.verdict != Verdict::Total) return "no verdict for " + describe(in);
    if (!std::isfinite(out.total) || numbers::roundedTo(out.total, 2) != out.total)
        return "total " + exact(out.total) + " for " + describe(in);
    return {};
}

// The one row in which two inputs differ (in the count, or in the
// diameter), -2 where they are the same, or -1.
inline int differingRow(const Input& x, const Input& y, bool inCount) {
    int found = -2;
    for (int i = 0; i < 3; ++i) {
        const Row &a = row(x, i), &b = row(y, i);
        const bool same = a.d == b.d && a.n == b.n;
        if (same) continue;
        if (found >= 0 || !(inCount ? a.d == b.d : a.n == b.n)) return -1;
        found = i;
    }
    return found;
}

// More bars never give a smaller area: the total does not fall as any
// row's count grows, all else fixed. Why: each row adds n·π·d²/4, and
// d² ≥ 0 whatever the sign typed.
inline std::string areaGrowsWithTheCount(Input fewer, Input more) {
    const int i = differingRow(fewer, more, true);
    if (i == -2) return {};
    if (i < 0) return "not a pair of counts";
    if (row(fewer, i).n > row(more, i).n) std::swap(fewer, more);
    const Outcome a = ::rebar_area::design(fewer), b = ::rebar_area::design(more);
    if (a.verdict != Verdict::Total || b.verdict != Verdict::Total || b.total >= a.total) return {};
    return "total " + exact(a.total) + " for " + describe(fewer) + " but " + exact(b.total) + " for " + describe(more);
}

// Known exception of the next property: the calculator checks neither
// sign, and n·d² falls as d grows where d < 0 and n > 0, or d > 0 and
// n < 0: one bar, diameter −1 → 0: 0.79 → 0; −1 bars, diameter 1 → 2:
// −0.79 → −3.14.
inline bool negativeRow(const Row& r) { return r.d < 0 || r.n < 0; }

// Larger bars never give a smaller area: the total does not fall as any
// row's diameter grows, all else fixed. Why: n·π·d²/4 grows with d for
// d ≥ 0 and n ≥ 0. Known exception: negativeRow above.
inline std::string areaGrowsWithTheDiameter(Input smaller, Input larger) {
    const int i = differingRow(smaller, larger, false);
    if (i == -2) return {};
    if (i < 0) return "not a pair of diameters";
    if (row(smaller, i).d > row(larger, i).d) std::swap(smaller, larger);
    if (negativeRow(row(smaller, i)) || negativeRow(row(larger, i))) return {};
    const Outcome a = ::rebar_area::design(smaller), b = ::rebar_area::design(larger);
    if (a.verdict != Verdict::Total || b.verdict != Verdict::Total || b.total >= a.total) return {};
    return "total " + exact(a.total) + " for " + describe(smaller) + " but " + exact(b.total) + " for " +
           describe(larger);
}

}  // namespace properties::rebar_area
