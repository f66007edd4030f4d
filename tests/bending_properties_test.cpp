// The properties of the bending design (properties/bending_properties.h)
// over tables of neighbouring inputs: sweeps of the moments through every
// verdict and both formula paths, the edges where the verdict or the path
// changes (adjacent doubles), every pair of sheets and of concretes, and the
// known exception with its smallest case. fuzz/bending_design_fuzz.cpp
// checks the same properties over the whole input space.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "properties/bending_properties.h"
#include "design_defaults.h"

namespace {

namespace p = properties::bending;
using bending::Input;
using bending::Outcome;
using bending::Verdict;

// The sheet's defaults (design_defaults.h).
Input defaults() { return testing_support::bendingDefaults(); }

// The beams the sweeps run on: the worked examples and the edges of the
// capacity formulas.
struct Beam {
    const char* what;
    Input in;
};
std::vector<Beam> beams() {
    std::vector<Beam> list;
    list.push_back({"defaults", defaults()});
    Input small = defaults();  // x = 2a for the smaller moments
    small.As = 400;
    small.AsPrime = 0;
    small.Mok = 50;
    list.push_back({"As 400, As' 0", small});
    Input shallow = small;  // x = 2a where wf would be below 1 (design basis 1.7)
    shallow.h = 250;
    shallow.a = 30;
    shallow.Mok = 20;
    list.push_back({"h 250, a 30", shallow});
    Input jump = shallow;  // from x = 2a to x > 2a where wf is 0.595
    jump.a = 35;
    jump.As = 600;
    jump.Mok = 10;
    list.push_back({"h 250, a 35, As 600", jump});
    Input heavy = small;  // x' at ζb·ho
    heavy.As = 3000;
    heavy.Mok = 10;
    list.push_back({"As 3000", heavy});
    Input rows = defaults();  // two rows, 二级, C20, four layers of 0.333
    rows.twoBarRows = true;
    rows.fy = 300;
    rows.fc = 9.6;
    rows.ft = 1.10;
    rows.tf = 0.333;
    rows.nf = 4;
    rows.Mok = 20;
    list.push_back({"two rows, C20, 二级, 4 × 0.333", rows});
    return list;
}

// Every neighbouring pair along one input, from `from` to `to` in `steps`
// steps: the first failure of the property, or an empty text.
std::string alongMoments(Input in, double Input::*field, double from, double to, int steps,
                         std::string (*property)(Input, Input)) {
    for (int i = 0; i < steps; ++i) {
        Input a = in, b = in;
        a.*field = from + (to - from) * i / steps;
        b.*field = from + (to - from) * (i + 1) / steps;
        if (!p::accepted(a) || !p::accepted(b)) continue;
        if (std::string f = property(a, b); !f.empty()) return f;
    }
    return {};
}

// The moment where the verdict or the path changes between `low` and
// `high`, as two adjacent doubles.
std::pair<Input, Input> edge(Input in, double low, double high, const std::function<int(const Outcome&)>& side) {
    Input a = in, b = in;
    a.M = low;
    b.M = high;
    const int left = side(bending::design(a));
    while (std::nextafter(a.M, b.M) != b.M) {
        Input mid = in;
        mid.M = a.M + (b.M - a.M) / 2;
        if (mid.M == a.M || mid.M == b.M) mid.M = std::nextafter(a.M, b.M);
        (side(bending::design(mid)) == left ? a : b) = mid;
    }
    return {a, b};
}

TEST(BendingProperties, TotalAndWrittenAsComputedAlongTheMoment) {
    std::set<std::string> seen;  // verdicts and paths the sweeps met
    for (const Beam& beam : beams()) {
        SCOPED_TRACE(beam.what);
        for (int i = 1; i <= 2000; ++i) {
            Input in = beam.in;
            in.M = beam.in.Mok + i * 0.35;
            if (!p::accepted(in)) continue;
            ASSERT_EQ(p::total(in), "");
            ASSERT_EQ(p::reportMatches(in), "");
            const Outcome out = bending::design(in);
            seen.insert(std::string(p::name(out.verdict)) +
                        (out.verdict == Verdict::Strengthen && out.atTwoA ? " 2a" : ""));
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"NotNeeded", "Strengthen", "Strengthen 2a", "TooLarge",
                                           "BeyondCompressionLimit", "Refused"}));
}

