// The anchorage design over its whole input space: bytes make an input the
// sheet accepts (a diameter of 6 to 32, the spacing and edge distance at or
// beyond their least values, the moisture and temperature factors
// ordinary, at an edge, absurd or any double; the options by index) and up
// to eight neighbours of it, each differing in one respect (a larger bar, a
// stronger concrete or steel, wider spacing, a more demanding situation).
// Every input must satisfy totality, every pair the pair properties of
// properties/anchorage_properties.h.
#include <cstdint>

#include "fuzz_support.h"
#include "properties/anchorage_properties.h"

namespace {

namespace p = properties::anchorage;
using anchorage::Input;

Input withDiameter(Input in, double d) {
    in.d = d;
    in.As = anchorage::barArea(d);
    return in;
}

void grade(Input& in, int gradeNo) {
    in.fcuk = 15 + 5 * gradeNo;
    in.fbd = p::ownBondStrength(in.fcuk);
}

void member(Input& in, int rank) {
    p::setMember(in, rank);
}

// The ribbed bars (一级, the plain bar, is refused).
const double steels[] = {300, 360, 435};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Bytes bytes(data, size);
    Input in = withDiameter(Input{}, bytes.number(6, 32));
    in.S1 = 5 * in.d + std::fabs(bytes.number(0, 200));
    in.S2 = 2.5 * in.d + std::fabs(bytes.number(0, 100));
    in.fy = steels[bytes.choice(3)];
    grade(in, 1 + bytes.choice(6));
    in.zoneNo = 1 + bytes.choice(4);
    in.siteClassNo = 1 + bytes.choice(4);
    member(in, bytes.choice(3));
    in.moistureFactor = bytes.number(1, 1.5);
    in.temperatureFactor = bytes.number(1, 1.5);
    in.loadBearing = bytes.byte() & 1;
    if (!p::accepted(in)) return 0;
    fuzzing::check("anchorage total", p::total(in));

    for (int i = 0; i < 8 && !bytes.empty(); ++i) {
        Input other = in;
        const int respect = bytes.choice(5);
        switch (respect) {
        case 0: other = withDiameter(in, bytes.next(in.d, 6, 32)); break;
        case 1: grade(other, (in.fcuk - 15) / 5 + bytes.choice(7 - (in.fcuk - 15) / 5)); break;
        case 2: other.fy = std::max(in.fy, steels[bytes.choice(3)]); break;
        case 3:
            other.S1 = std::max(in.S1, bytes.next(in.S1, 0, 400));
            other.S2 = std::max(in.S2, bytes.next(in.S2, 0, 200));
            break;
        default:
            switch (bytes.choice(5)) {
            case 0: other.zoneNo = in.zoneNo + bytes.choice(5 - in.zoneNo); break;
            case 1: other.siteClassNo = in.siteClassNo + bytes.choice(5 - in.siteClassNo); break;
            case 2: member(other, p::memberRank(in) + bytes.choice(3 - p::memberRank(in))); break;
            case 3: other.moistureFactor = std::max(in.moistureFactor, bytes.next(in.moistureFactor, 1, 1.5)); break;
            default: other.temperatureFactor = std::max(in.temperatureFactor, bytes.next(in.temperatureFactor, 1, 1.5));
            }
        }
        if (!p::accepted(other)) continue;
        fuzzing::check("anchorage total", p::total(other));
        switch (respect) {
        case 0: fuzzing::check("anchorage lengths grow with the bar", p::lengthsGrowWithTheBar(in, other)); break;
        case 1:
            fuzzing::check("anchorage lengths not longer on stronger concrete",
                           p::lengthsNotLongerOnStrongerConcrete(in, other));
            break;
        case 2: fuzzing::check("anchorage lengths grow with the steel", p::lengthsGrowWithTheSteel(in, other)); break;
        case 3: fuzzing::check("anchorage wider spacing never longer", p::widerSpacingNeverLonger(in, other)); break;
        default: fuzzing::check("anchorage lengths grow with the demand", p::lengthsGrowWithTheDemand(in, other));
        }
    }
    return 0;
}
