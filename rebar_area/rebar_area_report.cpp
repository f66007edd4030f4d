#include "rebar_area/rebar_area_report.h"

#include "numbers/numeric.h"

namespace rebar_area {

std::string totalText(const Outcome& out) {
    return out.verdict == Verdict::NotFinite ? std::string() : numbers::generalForm(out.total);
}

}  // namespace rebar_area