TEST(BendingProperties, TotalAtTheEdgesOfTheArithmetic) {
    auto with = [](auto change) {
        Input in = defaults();
        change(in);
        return in;
    };
    const Input cases[] = {
        with([](Input& in) { in.b = in.h = 1e300; }),
        with([](Input& in) { in.h = in.As = 1e200, in.M = 1e250; }),
        with([](Input& in) { in.b = 1e-300; }),
        with([](Input& in) { in.M = 1e300; }),
        with([](Input& in) { in.As = 1e-300, in.AsPrime = 0, in.Mok = 0; }),
        with([](Input& in) { in.a = 1e-300, in.Mok = 0; }),
        with([](Input& in) { in.h = std::nextafter(25.0, 26.0); }),
        with([](Input& in) { in.Mok = std::nextafter(in.M, 0.0); }),
        with([](Input& in) { in.b = 4.9e-324; }),
        with([](Input& in) { in.As = 1.7976931348623157e308; }),
    };
    for (const Input& in : cases) {
        ASSERT_TRUE(p::accepted(in)) << p::describe(in);
        EXPECT_EQ(p::total(in), "");
        EXPECT_EQ(p::reportMatches(in), "");
    }
}

// The defaults scaled up by 10^7 (lengths as k, areas as k², moments as
// k³; the width grows as k²) need a width of 2.06E+16 mm: a width whose text
// would carry more than 15 digits is refused with the sheet's
// "数据异常，请核实后输入", as a width beyond the arithmetic is.
TEST(BendingProperties, AWidthOfMoreThanFifteenDigitsIsRefused) {
    Input in = defaults();
    const double k = 1e7;
    in.b *= k, in.h *= k, in.a *= k;
    in.As *= k * k, in.AsPrime *= k * k;
    in.M *= k * k * k, in.Mok *= k * k * k;
    const Outcome out = bending::design(in);
    EXPECT_EQ(out.verdict, Verdict::Refused);
    EXPECT_EQ(out.reached, bending::Step::LagStrain);
    EXPECT_NEAR(out.bf / (k * k), 206.22, 0.005);
    EXPECT_EQ(p::total(in), "");
    EXPECT_EQ(p::reportMatches(in), "");
    // Ten times smaller, 2.06E+14 mm, it is written: fifteen digits.
    for (double* v : {&in.b, &in.h, &in.a}) *v /= 10;
    for (double* v : {&in.As, &in.AsPrime}) *v /= 100;
    for (double* v : {&in.M, &in.Mok}) *v /= 1000;
    EXPECT_EQ(bending::design(in).verdict, Verdict::Strengthen);
    EXPECT_EQ(p::total(in), "");
}

TEST(BendingProperties, VerdictsAndWidthsAlongTheMoment) {
    for (const Beam& beam : beams()) {
        SCOPED_TRACE(beam.what);
        const double from = beam.in.Mok + 0.01;
        EXPECT_EQ(alongMoments(beam.in, &Input::M, from, from + 700, 7000, p::verdictsOrderByMoment), "");
        EXPECT_EQ(alongMoments(beam.in, &Input::M, from, from + 700, 7000, p::widthGrowsWithMoment), "");
    }
}

TEST(BendingProperties, WidthsAcrossTheEdgesAsAdjacentMoments) {
    auto verdict = [](const Outcome& out) { return static_cast<int>(out.verdict); };
    auto path = [](const Outcome& out) { return out.verdict == Verdict::Strengthen && out.atTwoA ? 1 : 0; };
    for (const Beam& beam : beams()) {
        SCOPED_TRACE(beam.what);
        const double Mu = bending::design(beam.in).Mu / 1e6;
        const std::pair<Input, Input> edges[] = {
            edge(beam.in, std::max(beam.in.Mok + 1e-9, Mu * 0.9), Mu * 1.1, verdict),  // M = Mu
            edge(beam.in, Mu * 1.3, Mu * 1.5, verdict),                                // M = 1.4 Mu
        };
        for (const auto& [a, b] : edges) {
            EXPECT_EQ(p::verdictsOrderByMoment(a, b), "");
            EXPECT_EQ(p::widthGrowsWithMoment(a, b), "");
            EXPECT_EQ(p::total(a) + p::total(b), "");
        }
    }
    // From x = 2a to x > 2a the width is continuous: both paths take wf at
    // x = 2a (it jumped by 1/wf where the x = 2a path left wf out: 149.0 mm
    // to 250.7 mm at M = 46.25 for h 250, a 35, As 600).
    for (const char* which : {"As 400, As' 0", "h 250, a 35, As 600"}) {
        SCOPED_TRACE(which);
        Input in;
        for (const Beam& beam : beams())
            if (std::string(beam.what) == which) in = beam.in;
        const double Mu = bending::design(in).Mu / 1e6;
        const auto [a, b] = edge(in, Mu, 1.4 * Mu, path);
        const Outcome atTwoA = bending::design(a), above = bending::design(b);
        ASSERT_EQ(atTwoA.verdict, Verdict::Strengthen);
        ASSERT_EQ(above.verdict, Verdict::Strengthen);
        EXPECT_TRUE(atTwoA.atTwoA);
        EXPECT_FALSE(above.atTwoA);
        EXPECT_EQ(p::widthGrowsWithMoment(a, b), "");
        EXPECT_NEAR(above.bf, atTwoA.bf, 1e-6 * atTwoA.bf);
        EXPECT_NEAR(above.wf, atTwoA.wf, 1e-6);
        EXPECT_LE(above.wf, 1);
    }
}

