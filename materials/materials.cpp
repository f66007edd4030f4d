#include "materials/materials.h"

namespace materials {

const std::vector<Concrete>& concretes() {
    static const std::vector<Concrete> rows = {
        {"C15", 7.2, 0.91},  {"C20", 9.6, 1.10},  {"C25", 11.9, 1.27},
        {"C30", 14.3, 1.43}, {"C35", 16.7, 1.57}, {"C40", 19.1, 1.71},
    };
    return rows;
}

const std::vector<SteelBar>& steelBars() {
    static const std::vector<SteelBar> rows = {
        {"一级", "一级钢", 210},
        {"二级", "二级钢", 300},
        {"三级", "三级钢", 360},
    };
    return rows;
}

const std::vector<SheetGrade>& sheetGrades() {
    static const std::vector<SheetGrade> rows = {
        {"高强度I级", 2300, 230000, "高强度I级,面积质量<=300且不得采取预浸法生产的材料"},
        {"高强度II级", 2000, 200000, "高强度II级,面积质量<=300且不得采取预浸法生产的材料"},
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

const Concrete* concrete(const std::string& grade) { return find(concretes(), grade, &Concrete::grade); }
const SteelBar* steelBar(const std::string& caption) { return find(steelBars(), caption, &SteelBar::caption); }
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
