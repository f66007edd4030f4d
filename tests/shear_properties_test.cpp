// The properties of the shear design (properties/shear_properties.h) over
// tables of neighbouring inputs: sweeps of the force through every verdict,
// the edges of the verdicts as adjacent doubles, the stirrups, concretes
// and sheets in pairs, and the strip heights down to the edge of the
// arithmetic. fuzz/shear_design_fuzz.cpp checks the same properties over
// the whole input space.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "properties/shear_properties.h"
#include "design_defaults.h"

namespace {

namespace p = properties::shear;
using shear::Input;
using shear::Outcome;
using shear::Verdict;

// The sheet's defaults (design_defaults.h).
Input defaults() { return testing_support::shearDefaults(); }

struct Beam {
    const char* what;
    Input in;
};
std::vector<Beam> beams() {
    std::vector<Beam> list{{"defaults", defaults()}};
    Input wide = defaults();  // the clear spacing too wide for the smaller widths
    wide.Sf = 400;
    list.push_back({"Sf 400", wide});
    Input slender = defaults();  // hw/b between 4 and 6, λ between, four layers
    slender.b = 120;
    slender.h = 580;
    slender.a = 40;
    slender.lambda = 2.2;
    slender.nf = 4;
    slender.tf = 0.333;
    list.push_back({"b 120, h 580", slender});
    Input deep = defaults();  // a waist strip; stirrups heavier than the section limit
    deep.h = 900;
    deep.n = 4;
    deep.Asv = shear::legArea(14);
    deep.s = 100;
    list.push_back({"h 900, 4 legs ϕ14 @ 100", deep});
    return list;
}

template <class Property>
std::string alongForces(Input in, double to, int steps, Property property) {
    for (int i = 0; i < steps; ++i) {
        Input a = in, b = in;
        a.V = to * i / steps;
        b.V = to * (i + 1) / steps;
        if (std::string f = property(a, b); !f.empty()) return f;
    }
    return {};
}

TEST(ShearProperties, TotalAndWrittenAsComputedAlongTheForce) {
    std::set<std::string> seen;
    for (const Beam& beam : beams()) {
        SCOPED_TRACE(beam.what);
        for (int i = 0; i <= 1500; ++i) {
            Input in = beam.in;
            in.V = i * 0.5;
            ASSERT_TRUE(p::accepted(in));
            ASSERT_EQ(p::total(in), "");
            ASSERT_EQ(p::reportMatches(in), "");
            seen.insert(p::name(shear::design(in).verdict));
        }
        EXPECT_EQ(alongForces(beam.in, 750, 3000, p::verdictsOrderByForce), "");
        EXPECT_EQ(alongForces(beam.in, 750, 3000, p::widthGrowsWithForce), "");
    }
    EXPECT_EQ(seen, (std::set<std::string>{"NotNeeded", "NetSpacingTooWide", "Strengthen", "TooLarge"}));
}

TEST(ShearProperties, VerdictEdgesAsAdjacentForces) {
    for (const Beam& beam : beams()) {
        SCOPED_TRACE(beam.what);
        const Outcome out = shear::design(beam.in);
        for (double edge : {out.Vcs / 1000, out.Vmax / 1000}) {
            Input a = beam.in, b = beam.in;
            for (double V : {std::nextafter(edge, 0.0), edge, std::nextafter(edge, 1e9)}) {
                a = b;
                b.V = V;
                EXPECT_EQ(p::total(b), "");
                EXPECT_EQ(p::verdictsOrderByForce(a, b), "");
                EXPECT_EQ(p::widthGrowsWithForce(a, b), "");
            }
        }
    }
}

// The strip height down to the edge of the arithmetic: below about 3E-11 mm
// the width (about 2.8E+15 mm) would be written with 16 digits or more,
// below about 1E-305 mm it is beyond the arithmetic; both are refused.
TEST(ShearProperties, StripHeightsDownToTheEdgeOfTheArithmetic) {
    const struct {
        double hf;
        Verdict verdict;
    } cases[] = {
        {300, Verdict::Strengthen},   {1e-10, Verdict::Strengthen},         // bf 2.8E+14 mm, too wide, 15 digits
        {1e-11, Verdict::Refused},                                          // bf 2.8E+15 mm
        {1e-300, Verdict::Refused},   {1e-305, Verdict::Refused},           // Af and bf beyond the arithmetic
        {4.9e-324, Verdict::Refused}, {1e300, Verdict::NetSpacingTooWide},  // a width of about zero
    };
    Input previous = defaults();
    previous.hf = 1.7976931348623157e308;
    for (const auto& c : cases) {
        Input in = defaults();
        in.hf = c.hf;
        EXPECT_EQ(shear::design(in).verdict, c.verdict) << c.hf;
        EXPECT_EQ(p::total(in), "") << c.hf;
        EXPECT_EQ(p::reportMatches(in), "") << c.hf;
        EXPECT_EQ(p::stripsNotWiderWithMoreSheet(in, previous), "") << c.hf;
        previous = in;
    }
    Input atVcs = defaults();  // no force for the strips: 0/0 where the height vanishes
    atVcs.V = shear::design(atVcs).Vcs / 1000;
    atVcs.hf = 4.9e-324;
    EXPECT_EQ(p::total(atVcs), "");
}

TEST(ShearProperties, StrongerBeamsAndMoreSheetInPairs) {
    for (const Beam& beam : beams()) {
        SCOPED_TRACE(beam.what);
        Input in = beam.in;
        in.V = 300;
        // Stirrups: legs, diameter, steel and spacing, one at a time and all.
        std::vector<Input> stirrups;
        for (int n : {1, 2, 4, 10})
            for (double d : {4.0, 6.0, 8.0, 12.0})
                for (const auto& steel : materials::steelBars())
                    for (int s : {400, 200, 100, 50}) {
                        Input x = in;
                        x.n = static_cast<std::int16_t>(n);
                        x.Asv = shear::legArea(d);
                        x.fyv = steel.strength;
                        x.s = static_cast<std::int16_t>(s);
                        stirrups.push_back(x);
                    }
        for (const Input& x : stirrups)
            for (const Input& y : stirrups)
                if (p::beamNoWeaker(y, x)) {
                    EXPECT_EQ(p::stripsNotWiderOnStrongerBeam(x, y), "");
                }
        for (const auto& x : materials::concretes())
            for (const auto& y : materials::concretes()) {
                Input a = in, b = in;
                a.fc = x.fc, a.ft = x.ft;
                b.fc = y.fc, b.ft = y.ft;
                if (x.ft <= y.ft) {
                    EXPECT_EQ(p::stripsNotWiderOnStrongerBeam(a, b), "") << x.grade << y.grade;
                }
            }
        // Sheets: layers, thickness, grade, height, spacing, shear span, hoop form.
        std::vector<Input> sheets;
        for (int nf = 1; nf <= 4; ++nf)
            for (const auto& t : materials::sheetThicknesses())
                for (const auto& g : materials::sheetGrades())
                  for (const auto& c : materials::memberClasses())
                    for (double lambda : {1.5, 2.0, 3.0})
                        for (int form = 2; form >= 0; --form) {
                            Input x = in;
                            x.nf = static_cast<std::int16_t>(nf);
                            x.tf = t.tf;
                            x.ff = g.ff(c.memberClass);
                            x.lambda = lambda;
                            x.psiVb3 = p::hoopForms[form].psi3;
                            x.psiVb15 = p::hoopForms[form].psi15;
                            x.psiVbStep = p::hoopForms[form].step;
                            sheets.push_back(x);
                        }
        for (const Input& x : sheets)
            for (const Input& y : sheets)
                if (p::sheetNoLess(y, x)) {
                    EXPECT_EQ(p::stripsNotWiderWithMoreSheet(x, y), "");
                }
        for (int Sf : {400, 300, 200, 100, 50, 2}) {
            Input a = in, b = in;
            a.Sf = static_cast<std::int16_t>(Sf);
            b.Sf = static_cast<std::int16_t>(Sf / 2);
            EXPECT_EQ(p::stripsNotWiderWithMoreSheet(a, b), "") << Sf;
        }
    }
}

}  // namespace
