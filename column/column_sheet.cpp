/*
 * Keeps the column sheet's inputs in chosen_. The concrete and steel options write their rows
 * straight into it. The shape options copy the dimension boxes into it and swap which boxes and
 * captions are shown. data() adds the axial force and bar area, read from their boxes at the
 * moment of the call.
 */
#include "column/column_sheet.h"

#include "column/column_controls.h"
#include "numbers/numeric.h"

namespace column {

ColumnSheet::ColumnSheet(form::Services& host) : FormCore(host, columnForm()) {
    onOptionClick(ctl::shape, &ColumnSheet::chooseShape);
    onOptionRow(ctl::concrete, materials::concrete, chosen_.concrete);
    onOptionRow(ctl::steel, materials::steelBar, chosen_.steel);
}

Data ColumnSheet::data() const {
    Data d = chosen_;
    // leadingNumber takes the number at the start of the box text.
    d.N = numbers::leadingNumber(text(ctl::axialForce));
    d.As = numbers::leadingNumber(text(ctl::barArea));
    return d;
}

void ColumnSheet::chooseShape(int index) {
    const auto caption = [](int member) { return ctl::captions.member(member); };
    // Dimensions are read only here, so edits made after a shape is chosen go unseen until a shape
    // option runs this again. An index other than 0 or 1 changes nothing.
    if (index == 0) {
        readDimension(ctl::width, chosen_.width);
        readDimension(ctl::length, chosen_.length);
        show(caption(ctl::widthCaption));
        show(caption(ctl::lengthCaption));
        hide(caption(ctl::diameterCaption));
        show(ctl::length);
        show(ctl::width);
        hide(ctl::diameter);
        chosen_.shape = "方柱";
    } else if (index == 1) {
        hide(ctl::length);
        hide(ctl::width);
        show(ctl::diameter);
        hide(caption(ctl::lengthCaption));
        hide(caption(ctl::widthCaption));
        show(caption(ctl::diameterCaption));
        readDimension(ctl::diameter, chosen_.diameter);
        chosen_.shape = "圆柱";
    }
}

void ColumnSheet::readDimension(ui::TextBox box, std::int16_t& field) {
    const auto number = numbers::strictNumber(text(box));
    // If either strictNumber or toInt16 gives nothing, the field keeps its old value.
    if (const auto whole = number ? numbers::toInt16(*number) : std::nullopt) field = *whole;
}

void ColumnSheet::formLoad() {
    setText(ctl::length, "500");
    setText(ctl::width, "500");
    setText(ctl::diameter, "600");
    // The boxes are filled before the shape is selected, so a selection that runs chooseShape
    // reads these values.
    select(ctl::shape, "方 柱");
    select(ctl::concrete, "C30");
    setText(ctl::cover, "35");
}

}  // namespace column
