#include "column/column_sheet.h"

#include "column/column_controls.h"
#include "common/numeric.h"

namespace column {

ColumnSheet::ColumnSheet(common::Services& host) : FormCore(host, columnForm()) {
    onOptionClick(ctl::shape, &ColumnSheet::chooseShape);
    onOptionRow(ctl::concrete, materials::concrete, concrete);
    onOptionRow(ctl::steel, materials::steelBar, steel);
    onChange(ctl::axialForce, [this] { N = common::leadingNumber(text(ctl::axialForce)); });
    onChange(ctl::barArea, [this] { As = common::leadingNumber(text(ctl::barArea)); });
}

void ColumnSheet::chooseShape(int index) {
    const auto caption = [](int member) { return ui::memberName(ctl::captions, member); };
    if (index == 0) {
        readDimension(ctl::width, columnWidth);
        readDimension(ctl::length, columnLength);
        show(caption(ctl::widthCaption));
        show(caption(ctl::lengthCaption));
        hide(caption(ctl::diameterCaption));
        show(ctl::length);
        show(ctl::width);
        hide(ctl::diameter);
        columnShape = "方柱";
    } else if (index == 1) {
        hide(ctl::length);
        hide(ctl::width);
        show(ctl::diameter);
        hide(caption(ctl::lengthCaption));
        hide(caption(ctl::widthCaption));
        show(caption(ctl::diameterCaption));
        readDimension(ctl::diameter, columnDiameter);
        columnShape = "圆柱";
    }
}

void ColumnSheet::readDimension(const char* box, std::int16_t& field) {
    const auto number = common::strictNumber(text(box));
    if (const auto whole = number ? common::toInt16(*number) : std::nullopt) field = *whole;
}

void ColumnSheet::formLoad() {
    setText(ctl::length, "500");
    setText(ctl::width, "500");
    setText(ctl::diameter, "600");
    select(ui::memberName(ctl::shape, 0));     // 方柱
    select(ui::memberName(ctl::concrete, 3));  // C30
    setText(ctl::cover, "35");
}

}  // namespace column
