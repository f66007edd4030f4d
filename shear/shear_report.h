#pragma once
// The texts of the shear sheet's result fields and report sections,
// formatted from the design's outcome.
#include <cstddef>
#include <string>
#include <string_view>

#include "report/report_writer.h"
#include "shear/shear_design.h"

namespace shear {

// The load-type lines of the report for a shear span; ao in mm.
std::string loadTypeText(Load load, double ao, const ShearSpan& span);

// What the sheet's options and boxes say, for the report.
struct Choices {
    const char* concreteGrade = "";    // "C30"
    const char* stirrupGrade = "";     // "一级钢"
    std::string_view stirrupDiameter;  // the diameter box as typed
    std::string_view hoopForm;         // the hoop form's caption
    std::string_view loadType;         // the load-type lines
    const char* sheetGrade = "";       // the sheet grade's description
    const char* thickness = "";        // the thickness's caption: "0.111"
};

// The result fields a calculation sets: strip width, layers, adhesive and
// waist strip.
struct ResultTexts {
    std::string width, layers, adhesive, waistStrip;
};
ResultTexts resultTexts(const Input& in, const Outcome& out);

// The report's sections by what they hold, in report order.
namespace section {
enum : std::size_t { basicInfo, sectionLimit, verdict, psi, width, spacing, waistStrip, output };
}

// The report sections; a section the calculation did not reach is empty.
report::Sections reportSections(const Input& in, const Outcome& out, const Choices& choices,
                                const ResultTexts& results);

}  // namespace shear
