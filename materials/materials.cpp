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

const char* captionOf(const std::vector<OptionCaption>& options, int index) {
    for (const OptionCaption& o : options)
        if (o.index == index) return o.caption;
    return nullptr;
}

namespace {
template <class Row> const Row* byOption(const std::vector<OptionCaption>& options, int index,
                                         const Row* (*lookup)(const std::string&)) {
    const char* caption = captionOf(options, index);
    return caption ? lookup(caption) : nullptr;
}
}  // namespace

const Concrete* concrete(const std::vector<OptionCaption>& options, int index) {
    return byOption<Concrete>(options, index, concrete);
}
const SteelBar* steelBar(const std::vector<OptionCaption>& options, int index) {
    return byOption<SteelBar>(options, index, steelBar);
}
const SheetGrade* sheetGrade(const std::vector<OptionCaption>& options, int index) {
    return byOption<SheetGrade>(options, index, sheetGrade);
}
const SheetThickness* sheetThickness(const std::vector<OptionCaption>& options, int index) {
    return byOption<SheetThickness>(options, index, sheetThickness);
}
const LayerCount* layerCount(const std::vector<OptionCaption>& options, int index) {
    return byOption<LayerCount>(options, index, layerCount);
}

namespace bending {
const std::vector<OptionCaption> concrete = {{6, "C15"}, {7, "C25"}, {8, "C20"},
                                             {9, "C30"}, {10, "C35"}, {11, "C40"}};
const std::vector<OptionCaption> steel = {{3, "一级"}, {4, "二级"}, {5, "三级"}};
const std::vector<OptionCaption> sheet = {{2, "高强度I级"}, {3, "高强度II级"}};
const std::vector<OptionCaption> thickness = {{0, "0.111"}, {1, "0.167"}, {2, "0.250"}, {3, "0.333"}};
const std::vector<OptionCaption> layers = {{1, "一层"}, {2, "三层"}, {3, "两层"}, {4, "四层"}};
}  // namespace bending

namespace shear {
const std::vector<OptionCaption> concrete = {{6, "C15"}, {7, "C20"}, {8, "C25"},
                                             {9, "C30"}, {10, "C35"}, {11, "C40"}};
const std::vector<OptionCaption> stirrup = {{0, "一级"}, {1, "二级"}, {2, "三级"}};
const std::vector<OptionCaption> sheet = {{0, "高强度I级"}, {1, "高强度II级"}};
const std::vector<OptionCaption> thickness = {{0, "0.111"}, {1, "0.167"}, {2, "0.250"}, {3, "0.333"}};
}  // namespace shear

namespace column {
const std::vector<OptionCaption> concrete = {{0, "C15"}, {1, "C20"}, {2, "C25"},
                                             {3, "C30"}, {4, "C35"}, {5, "C40"}};
const std::vector<OptionCaption> steel = {{0, "一级"}, {1, "二级"}, {2, "三级"}};
}  // namespace column

}  // namespace materials
