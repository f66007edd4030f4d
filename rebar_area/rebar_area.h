#pragma once
// The rebar area calculator (Form8): the cross-section area of up to three
// rows of bars, each given by a diameter and a number of bars. The sum is
// in rebar_area_design.h.
#include <cstdint>

#include "common/form_core.h"

namespace rebar_area {

const ui::Form& rebarAreaForm();

class RebarArea final : public common::FormCore {
public:
    explicit RebarArea(common::Services& services);

    double d1 = 0;        // diameter of the first row, mm
    std::int16_t n1 = 0;  // bars of the first row
    double d2 = 0;
    std::int16_t n2 = 0;
    double d3 = 0;
    std::int16_t n3 = 0;
    double totalAs = 0;  // mm², to two decimals

private:
    void formLoad() override;
    void calculate();  // the calculate button

    // Whether each box holds a well-formed number (a count: a whole number
    // in range after rounding).
    bool valid1 = false, valid2 = false, valid3 = false, valid4 = false, valid6 = false, valid7 = false;
};

}  // namespace rebar_area
