#pragma once
// Properties of the anchorage design (anchorage/anchorage_design.h): what
// every input the sheet accepts must give, and how the anchorage lengths
// must move when one input moves and all else stays. Each property states
// the engineering rule, why the program's formulas (docs/design-basis.md,
// section 3) satisfy it, and its known exceptions. Used by
// anchorage_properties_test.cpp and fuzz/anchorage_design_fuzz.cpp.
#include <string>
#include <utility>

#include "anchorage/anchorage_design.h"
#include "support.h"

namespace properties::anchorage {

using ::anchorage::Adhesive;
using ::anchorage::Input;
using ::anchorage::Outcome;
using ::anchorage::Verdict;

// The member options: (member factor, cantilever factor), from the least
// demanding (一般构件) to the most (悬挑结构构件).
inline constexpr std::pair<double, double> members[] = {{1.0, 1.0}, {1.15, 1.0}, {1.5, 1.5}};

// The member option of each rank.
inline constexpr ::anchorage::Member memberOptions[] = {::anchorage::Member::Ordinary, ::anchorage::Member::Important,
                                                        ::anchorage::Member::Cantilever};

// An input set to the member of a rank.
inline void setMember(Input& in, int rank) {
    in.member = memberOptions[rank];
    in.memberFactor = members[rank].first;
    in.cantileverFactor = members[rank].second;
}

// The rank of a member option, or -1.
inline int memberRank(const Input& in) {
    for (int i = 0; i < 3; ++i)
        if (members[i].first == in.memberFactor && members[i].second == in.cantileverFactor &&
            memberOptions[i] == in.member)
            return i;
    return -1;
}

// The bond strength the sheet sets for C20 and C25 (the others take theirs
// from the spacing class).
inline double ownBondStrength(int fcuk) { return fcuk == 20 ? 2.3 : fcuk == 25 ? 2.7 : 0; }

// The input the sheet builds once its checks pass (::anchorage::failedCheck:
// a diameter of 6 to 32, the spacing at least 5d and the edge distance at
// least 2.5d, ribbed bars, no cantilever of C20, the moisture factor at
// least 1.1 and the temperature factor at least 1.0), the bar's area from
// its diameter, and the options of the sheet (一级, 210 N/mm², is the plain
// bar).
inline bool accepted(const Input& in) {
    return numbers::allFinite({in.d, in.S1, in.S2, in.moistureFactor, in.temperatureFactor}) &&
           !::anchorage::failedCheck(in) && in.As == ::anchorage::barArea(in.d) &&
           (in.fy == 210 || in.fy == 300 || in.fy == 360 || in.fy == 435) && in.plainBars == (in.fy == 210) &&
           in.fcuk >= 20 && in.fcuk <= 45 && in.fcuk % 5 == 0 &&
           (in.fcuk > 25 || in.fbd == ownBondStrength(in.fcuk)) && in.zoneNo >= 1 && in.zoneNo <= 4 &&
           in.siteClassNo >= 1 && in.siteClassNo <= 4 && memberRank(in) >= 0;
}

inline bool equal(const Input& x, const Input& y) {
    return x.d == y.d && x.As == y.As && x.S1 == y.S1 && x.S2 == y.S2 && x.fy == y.fy && x.fcuk == y.fcuk &&
           x.fbd == y.fbd && x.zoneNo == y.zoneNo && x.siteClassNo == y.siteClassNo &&
           x.member == y.member && x.memberFactor == y.memberFactor && x.cantileverFactor == y.cantileverFactor &&
           x.moistureFactor == y.moistureFactor && x.temperatureFactor == y.temperatureFactor &&
           x.loadBearing == y.loadBearing && x.plainBars == y.plainBars;
}

inline std::string describe(const Input& in) {
    return "d " + exact(in.d) + " S1 " + exact(in.S1) + " S2 " + exact(in.S2) + " fy " + exact(in.fy) + " C" +
           std::to_string(in.fcuk) + " zone " + std::to_string(in.zoneNo) + " site " +
           std::to_string(in.siteClassNo) + " member " + exact(in.memberFactor) + " moisture " +
           exact(in.moistureFactor) + " temperature " + exact(in.temperatureFactor) +
           (in.loadBearing ? " load-bearing" : " constructional");
}

// Totality. Every input the sheet accepts gives a verdict; a refusal only
// where a figure is beyond the arithmetic, could not be written (more than
// 15 digits, `readable`), or where a load-bearing bar would get a negative
// ld (a negative factor, which the sheet refuses before the design); and the
// figures of a design can be used: finite, the pull-out force and the basic
// length positive, the least lengths at least 100 mm (150 mm for a
// cantilever), the compression length no shorter than the least tension
// length, and a load-bearing bar's lengths never below ld nor below the
// least lengths (GB 50367-2013 15.2.4). Why: fy, As, d and fbd are
// positive, the least lengths are the largest of 0.3·ls (0.6·ls), 10·d and
// 100 times the cantilever factor, and a load-bearing bar takes the larger
// of ld and the least length.
inline std::string total(const Input& in) {
    const Outcome out = ::anchorage::design(in);
    const std::string at = " at " + describe(in);
    const bool finite = numbers::allFinite({out.pullOut, out.ld, out.minTension, out.minCompression});
    const bool lengthsReadable = readable(out.tensionLength, 0) && readable(out.compressionLength, 0);
    if (out.verdict == Verdict::Refused) {
        if (!finite || !lengthsReadable || (in.loadBearing && out.ld < 0)) return {};
        return "refused with finite figures" + at;
    }
    if (out.verdict != Verdict::Designed) return "no verdict" + at;
    if (!finite || !lengthsReadable) return "a length " + exact(out.tensionLength) + " not readable" + at;
    if (!(out.pullOut > 0 && out.ls > 0)) return "pull-out " + exact(out.pullOut) + " ls " + exact(out.ls) + at;
    if (!(out.minTension >= 100 * in.cantileverFactor && out.minCompression >= out.minTension))
        return "least lengths " + exact(out.minTension) + ", " + exact(out.minCompression) + at;
    if (!(out.tensionLength >= out.minTension && out.compressionLength >= out.minCompression))
        return "lengths " + exact(out.tensionLength) + ", " + exact(out.compressionLength) + " below the least" + at;
    if (in.loadBearing && !(out.tensionLength >= out.ld && out.compressionLength >= out.ld))
        return "lengths " + exact(out.tensionLength) + ", " + exact(out.compressionLength) + " below ld" + at;
    return {};
}

// The lengths the sheet shows and what they rest on, in one list: the
// basic length, the tension length shown, the least tension and the
// compression lengths, and the pull-out force.
struct Lengths {
    double ls, tension, minTension, compression, pullOut;
};
inline Lengths lengths(const Outcome& out) {
    return {out.ls, out.tensionLength, out.minTension, out.compressionLength, out.pullOut};
}

// Whether every length of `more` is no shorter than of `less`.
inline std::string noShorter(const Lengths& less, const Lengths& more) {
    const std::pair<const char*, std::pair<double, double>> figures[] = {
        {"ls", {less.ls, more.ls}},
        {"tension length", {less.tension, more.tension}},
        {"least tension length", {less.minTension, more.minTension}},
        {"compression length", {less.compression, more.compression}},
    };
    for (const auto& [what, pair] : figures)
        if (pair.second < pair.first) return std::string(what) + " " + exact(pair.first) + " → " + exact(pair.second);
    return {};
}

// Two inputs that differ in the listed respects only.
template <class Change>
bool pairOf(const Input& x, const Input& y, Change copy) {
    Input check = x;
    copy(check, y);
    return equal(check, y);
}

// A larger bar never needs a shorter anchorage, and pulls out at a larger
// force (spacing and edge distance fixed). Why: ls = k(d)·0.2·d·fy/fbd, the
// diameter factor k steps up with d, and with S1 and S2 fixed a larger d
// can only lower the spacing class and so fbd; the least lengths take the
// largest of 0.3·ls (0.6·ls), 10·d and 100; the pull-out force is fy·π·d²/4.
// Lengths of load-bearing bars follow ls through factors ≥ 0 (a negative
// factor is refused, see total).
inline std::string lengthsGrowWithTheBar(Input smaller, Input larger) {
    if (smaller.d > larger.d) std::swap(smaller, larger);
    if (!pairOf(smaller, larger, [](Input& c, const Input& o) { c.d = o.d, c.As = o.As; })) return "not a pair of bars";
    const Outcome a = ::anchorage::design(smaller), b = ::anchorage::design(larger);
    if (a.verdict != Verdict::Designed || b.verdict != Verdict::Designed) return {};
    std::string f = noShorter(lengths(a), lengths(b));
    if (f.empty() && b.pullOut < a.pullOut) f = "pull-out " + exact(a.pullOut) + " → " + exact(b.pullOut);
    return f.empty() ? f : f + " from d " + exact(smaller.d) + " to " + exact(larger.d) + " at " + describe(smaller);
}

// A stronger concrete never needs a longer anchorage. Why: the bond
// strength grows with the grade (2.3 C20, 2.7 C25, then 3.4 to 4.0 for C30
// and C35, 3.6 to 4.5 for C40 and C45, each at least the C25 value for any
// spacing class), and the seismic factor is 1.1 or 1.25 below C30 and 1.0
// from C30.
inline std::string lengthsNotLongerOnStrongerConcrete(Input weaker, Input stronger) {
    if (weaker.fcuk > stronger.fcuk) std::swap(weaker, stronger);
    if (!pairOf(weaker, stronger, [](Input& c, const Input& o) { c.fcuk = o.fcuk, c.fbd = o.fbd; }))
        return "not a pair of concretes";
    const Outcome a = ::anchorage::design(weaker), b = ::anchorage::design(stronger);
    if (a.verdict != Verdict::Designed || b.verdict != Verdict::Designed) return {};
    const std::string f = noShorter(lengths(b), lengths(a));
    return f.empty() ? f
                     : f + " (in reverse) from C" + std::to_string(weaker.fcuk) + " to C" +
                           std::to_string(stronger.fcuk) + " at " + describe(weaker);
}

// A stronger bar never needs a shorter anchorage and pulls out at a larger
// force. Why: ls and fy·As grow with fy.
inline std::string lengthsGrowWithTheSteel(Input weaker, Input stronger) {
    if (weaker.fy > stronger.fy) std::swap(weaker, stronger);
    if (!pairOf(weaker, stronger, [](Input& c, const Input& o) { c.fy = o.fy; })) return "not a pair of steels";
    const Outcome a = ::anchorage::design(weaker), b = ::anchorage::design(stronger);
    if (a.verdict != Verdict::Designed || b.verdict != Verdict::Designed) return {};
    std::string f = noShorter(lengths(a), lengths(b));
    if (f.empty() && b.pullOut < a.pullOut) f = "pull-out " + exact(a.pullOut) + " → " + exact(b.pullOut);
    return f.empty() ? f : f + " from fy " + exact(weaker.fy) + " to " + exact(stronger.fy) + " at " + describe(weaker);
}

// Bars further apart or further from the edge never need a longer
// anchorage nor a weaker adhesive. Why: the spacing class improves (C to B
// to A) with S1 and S2, the bond strength does not fall with the class,
// and the A-class adhesive is asked for from S1 ≥ 6d and S2 ≥ 3d.
inline std::string widerSpacingNeverLonger(Input closer, Input wider) {
    if (closer.S1 > wider.S1 || closer.S2 > wider.S2) std::swap(closer, wider);
    if (!(closer.S1 <= wider.S1 && closer.S2 <= wider.S2) ||
        !pairOf(closer, wider, [](Input& c, const Input& o) { c.S1 = o.S1, c.S2 = o.S2; }))
        return "not a pair of spacings";
    const Outcome a = ::anchorage::design(closer), b = ::anchorage::design(wider);
    if (a.verdict != Verdict::Designed || b.verdict != Verdict::Designed) return {};
    std::string f = noShorter(lengths(b), lengths(a));
    if (f.empty() && a.adhesive == Adhesive::A && b.adhesive != Adhesive::A) f = "adhesive A → A or B";
    return f.empty() ? f
                     : f + " from S1 " + exact(closer.S1) + " S2 " + exact(closer.S2) + " to S1 " + exact(wider.S1) +
                           " S2 " + exact(wider.S2) + " at " + describe(closer);
}

// Known exception of the next property, for the design alone (the sheet
// refuses a moisture factor below 1.1 and a temperature factor below 1.0):
// two negative factors make a positive product that falls as one of them
// grows (moisture −1 → −0.5 with temperature −1: 414 mm → 207 mm).
inline bool negativeFactor(const Input& in) { return in.moistureFactor < 0 || in.temperatureFactor < 0; }

// A more demanding situation never needs a shorter anchorage: a higher
// seismic zone, a softer site, a more important member or a cantilever, a
// wetter hole wall or a higher temperature (all else fixed, `more` no less
// demanding in any of them). Why: the seismic factor does not fall with
// the zone nor with the site class; the member factor grows from 1.0
// (ordinary) to 1.15 (important) to 1.5 (cantilever), as does the
// cantilever factor of the least lengths; ld is their product with ls.
// Known exception: negativeFactor above.
inline std::string lengthsGrowWithTheDemand(Input less, Input more) {
    auto dominates = [](const Input& x, const Input& y) {  // x no less demanding than y
        return x.zoneNo >= y.zoneNo && x.siteClassNo >= y.siteClassNo && memberRank(x) >= memberRank(y) &&
               x.moistureFactor >= y.moistureFactor && x.temperatureFactor >= y.temperatureFactor;
    };
    if (!dominates(more, less)) std::swap(less, more);
    if (!dominates(more, less) || !pairOf(less, more, [](Input& c, const Input& o) {
            c.zoneNo = o.zoneNo, c.siteClassNo = o.siteClassNo, c.memberFactor = o.memberFactor, c.member = o.member;
            c.cantileverFactor = o.cantileverFactor, c.moistureFactor = o.moistureFactor;
            c.temperatureFactor = o.temperatureFactor;
        }))
        return "not a pair of situations";
    if (negativeFactor(less) || negativeFactor(more)) return {};
    const Outcome a = ::anchorage::design(less), b = ::anchorage::design(more);
    if (a.verdict != Verdict::Designed || b.verdict != Verdict::Designed) return {};
    const std::string f = noShorter(lengths(a), lengths(b));
    return f.empty() ? f : f + " from " + describe(less) + " to " + describe(more);
}

}  // namespace properties::anchorage
