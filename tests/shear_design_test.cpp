// The shear design through its typed input and outcome: the worked
// examples, the verdicts, the section limits, the reduction factor, the
// detailing checks and the shear-span ratio.
#include <gtest/gtest.h>

#include "numbers/numeric.h"
#include "shear/shear_design.h"
#include "design_defaults.h"
#include "materials/materials.h"

namespace {

using shear::Input;
using shear::Outcome;
using shear::Verdict;

// The sheet's defaults (design_defaults.h).
Input defaults() { return testing_support::shearDefaults(); }

Input with(void (*change)(Input&)) {
    Input in = defaults();
    change(in);
    return in;
}

TEST(ShearDesign, LegAreaTakesPiAsThisSheetDoes) {
    EXPECT_EQ(shear::pi, 3.1415926);
    EXPECT_DOUBLE_EQ(shear::legArea(8), 50.2654816);
    EXPECT_DOUBLE_EQ(shear::legArea(12), 113.0973336);
    EXPECT_DOUBLE_EQ(shear::legArea(6), 28.2743334);
}

TEST(ShearDesign, DefaultsStrengthen) {
    const Outcome out = shear::design(defaults());
    EXPECT_EQ(out.verdict, Verdict::Strengthen);
    EXPECT_EQ(out.ho, 475);
    EXPECT_EQ(out.hwb, 1.9);
    EXPECT_EQ(out.limit, shear::SectionLimit::Stocky);
    EXPECT_DOUBLE_EQ(out.Vmax, 424531.25);
    EXPECT_EQ(out.acv, 0.7);
    EXPECT_NEAR(out.Vcs, 169008.57, 0.005);
    EXPECT_EQ(out.reduction, shear::Reduction::AtThree);
    EXPECT_EQ(out.psiVb, 0.92);
    EXPECT_EQ(out.Vbo, out.Vcs);
    EXPECT_EQ(out.Vbf, 200000 - out.Vcs);
    EXPECT_NEAR(out.bf, 157.08, 0.005);
    EXPECT_FALSE(out.stripsTooWide);
    EXPECT_NEAR(out.Sfn, 200 - out.bf, 1e-9);
    EXPECT_FALSE(out.waistStrip);
}

// The member class sets ff (GB 50367-2013 table 4.3.4-1): the defaults'
// strips were 30% too narrow for an important member. HRB500 stirrups are
// taken at 360 in shear.
TEST(ShearDesign, MemberClassAndStirrupGrades) {
    const struct {
        const char* what;
        double ff, fyv;
        std::int16_t nf;
        double bf;
        Verdict verdict;
        bool tooWide;
    } cases[] = {
        {"一般构件", 2300, 210, 1, 157.08, Verdict::Strengthen, false},
        {"重要构件", 1600, 210, 1, 225.80, Verdict::Strengthen, true},
        {"重要构件, two layers", 1600, 210, 2, 112.90, Verdict::Strengthen, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Input in = defaults();
        in.ff = c.ff;
        in.fyv = c.fyv;
        in.nf = c.nf;
        const Outcome out = shear::design(in);
        EXPECT_NEAR(out.bf, c.bf, 0.005);
        EXPECT_EQ(out.verdict, c.verdict);
        EXPECT_EQ(out.stripsTooWide, c.tooWide);
    }
    EXPECT_EQ(materials::sheetGrade("高强度I级")->ff(materials::MemberClass::Important), 1600);
    EXPECT_EQ(materials::sheetGrade("高强度II级")->ff(materials::MemberClass::Important), 1400);
    EXPECT_EQ(materials::stirrupStrength(*materials::steelBar("HRB500")), 360);
    EXPECT_EQ(materials::stirrupStrength(*materials::steelBar("HPB300")), 270);
    EXPECT_EQ(materials::concrete("C50")->fc, 23.1);
    EXPECT_EQ(materials::concrete("C45")->ft, 1.80);
}

TEST(ShearDesign, VerdictsAndDetailing) {
    const struct {
        const char* what;
        Input in;
        Verdict verdict;
        double bf;  // 0: not computed
        bool tooWide;
    } cases[] = {
        {"V 500 > Vmax", with([](Input& in) { in.V = 500; }), Verdict::TooLarge, 0, false},
        {"V 150 < Vcs", with([](Input& in) { in.V = 150; }), Verdict::NotNeeded, 0, false},
        {"bf > Sf", with([](Input& in) { in.V = 400; }), Verdict::Strengthen, 1170.79, true},
        {"Sfn > 0.25 h", with([](Input& in) { in.V = 175; }), Verdict::NetSpacingTooWide, 30.37, false},
        {"Sf 400 fits", with([](Input& in) { in.Sf = 400; }), Verdict::Strengthen, 314.16, false},
        // The cover larger than the height: a negative limit, every force
        // too large.
        {"h < a", with([](Input& in) { in.a = 600; in.V = 0; }), Verdict::TooLarge, 0, false},
        {"V beyond the arithmetic", with([](Input& in) { in.V = 1e306; }), Verdict::Refused, 0, false},
        {"Asv beyond the arithmetic", with([](Input& in) { in.Asv = 1e308; }), Verdict::Refused, 0, false},
    };
    for (const auto& c : cases) {
        const Outcome out = shear::design(c.in);
        EXPECT_EQ(out.verdict, c.verdict) << c.what;
        if (c.bf > 0) {
            EXPECT_NEAR(out.bf, c.bf, 0.005) << c.what;
        }
        EXPECT_EQ(out.stripsTooWide, c.tooWide) << c.what;
    }
}

// GB 50010-2010 6.3.4: the concrete's coefficient αcv by the load type,
// the stirrups without the factor 1.25 of the 2002 code (which gave 181.54
// kN on the defaults and left V 180 "not needed").
TEST(ShearDesign, CapacityByLoadType) {
    using shear::Load;
    auto loaded = [](Load load, double ao, double V, std::int16_t Sf) {
        Input in = defaults();
        const shear::ShearSpan span = shear::shearSpan(load, ao, in.h - in.a);
        in.load = load;
        in.lambda = span.lambda;
        in.V = V;
        in.Sf = Sf;
        return in;
    };
    const struct {
        const char* what;
        Input in;
        double acv, VcsKn;  // VcsKn to two decimals
        Verdict verdict;
        double bf;  // whole millimetres as shown; 0: none
        bool tooWide;
    } cases[] = {
        {"uniform", defaults(), 0.7, 169.01, Verdict::Strengthen, 157, false},
        {"concentrated, ao 2000 (λ 3)", loaded(Load::Concentrated, 2000, 200, 200), 0.4375, 124.43, Verdict::Strengthen,
         383, true},
        {"other, ao 1000", loaded(Load::Other, 1000, 200, 200), 1.75 / (1000.0 / 475 + 1), 145.84, Verdict::Strengthen,
         338, true},
        // λ 1.5 gives the largest αcv: without a distance it is no safe
        // fallback (the sheet then calculates nothing).
        {"concentrated, ao 500 (λ 1.5)", loaded(Load::Concentrated, 500, 200, 200), 0.7, 169.01,
         Verdict::Strengthen, 229, true},
        {"uniform, V 180, Sf 120", loaded(Load::Uniform, 0, 180, 120), 0.7, 169.01, Verdict::Strengthen, 33, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome out = shear::design(c.in);
        EXPECT_DOUBLE_EQ(out.acv, c.acv);
        EXPECT_EQ(numbers::roundedTo(out.Vcs / 1000, 2), c.VcsKn);
        EXPECT_EQ(out.verdict, c.verdict);
        if (c.bf > 0) {
            EXPECT_EQ(numbers::roundedTo(out.bf, 0), c.bf);
        }
        EXPECT_EQ(out.stripsTooWide, c.tooWide);
    }
}

TEST(ShearDesign, SectionLimitByHeightToWidthRatio) {
    const struct {
        std::int16_t b, h, a;
        shear::SectionLimit limit;
        double VmaxKn;  // to two decimals
    } cases[] = {
        {100, 425, 25, shear::SectionLimit::Stocky, 143.00},   // hw/b exactly 4
        {100, 625, 25, shear::SectionLimit::Slender, 171.60},  // exactly 6
        {120, 580, 40, shear::SectionLimit::Between, 220.08},
    };
    for (const auto& c : cases) {
        Input in = defaults();
        in.b = c.b;
        in.h = c.h;
        in.a = c.a;
        const Outcome out = shear::design(in);
        EXPECT_EQ(out.limit, c.limit) << c.b << " " << c.h;
        EXPECT_EQ(numbers::roundedTo(out.Vmax / 1000, 2), c.VmaxKn) << c.b << " " << c.h;
    }
}

TEST(ShearDesign, WaistStripFromSixHundred) {
    for (std::int16_t h : {599, 600}) {
        Input in = defaults();
        in.h = h;
        in.V = 250;
        const Outcome out = shear::design(in);
        EXPECT_EQ(out.verdict, Verdict::Strengthen) << h;
        EXPECT_EQ(out.waistStrip, h >= 600) << h;
    }
}

TEST(ShearDesign, ReductionFactorByTheShearSpan) {
    // Plain U-hoops with fabric strips: 0.85 at λ = 3, 0.58 at λ = 1.5.
    const struct {
        double lambda;
        shear::Reduction reduction;
        double psiVb;
    } cases[] = {
        {3, shear::Reduction::AtThree, 0.85},
        {1.5, shear::Reduction::AtOnePointFive, 0.58},
        {2, shear::Reduction::Between, 0.67},
    };
    for (const auto& c : cases) {
        Input in = defaults();
        in.psiVb3 = 0.85;
        in.psiVb15 = 0.58;
        in.psiVbStep = 0.27;
        in.lambda = c.lambda;
        const Outcome out = shear::design(in);
        EXPECT_EQ(out.reduction, c.reduction) << c.lambda;
        EXPECT_DOUBLE_EQ(out.psiVb, c.psiVb) << c.lambda;
    }
}

TEST(ShearDesign, ShearSpanRatio) {
    using shear::Load;
    using shear::SpanRule;
    const struct {
        Load load;
        double ao;
        int depth;
        SpanRule rule;
        double lambda;
    } cases[] = {
        {Load::Uniform, 0, 475, SpanRule::Uniform, 3},
        {Load::Concentrated, 1000, 475, SpanRule::AsComputed, 1000.0 / 475},
        {Load::Concentrated, 500, 475, SpanRule::RaisedTo1_5, 1.5},
        {Load::Other, 2000, 475, SpanRule::LoweredTo3, 3},
        {Load::Other, 712.5, 475, SpanRule::AsComputed, 1.5},
        // No usable distance: no λ.
        {Load::Concentrated, 0, 475, SpanRule::NoDistance, 0},
        {Load::Other, -100, 475, SpanRule::NoDistance, 0},
        // A beam as high as its cover has no shear span; a cover larger
        // than the height gives a negative ratio.
        {Load::Concentrated, 1000, 0, SpanRule::NoDistance, 0},
        {Load::Other, 1000, -100, SpanRule::RaisedTo1_5, 1.5},
    };
    for (const auto& c : cases) {
        const shear::ShearSpan span = shear::shearSpan(c.load, c.ao, c.depth);
        EXPECT_EQ(span.rule, c.rule) << c.ao << " " << c.depth;
        EXPECT_EQ(span.lambda, c.lambda) << c.ao << " " << c.depth;
    }
    EXPECT_EQ(shear::shearSpan(Load::Other, 1000, -100).ratio, -10);
}

}  // namespace
