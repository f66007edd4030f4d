// The rebar area sum over its whole input space: bytes make three rows
// (each diameter ordinary, at an edge, absurd or any double; each count any
// whole number in range or an ordinary one) and up to eight neighbours,
// each with one row's count or diameter larger. Every input must satisfy
// totality, every pair the pair properties of
// properties/rebar_area_properties.h.
#include <cstdint>

#include "fuzz_support.h"
#include "properties/rebar_area_properties.h"

namespace {

namespace p = properties::rebar_area;
using rebar_area::Input;

std::int16_t count(fuzzing::Bytes& bytes) { return static_cast<std::int16_t>(bytes.whole(-32768, 32767, 0, 12)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Bytes bytes(data, size);
    Input in;
    for (int i = 0; i < 3; ++i) {
        p::row(in, i).d = bytes.number(6, 40);
        p::row(in, i).n = count(bytes);
    }
    if (!p::accepted(in)) return 0;
    fuzzing::check("rebar area total", p::total(in));

    for (int i = 0; i < 8 && !bytes.empty(); ++i) {
        Input other = in;
        const int row = bytes.choice(3);
        const bool inCount = bytes.byte() & 1;
        if (inCount) {
            const int n = p::row(in, row).n + 1 + bytes.byte();
            p::row(other, row).n = static_cast<std::int16_t>(n > 32767 ? 32767 : n);
        } else {
            p::row(other, row).d = bytes.next(p::row(in, row).d, 6, 40);
        }
        if (!p::accepted(other)) continue;
        fuzzing::check("rebar area total", p::total(other));
        if (inCount)
            fuzzing::check("rebar area grows with the count", p::areaGrowsWithTheCount(in, other));
        else
            fuzzing::check("rebar area grows with the diameter", p::areaGrowsWithTheDiameter(in, other));
    }
    return 0;
}
