#pragma once
// The texts of the anchorage sheet's result boxes, formatted from the
// design's outcome.
#include <cstdint>
#include <string>

#include "anchorage/anchorage_design.h"

namespace anchorage {

// The pull-out design value, the adhesive, the anchorage lengths in tension
// and compression, and the least member thickness.
struct ResultTexts {
    std::string pullOut, adhesive, tension, compression, thickness;
};
ResultTexts resultTexts(const Outcome& out, std::int16_t thickness);

}  // namespace anchorage
