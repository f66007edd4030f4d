#include "anchorage/anchorage_design.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/numeric.h"

namespace anchorage {

namespace {

// Bond strength of the adhesive (N/mm²) by concrete grade and spacing class
// A, B, C; C20 and C25 take the sheet's own value.
struct BondRow {
    int gradeNos[2];
    double byClass[3];
};
constexpr BondRow bondRows[] = {
    {{3, 4}, {4.0, 3.6, 3.4}},  // C30, C35
    {{5, 6}, {4.5, 4.0, 3.6}},  // C40, C45
};

double seismicFactor(const Input& in) {
    if (in.gradeNo >= 3) return 1.0;
    const bool softSite = in.siteClassNo >= 3;
    return in.zoneNo <= 1 ? 1.1 : in.zoneNo == 2 ? (softSite ? 1.25 : 1.1) : 1.25;
}

}  // namespace

std::optional<int> gradeNo(std::string_view caption) {
    const std::string_view grades[] = {"C20", "C25", "C30", "C35", "C40", "C45"};
    for (int i = 0; i < 6; ++i)
        if (caption == grades[i]) return i + 1;
    return std::nullopt;
}

double ownBondStrength(int gradeNo) { return gradeNo == 1 ? 2.3 : gradeNo == 2 ? 2.7 : 0; }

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
        // The cantilever factor 1.5 marks a cantilever member; C20 is grade 1.
        {in.cantileverFactor > 1 && in.gradeNo == 1, Check::CantileverOnC20},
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
        if (in.gradeNo == row.gradeNos[0] || in.gradeNo == row.gradeNos[1]) out.fbd = row.byClass[out.spacingClass];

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
    // Bars over 22 mm take grade A adhesive whatever the spacing
    // (GB 50367-2013 15.1.5).
    out.adhesive = d > 22 || (S1 >= 6 * d && S2 >= 3 * d) ? Adhesive::A : Adhesive::AOrB;
    // Only absurd factors get a length beyond any member, a length of 10^15 mm
    // or more, whose text would carry more digits than the arithmetic (15),
    // or, with a negative factor, a negative ld for a load-bearing bar: the
    // sheet writes none of them.
    auto writable = [](double length) { return std::fabs(common::roundedTo(length, 0)) < 1e15; };
    const bool written =
        writable(out.tensionLength) && writable(out.compressionLength) && !(in.loadBearing && out.ld < 0);
    if (common::allFinite({out.pullOut, out.ld, out.minTension, out.minCompression}) && written)
        out.verdict = Verdict::Designed;
    return out;
}

std::optional<std::int16_t> minimumThickness(double shownLength, double d) {
    return common::toInt16(shownLength + 2 * (d + 6));
}

std::optional<std::int16_t> minimumThickness(const Outcome& out, bool tension, double d) {
    return minimumThickness(common::roundedTo(tension ? out.tensionLength : out.compressionLength, 0), d);
}

}  // namespace anchorage
