#pragma once
// Properties of the bending design (bending/bending_design.h): what every
// input the sheet accepts must give, how the verdict and the figures must
// move when one input moves and all else stays, and that the result fields
// and report sections write the outcome's figures. Each property states the
// engineering rule, why the program's formulas (docs/design-basis.md,
// section 1) satisfy it, and its known exceptions. Used by
// bending_properties_test.cpp and fuzz/bending_design_fuzz.cpp.
#include <algorithm>
#include <regex>
#include <string>
#include <utility>

#include "bending/bending_design.h"
#include "bending/bending_report.h"
#include "materials/materials.h"
#include "support.h"

namespace properties::bending {

using ::bending::Input;
using ::bending::Outcome;
using ::bending::Step;
using ::bending::Verdict;

// The input the sheet builds: every box a finite number (the boxes read
// leading numbers), its checks passed, the materials rows of its tables and
// one to four layers.
inline bool accepted(const Input& in) {
    bool concrete = false, steel = false, grade = false, thickness = false;
    for (const auto& c : materials::concretes()) concrete = concrete || (c.fc == in.fc && c.ft == in.ft);
    for (const auto& s : materials::steelBars()) steel = steel || s.strength == in.fy;
    for (const auto& g : materials::sheetGrades())
        for (const auto& c : materials::memberClasses())
            grade = grade || (g.ff(c.memberClass) == in.ff && g.ef == in.ef && c.epsF == in.epsF &&
                              c.memberClass == in.memberClass);
    for (const auto& t : materials::sheetThicknesses()) thickness = thickness || t.tf == in.tf;
    return numbers::allFinite({in.b, in.h, in.a, in.As, in.AsPrime, in.Mok, in.M}) && in.b > 0 && in.h > 0 &&
           in.As > 0 && in.AsPrime >= 0 && in.M >= 0 && in.a > 0 && in.h > in.a && in.Mok >= 0 && in.M > in.Mok &&
           concrete && steel && grade && thickness && in.nf >= 1 && in.nf <= 4;
}

inline bool equal(const Input& x, const Input& y) {
    return x.b == y.b && x.h == y.h && x.a == y.a && x.As == y.As && x.AsPrime == y.AsPrime && x.Mok == y.Mok &&
           x.M == y.M && x.fc == y.fc && x.ft == y.ft && x.fy == y.fy && x.ff == y.ff && x.ef == y.ef && x.tf == y.tf &&
           x.nf == y.nf && x.twoBarRows == y.twoBarRows && x.epsF == y.epsF && x.memberClass == y.memberClass;
}

inline const char* name(Verdict v) {
    switch (v) {
    case Verdict::Refused: return "Refused";
    case Verdict::BeyondCompressionLimit: return "BeyondCompressionLimit";
    case Verdict::TooLarge: return "TooLarge";
    case Verdict::NotNeeded: return "NotNeeded";
    case Verdict::Strengthen: return "Strengthen";
    }
    return "no verdict";
}

inline std::string describe(const Input& in) {
    return "b " + exact(in.b) + " h " + exact(in.h) + " a " + exact(in.a) + " As " + exact(in.As) + " As' " +
           exact(in.AsPrime) + " Mok " + exact(in.Mok) + " M " + exact(in.M) + " fc " + exact(in.fc) + " fy " +
           exact(in.fy) + " ff " + exact(in.ff) + " tf " + exact(in.tf) + " nf " + std::to_string(in.nf) +
           (in.twoBarRows ? " two rows" : " one row");
}

// The force the sheet carries per unit of its width, wf·km·nf·tf·ff, or
// wf·km·nf·tf·εf·ef at x = 2a: for an ordinary member (εf 0.01, ff =
// 0.01·ef for both grades) it depends on the sheet alone, through
// u = ff·nf·tf, as wf·u·min(0.9, 1.16 − 100·u/308000), which is largest at
// u = 1.16·308000/200 = 1786.4 N/mm (ef·nf·tf = 178640 N/mm for any class).
inline constexpr double peakOfSheetForce = 1.16 * 308000 / 200;

// The rounding of the width's arithmetic (see `roundingOf`): the terms of
// the force in the sheet and of the moment about the compression bars,
// divided as the width divides them, the two terms of the utilisation
// factor wf, which move in opposite directions with x, carried through
// 1/wf on both paths, and the width's own.
inline double widthRounding(const Input& in, const Outcome& out) {
    const double sheet = std::fabs(out.km * in.nf * in.tf);
    const double wf = out.wf;
    const double force =
        (roundingOf(in.fc * in.b * in.h) + roundingOf(in.fy * in.AsPrime) + roundingOf(in.fy * in.As)) /
        (wf * in.ff * sheet);
    const double moment =
        (roundingOf(in.M * 1e6) + roundingOf(in.fy * in.As * in.h)) / ((in.h - in.a) * in.epsF * in.ef * wf * sheet);
    // At x = 2a a capped wf (1.0) carries no rounding, and its terms may
    // be beyond the arithmetic (x = 2a of a subnormal cover).
    const bool wfRounds = !out.atTwoA || out.wf < 1;
    const double utilisation =
        wfRounds ? std::fabs(out.bf) * roundingOf(0.00264 * in.h / out.x + 0.0033 + out.epsFo) /
                       (in.epsF * wf)
                 : 0;
    return force + moment + utilisation + roundingOf(out.bf);
}

// A width that reads 0.00 (rounding noise at M = Mu may leave it a hair
// below zero) is no width.
inline double width(const Outcome& out) { return std::max(out.bf, 0.0); }

// Totality. Every input the sheet accepts gives a verdict, and a
// strengthening verdict gives figures an engineer can use: every figure
// finite (but ρ, see below); a bond length beyond the 200 mm added to the anchorage; a width
// that does not read negative; a thickness reduction km in (0, 0.9]; a
// compression zone at 2a, or above 2a and below its limit; a utilisation
// wf in (0, 1] on both paths; a moment between Mu and 1.4·Mu; the width and
// bond length written with the digits the arithmetic carries (`readable`).
// Why: the inputs are finite and the design checks each step's figures for
// finiteness before going on; km ≥ 1.16 − 4·230000·0.333/308000 = 0.165 for
// every row of the tables; lc − 200 = ff·nf·tf/ffy > 0; the width's sign
// and size are checked before the verdict, as wf > 0 is.
inline std::string total(const Input& in) {
    const Outcome out = ::bending::design(in);
    const std::string at = " at " + describe(in);
    if (out.reached == Step::None) return "an accepted input gave no data" + at;
    switch (out.verdict) {
    case Verdict::Refused:
    case Verdict::BeyondCompressionLimit:
    case Verdict::TooLarge:
    case Verdict::NotNeeded: return {};
    case Verdict::Strengthen: break;
    default: return "no verdict" + at;
    }
    if (out.reached != Step::LagStrain) return "a strengthening verdict before the lag strain" + at;
    // The bar ratio ρ, which no text shows, may be infinite where x = 2a is
    // a denormal; αf then takes the table's last value, as for any large ρ.
    if (!numbers::allFinite({out.ffy, out.lc, out.km, out.ho, out.zetaBho, out.xPrime, out.Mu, out.xLimit, out.x,
                            out.alphaF, out.epsFo, out.wf, out.bf}))
        return "a figure of a strengthening verdict is not finite" + at;
    if (!(out.lc > 200)) return "bond length " + exact(out.lc) + at;
    if (!(out.km > 0 && out.km <= 0.9)) return "thickness reduction " + exact(out.km) + at;
    if (numbers::roundedTo(out.bf, 2) < 0) return "negative width " + exact(out.bf) + at;
    if (out.atTwoA ? out.x != 2 * in.a : !(out.x > 2 * in.a && out.x < out.xLimit))
        return "compression zone " + exact(out.x) + at;
    if (!(out.wf > 0 && out.wf <= 1)) return "utilisation " + exact(out.wf) + at;
    const double MuKnm = out.Mu / 1000000;
    if (in.M < MuKnm || in.M > 1.4 * MuKnm) return "moment outside Mu .. 1.4 Mu, Mu " + exact(MuKnm) + at;
    if (!readable(out.bf, 1) || !readable(out.lc, 1)) return "width " + exact(out.bf) + " not readable" + at;
    return {};
}

// The rank of a verdict along the moment: not needed, then strengthen (or
// no usable width, or a zone past its limit, within the strengthening
// range), then too large, then a compression zone without value (its
// discriminant only falls as M grows). A refusal at the lag strain (no
// usable width) ranks with strengthening.
inline int momentRank(const Outcome& out) {
    switch (out.verdict) {
    case Verdict::NotNeeded: return 0;
    case Verdict::Strengthen: return 1;
    case Verdict::BeyondCompressionLimit: return 1;
    case Verdict::TooLarge: return 2;
    case Verdict::Refused: return out.reached == Step::LagStrain ? 1 : out.reached == Step::Data ? 3 : -1;
    }
    return -1;
}

// The verdicts order by the moment, all else fixed: a larger moment never
// turns "strengthen" into "not needed", nor "cannot be strengthened" into
// either. Why: Mu does not depend on M, so M < Mu and M > 1.4·Mu are
// thresholds on M, and a zone past its limit is judged only between them;
// once the discriminant falls below zero it stays there for every larger M.
inline std::string verdictsOrderByMoment(Input lower, Input higher) {
    if (lower.M > higher.M) std::swap(lower, higher);
    Input check = lower;
    check.M = higher.M;
    if (!equal(check, higher)) return "not a pair of moments";
    const Outcome a = ::bending::design(lower), b = ::bending::design(higher);
    const int ra = momentRank(a), rb = momentRank(b);
    if (ra < 0 || rb < 0 || ra <= rb) return {};
    return std::string("verdict ") + name(a.verdict) + " at M " + exact(lower.M) + " but " + name(b.verdict) +
           " at M " + exact(higher.M) + " for " + describe(lower);
}

// A larger moment never needs a narrower sheet, all else fixed (both
// verdicts "strengthen"). Why: at x = 2a the width is linear in M (wf is
// taken at x = 2a, whatever M). Above
// 2a, x grows with M, the force in the sheet fc·b·x + fy·As' − fy·As grows
// with x, and the utilisation wf falls with x wherever it is positive:
// x·dwf/dx·0.01 = −0.00264·h/x + εfo·(ρ·αf'/αf), and ρ·αf' < αf on every
// piece of the αf table (each piece's line meets ρ = 0 above zero), while
// wf > 0 means εfo < 0.00264·h/x − 0.0033; so x·dwf/dx < −0.0033/0.01.
// Across x = 2a the width is continuous: at x = 2a the moment about the
// compression bars gives (h − a)·(that force), and both paths divide it by
// wf at x = 2a (ff = 0.01·ef for both grades).
inline std::string widthGrowsWithMoment(Input lower, Input higher) {
    if (lower.M > higher.M) std::swap(lower, higher);
    Input check = lower;
    check.M = higher.M;
    if (!equal(check, higher)) return "not a pair of moments";
    const Outcome a = ::bending::design(lower), b = ::bending::design(higher);
    if (a.verdict != Verdict::Strengthen || b.verdict != Verdict::Strengthen) return {};
    const double slack = std::max(widthRounding(lower, a), widthRounding(higher, b));
    if (notBelow(width(b), width(a), slack)) return {};
    return "width " + exact(a.bf) + (a.atTwoA ? " (x = 2a)" : "") + " at M " + exact(lower.M) + " but " + exact(b.bf) +
           (b.atTwoA ? " (x = 2a)" : "") + " at M " + exact(higher.M) + " for " + describe(lower);
}

// More moment before strengthening never needs a narrower sheet, all else
// fixed: the sheet bonded under a larger moment starts with a larger lag
// strain. Why: εfo = αf·Mok·10/(2·As·ho) grows with Mok (x, and so αf,
// does not depend on Mok), wf falls with εfo, and the width divides the
// force in the sheet, which does not depend on Mok, by wf; at x = 2a the
// width does not depend on Mok.
inline std::string widthGrowsWithMomentBefore(Input lower, Input higher) {
    if (lower.Mok > higher.Mok) std::swap(lower, higher);
    Input check = lower;
    check.Mok = higher.Mok;
    if (!equal(check, higher)) return "not a pair of moments before strengthening";
    const Outcome a = ::bending::design(lower), b = ::bending::design(higher);
    if (a.reached == Step::LagStrain && b.reached == Step::LagStrain && b.epsFo < a.epsFo)
        return "lag strain " + exact(a.epsFo) + " at Mok " + exact(lower.Mok) + " but " + exact(b.epsFo) + " at Mok " +
               exact(higher.Mok) + " for " + describe(lower);
    if (a.verdict != Verdict::Strengthen || b.verdict != Verdict::Strengthen) return {};
    if (notBelow(width(b), width(a))) return {};
    return "width " + exact(a.bf) + " at Mok " + exact(lower.Mok) + " but " + exact(b.bf) + " at Mok " +
           exact(higher.Mok) + " for " + describe(lower);
}

// Two inputs that differ in the sheet alone: its grade, thickness and
// layers. `lesser` is the one of smaller ff·nf·tf.
inline bool sheetPair(Input& lesser, Input& more) {
    if (lesser.ff * lesser.nf * lesser.tf > more.ff * more.nf * more.tf) std::swap(lesser, more);
    Input check = lesser;
    check.ff = more.ff;
    check.ef = more.ef;
    check.tf = more.tf;
    check.nf = more.nf;
    return equal(check, more);
}

// More bonded sheet needs a longer bond: more layers, a thicker or a
// stronger sheet (a larger ff·nf·tf) never keep the bond length, and never
// shorten it. Why: lc = ff·nf·tf/ffy + 200 with ffy > 0 fixed by the
// concrete. (A bond length that took one layer whatever the layers, as an
// earlier version did, fails this.)
inline std::string bondLengthGrowsWithTheSheet(Input lesser, Input more) {
    if (!sheetPair(lesser, more)) return "not a pair of sheets";
    const Outcome a = ::bending::design(lesser), b = ::bending::design(more);
    if (a.reached == Step::None || b.reached == Step::None) return {};
    // Three layers of 0.111 are one of 0.333: the same area, to the rounding.
    const bool sameArea = more.ff * more.nf * more.tf <= lesser.ff * lesser.nf * lesser.tf * (1 + rounding);
    if (sameArea ? notBelow(b.lc, a.lc, rounding * a.lc) : b.lc > a.lc) return {};
    return "bond length " + exact(a.lc) + " for " + describe(lesser) + " but " + exact(b.lc) + " for " + describe(more);
}

// A stronger concrete never needs a longer bond, all else fixed. Why: the
// bond strength ffy = max(0.4·ft, 0.4) grows with ft, and lc falls with it.
inline std::string bondLengthNotLongerOnStrongerConcrete(Input weaker, Input stronger) {
    if (weaker.ft > stronger.ft) std::swap(weaker, stronger);
    Input check = weaker;
    check.fc = stronger.fc;
    check.ft = stronger.ft;
    if (!equal(check, stronger)) return "not a pair of concretes";
    const Outcome a = ::bending::design(weaker), b = ::bending::design(stronger);
    if (a.reached == Step::None || b.reached == Step::None || b.lc <= a.lc) return {};
    return "bond length " + exact(a.lc) + " on ft " + exact(weaker.ft) + " but " + exact(b.lc) + " on ft " +
           exact(stronger.ft) + " for " + describe(weaker);
}

// The force the sheet must carry does not depend on which sheet carries
// it: for one beam and one moment, km·nf·tf·ff·bf is the same for every
// grade, thickness and number of layers of one member class (both
// verdicts "strengthen"; the class sets εf, and with it wf). Why:
// above x = 2a the width is the force fc·b·x + fy·As' − fy·As divided by
// wf·ff·km·nf·tf, and neither the force nor wf depends on the sheet; at
// x = 2a it is (M − fy·As·(h − 2a))/(h − a) divided by wf·εf·ef·km·nf·tf
// (εf·ef is ff but for an important member's 高强度I级: 0.007 × 230000 =
// 1610 against 1600). (A width that left out km on one path, as an earlier
// version did at x = 2a, fails this wherever km < 0.9.)
inline std::string sheetForceIndependentOfTheSheet(Input lesser, Input more) {
    if (!sheetPair(lesser, more)) return "not a pair of sheets";
    const Outcome a = ::bending::design(lesser), b = ::bending::design(more);
    if (a.verdict != Verdict::Strengthen || b.verdict != Verdict::Strengthen) return {};
    // The sheet's stress: ff above 2a, εf·ef at x = 2a.
    auto stress = [](const Input& in, const Outcome& out) { return out.atTwoA ? in.epsF * in.ef : in.ff; };
    const double ca = a.km * lesser.nf * lesser.tf * stress(lesser, a), cb = b.km * more.nf * more.tf * stress(more, b);
    const double fa = ca * a.bf, fb = cb * b.bf;
    // Each width's rounding, carried through the force per unit width.
    if (std::fabs(fa - fb) <= ca * roundingOf(a.bf) + cb * roundingOf(b.bf)) return {};
    return "sheet force " + exact(fa) + " (width " + exact(a.bf) + ") for " + describe(lesser) + " but " + exact(fb) +
           " (width " + exact(b.bf) + ") for " + describe(more);
}

// Known exceptions of the next property: the larger sheet lies beyond the
// peak of the force the sheet carries per unit width (ef·nf·tf above
// 178640 N/mm, ff·nf·tf above 1786.4 N/mm where ff = 0.01·ef), where the
// thickness reduction km falls faster than the sheet grows; or an
// important member's two grades are compared, whose ff/ef differ (1600/230000
// against 1400/200000), so that ff·nf·tf and the force per unit width may
// order them the other way by a fraction of a percent (二级 0.250 × 3,
// u 1050, against I级 0.333 × 2 + 0.167 × … , u 1065.6: 706.6 against
// 706.1 N/mm).
inline bool beyondThePeakOfTheSheetForce(const Input& more) {
    return more.ef * more.nf * more.tf > 100 * peakOfSheetForce;
}
inline bool gradesOfAnImportantMember(const Input& lesser, const Input& more) {
    return more.memberClass == materials::MemberClass::Important && lesser.ef != more.ef;
}

// More sheet (more layers, a thicker or a stronger sheet: a larger
// ff·nf·tf) never needs a wider sheet, all else fixed (both verdicts
// "strengthen"). Why: the width is the force the sheet must carry, which
// does not depend on the sheet (above), divided by the force per unit
// width km·nf·tf·ff = u·min(0.9, 1.16 − 100·u/308000), u = ff·nf·tf, which
// grows with u up to u = 1786.4 N/mm.
// Known exception (the code's thickness reduction km, as the program
// specifies it): beyond u = 1786.4 N/mm more sheet needs a wider one. The
// smallest case among the options: 高强度I级, 0.333 mm, two layers
// (u = 1531.8) against three (u = 2297.7): the force per unit width falls
// from 1015.1 to 951.3 N/mm and the width grows by 6.7 %; so do 三层 0.250
// against 三层 0.333 (8.8 %) and four layers against three of 0.333 (the
// width nearly doubles, km 0.414 → 0.165).
inline std::string sheetNotWiderWithMoreSheet(Input lesser, Input more) {
    if (!sheetPair(lesser, more)) return "not a pair of sheets";
    if (beyondThePeakOfTheSheetForce(more) || gradesOfAnImportantMember(lesser, more)) return {};
    const Outcome a = ::bending::design(lesser), b = ::bending::design(more);
    if (a.verdict != Verdict::Strengthen || b.verdict != Verdict::Strengthen) return {};
    if (notBelow(width(a), width(b), roundingOf(a.bf) + roundingOf(b.bf))) return {};
    return "width " + exact(a.bf) + " for " + describe(lesser) + " but " + exact(b.bf) + " for " + describe(more);
}

// The result fields and the report sections write the outcome: each
// section is there exactly when the calculation reached it, no figure reads
// inf or nan, and every figure written (x', Mu, x, αf, εfo, the width and
// bond length to their decimals, the layers, the moment typed) reads back
// as the outcome's value; the result fields show the verdict's texts.
inline std::string reportMatches(const Input& in) {
    const Outcome out = ::bending::design(in);
    const ::bending::ResultTexts r = ::bending::resultTexts(in, out, "高强度I级");
    const report::Sections sections = ::bending::reportSections(in, out, {"C30", "三级钢", "单排"}, r);
    namespace at_ = ::bending::section;
    const struct {
        const std::string &basicData, &material, &moment, &capacity, &compressionZone, &lagStrain, &sheetWidth, &result;
    } s{sections[at_::basicData], sections[at_::material],        sections[at_::moment],
        sections[at_::capacity],  sections[at_::compressionZone], sections[at_::lagStrain],
        sections[at_::sheetWidth], sections[at_::result]};
    const std::string at = " at " + describe(in);
    for (const std::string* t : {&s.basicData, &s.material, &s.moment, &s.capacity, &s.compressionZone, &s.lagStrain,
                                 &s.sheetWidth, &s.result, &r.width, &r.bondLength})
        if (t->find("inf") != std::string::npos || t->find("nan") != std::string::npos)
            return "a text reads inf or nan: " + *t + at;
    const bool hasVerdict =
        out.verdict == Verdict::Strengthen || out.verdict == Verdict::NotNeeded || out.verdict == Verdict::TooLarge;
    if (s.moment.empty() != (out.reached < Step::Data) || s.capacity.empty() != (out.reached < Step::Capacity) ||
        s.compressionZone.empty() != (out.reached < Step::Capacity) ||
        s.lagStrain.empty() != (out.reached < Step::LagStrain) ||
        s.sheetWidth.empty() != (out.verdict != Verdict::Strengthen) || s.result.empty() != !hasVerdict)
        return "the sections do not follow the calculation" + at;
    static const std::regex momentAfter("加固后弯矩值:" PROPERTIES_NUMBER "KN\\.M"),
        xPrime("\\(fc \\* b\\)=" PROPERTIES_NUMBER "mm"), Mu("Mu=" PROPERTIES_NUMBER "KN\\.M"),
        x("代入数据计算x=" PROPERTIES_NUMBER "mm\\."), alphaF("求得:εfo=([^*]+)\\*"),
        epsFo("\\)=" PROPERTIES_NUMBER "\r\n$"), bf("碳纤维布的宽度=" PROPERTIES_NUMBER "mm"),
        lc("lc=ff\\*Af/ffy\\*bf\\+200=" PROPERTIES_NUMBER "mm"), layers("nf=(\\d+)层"),
        field("^" PROPERTIES_NUMBER "mm$");
    if (!s.moment.empty() && !writes(findNumber(s.moment, momentAfter), in.M, -1)) return "M written wrong" + at;
    if (!s.capacity.empty() && (!writes(findNumber(s.capacity, xPrime), out.xPrimeShown, -1) ||
                                !writes(findNumber(s.capacity, Mu), out.Mu / 1e6, 2)))
        return "x' or Mu written wrong: " + s.capacity + at;
    if (!s.compressionZone.empty() && !writes(findNumber(s.compressionZone, x), out.x, 2))
        return "x written wrong: " + s.compressionZone + at;
    if (!s.lagStrain.empty() && (!writes(findNumber(s.lagStrain, alphaF), out.alphaF, 2) ||
                                 !writes(findNumber(s.lagStrain, epsFo), out.epsFo, 5)))
        return "αf or εfo written wrong: " + s.lagStrain + at;
    switch (out.verdict) {
    case Verdict::Strengthen:
        if (!writes(findNumber(s.sheetWidth, bf), out.bf, 2) || !writes(findNumber(s.sheetWidth, lc), out.lc, 2) ||
            findNumber(s.sheetWidth, layers) != in.nf)
            return "width, bond length or layers written wrong: " + s.sheetWidth + at;
        if (!writes(findNumber(r.width, field), out.bf, 1) || !writes(findNumber(r.bondLength, field), out.lc, 1))
            return "result fields " + r.width + ", " + r.bondLength + at;
        break;
    case Verdict::NotNeeded:
        if (r.width != "原梁满足，无需加固" || r.bondLength != r.width) return "result field " + r.width + at;
        break;
    case Verdict::TooLarge:
        if (r.width != "弯矩过大，无法加固" || r.bondLength != r.width) return "result field " + r.width + at;
        break;
    default:
        if (!r.width.empty() || !r.bondLength.empty()) return "a width without a verdict: " + r.width + at;
    }
    if (hasVerdict && (s.result.find("碳纤维布宽度:" + r.width) == std::string::npos ||
                       s.result.find("粘贴延伸长度:" + r.bondLength) == std::string::npos))
        return "the result section differs from the fields" + at;
    return {};
}

}  // namespace properties::bending
