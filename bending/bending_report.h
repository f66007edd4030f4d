#pragma once
// The texts of the bending sheet's result fields and report sections,
// formatted from the design's outcome.
#include <cstddef>
#include <string>

#include "bending/bending_design.h"
#include "report/report_writer.h"

namespace bending {

// What the sheet says of a width wider than the beam, in a message and in
// the report.
inline constexpr const char* widerThanBeam = "碳纤维布宽度大于梁宽，请增加层数或厚度";

// What the options chosen on the sheet are called in the report.
struct Choices {
    const char* concreteGrade = "";  // "C30"
    const char* steelGrade = "";     // "三级钢"
    const char* barRows = "";        // "单排"
};

// The result fields of a calculation that got past its data: the sheet
// grade (its description), thickness, layers, adhesive, bond length and
// width.
struct ResultTexts {
    std::string grade, thickness, layers, adhesive, bondLength, width;
};
ResultTexts resultTexts(const Input& in, const Outcome& out, const char* gradeDescription);

// The report's sections by what they hold, in report order.
namespace section {
enum : std::size_t { basicData, material, moment, capacity, compressionZone, lagStrain, sheetWidth, result };
}

// The report sections; a section the calculation did not reach is empty.
report::Sections reportSections(const Input& in, const Outcome& out, const Choices& choices,
                                const ResultTexts& results);

}  // namespace bending
