#pragma once
// The main menu (form1) and the About window (form2).
#include "form/form_core.h"

namespace menu {

const ui::Form& menuForm();
const ui::Form& aboutForm();

class Menu final : public form::FormCore {
public:
    explicit Menu(form::Services& services);

private:
    void formLoad() override;
    void startPage();
    void carbonFibrePage();
};

class About final : public form::FormCore {
public:
    explicit About(form::Services& services);

private:
    void formLoad() override;
};

}  // namespace menu
