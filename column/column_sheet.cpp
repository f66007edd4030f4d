#include "column/column_sheet.h"

#include "common/numeric.h"
#include "materials/materials.h"

namespace column {

ColumnSheet::ColumnSheet(common::Services& host) : FormCore(host, columnForm()) {
    onOptionClick("Option1", [this](int index) {
        if (index == 0) {
            readDimension("Text2", columnWidth);
            readDimension("Text1", columnLength);
            show("Label3_0");
            show("Label3_1");
            hide("Label3_2");
            show("Text1");
            show("Text2");
            hide("Text3");
            columnShape = "方柱";
        } else if (index == 1) {
            hide("Text1");
            hide("Text2");
            show("Text3");
            hide("Label3_1");
            hide("Label3_0");
            show("Label3_2");
            readDimension("Text3", columnDiameter);
            columnShape = "圆柱";
        }
    });
    onOptionClick("Option2", [this](int index) {
        if (const materials::Concrete* row = materials::concrete(materials::column::concrete, index)) {
            fc = row->fc;
            ft = row->ft;
            concreteGrade = row->grade;
        }
    });
    onOptionClick("Option3", [this](int index) {
        if (const materials::SteelBar* row = materials::steelBar(materials::column::steel, index)) {
            fy = static_cast<std::int16_t>(row->strength);
            barGrade = row->grade;
        }
    });
    onChange("Text5", [this] { N = common::leadingNumber(text("Text5")); });
    onChange("Text6", [this] { As = common::leadingNumber(text("Text6")); });
}

void ColumnSheet::readDimension(const char* box, std::int16_t& field) {
    const auto number = common::strictNumber(text(box));
    if (const auto whole = number ? common::toInt16(*number) : std::nullopt) field = *whole;
}

void ColumnSheet::formLoad() {
    setText("Text1", "500");
    setText("Text2", "500");
    setText("Text3", "600");
    select("Option1_0");
    select("Option2_3");
    setText("Text4", "35");
}

}  // namespace column
