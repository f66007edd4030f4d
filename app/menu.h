#pragma once
// The main menu (form1) and the About window (form2).
#include "common/form_core.h"

namespace app {

const ui::Form& menuForm();
const ui::Form& aboutForm();

class Menu final : public common::FormCore {
public:
    explicit Menu(common::Services& services);

private:
    void formLoad() override;
    void startPage();
    void carbonFibrePage();
};

class About final : public common::FormCore {
public:
    explicit About(common::Services& services);

private:
    void formLoad() override;
};

// The legend windows of the shear sheet: one picture each, no events.
const ui::Form& uHoopLegendForm();
const ui::Form& bondingFormLegendForm();

class UHoopLegend final : public common::FormCore {
public:
    explicit UHoopLegend(common::Services& services) : FormCore(services, uHoopLegendForm()) {}

private:
    void formLoad() override {}
};

class BondingFormLegend final : public common::FormCore {
public:
    explicit BondingFormLegend(common::Services& services) : FormCore(services, bondingFormLegendForm()) {}

private:
    void formLoad() override {}
};

}  // namespace app
