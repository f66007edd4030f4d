#include "anchorage/anchorage_report.h"

#include "common/numeric.h"
#include "common/units.h"

namespace anchorage {

ResultTexts resultTexts(const Outcome& out, std::int16_t thickness) {
    return {common::fixedForm(out.pullOut / units::kN, 1) + "KN",
            out.adhesive == Adhesive::A ? "A级胶" : "A级胶或B级胶",
            common::fixedForm(out.tensionLength, 0) + "mm",
            common::fixedForm(out.compressionLength, 0) + "mm",
            common::fixedForm(thickness, 0) + "mm"};
}

}  // namespace anchorage
