#pragma once
// The main menu (form1) and the About window (form2).
#include "common/form_core.h"

namespace menu {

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

}  // namespace menu
