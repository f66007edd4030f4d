#pragma once
// Properties of the shear design (shear/shear_design.h): what every input
// the sheet accepts must give, how the verdict and the strip width must
// move when one input moves and all else stays, and that the result fields
// and report sections write the outcome's figures. Each property states the
// engineering rule, why the program's formulas (docs/design-basis.md,
// section 2) satisfy it, and its known exceptions. Used by
// shear_properties_test.cpp and fuzz/shear_design_fuzz.cpp.
#include <regex>
#include <string>
#include <utility>

#include "materials/materials.h"
#include "shear/shear_design.h"
#include "shear/shear_report.h"
#include "support.h"

namespace properties::shear {

using ::shear::Input;
using ::shear::Outcome;
using ::shear::Verdict;

// The reduction factors ψvb the sheet's hoop forms bring: at λ = 3, at
// λ = 1.5, and the rise between (closed hoops, anchored U-hoops, plain
// U-hoops with fabric strips).
struct HoopForm {
    double psi3, psi15, step;
};
inline constexpr HoopForm hoopForms[] = {{1.0, 0.68, 0.32}, {0.92, 0.63, 0.29}, {0.85, 0.58, 0.27}};

// The input the sheet builds once its checks pass: the whole-number boxes
// within their limits, a force of at least zero, a strip height above zero,
// a stirrup leg of diameter 4 or more (ϕ < 4 is set to 6), a shear-span
// ratio within 1.5 .. 3, and the rows of its tables.
inline bool accepted(const Input& in) {
    bool concrete = false, steel = false, grade = false, thickness = false, hoop = false;
    for (const auto& c : materials::concretes()) concrete = concrete || (c.fc == in.fc && c.ft == in.ft);
    for (const auto& s : materials::steelBars()) steel = steel || materials::stirrupStrength(s) == in.fyv;
    for (const auto& g : materials::sheetGrades()) grade = grade || g.ffImportant == in.ff || g.ffOrdinary == in.ff;
    for (const auto& t : materials::sheetThicknesses()) thickness = thickness || t.tf == in.tf;
    for (const auto& f : hoopForms)
        hoop = hoop || (f.psi3 == in.psiVb3 && f.psi15 == in.psiVb15 && f.step == in.psiVbStep);
    return in.b >= 50 && in.h >= 80 && in.a >= 10 && std::isfinite(in.V) && in.V >= 0 && in.n >= 1 && in.n <= 10 &&
           in.s >= 50 && in.s <= 400 && in.nf >= 1 && in.nf <= 4 && in.Sf >= 1 && std::isfinite(in.hf) && in.hf > 0 &&
           in.Asv >= ::shear::legArea(4) && in.lambda >= 1.5 && in.lambda <= 3 && concrete && steel && grade &&
           thickness && hoop;
}

inline bool equal(const Input& x, const Input& y) {
    return x.b == y.b && x.h == y.h && x.a == y.a && x.n == y.n && x.s == y.s && x.Asv == y.Asv && x.V == y.V &&
           x.Sf == y.Sf && x.hf == y.hf && x.nf == y.nf && x.fc == y.fc && x.ft == y.ft && x.fyv == y.fyv &&
           x.ff == y.ff && x.tf == y.tf && x.lambda == y.lambda && x.psiVb3 == y.psiVb3 && x.psiVb15 == y.psiVb15 &&
           x.psiVbStep == y.psiVbStep;
}

inline const char* name(Verdict v) {
    switch (v) {
    case Verdict::Refused: return "Refused";
    case Verdict::TooLarge: return "TooLarge";
    case Verdict::NotNeeded: return "NotNeeded";
    case Verdict::Strengthen: return "Strengthen";
    case Verdict::NetSpacingTooWide: return "NetSpacingTooWide";
    }
    return "no verdict";
}

inline std::string describe(const Input& in) {
    return "b " + std::to_string(in.b) + " h " + std::to_string(in.h) + " a " + std::to_string(in.a) + " n " +
           std::to_string(in.n) + " s " + std::to_string(in.s) + " Asv " + exact(in.Asv) + " V " + exact(in.V) +
           " Sf " + std::to_string(in.Sf) + " hf " + exact(in.hf) + " nf " + std::to_string(in.nf) + " fc " +
           exact(in.fc) + " fyv " + exact(in.fyv) + " ff " + exact(in.ff) + " tf " + exact(in.tf) + " λ " +
           exact(in.lambda) + " ψvb3 " + exact(in.psiVb3);
}

// Whether the design computed the strips.
inline bool strips(const Outcome& out) {
    return out.verdict == Verdict::Strengthen || out.verdict == Verdict::NetSpacingTooWide;
}

// Totality. Every input the sheet accepts gives a verdict; a refusal only
// where a figure is beyond the arithmetic or a width could not be written
// (`readable`); and the strips, where computed, have figures an engineer
// can use: finite, the strips' share of the force Vbf and their width not
// below zero, the width written with the digits the arithmetic carries,
// ψvb between its values at λ = 1.5 and 3, and the clear spacing Sf − bf
// judged as the verdict says. Why: with V ≥ Vcs the strips' share is not
// negative and every divisor (0.28·ψvb·ff·hf/Sf, 2·nf·tf) is positive; a
// strip height so small that the width leaves the arithmetic, or
// its text the digits the arithmetic carries, is refused.
inline std::string total(const Input& in) {
    const Outcome out = ::shear::design(in);
    const std::string at = " at " + describe(in);
    const bool basics = numbers::allFinite({out.Vd, out.Vcs, out.Vmax});
    switch (out.verdict) {
    case Verdict::Refused:
        if (basics && !(out.Vd > out.Vmax) && !(out.Vd < out.Vcs) && !(std::isfinite(out.Af) && readable(out.bf, 0)))
            return {};
        if (basics) return "refused with Vcs " + exact(out.Vcs) + " Vmax " + exact(out.Vmax) + at;
        return {};
    case Verdict::TooLarge:
    case Verdict::NotNeeded: return basics ? std::string() : "a verdict without its figures" + at;
    case Verdict::Strengthen:
    case Verdict::NetSpacingTooWide: break;
    default: return "no verdict" + at;
    }
    if (!numbers::allFinite({out.Vd, out.Vcs, out.Vmax, out.psiVb, out.Vbo, out.Vbf, out.Af, out.bf, out.Sfn}))
        return "a figure of the strips is not finite: Af " + exact(out.Af) + " bf " + exact(out.bf) + at;
    if (!(out.Vbf >= 0 && out.Af >= 0 && out.bf >= 0)) return "a negative share or width " + exact(out.bf) + at;
    if (!readable(out.bf, 0)) return "width " + exact(out.bf) + " not readable" + at;
    if (!(out.psiVb >= in.psiVb15 && out.psiVb <= in.psiVb3)) return "ψvb " + exact(out.psiVb) + at;
    if (out.stripsTooWide != (out.bf > in.Sf) || out.Sfn != in.Sf - out.bf) return "clear spacing" + at;
    const bool spacingHolds = out.Sfn <= 0.25 * in.h && out.Sfn <= 0.7 * in.s;
    if (spacingHolds != (out.verdict == Verdict::Strengthen)) return "clear spacing judged wrong" + at;
    return {};
}

// The rank of a verdict along the shear force: not needed; the clear
// spacing too wide (narrow strips); strengthen; no usable width (the strips
// beyond the arithmetic); too large; a force beyond the arithmetic.
inline int forceRank(const Outcome& out) {
    switch (out.verdict) {
    case Verdict::NotNeeded: return 0;
    case Verdict::NetSpacingTooWide: return 1;
    case Verdict::Strengthen: return 2;
    case Verdict::TooLarge: return 4;
    case Verdict::Refused: {
        const bool within =
            numbers::allFinite({out.Vd, out.Vcs, out.Vmax}) && !(out.Vd > out.Vmax) && !(out.Vd < out.Vcs);
        return within ? 3 : 5;
    }
    }
    return -1;
}

// The verdicts order by the shear force, all else fixed: a larger force
// never turns "strengthen" into "not needed", nor "too large" into
// anything else. Why: Vmax and Vcs do not depend on V, so V·1000 > Vmax and
// V·1000 < Vcs are thresholds on V (the first judged first); between them
// the width grows with V (next property), so the clear spacing Sf − bf
// falls and, once within its limits, stays within them, and a width beyond
// the arithmetic stays beyond it.
inline std::string verdictsOrderByForce(Input lower, Input higher) {
    if (lower.V > higher.V) std::swap(lower, higher);
    Input check = lower;
    check.V = higher.V;
    if (!equal(check, higher)) return "not a pair of forces";
    const Outcome a = ::shear::design(lower), b = ::shear::design(higher);
    if (forceRank(a) <= forceRank(b)) return {};
    return std::string("verdict ") + name(a.verdict) + " at V " + exact(lower.V) + " but " + name(b.verdict) +
           " at V " + exact(higher.V) + " for " + describe(lower);
}

// A larger shear force never needs narrower strips, all else fixed. Why:
// bf = (V·1000 − Vcs)/(0.28·ψvb·ff·hf/Sf)/(2·nf·tf), and nothing but V
// moves.
inline std::string widthGrowsWithForce(Input lower, Input higher) {
    if (lower.V > higher.V) std::swap(lower, higher);
    Input check = lower;
    check.V = higher.V;
    if (!equal(check, higher)) return "not a pair of forces";
    const Outcome a = ::shear::design(lower), b = ::shear::design(higher);
    if (!strips(a) || !strips(b) || b.bf >= a.bf) return {};
    return "width " + exact(a.bf) + " at V " + exact(lower.V) + " but " + exact(b.bf) + " at V " + exact(higher.V) +
           " for " + describe(lower);
}

// A beam that holds more by itself never needs wider strips: more stirrup
// legs, thicker or stronger stirrups, stirrups closer together, a stronger
// concrete (all else fixed, `stronger` no weaker in any of them). Why: the
// capacity Vcs = 0.7·ft·b·ho + 1.25·fyv·n·Asv·ho/s grows with each of them
// where ho = h − a > 0 (a beam without effective depth is judged too large
// for any force, or holds nothing), and the strips carry V·1000 − Vcs.
inline bool beamNoWeaker(const Input& x, const Input& y) {
    return x.n >= y.n && x.Asv >= y.Asv && x.fyv >= y.fyv && x.s <= y.s && x.ft >= y.ft;
}
inline std::string stripsNotWiderOnStrongerBeam(Input weaker, Input stronger) {
    const auto dominates = beamNoWeaker;
    if (!dominates(stronger, weaker)) std::swap(weaker, stronger);
    Input check = weaker;
    check.n = stronger.n;
    check.Asv = stronger.Asv;
    check.fyv = stronger.fyv;
    check.s = stronger.s;
    check.fc = stronger.fc;
    check.ft = stronger.ft;
    if (!dominates(stronger, weaker) || !equal(check, stronger)) return "not a pair of beams";
    const Outcome a = ::shear::design(weaker), b = ::shear::design(stronger);
    if (a.ho > 0 && numbers::allFinite({a.Vcs, b.Vcs}) && b.Vcs < a.Vcs)
        return "capacity " + exact(a.Vcs) + " for " + describe(weaker) + " but " + exact(b.Vcs) + " for " +
               describe(stronger);
    if (!strips(a) || !strips(b) || b.bf <= a.bf) return {};
    return "width " + exact(a.bf) + " for " + describe(weaker) + " but " + exact(b.bf) + " for " + describe(stronger);
}

// More sheet never needs wider strips: more layers, a thicker or stronger
// sheet, taller strips, strips closer together, a larger shear span or a
// hoop form of larger reduction factors (all else fixed, `more` no less in
// any of them). Why: bf = Vbf·Sf/(0.28·ψvb·ff·hf)/(2·nf·tf) and
// ψvb = ψvb1.5 + (λ − 1.5)/1.5·(ψvb3 − ψvb1.5) grows with λ, ψvb1.5 and
// ψvb3 (the sheet's rise is ψvb3 − ψvb1.5 for every hoop form).
inline bool sheetNoLess(const Input& x, const Input& y) {
    return x.nf >= y.nf && x.tf >= y.tf && x.ff >= y.ff && x.hf >= y.hf && x.Sf <= y.Sf && x.lambda >= y.lambda &&
           x.psiVb3 >= y.psiVb3 && x.psiVb15 >= y.psiVb15;
}
inline std::string stripsNotWiderWithMoreSheet(Input lesser, Input more) {
    const auto dominates = sheetNoLess;
    if (!dominates(more, lesser)) std::swap(lesser, more);
    Input check = lesser;
    check.nf = more.nf;
    check.tf = more.tf;
    check.ff = more.ff;
    check.hf = more.hf;
    check.Sf = more.Sf;
    check.lambda = more.lambda;
    check.psiVb3 = more.psiVb3;
    check.psiVb15 = more.psiVb15;
    check.psiVbStep = more.psiVbStep;
    if (!dominates(more, lesser) || !equal(check, more)) return "not a pair of sheets";
    const Outcome a = ::shear::design(lesser), b = ::shear::design(more);
    if (!strips(a) || !strips(b) || b.bf <= a.bf) return {};
    return "width " + exact(a.bf) + " for " + describe(lesser) + " but " + exact(b.bf) + " for " + describe(more);
}

// The result fields and the report sections write the outcome: each
// section is there exactly when the verdict has it, no text reads inf or
// nan, every figure written (hw/b, Vmax, Vcs, V, ψvb, the width) reads back
// as the outcome's value to its decimals, and the result fields show the
// verdict's texts.
inline std::string reportMatches(const Input& in) {
    const Outcome out = ::shear::design(in);
    const ::shear::ResultTexts r = ::shear::resultTexts(in, out);
    const ::shear::Choices choices{"C30", "一级钢", "8", "胶锚或钢板锚U形箍", "均布荷载", "高强度I级", "0.111"};
    const report::Sections sections = ::shear::reportSections(in, out, choices, r);
    namespace at_ = ::shear::section;
    const struct {
        const std::string &basicInfo, &sectionLimit, &verdict, &psi, &width, &spacing, &waistStrip, &output;
    } s{sections[at_::basicInfo], sections[at_::sectionLimit], sections[at_::verdict],
        sections[at_::psi],       sections[at_::width],        sections[at_::spacing],
        sections[at_::waistStrip], sections[at_::output]};
    const std::string at = " at " + describe(in);
    for (const std::string* t : {&s.basicInfo, &s.sectionLimit, &s.verdict, &s.psi, &s.width, &s.spacing, &s.waistStrip,
                                 &s.output, &r.width, &r.waistStrip})
        if (t->find("inf") != std::string::npos || t->find("nan") != std::string::npos)
            return "a text reads inf or nan: " + *t + at;
    const bool refused = out.verdict == Verdict::Refused;
    if (s.basicInfo.empty() != refused || s.sectionLimit.empty() != refused || s.verdict.empty() != refused ||
        s.psi.empty() != !strips(out) || s.width.empty() != !strips(out) || s.spacing.empty() != !strips(out) ||
        s.waistStrip.empty() != (out.verdict != Verdict::Strengthen) ||
        s.output.empty() != (refused || out.verdict == Verdict::NetSpacingTooWide))
        return "the sections do not follow the verdict " + std::string(name(out.verdict)) + at;
    if (refused) return r.width.empty() && r.waistStrip.empty() ? std::string() : "a width of a refusal" + at;
    static const std::regex hwb("hw/b=\\(h-a\\)/b=" PROPERTIES_NUMBER "\r\n"), limit("=" PROPERTIES_NUMBER "KN$"),
        Vmax("Vmax=" PROPERTIES_NUMBER "KN"), Vcs("Vcs=" PROPERTIES_NUMBER "KN"), V("V=" PROPERTIES_NUMBER "KN"),
        psi("ψvb=" PROPERTIES_NUMBER "$"), bfWidth("联立方程得bf=" PROPERTIES_NUMBER "mm"),
        bfSpacing("计算条带宽bf=" PROPERTIES_NUMBER "mm"), field("^" PROPERTIES_NUMBER "mm$");
    if (!writes(findNumber(s.sectionLimit, hwb), out.hwb, -1) ||
        !writes(findNumber(s.sectionLimit, limit), out.Vmax / 1000, 2))
        return "hw/b or Vmax written wrong: " + s.sectionLimit + at;
    if (!writes(findNumber(s.verdict, V), in.V, -1)) return "V written wrong: " + s.verdict + at;
    if (out.verdict != Verdict::NotNeeded && !writes(findNumber(s.verdict, Vmax), out.Vmax / 1000, 0))
        return "Vmax written wrong: " + s.verdict + at;
    if (out.verdict != Verdict::TooLarge && !writes(findNumber(s.verdict, Vcs), out.Vcs / 1000, 0))
        return "Vcs written wrong: " + s.verdict + at;
    const char* verdictText = out.verdict == Verdict::TooLarge ? "剪力过大，无法加固" : "原梁满足，无需加固";
    if (!strips(out)) return r.width == verdictText && r.waistStrip == verdictText ? std::string() : "fields" + at;
    if (!writes(findNumber(s.psi, psi), out.psiVb, -1) || !writes(findNumber(s.width, bfWidth), out.bf, 0) ||
        !writes(findNumber(s.spacing, bfSpacing), out.bf, 0))
        return "ψvb or the width written wrong: " + s.psi + s.width + s.spacing + at;
    // A failed clear spacing says so in the field, and its figures in the
    // spacing section.
    if (out.verdict == Verdict::NetSpacingTooWide) {
        static const std::regex Sfn("净间距Sfn=" PROPERTIES_NUMBER "mm不满足");
        if (r.width != "条带净间距不满足要求" || !writes(findNumber(s.spacing, Sfn), out.Sfn, 0))
            return "clear spacing said wrong: " + r.width + " " + s.spacing + at;
    } else if (out.stripsTooWide ? r.width != "条带过宽，请改变厚度或层数"
                                 : !writes(findNumber(r.width, field), out.bf, 0)) {
        return "width field " + r.width + at;
    }
    if (!s.output.empty() && s.output.find("碳纤维布宽度：" + r.width) == std::string::npos)
        return "the output section differs from the field" + at;
    return {};
}

}  // namespace properties::shear
