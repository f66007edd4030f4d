#pragma once
// The controls of the rebar area calculator (Form8) by what they mean. The
// names are the widgets' object names; the layout, the calculator and the
// tests take them from here.
#include "form/form_model.h"

namespace rebar_area::ctl {

inline constexpr ui::Label firstRowHeading{"Label5"};
inline constexpr ui::TextBox firstDiameter{"Text1"};  // d1, mm
inline constexpr ui::Label firstDiameterCaption{"Label1"};
inline constexpr ui::TextBox firstCount{"Text2"};  // n1
inline constexpr ui::Label firstCountCaption{"Label2"};

inline constexpr ui::Label secondRowHeading{"Label6"};
inline constexpr ui::TextBox secondDiameter{"Text3"};  // d2, mm
inline constexpr ui::Label secondDiameterCaption{"Label7"};
inline constexpr ui::TextBox secondCount{"Text4"};  // n2
inline constexpr ui::Label secondCountCaption{"Label8"};

inline constexpr ui::Label thirdRowHeading{"Label4"};
inline constexpr ui::TextBox thirdDiameter{"Text6"};  // d3, mm
inline constexpr ui::Label thirdDiameterCaption{"Label9"};
inline constexpr ui::TextBox thirdCount{"Text7"};  // n3
inline constexpr ui::Label thirdCountCaption{"Label10"};

inline constexpr ui::TextBox total{"Text5"};  // As, mm²
inline constexpr ui::Label totalCaption{"Label3"};
inline constexpr ui::Button calculate{"Command1"};

}  // namespace rebar_area::ctl