TEST(BendingProperties, WidthsAlongTheMomentBeforeStrengthening) {
    for (const Beam& beam : beams()) {
        SCOPED_TRACE(beam.what);
        for (double M : {beam.in.M, bending::design(beam.in).Mu / 1e6 * 1.2}) {
            Input in = beam.in;
            in.M = M;
            EXPECT_EQ(alongMoments(in, &Input::Mok, 0, M, 2000, p::widthGrowsWithMomentBefore), "") << M;
        }
    }
}

// Every sheet the options offer: grade, thickness and layers.
std::vector<Input> sheets(const Input& in) {
    std::vector<Input> list;
    for (const auto& grade : materials::sheetGrades())
        for (const auto& thickness : materials::sheetThicknesses())
            for (const auto& layers : materials::layerCounts()) {
                Input s = in;
                s.ff = grade.ff(in.memberClass);
                s.ef = grade.ef;
                s.tf = thickness.tf;
                s.nf = static_cast<std::int16_t>(layers.nf);
                list.push_back(s);
            }
    return list;
}

TEST(BendingProperties, EveryPairOfSheets) {
    Input atTwoA = defaults();
    atTwoA.As = 400;
    atTwoA.AsPrime = 0;
    atTwoA.Mok = 50;
    atTwoA.M = 80;
    // Subnormal figures (found by the fuzz target): widths of 1E-310 mm carry
    // fewer digits than the rounding of normal numbers allows.
    Input subnormal = defaults();
    subnormal.h = 10;
    subnormal.a = 1.2648080533535912e-321;
    subnormal.As = 4.889131764302633e-310;
    subnormal.AsPrime = 5.3234455565277164e-315;
    subnormal.Mok = 0;
    subnormal.M = 1.3719563409523077e-312;
    subnormal.fc = 7.2;
    subnormal.ft = 0.91;
    subnormal.fy = 210;
    subnormal.twoBarRows = true;
    for (const Input& in : {defaults(), atTwoA, subnormal}) {
        ASSERT_EQ(bending::design(in).verdict, Verdict::Strengthen);
        const std::vector<Input> all = sheets(in);
        for (const Input& x : all)
            for (const Input& y : all) {
                EXPECT_EQ(p::bondLengthGrowsWithTheSheet(x, y), "");
                EXPECT_EQ(p::sheetForceIndependentOfTheSheet(x, y), "");
                EXPECT_EQ(p::sheetNotWiderWithMoreSheet(x, y), "");
            }
    }
}

TEST(BendingProperties, EveryPairOfConcretes) {
    for (const Beam& beam : beams())
        for (const auto& x : materials::concretes())
            for (const auto& y : materials::concretes()) {
                Input a = beam.in, b = beam.in;
                a.fc = x.fc, a.ft = x.ft;
                b.fc = y.fc, b.ft = y.ft;
                EXPECT_EQ(p::bondLengthNotLongerOnStrongerConcrete(a, b), "") << beam.what;
            }
}

// Known exception: beyond ff·nf·tf = 1786.4 N/mm the thickness reduction km
// falls faster than the sheet grows, and more sheet needs a wider one. The
// smallest case among the options: 高强度I级 0.333 mm, two layers against
// three. The property leaves the case out; its widths stay as they are.
TEST(BendingProperties, KnownExceptionMoreSheetBeyondThePeakNeedsAWiderSheet) {
    Input two = defaults(), three = defaults();
    two.tf = three.tf = 0.333;
    two.nf = 2;
    three.nf = 3;
    EXPECT_FALSE(p::beyondThePeakOfTheSheetForce(two));
    EXPECT_TRUE(p::beyondThePeakOfTheSheetForce(three));
    const Outcome a = bending::design(two), b = bending::design(three);
    ASSERT_EQ(a.verdict, Verdict::Strengthen);
    ASSERT_EQ(b.verdict, Verdict::Strengthen);
    EXPECT_NEAR(a.km, 0.6627, 0.0001);
    EXPECT_NEAR(b.km, 0.4140, 0.0001);
    EXPECT_NEAR(b.bf / a.bf, 1.067, 0.001);  // 6.7 % wider with a third layer
    EXPECT_EQ(p::sheetNotWiderWithMoreSheet(two, three), "");
    EXPECT_EQ(p::sheetForceIndependentOfTheSheet(two, three), "");
    // Below the peak, one layer of 0.333 against two, the second layer
    // narrows the width.
    Input one = two;
    one.nf = 1;
    EXPECT_EQ(p::sheetNotWiderWithMoreSheet(one, two), "");
    EXPECT_LT(a.bf, bending::design(one).bf);
}

}  // namespace
