#pragma once
// The controls of the main menu (form1) and of the About window (form2) by
// what they mean. The names are the widgets' object names.
#include "form/form_model.h"

namespace menu::ctl {

// The two pages' titles: member 0 the start page's, member 1 the
// carbon-fibre page's.
inline constexpr ui::LabelArray titles{"Label2"};
inline constexpr ui::Button carbonFibre{"Command4"};  // to the carbon-fibre page
inline constexpr ui::Button bending{"Command1"};      // opens form3
inline constexpr ui::Button anchorage{"Command5"};    // opens Form9 beside the menu
inline constexpr ui::Button shear{"Command2"};        // opens Form4
inline constexpr ui::Button back{"Command6"};         // back to the start page
inline constexpr ui::Button column{"Command3"};       // opens Form7; never shown
inline constexpr ui::Label banner{"Label3"};          // opens form2
inline constexpr ui::Button project{"Command7"};      // opens Form10, the project, beside the menu

}  // namespace menu::ctl

namespace menu::about_ctl {

inline constexpr ui::Picture picture{"Picture1"};
inline constexpr ui::Label credits{"Label1"};

}  // namespace menu::about_ctl
