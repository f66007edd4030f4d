/*
 * Turns a design outcome and a least thickness into the five result-box texts: pull-out in kN to
 * one decimal, the adhesive grade, and whole-millimetre lengths.
 */
#include "anchorage/anchorage_report.h"

#include "numbers/numeric.h"
#include "numbers/units.h"

namespace anchorage {

ResultTexts resultTexts(const Outcome& out, std::int16_t thickness) {
    return {numbers::fixedForm(out.pullOut / units::kN, 1) + "KN",
            out.adhesive == Adhesive::A ? "A级胶" : "A级胶或B级胶",
            numbers::fixedForm(out.tensionLength, 0) + "mm",
            numbers::fixedForm(out.compressionLength, 0) + "mm",
            numbers::fixedForm(thickness, 0) + "mm"};
}

}  // namespace anchorage
