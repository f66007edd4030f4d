#pragma once
// The column sheet (Form7): the data of a column to be wrapped with
// carbon-fibre sheet. It keeps its inputs and computes nothing.
#include <cstdint>
#include <string>

#include "common/form_core.h"
#include "materials/materials.h"

namespace column {

const ui::Form& columnForm();

class ColumnSheet final : public common::FormCore {
public:
    explicit ColumnSheet(common::Services& services);

    std::string columnShape;  // "方柱" or "圆柱"
    std::int16_t columnLength = 0;
    std::int16_t columnWidth = 0;
    std::int16_t columnDiameter = 0;
    materials::Concrete concrete;
    materials::SteelBar steel;
    double N = 0;   // design axial force, as typed
    double As = 0;  // area of the longitudinal bars, as typed

private:
    void formLoad() override;
    void chooseShape(int index);  // the shape options
    // The dimension boxes are read only when a shape is selected; a box
    // without a whole number in range leaves its field as it was.
    void readDimension(const char* box, std::int16_t& field);
};

}  // namespace column
