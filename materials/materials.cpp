/*
 * Holds each option table as a function-local static vector built on first use, so the pointers
 * the lookups return stay valid for the whole run. Each lookup walks its table with the one find
 * template and returns the first exact match, or nullptr. Matching is exact: "c30" finds no
 * concrete row.
 */
#include "materials/materials.h"

namespace materials {

const std::vector<Concrete>& concretes() {
    // Columns are grade, fcuk, fc and ft. For C30, sheetBondStrength(1.43) gives 0.4·1.43 = 0.572,
    // which lies inside 0.4 … 0.7 and so stays 0.572.
    static const std::vector<Concrete> rows = {
        {"C15", 15, 7.2, 0.91},  {"C20", 20, 9.6, 1.10},  {"C25", 25, 11.9, 1.27}, {"C30", 30, 14.3, 1.43},
        {"C35", 35, 16.7, 1.57}, {"C40", 40, 19.1, 1.71}, {"C45", 45, 21.1, 1.80}, {"C50", 50, 23.1, 1.89},
    };
    return rows;
}

const std::vector<SteelBar>& steelBars() {
    // Columns are caption, report grade, book name, strength and ribbed. stirrupStrength of the
    // HRB500 row is min(435, 360) = 360.
    static const std::vector<SteelBar> rows = {
        {"一级", "一级钢", "HPB235（一级钢）", 210, false},
        {"二级", "二级钢", "HRB335（二级钢）", 300, true},
        {"三级", "三级钢", "HRB400（三级钢）", 360, true},
        {"HPB300", "HPB300钢", "HPB300", 270, false},
        {"HRB500", "HRB500钢", "HRB500", 435, true},
    };
    return rows;
}

const std::vector<MemberClassRow>& memberClasses() {
    static const std::vector<MemberClassRow> rows = {
        {"重要构件", MemberClass::Important, 0.007},
        {"一般构件", MemberClass::Ordinary, 0.01},
    };
    return rows;
}

const std::vector<SheetGrade>& sheetGrades() {
    // The first row's ff(MemberClass::Ordinary) is 2300 and its ff(MemberClass::Important) is
    // 1600.
    static const std::vector<SheetGrade> rows = {
        {"高强度I级", 1600, 2300, 230000, "高强度I级,面积质量<=300且不得采取预浸法生产的材料"},
        {"高强度II级", 1400, 2000, 200000, "高强度II级,面积质量<=300且不得采取预浸法生产的材料"},
    };
    return rows;
}

const std::vector<SheetThickness>& sheetThicknesses() {
    static const std::vector<SheetThickness> rows = {
        {"0.111", 0.111}, {"0.167", 0.167}, {"0.250", 0.25}, {"0.333", 0.333},
    };
    return rows;
}

const std::vector<LayerCount>& layerCounts() {
    static const std::vector<LayerCount> rows = {
        {"一层", 1}, {"两层", 2}, {"三层", 3}, {"四层", 4},
    };
    return rows;
}

namespace {
template <class Row, class Key>
const Row* find(const std::vector<Row>& rows, const std::string& key, Key Row::*field) {
    for (const Row& r : rows)
        if (key == r.*field) return &r;
    return nullptr;
}
}  // namespace

// Concrete is found by its grade field, since it has no caption.
const Concrete* concrete(const std::string& grade) { return find(concretes(), grade, &Concrete::grade); }
const SteelBar* steelBar(const std::string& caption) { return find(steelBars(), caption, &SteelBar::caption); }
const MemberClassRow* memberClass(const std::string& caption) {
    return find(memberClasses(), caption, &MemberClassRow::caption);
}
const SheetGrade* sheetGrade(const std::string& caption) {
    return find(sheetGrades(), caption, &SheetGrade::caption);
}
const SheetThickness* sheetThickness(const std::string& caption) {
    return find(sheetThicknesses(), caption, &SheetThickness::caption);
}
const LayerCount* layerCount(const std::string& caption) {
    return find(layerCounts(), caption, &LayerCount::caption);
}

}  // namespace materials
