// The bending design through its typed input and outcome: the worked
// examples, the verdict boundaries, the layers, the lag-strain table and the
// refusals. Figures are compared as the report rounds them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "bending/bending_design.h"
#include "numbers/numeric.h"
#include "materials/materials.h"
#include "design_defaults.h"

namespace {

using bending::Input;
using bending::Outcome;
using bending::Step;
using bending::Verdict;

// The sheet's defaults (design_defaults.h).
Input defaults() { return testing_support::bendingDefaults(); }

// The beam of the worked examples with As 400, As' 0, Mok 50.
Input smallBeam(double M) {
    Input in = defaults();
    in.As = 400;
    in.AsPrime = 0;
    in.Mok = 50;
    in.M = M;
    return in;
}

// A value as the report writes it to `decimals` places, read back.
double shown(double value, int decimals) { return numbers::roundedTo(value, decimals); }

TEST(BendingDesign, WorkedExamples) {
    const struct {
        const char* what;
        Input in;
        double xPrime, MuKnm, x, epsFo, bf, lc;
        bool atTwoA;
    } cases[] = {
        {"defaults", defaults(), 75.32, 200.22, 88.55, 0.00162, 206.22, 646.33, false},
        // The compression zone raised to twice the cover; the width takes km.
        {"x = 2a", smallBeam(80), 50, 64.80, 50.00, 0.00159, 139.27, 646.33, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome out = bending::design(c.in);
        EXPECT_EQ(out.verdict, Verdict::Strengthen);
        EXPECT_EQ(out.reached, Step::LagStrain);
        EXPECT_EQ(out.xPrimeShown, c.xPrime);
        EXPECT_EQ(shown(out.Mu / 1000000, 2), c.MuKnm);
        EXPECT_EQ(shown(out.x, 2), c.x);
        EXPECT_EQ(out.ho, 475);
        EXPECT_EQ(shown(out.epsFo, 5), c.epsFo);
        EXPECT_EQ(out.atTwoA, c.atTwoA);
        EXPECT_EQ(shown(out.bf, 2), c.bf);
        EXPECT_EQ(shown(out.bf, 1), shown(c.bf, 1));
        EXPECT_EQ(shown(out.lc, 2), c.lc);
    }
    EXPECT_EQ(shown(bending::design(defaults()).alphaF, 2), 1.29);
}

// The bond length counts the bonded area of every layer, and the width at
// x = 2a takes the thickness reduction km as the width at x > 2a does: both
// were short (unsafe) when they did not.
TEST(BendingDesign, LayersLengthenTheBondAndReduceTheWidthAtTwiceTheCover) {
    const struct {
        std::int16_t nf;
        double lc, lcShown, widthAtTwoA, km;
    } cases[] = {
        {1, 646.33, 646.3, 139.27, 0.9},
        {2, 1092.66, 1092.7, 69.63, 0.9},
        {3, 1538.99, 1539.0, 46.42, 0.9},
        {4, 1985.31, 1985.3, 37.82, 0.828},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nf);
        Input in = defaults();
        in.nf = c.nf;
        const Outcome out = bending::design(in);
        EXPECT_EQ(shown(out.lc, 2), c.lc);
        EXPECT_EQ(shown(out.lc, 1), c.lcShown);

        in = smallBeam(80);
        in.nf = c.nf;
        const Outcome atTwoA = bending::design(in);
        EXPECT_TRUE(atTwoA.atTwoA);
        EXPECT_EQ(shown(atTwoA.bf, 2), c.widthAtTwoA);
        EXPECT_EQ(shown(atTwoA.km, 3), c.km);
    }
}

// Mended to GB 50367-2013: wf divides by the sheet's design strain 0.01 (it
// took 0.0095); the width at x = 2a takes wf at x = 2a (it took the full
// strength: a shallow member got 91.8 mm); a width beyond the beam is
// marked.
TEST(BendingDesign, WidthsToTodaysCode) {
    auto shallow = [](double Mok) {
        Input in = defaults();
        in.h = 250;
        in.a = 30;
        in.As = 400;
        in.AsPrime = 0;
        in.Mok = Mok;
        in.M = 32;
        return in;
    };
    auto twoLayers = [](Input in) {
        in.nf = 2;
        return in;
    };
    auto moment = [](double M) {
        Input in = defaults();
        in.M = M;
        return in;
    };
    const struct {
        const char* what;
        Input in;
        Verdict verdict;
        bool atTwoA;
        double wf, bf;  // to two decimals
        bool wider;
    } cases[] = {
        {"defaults, wf 0.998", defaults(), Verdict::Strengthen, false, 1, 206.22, false},
        {"shallow, x = 2a, wf < 1", shallow(20), Verdict::Strengthen, true, 0.64, 144.43, false},
        {"deep, x = 2a, wf capped", smallBeam(80), Verdict::Strengthen, true, 1, 139.27, false},
        {"M 230: wider than the beam", moment(230), Verdict::Strengthen, false, 0.89, 350.18, true},
        {"M 230, two layers", twoLayers(moment(230)), Verdict::Strengthen, false, 0.89, 175.09, false},
        // A lag strain that leaves the sheet no strength at x = 2a (the
        // design alone: the sheet asks Mok < M).
        {"shallow, x = 2a, wf < 0", shallow(130), Verdict::Refused, true, -0.1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome out = bending::design(c.in);
        EXPECT_EQ(out.verdict, c.verdict);
        EXPECT_EQ(out.atTwoA, c.atTwoA);
        EXPECT_EQ(shown(out.wf, 2), c.wf);
        if (c.verdict == Verdict::Strengthen) {
            EXPECT_EQ(shown(out.bf, 2), c.bf);
        }
        EXPECT_EQ(out.widerThanBeam, c.wider);
    }
}

// The defaults with one change.
template <class Change> Input with(Change change) {
    Input in = defaults();
    change(in);
    return in;
}

TEST(BendingDesign, VerdictsAndRefusals) {
    // With As 201 (and As' 0) Mu = 360 * 201 * 450 N·mm = 32.562 kN·m, and
    // 1.4 Mu is 45.5868 in binary arithmetic too: both strengthen.
    auto thinBars = [](double M) {
        Input in = smallBeam(M);
        in.As = 201;
        in.Mok = 1;
        return in;
    };
    const struct {
        const char* what;
        Input in;
        Verdict verdict;
        Step reached;
    } cases[] = {
        {"M > 1.4 Mu", smallBeam(100), Verdict::TooLarge, Step::LagStrain},
        {"M < Mu", smallBeam(60), Verdict::NotNeeded, Step::LagStrain},
        {"M = Mu", thinBars(32.562), Verdict::Strengthen, Step::LagStrain},
        {"M = 1.4 Mu", thinBars(45.5868), Verdict::Strengthen, Step::LagStrain},
        // The root of the compression zone has no value.
        {"discriminant below zero", with([](Input& in) { in.M = 600; }), Verdict::Refused, Step::Data},
        // Past the zone limit, but the moment is beyond any strengthening.
        {"compression zone limit, M > 1.4 Mu", smallBeam(300), Verdict::TooLarge, Step::LagStrain},
        // Values beyond the range of the arithmetic.
        {"b, h 1e300", with([](Input& in) { in.b = in.h = 1e300; }), Verdict::Refused, Step::Data},
        {"h, As 1e200, M 1e250", with([](Input& in) { in.h = in.As = 1e200; in.M = 1e250; }), Verdict::Refused,
         Step::Data},
        {"b 1e-300", with([](Input& in) { in.b = 1e-300; }), Verdict::Refused, Step::Data},
        {"M 1e300", with([](Input& in) { in.M = 1e300; }), Verdict::Refused, Step::Data},
        {"b inf", with([](Input& in) { in.b = std::numeric_limits<double>::infinity(); }), Verdict::Refused,
         Step::None},
        {"As 1e-300", with([](Input& in) { in.As = 1e-300; in.AsPrime = 0; in.Mok = 0; }), Verdict::TooLarge,
         Step::LagStrain},
    };
    for (const auto& c : cases) {
        const Outcome out = bending::design(c.in);
        EXPECT_EQ(out.verdict, c.verdict) << c.what;
        EXPECT_EQ(out.reached, c.reached) << c.what;
    }
    EXPECT_EQ(shown(bending::design(thinBars(32.562)).Mu / 1000000, 3), 32.562);
}

// The member class sets ff and εf (GB 50367-2013 table 4.3.4-1) and the
// zone limit; C45, C50, HPB300 and HRB500 take their design values, and the
// bond strength is held within 0.40 .. 0.70.
TEST(BendingDesign, MemberClassGradesAndConcretes) {
    auto important = [](Input in) {
        const materials::MemberClassRow& row = *materials::memberClass("重要构件");
        in.memberClass = row.memberClass;
        in.epsF = row.epsF;
        in.ff = materials::sheetGrade("高强度I级")->ff(row.memberClass);
        return in;
    };
    auto layers = [](Input in, int nf) {
        in.nf = static_cast<std::int16_t>(nf);
        return in;
    };
    auto concrete = [](Input in, const char* grade) {
        in.fc = materials::concrete(grade)->fc;
        in.ft = materials::concrete(grade)->ft;
        return in;
    };
    const struct {
        const char* what;
        Input in;
        double x, wf, bf, lc, ffy;
        bool wider;
    } cases[] = {
        // The ordinary member's figures; the important member's sheet was
        // credited with 2300 where 1600 holds, a width 30% short.
        {"一般构件", defaults(), 88.55, 0.9983, 206.2, 646.3, 0.572, false},
        {"重要构件", important(defaults()), 88.55, 1.0, 295.9, 510.5, 0.572, true},
        {"重要构件, two layers", layers(important(defaults()), 2), 88.55, 1.0, 148.0, 821.0, 0.572, false},
        {"C45", concrete(defaults(), "C45"), 58.07, 1.0, 161.3, 564.7, 0.7, false},
        {"C50", concrete(defaults(), "C50"), 52.75, 1.0, 153.8, 564.7, 0.7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome out = bending::design(c.in);
        EXPECT_EQ(out.verdict, Verdict::Strengthen);
        EXPECT_EQ(shown(out.x, 2), c.x);
        EXPECT_EQ(shown(out.wf, 4), c.wf);
        EXPECT_EQ(shown(out.bf, 1), c.bf);
        EXPECT_EQ(shown(out.lc, 1), c.lc);
        EXPECT_DOUBLE_EQ(out.ffy, c.ffy);
        EXPECT_EQ(out.widerThanBeam, c.wider);
    }
    // The limit: 0.75 ξb·ho for an important member, 0.85 ξb·ho otherwise.
    EXPECT_DOUBLE_EQ(bending::design(important(defaults())).xLimit, 0.75 * 0.8 * 475 / (1 + 360.0 / 660));
    EXPECT_DOUBLE_EQ(bending::design(defaults()).xLimit, 0.85 * 0.8 * 475 / (1 + 360.0 / 660));
    // HRB500: ξb·ho = 0.8·ho/(1 + 435/660).
    Input hrb500 = defaults();
    hrb500.fy = materials::steelBar("HRB500")->strength;
    EXPECT_EQ(hrb500.fy, 435);
    EXPECT_DOUBLE_EQ(bending::design(hrb500).zetaBho, 0.8 * 475 / (1 + 435.0 / 660));
    EXPECT_EQ(materials::steelBar("HPB300")->strength, 270);
}

// Held at ξb·ho the bars do not yield: the capacity is taken about them
// (it was taken about the tension face, too high by a·(fc·b·ξb·ho + fy'·As')).
TEST(BendingDesign, OverReinforcedCapacityAboutTheTensionBars) {
    Input in = defaults();
    in.As = 3000;
    in.AsPrime = 0;
    in.M = 320;
    const Outcome out = bending::design(in);
    EXPECT_EQ(out.xPrime, out.zetaBho);
    EXPECT_EQ(shown(out.Mu / 1e6, 2), 309.47);
    // Between Mu and 1.4 Mu the zone of an over-reinforced beam is past
    // the limit: no sheet strengthens it.
    EXPECT_EQ(out.verdict, Verdict::BeyondCompressionLimit);
    // Below Mu nothing is needed, whatever the zone after strengthening.
    in.M = 280;
    EXPECT_EQ(bending::design(in).verdict, Verdict::NotNeeded);
}

// The strengthened zone is compared with its limit before it is raised to
// 2a (a width of 71.0 mm was given past the limit).
TEST(BendingDesign, ZoneLimitBeforeTwiceTheCover) {
    Input in = defaults();
    in.b = 1000;
    in.h = 100;
    in.a = 20;
    in.As = 1811;
    in.AsPrime = 0;
    in.fy = 300;
    in.Mok = 5;
    in.M = 33;
    const Outcome out = bending::design(in);
    EXPECT_EQ(shown(out.xComputed, 2), 37.83);
    EXPECT_DOUBLE_EQ(out.xLimit, 37.4);
    EXPECT_EQ(out.verdict, Verdict::BeyondCompressionLimit);
    EXPECT_EQ(out.reached, Step::Data);
}

TEST(BendingDesign, LagCoefficientAtTheTableEnds) {
    // A small moment keeps x at 2a = 50, so rho = As / (1000 * 50) exactly.
    const struct {
        double As;
        bool twoRows;
        double alphaF;
    } cases[] = {
        {350, false, 0.70},   // rho 0.007
        {350, true, 0.75},
        {500, false, 0.90},   // rho 0.01
        {1000, true, 1.25},   // rho 0.02
        {2500, false, 1.28},  // rho 0.05, between 0.04 and 0.06
        {3000, false, 1.30},  // rho 0.06
        {3000, true, 1.40},
        {4000, true, 1.40},
    };
    for (const auto& c : cases) {
        Input in = defaults();
        in.b = 1000;
        in.As = c.As;
        in.AsPrime = 0;
        in.Mok = 1;
        in.M = 2;
        in.twoBarRows = c.twoRows;
        const Outcome out = bending::design(in);
        EXPECT_EQ(out.x, 50) << c.As;
        EXPECT_EQ(shown(out.alphaF, 2), c.alphaF) << c.As << (c.twoRows ? " two rows" : "");
        EXPECT_EQ(bending::lagCoefficient(c.As / 50000, c.twoRows), out.alphaF) << c.As;
    }
    // Each interval end belongs to the lower interval; the last end is the
    // table's last value.
    EXPECT_DOUBLE_EQ(bending::lagCoefficient(0.01, false), 0.90);
    EXPECT_DOUBLE_EQ(bending::lagCoefficient(0.06, false), 1.30);
    EXPECT_EQ(bending::lagCoefficient(0.001, true), 0.75);
}

}  // namespace

TEST(BendingDesign, AWidthWhoseSquareOverflowsStillSolvesTheCompressionZone) {
    // (fc·b·h)² is beyond double from b ≈ 1e154: the zone is solved scaled
    // and lands below 2a as for any very wide beam, never at -inf.
    for (double b : {1e150, 1e160, 1e200}) {
        Input in = defaults();
        in.b = b;
        const Outcome out = bending::design(in);
        EXPECT_TRUE(std::isfinite(out.xComputed)) << b;
        EXPECT_GE(out.xComputed, 0.0) << b;
        EXPECT_EQ(out.x, 2 * in.a) << b;
    }
}
