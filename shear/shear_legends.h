#pragma once
// The two legend windows of the shear sheet, opened by its "图例" buttons:
// Form5 shows the strips of a U-hoop, Form6 the bonding forms. One picture
// each, no events; they outlive the sheet that opened them.
#include "form/form_core.h"

namespace shear {

const ui::Form& uHoopLegendForm();
const ui::Form& bondingFormLegendForm();

class UHoopLegend final : public form::FormCore {
public:
    explicit UHoopLegend(form::Services& services) : FormCore(services, uHoopLegendForm()) {}

private:
    void formLoad() override {}
};

class BondingFormLegend final : public form::FormCore {
public:
    explicit BondingFormLegend(form::Services& services) : FormCore(services, bondingFormLegendForm()) {}

private:
    void formLoad() override {}
};

}  // namespace shear
