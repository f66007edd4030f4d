#pragma once
// Design values of the materials offered by the beam and column sheets, and
// which option of which sheet selects each row. Strengths in N/mm²,
// thicknesses in mm.
#include <optional>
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

// One option of a sheet's option array and the caption it bears.
struct OptionCaption {
    int index;
    const char* caption;
};

// The option arrays of each sheet; the caption decides the row.
namespace bending {
extern const std::vector<OptionCaption> concrete;   // Option1
extern const std::vector<OptionCaption> steel;      // Option2
extern const std::vector<OptionCaption> sheet;      // Option3
extern const std::vector<OptionCaption> thickness;  // Option4
extern const std::vector<OptionCaption> layers;     // Option5
}  // namespace bending
namespace shear {
extern const std::vector<OptionCaption> concrete;   // Option1
extern const std::vector<OptionCaption> stirrup;    // Option4
extern const std::vector<OptionCaption> sheet;      // Option2
extern const std::vector<OptionCaption> thickness;  // Option7
}  // namespace shear
namespace column {
extern const std::vector<OptionCaption> concrete;  // Option2
extern const std::vector<OptionCaption> steel;     // Option3
}  // namespace column

// The caption of member `index` in `options`, or nullptr.
const char* captionOf(const std::vector<OptionCaption>& options, int index);

// The row that member `index` of a sheet's option array selects by its
// caption; nullptr for an index the array does not list.
const Concrete* concrete(const std::vector<OptionCaption>& options, int index);
const SteelBar* steelBar(const std::vector<OptionCaption>& options, int index);
const SheetGrade* sheetGrade(const std::vector<OptionCaption>& options, int index);
const SheetThickness* sheetThickness(const std::vector<OptionCaption>& options, int index);
const LayerCount* layerCount(const std::vector<OptionCaption>& options, int index);

}  // namespace materials
