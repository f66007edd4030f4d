#pragma once
// Design values of the materials the sheets offer: concrete, bars and
// carbon-fibre sheet. Strengths in N/mm², thicknesses in mm. A sheet finds
// the row of an option by the option's caption.
#include <string>
#include <vector>

namespace materials {

struct Concrete {
    const char* grade = "";  // "C15" ... "C40"
    double fc = 0;           // axial compressive design strength
    double ft = 0;           // axial tensile design strength
};

struct SteelBar {
    const char* caption = "";  // option caption: "一级"
    const char* grade = "";    // text for the report: "一级钢"
    int strength = 0;          // fy or fyv
};

struct SheetGrade {
    const char* caption = "";      // "高强度I级"
    double ff = 0;                 // tensile design strength
    double ef = 0;                 // design elastic modulus
    const char* description = "";  // shown as a result
};

struct SheetThickness {
    const char* caption = "";  // "0.250"
    double tf = 0;             // 0.25
};

struct LayerCount {
    const char* caption = "";  // "两层"
    int nf = 0;
};

const std::vector<Concrete>& concretes();
const std::vector<SteelBar>& steelBars();
const std::vector<SheetGrade>& sheetGrades();
const std::vector<SheetThickness>& sheetThicknesses();
const std::vector<LayerCount>& layerCounts();

// Rows by caption (grade text for concrete); nullptr when there is none.
const Concrete* concrete(const std::string& grade);
const SteelBar* steelBar(const std::string& caption);
const SheetGrade* sheetGrade(const std::string& caption);
const SheetThickness* sheetThickness(const std::string& caption);
const LayerCount* layerCount(const std::string& caption);

}  // namespace materials
