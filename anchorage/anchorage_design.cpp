#include "anchorage/anchorage_design.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numbers/numeric.h"

namespace anchorage {

namespace {

// Bond strength of the adhesive (N/mm²) by concrete grade and spacing class
// A, B, C; C20 and C25 take the sheet's own value.
struct BondRow {
    int fcuk[2];
    double byClass[3];
};
constexpr BondRow bondRows[] = {
    {{30, 35}, {4.0, 3.6, 3.4}},
    {{40, 45}, {4.5, 4.0, 3.6}},
};

// ψae for concrete not above C30 (GB 50367-2013 chapter 15); 1.0 above.
double seismicFactor(const Input& in) {
    if (in.fcuk > 30) return 1.0;
    const bool softSite = in.siteClassNo >= 3;
    return in.zoneNo <= 1 ? 1.1 : in.zoneNo == 2 ? (softSite ? 1.25 : 1.1) : 1.25;
}

}  // namespace

double ownBondStrength(int fcuk) { return fcuk == 20 ? 2.3 : fcuk == 25 ? 2.7 : 0; }

MemberFactors memberFactors(Member member) {
    switch (member) {
    case Member::Cantilever: return {1.5, 1.5};
    case Member::Important: return {1.15, 1.0};
    case Member::Ordinary: return {1.0, 1.0};
    }
    return {0, 0};
}

std::optional<Check> failedCheck(const Input& in) {
    const double d = in.d;
    const std::pair<bool, Check> checks[] = {
        {d < 6 || d > 32, Check::Diameter},
        {5 * d > in.S1, Check::Spacing},
        {2.5 * d > in.S2, Check::EdgeDistance},
        {in.plainBars, Check::PlainBars},
        // The cantilever factor 1.5 marks a cantilever member.
        {in.cantileverFactor > 1 && in.fcuk < 25, Check::CantileverOnC20},
        {in.moistureFactor < 1.1, Check::MoistureFactor},
        {in.temperatureFactor < 1.0, Check::TemperatureFactor},
    };
    for (const auto& [fails, check] : checks)
        if (fails) return check;
    return std::nullopt;
}

Outcome design(const Input& in) {
    const double d = in.d, S1 = in.S1, S2 = in.S2;
    Outcome out;
    // Spacing class: A, B, or C where only the least spacing and edge
    // distance are met.
    out.spacingClass = (S1 >= 7 * d && S2 >= 3.5 * d) ? 0 : (S1 >= 6 * d && S2 >= 3 * d) ? 1 : 2;
    out.fbd = in.fbd;
    for (const BondRow& row : bondRows)
        if (in.fcuk == row.fcuk[0] || in.fcuk == row.fcuk[1]) out.fbd = row.byClass[out.spacingClass];

    out.pullOut = in.fy * in.As;
    out.diameterFactor = d <= 20 ? 1.0 : d <= 25 ? 1.1 : 1.2;
    out.ls = out.diameterFactor * 0.2 * d * in.fy / out.fbd;
    out.lengthFactor = in.memberFactor * in.moistureFactor * in.temperatureFactor;
    out.seismicFactor = seismicFactor(in);
    out.ld = out.lengthFactor * out.seismicFactor * out.ls;
    out.minTension = std::max({0.3 * out.ls, 10 * d, 100.0}) * in.cantileverFactor;
    out.minCompression = std::max({0.6 * out.ls, 10 * d, 100.0}) * in.cantileverFactor;
    out.tensionLength = in.loadBearing ? std::max(out.ld, out.minTension) : out.minTension;
    out.compressionLength = in.loadBearing ? std::max(out.ld, out.minCompression) : out.minCompression;
    // Cantilever and important members, and bars over 22 mm, take grade A
    // adhesive whatever the spacing (GB 50367-2013 4.5, 15.1.5); only an
    // ordinary member's bar in tight spacing may take grade B.
    const bool gradeA = in.member != Member::Ordinary || d > 22 || (S1 >= 6 * d && S2 >= 3 * d);
    out.adhesive = gradeA ? Adhesive::A : Adhesive::AOrB;
    // Only absurd factors get a length beyond any member, a length of 10^15 mm
    // or more, whose text would carry more digits than the arithmetic (15),
    // or, with a negative factor, a negative ld for a load-bearing bar: the
    // sheet writes none of them.
    auto writable = [](double length) { return std::fabs(numbers::roundedTo(length, 0)) < 1e15; };
    const bool written =
        writable(out.tensionLength) && writable(out.compressionLength) && !(in.loadBearing && out.ld < 0);
    if (numbers::allFinite({out.pullOut, out.ld, out.minTension, out.minCompression}) && written)
        out.verdict = Verdict::Designed;
    return out;
}

std::optional<std::int16_t> minimumThickness(double shownLength, double d) {
    return numbers::toInt16(shownLength + 2 * (d + 6));
}

std::optional<std::int16_t> minimumThickness(const Outcome& out, bool tension, double d) {
    return minimumThickness(numbers::roundedTo(tension ? out.tensionLength : out.compressionLength, 0), d);
}

}  // namespace anchorage
