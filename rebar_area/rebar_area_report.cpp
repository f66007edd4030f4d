#include "rebar_area/rebar_area_report.h"

#include "common/numeric.h"

namespace rebar_area {

std::string totalText(const Outcome& out) {
    return out.verdict == Verdict::NotFinite ? std::string() : common::generalForm(out.total);
}

}  // namespace rebar_area
