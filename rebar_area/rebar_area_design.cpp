#include "rebar_area/rebar_area_design.h"

#include <cmath>

#include "numbers/numeric.h"

namespace rebar_area {

Outcome design(const Input& in) {
    const Row &r1 = in.first, &r2 = in.second, &r3 = in.third;
    double sum = r2.n * pi * r2.d * r2.d / 4 + r1.n * pi * r1.d * r1.d / 4;
    sum = sum + r3.n * pi * r3.d * r3.d / 4;
    if (!std::isfinite(sum)) return {};
    return {Verdict::Total, numbers::roundedTo(sum, 2)};
}

}  // namespace rebar_area
