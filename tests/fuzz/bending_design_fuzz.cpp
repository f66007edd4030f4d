// The bending design over its whole input space: bytes make an input the
// sheet accepts (each figure ordinary, at an edge, absurd, or any double;
// the materials by index) and up to eight neighbours of it, each differing
// in one respect (the moment, also a few units in the last place from Mu
// or 1.4·Mu; the moment before strengthening; the sheet; the concrete).
// Every input must satisfy the single-input properties, every pair the pair
// properties of properties/bending_properties.h.
#include <algorithm>
#include <cstdint>

#include "fuzz_support.h"
#include "properties/bending_properties.h"

namespace {

namespace p = properties::bending;
using bending::Input;

// The member's class: the sheet's strain and the zone limit.
void memberClass(fuzzing::Bytes& bytes, Input& in) {
    const auto& row = materials::memberClasses()[bytes.choice(2)];
    in.epsF = row.epsF;
    in.memberClass = row.memberClass;
}

// A sheet for the member's class.
void sheet(fuzzing::Bytes& bytes, Input& in) {
    const auto& grade = materials::sheetGrades()[bytes.choice(2)];
    in.ff = grade.ff(in.memberClass);
    in.ef = grade.ef;
    in.tf = materials::sheetThicknesses()[bytes.choice(4)].tf;
    in.nf = static_cast<std::int16_t>(1 + bytes.choice(4));
}

void concrete(fuzzing::Bytes& bytes, Input& in) {
    const auto& c = materials::concretes()[bytes.choice(8)];
    in.fc = c.fc;
    in.ft = c.ft;
}

void single(const Input& in) {
    fuzzing::check("bending total", p::total(in));
    fuzzing::check("bending report matches the outcome", p::reportMatches(in));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Bytes bytes(data, size);
    Input in;
    in.b = std::fabs(bytes.number(100, 1000));
    in.h = std::fabs(bytes.number(200, 1500));
    in.a = std::fabs(bytes.number(10, 100));
    in.As = std::fabs(bytes.number(100, 8000));
    in.AsPrime = std::fabs(bytes.number(0, 4000));
    in.Mok = std::fabs(bytes.number(0, 500));
    in.M = std::fabs(bytes.number(0, 1500));
    concrete(bytes, in);
    in.fy = materials::steelBars()[bytes.choice(5)].strength;
    memberClass(bytes, in);
    sheet(bytes, in);
    in.twoBarRows = bytes.byte() & 1;
    if (in.h < in.a) std::swap(in.h, in.a);
    if (in.M < in.Mok) std::swap(in.M, in.Mok);
    if (!p::accepted(in)) return 0;
    single(in);

    for (int i = 0; i < 8 && !bytes.empty(); ++i) {
        Input other = in;
        const int respect = bytes.choice(5);
        switch (respect) {
        case 0: other.M = std::fabs(bytes.next(in.M, 0, 1500)); break;
        case 1: {
            const double Mu = bending::design(in).Mu / 1e6;
            other.M = bytes.around(bytes.byte() & 1 ? 1.4 * Mu : Mu);
            break;
        }
        case 2: other.Mok = std::fabs(bytes.next(in.Mok, 0, in.M)); break;
        case 3: sheet(bytes, other); break;
        default: concrete(bytes, other); break;
        }
        if (!p::accepted(other)) continue;
        single(other);
        switch (respect) {
        case 0:
        case 1:
            fuzzing::check("bending verdicts order by moment", p::verdictsOrderByMoment(in, other));
            fuzzing::check("bending width grows with moment", p::widthGrowsWithMoment(in, other));
            break;
        case 2:
            fuzzing::check("bending width grows with moment before", p::widthGrowsWithMomentBefore(in, other));
            break;
        case 3:
            fuzzing::check("bending bond length grows with the sheet", p::bondLengthGrowsWithTheSheet(in, other));
            fuzzing::check("bending sheet force independent of the sheet",
                           p::sheetForceIndependentOfTheSheet(in, other));
            fuzzing::check("bending sheet not wider with more sheet", p::sheetNotWiderWithMoreSheet(in, other));
            break;
        default:
            fuzzing::check("bending bond length not longer on stronger concrete",
                           p::bondLengthNotLongerOnStrongerConcrete(in, other));
        }
    }
    return 0;
}
