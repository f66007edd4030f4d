// The properties of the rebar area sum (properties/rebar_area_properties.h)
// over a grid of counts and diameters with each one's neighbours, the edge
// of the arithmetic, and the known exception with its smallest cases.
// fuzz/rebar_area_design_fuzz.cpp checks the same properties over the whole
// input space.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "properties/rebar_area_properties.h"

namespace {

namespace p = properties::rebar_area;
using rebar_area::Input;
using rebar_area::Verdict;

TEST(RebarAreaProperties, TotalAndGrowthOverAGrid) {
    for (int row = 0; row < 3; ++row)
        for (int n = -3; n <= 40; ++n)
            for (double d = -2; d <= 50; d += 0.5) {
                Input in{{18, 2}, {20, 1}, {22, 0}};
                p::row(in, row) = {d, static_cast<std::int16_t>(n)};
                ASSERT_EQ(p::total(in), "");
                Input more = in, larger = in;
                p::row(more, row).n = static_cast<std::int16_t>(n + 1);
                p::row(larger, row).d = d + 0.5;
                ASSERT_EQ(p::areaGrowsWithTheCount(in, more), "");
                ASSERT_EQ(p::areaGrowsWithTheDiameter(in, larger), "");
            }
}

TEST(RebarAreaProperties, TheEdgeOfTheArithmetic) {
    const struct {
        Input in;
        Verdict verdict;
    } cases[] = {
        {{{1e150, 32767}, {0, 0}, {0, 0}}, Verdict::Total},
        {{{7e153, 1}, {0, 0}, {0, 0}}, Verdict::Total},
        {{{1e154, 1}, {0, 0}, {0, 0}}, Verdict::NotFinite},  // π·d² leaves the arithmetic before the /4
        {{{DBL_MAX, 0}, {0, 0}, {0, 0}}, Verdict::Total},    // no bars of any size
        {{{4.9e-324, 32767}, {-4.9e-324, -32768}, {0, 0}}, Verdict::Total},
        {{{1.5e154, 32767}, {1.5e154, 32767}, {1.5e154, -32768}}, Verdict::NotFinite},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rebar_area::design(c.in).verdict, c.verdict) << p::describe(c.in);
        EXPECT_EQ(p::total(c.in), "");
        for (int row = 0; row < 3; ++row) {
            Input more = c.in;
            if (p::row(more, row).n < 32767) ++p::row(more, row).n;
            EXPECT_EQ(p::areaGrowsWithTheCount(c.in, more), "");
        }
    }
}

// Known exception: the calculator checks the sign of neither the count nor
// the diameter, and n·d² falls as d grows where d < 0 (one bar, diameter
// −1 → 0: 0.79 → 0) or n < 0 (−1 bars, diameter 1 → 2: −0.79 → −3.14).
TEST(RebarAreaProperties, KnownExceptionNegativeCountsAndDiameters) {
    const Input negativeDiameter{{-1, 1}, {0, 0}, {0, 0}}, zeroDiameter{{0, 1}, {0, 0}, {0, 0}};
    EXPECT_EQ(rebar_area::design(negativeDiameter).total, 0.79);
    EXPECT_EQ(rebar_area::design(zeroDiameter).total, 0);
    EXPECT_TRUE(p::negativeRow(negativeDiameter.first));
    EXPECT_EQ(p::areaGrowsWithTheDiameter(negativeDiameter, zeroDiameter), "");

    const Input one{{1, -1}, {0, 0}, {0, 0}}, two{{2, -1}, {0, 0}, {0, 0}};
    EXPECT_EQ(rebar_area::design(one).total, -0.79);
    EXPECT_EQ(rebar_area::design(two).total, -3.14);
    EXPECT_TRUE(p::negativeRow(two.first));
    EXPECT_EQ(p::areaGrowsWithTheDiameter(one, two), "");
}

}  // namespace
