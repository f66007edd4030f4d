#pragma once
// Design values of the materials the sheets offer: concrete, bars and
// carbon-fibre sheet. Strengths in N/mm², thicknesses in mm. A sheet finds
// the row of an option by the option's caption; the design, the text
// report and the calculation book read the values from the row.
#include <algorithm>
#include <string>
#include <vector>

namespace materials {

struct Concrete {
    const char* grade = "";  // "C15" ... "C50"
    int fcuk = 0;            // strength class: the cube strength of the grade, N/mm² (30 for C30)
    double fc = 0;           // axial compressive design strength
    double ft = 0;           // axial tensile design strength
};

struct SteelBar {
    const char* caption = "";   // option caption: "三级", "HRB500"
    const char* grade = "";     // text for the report: "三级钢", "HRB500钢"
    const char* bookName = "";  // today's name for the book: "HRB400（三级钢）"
    int strength = 0;           // fy = fy′
    bool ribbed = false;        // ribbed bar (not plain round)
};

// A stirrup's strength in the shear calculation: above 360 N/mm² it is
// taken at 360 (GB 50010-2010 4.2.3).
inline double stirrupStrength(const SteelBar& bar) { return std::min(bar.strength, 360); }

// The class of the member strengthened (GB 50367-2013 table 4.3.4-1): it
// sets the sheet's design strength and design tensile strain.
enum class MemberClass { Important, Ordinary };

struct MemberClassRow {
    const char* caption = "";  // "重要构件", "一般构件"
    MemberClass memberClass = MemberClass::Important;
    double epsF = 0;  // design tensile strain of the sheet εf
};

struct SheetGrade {
    const char* caption = "";      // "高强度I级"
    double ffImportant = 0;        // tensile design strength for an important member
    double ffOrdinary = 0;         // tensile design strength for an ordinary member
    double ef = 0;                 // design elastic modulus
    const char* description = "";  // shown as a result

    double ff(MemberClass c) const { return c == MemberClass::Important ? ffImportant : ffOrdinary; }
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
const std::vector<MemberClassRow>& memberClasses();
const std::vector<SheetGrade>& sheetGrades();
const std::vector<SheetThickness>& sheetThicknesses();
const std::vector<LayerCount>& layerCounts();

// Rows by caption (grade text for concrete); nullptr when there is none.
const Concrete* concrete(const std::string& grade);
const SteelBar* steelBar(const std::string& caption);
const MemberClassRow* memberClass(const std::string& caption);
const SheetGrade* sheetGrade(const std::string& caption);
const SheetThickness* sheetThickness(const std::string& caption);
const LayerCount* layerCount(const std::string& caption);

// The sheet's bond strength to concrete ffy = 0.4·ft, held within
// 0.40 … 0.70 N/mm².
inline double sheetBondStrength(double ft) { return std::clamp(0.4 * ft, 0.4, 0.7); }

}  // namespace materials
