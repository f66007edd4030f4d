// The shear design over its whole input space: bytes make an input the
// sheet accepts (the whole-number boxes anywhere within their limits, the
// force, strip height and stirrup diameter ordinary, at an edge, absurd or
// any double; the shear span within 1.5 .. 3; the options by index) and up
// to eight neighbours of it, each differing in one respect (the force, also
// a few units in the last place from Vcs or Vmax; a stronger beam; more
// sheet). Every input must satisfy the single-input properties, every pair
// the pair properties of properties/shear_properties.h.
#include <cstdint>

#include "fuzz_support.h"
#include "properties/shear_properties.h"

namespace {

namespace p = properties::shear;
using shear::Input;

void single(const Input& in) {
    fuzzing::check("shear total", p::total(in));
    fuzzing::check("shear report matches the outcome", p::reportMatches(in));
}

double shearSpan(fuzzing::Bytes& bytes) {
    switch (bytes.choice(3)) {
    case 0: return 3;
    case 1: return 1.5;
    default: return 1.5 + 1.5 * bytes.u16() / 65535.0;
    }
}

void hoopForm(Input& in, int form) {
    in.psiVb3 = p::hoopForms[form].psi3;
    in.psiVb15 = p::hoopForms[form].psi15;
    in.psiVbStep = p::hoopForms[form].step;
}

int formOf(const Input& in) {
    for (int i = 0; i < 3; ++i)
        if (p::hoopForms[i].psi3 == in.psiVb3) return i;
    return 0;
}

std::int16_t to16(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Bytes bytes(data, size);
    Input in;
    in.b = to16(bytes.whole(50, 32767, 100, 600));
    in.h = to16(bytes.whole(80, 32767, 200, 1500));
    in.a = to16(bytes.whole(10, 32767, 10, 80));
    in.n = to16(bytes.whole(1, 10, 1, 10));
    in.s = to16(bytes.whole(50, 400, 50, 400));
    in.Asv = shear::legArea(4 + std::fabs(bytes.number(0, 30)));
    in.V = std::fabs(bytes.number(0, 800));
    in.Sf = to16(bytes.whole(1, 32767, 50, 400));
    in.hf = std::fabs(bytes.number(50, 1000));
    in.nf = to16(bytes.whole(1, 4, 1, 4));
    const auto& concrete = materials::concretes()[bytes.choice(8)];
    in.fc = concrete.fc;
    in.ft = concrete.ft;
    in.fyv = materials::stirrupStrength(materials::steelBars()[bytes.choice(5)]);
    in.ff = materials::sheetGrades()[bytes.choice(2)].ff(materials::memberClasses()[bytes.choice(2)].memberClass);
    in.tf = materials::sheetThicknesses()[bytes.choice(4)].tf;
    in.lambda = shearSpan(bytes);
    hoopForm(in, bytes.choice(3));
    if (!p::accepted(in)) return 0;
    single(in);

    for (int i = 0; i < 8 && !bytes.empty(); ++i) {
        Input other = in;
        const int respect = bytes.choice(4);
        switch (respect) {
        case 0: other.V = std::fabs(bytes.next(in.V, 0, 800)); break;
        case 1: {
            const shear::Outcome out = shear::design(in);
            other.V = std::fabs(bytes.around((bytes.byte() & 1 ? out.Vmax : out.Vcs) / 1000));
            break;
        }
        case 2:  // a stronger beam in one respect
            switch (bytes.choice(5)) {
            case 0: other.n = to16(std::min(10, in.n + 1 + bytes.choice(9))); break;
            case 1: other.Asv = std::max(in.Asv, shear::legArea(4 + std::fabs(bytes.number(0, 30)))); break;
            case 2: other.fyv = std::max(in.fyv, materials::stirrupStrength(materials::steelBars()[bytes.choice(5)])); break;
            case 3: other.s = to16(std::max(50, in.s - 1 - bytes.choice(350))); break;
            default: {
                const auto& c = materials::concretes()[bytes.choice(8)];
                if (c.ft >= in.ft) other.fc = c.fc, other.ft = c.ft;
            }
            }
            break;
        default:  // more sheet in one respect
            switch (bytes.choice(7)) {
            case 0: other.nf = to16(std::min(4, in.nf + 1 + bytes.choice(3))); break;
            case 1: other.tf = std::max(in.tf, materials::sheetThicknesses()[bytes.choice(4)].tf); break;
            case 2: other.ff = std::max(in.ff, materials::sheetGrades()[bytes.choice(2)].ffOrdinary); break;
            case 3: other.hf = std::fabs(bytes.next(in.hf, 50, 1000)); break;
            case 4: other.Sf = to16(std::max(1, in.Sf - 1 - bytes.u16() % 400)); break;
            case 5: other.lambda = std::max(in.lambda, shearSpan(bytes)); break;
            default: hoopForm(other, std::min(formOf(in), bytes.choice(3))); break;
            }
        }
        if (!p::accepted(other)) continue;
        single(other);
        switch (respect) {
        case 0:
        case 1:
            fuzzing::check("shear verdicts order by force", p::verdictsOrderByForce(in, other));
            fuzzing::check("shear width grows with force", p::widthGrowsWithForce(in, other));
            break;
        case 2:
            fuzzing::check("shear strips not wider on a stronger beam", p::stripsNotWiderOnStrongerBeam(in, other));
            break;
        default:
            if (p::sheetNoLess(other, in) || p::sheetNoLess(in, other))
                fuzzing::check("shear strips not wider with more sheet", p::stripsNotWiderWithMoreSheet(in, other));
        }
    }
    return 0;
}
