#pragma once
// The column sheet (Form7): the data of a column to be wrapped with
// carbon-fibre sheet. It keeps its inputs and computes nothing.
#include <cstdint>
#include <string>

#include "form/form_core.h"
#include "materials/materials.h"

namespace column {

const ui::Form& columnForm();

// What the column sheet holds: the shape with its dimensions as read when
// the shape was chosen, the materials, and the force and bar area as the
// boxes give them.
struct Data {
    std::string shape;  // "方柱" or "圆柱"
    std::int16_t length = 0, width = 0, diameter = 0;  // mm
    materials::Concrete concrete;
    materials::SteelBar steel;
    double N = 0;   // design axial force, the leading number of its box
    double As = 0;  // area of the longitudinal bars, the leading number of its box
};

class ColumnSheet final : public form::FormCore {
public:
    explicit ColumnSheet(form::Services& services);

    Data data() const;

private:
    void formLoad() override;
    void chooseShape(int index);  // the shape options
    // The dimension boxes are read only when a shape is selected; a box
    // without a whole number in range leaves its dimension as it was.
    void readDimension(ui::TextBox box, std::int16_t& field);

    Data chosen_;  // the shape, its dimensions and the materials
};

}  // namespace column
