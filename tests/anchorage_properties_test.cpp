// The properties of the anchorage design (properties/anchorage_properties.h)
// over a grid of the sheet's inputs and each input's neighbours, the edges
// of the diameter factor and of the spacing classes as adjacent doubles,
// and the known exceptions with their smallest cases.
// fuzz/anchorage_design_fuzz.cpp checks the same properties over the whole
// input space.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "properties/anchorage_properties.h"
#include "design_defaults.h"

namespace {

namespace p = properties::anchorage;
using anchorage::Input;
using anchorage::Outcome;
using anchorage::Verdict;

// The sheet's defaults (design_defaults.h).
Input defaults() { return testing_support::anchorageDefaults(); }

Input withDiameter(Input in, double d) {
    in.d = d;
    in.As = anchorage::barArea(d);
    return in;
}
Input withGrade(Input in, int fcuk) {
    in.fcuk = fcuk;
    in.fbd = p::ownBondStrength(fcuk);
    return in;
}

// A grid over the options and the limits of the checks.
std::vector<Input> grid() {
    std::vector<Input> list;
    for (double d : {6.0, 12.0, 20.0, 22.0, 25.0, 28.0, 32.0})
        for (double s1 : {5.0, 6.0, 7.0, 10.0})
            for (double s2 : {2.5, 3.0, 3.5, 5.0})
                for (int grade = 1; grade <= 6; ++grade)
                    for (double fy : {300.0, 360.0})
                        for (int member = 0; member < 3; ++member)
                            for (bool loadBearing : {true, false}) {
                                // No bar is set into a cantilever of C20.
                                if (grade == 1 && member == 2) continue;
                                Input in = withGrade(withDiameter(defaults(), d), 15 + 5 * grade);
                                in.S1 = s1 * d;
                                in.S2 = s2 * d;
                                in.fy = fy;
                                p::setMember(in, member);
                                in.loadBearing = loadBearing;
                                in.zoneNo = 1 + (grade + member) % 4;
                                in.siteClassNo = 1 + (grade + static_cast<int>(s1)) % 4;
                                list.push_back(in);
                            }
    return list;
}

TEST(AnchorageProperties, TotalOverTheGrid) {
    for (const Input& in : grid()) {
        ASSERT_TRUE(p::accepted(in)) << p::describe(in);
        ASSERT_EQ(p::total(in), "");
        ASSERT_EQ(anchorage::design(in).verdict, Verdict::Designed);
    }
}

TEST(AnchorageProperties, EachInputsNeighbours) {
    for (const Input& in : grid()) {
        const Input larger = withDiameter(in, in.d + 2);
        if (p::accepted(larger)) {
            EXPECT_EQ(p::lengthsGrowWithTheBar(in, larger), "");
        }
        if (in.fcuk < 45) {
            EXPECT_EQ(p::lengthsNotLongerOnStrongerConcrete(in, withGrade(in, in.fcuk + 5)), "");
        }
        Input steel = in;
        steel.fy = 360;
        EXPECT_EQ(p::lengthsGrowWithTheSteel(in, steel), "");
        for (auto [dS1, dS2] : {std::pair{1.0, 0.0}, {0.0, 0.5}, {1.0, 0.5}}) {
            Input wider = in;
            wider.S1 += dS1 * in.d;
            wider.S2 += dS2 * in.d;
            EXPECT_EQ(p::widerSpacingNeverLonger(in, wider), "");
        }
        Input more = in;
        more.zoneNo = std::min(4, in.zoneNo + 1);
        EXPECT_EQ(p::lengthsGrowWithTheDemand(in, more), "");
        more = in;
        more.siteClassNo = std::min(4, in.siteClassNo + 1);
        EXPECT_EQ(p::lengthsGrowWithTheDemand(in, more), "");
        const int rank = p::memberRank(in);
        more = in;
        p::setMember(more, std::min(2, rank + 1));
        EXPECT_EQ(p::lengthsGrowWithTheDemand(in, more), "");
        more = in;
        more.moistureFactor += 0.1;
        more.temperatureFactor += 0.25;
        EXPECT_EQ(p::lengthsGrowWithTheDemand(in, more), "");
    }
}

// The diameter factor steps up after 20 and after 25; the spacing classes
// and the adhesive change at S1 = 7d, 6d and S2 = 3.5d, 3d.
TEST(AnchorageProperties, EdgesAsAdjacentDoubles) {
    for (double edge : {20.0, 25.0}) {
        const Input at = withDiameter(defaults(), edge), above = withDiameter(defaults(), std::nextafter(edge, 99.0));
        EXPECT_LT(anchorage::design(at).diameterFactor, anchorage::design(above).diameterFactor);
        EXPECT_EQ(p::lengthsGrowWithTheBar(at, above), "");
    }
    for (double s1 : {140.0, 120.0}) {
        Input at = defaults(), below = defaults();
        at.S1 = s1;
        below.S1 = std::nextafter(s1, 0.0);
        EXPECT_NE(anchorage::design(at).spacingClass, anchorage::design(below).spacingClass);
        EXPECT_EQ(p::widerSpacingNeverLonger(below, at), "");
        EXPECT_EQ(p::total(below) + p::total(at), "");
    }
    for (double s2 : {70.0, 60.0}) {
        Input at = defaults(), below = defaults();
        at.S1 = below.S1 = 140;
        at.S2 = s2;
        below.S2 = std::nextafter(s2, 0.0);
        EXPECT_EQ(p::widerSpacingNeverLonger(below, at), "");
    }
    // A diameter at the spacing's limit, 5d = S1, and a larger one beyond it.
    Input limit = withDiameter(defaults(), 30);
    EXPECT_TRUE(p::accepted(limit));
    EXPECT_FALSE(p::accepted(withDiameter(limit, std::nextafter(30.0, 99.0))));
    EXPECT_EQ(p::lengthsGrowWithTheBar(withDiameter(limit, 29.5), limit), "");
}

// Mended: a negative factor gave a load-bearing bar a negative length
// (moisture −1.1: −455mm), and a factor of 10^13 a tension length of 16
// digits, written into its box while the compression length showed. Both
// are refused by the design (the sheet refuses factors below 1.1 and 1.0
// before it); a constructional bar, whose length does not take the
// factors, keeps its result.
TEST(AnchorageProperties, NegativeAndUnwritableLengthsAreRefused) {
    for (double moisture : {-1.1, -1e-9, 1e13, 1e300}) {
        Input in = defaults();
        in.moistureFactor = moisture;
        EXPECT_EQ(anchorage::design(in).verdict, Verdict::Refused) << moisture;
        EXPECT_EQ(p::total(in), "") << moisture;
        in.loadBearing = false;
        EXPECT_EQ(anchorage::design(in).verdict, Verdict::Designed) << moisture;
        EXPECT_EQ(anchorage::design(in).tensionLength, 200) << moisture;  // max(0.3 × 360, 10 × 20, 100)
    }
    Input in = defaults();
    in.moistureFactor = 1e12;  // 4.14E+14 mm: fifteen digits
    EXPECT_EQ(anchorage::design(in).verdict, Verdict::Designed);
}

// Mended: a factor of zero gave a load-bearing bar a length of zero ("0mm",
// least thickness 52mm); it now gets the least lengths. Known exception of
// the design alone: two negative factors make a positive product that
// falls as one of them grows.
TEST(AnchorageProperties, FactorsNotBoundedBelowInTheDesign) {
    Input zero = defaults();
    zero.moistureFactor = 0;
    const Outcome z = anchorage::design(zero);
    EXPECT_EQ(z.verdict, Verdict::Designed);
    EXPECT_EQ(z.tensionLength, 200);      // max(0.3 × 360, 10 × 20, 100)
    EXPECT_EQ(z.compressionLength, 216);  // 0.6 × 360
    EXPECT_EQ(p::total(zero), "");
    EXPECT_FALSE(p::accepted(zero));

    Input wetter = defaults(), drier = defaults();
    wetter.temperatureFactor = drier.temperatureFactor = -1;
    drier.moistureFactor = -1;
    wetter.moistureFactor = -0.5;
    EXPECT_NEAR(anchorage::design(drier).tensionLength, 455.4, 1e-9);
    EXPECT_NEAR(anchorage::design(wetter).tensionLength, 227.7, 1e-9);
    EXPECT_TRUE(p::negativeFactor(wetter));
    EXPECT_EQ(p::lengthsGrowWithTheDemand(drier, wetter), "");
}

}  // namespace
