#pragma once
// The text of the rebar area calculator's total.
#include <string>

#include "rebar_area/rebar_area_design.h"

namespace rebar_area {

// The total in the general number form (mm², to two decimals); empty where
// the sum is beyond the arithmetic.
std::string totalText(const Outcome& out);

}  // namespace rebar_area
