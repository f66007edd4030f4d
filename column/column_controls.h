#pragma once
// The controls of the column sheet (Form7) by what they mean. The names are
// the widgets' object names; the layout, the sheet and the tests take them
// from here.
#include "form/form_model.h"

namespace column::ctl {

inline constexpr ui::Label title{"Label1"};
inline constexpr ui::Label inputHeading{"Label21"};

// The caption array and its members.
inline constexpr ui::LabelArray captions{"Label3"};
enum Caption : int {
    widthCaption = 0,
    lengthCaption = 1,
    diameterCaption = 2,
    concreteCaption = 3,
    steelCaption = 4,
    barAreaCaption = 5,
    stirrupAreaCaption = 6,
};

// The shape options: 0 square, 1 round.
inline constexpr ui::OptionArray shape{"Option1"};
inline constexpr ui::Group shapeGroup{"Frame1"};
inline constexpr ui::Label shapeCaption{"Label2"};

// Input boxes.
inline constexpr ui::TextBox length{"Text1"};    // mm, square column
inline constexpr ui::TextBox width{"Text2"};     // mm, square column
inline constexpr ui::TextBox diameter{"Text3"};  // mm, round column
inline constexpr ui::TextBox cover{"Text4"};     // mm
inline constexpr ui::Label coverCaption{"Label8"};
inline constexpr ui::TextBox axialForce{"Text5"};  // N, as typed
inline constexpr ui::Label axialForceCaption{"Label4"};
inline constexpr ui::TextBox barArea{"Text6"};  // As, mm², as typed

// Material options: Frame3 inside Frame2 holds the concrete grades.
inline constexpr ui::OptionArray concrete{"Option2"};  // members 0 .. 5
inline constexpr ui::Group concreteOuterGroup{"Frame2"};
inline constexpr ui::Group concreteGroup{"Frame3"};
inline constexpr ui::OptionArray steel{"Option3"};  // members 0 .. 2
inline constexpr ui::Group steelGroup{"Frame4"};

}  // namespace column::ctl
