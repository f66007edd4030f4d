#pragma once
// The controls of the bending sheet (form3) by what they mean. The names
// are the widgets' object names; the layout, the sheet, the tests and the
// benchmarks take them from here. An option array's members are named by
// ui::memberName(array, index); their captions stand in the layout.
#include "form/form_model.h"

namespace bending::ctl {

// Title, headings and the date-and-time line.
inline constexpr ui::Label title{"Label5"};
inline constexpr ui::Label inputHeading{"Label21"};
inline constexpr ui::Label outputHeading{"Label11"};
inline constexpr ui::Label dateTime{"Label28"};

// Input boxes and their captions.
inline constexpr ui::TextBox beamWidth{"Text1"};  // b, mm
inline constexpr ui::Label beamWidthCaption{"Label1"};
inline constexpr ui::TextBox beamHeight{"Text2"};  // h, mm
inline constexpr ui::Label beamHeightCaption{"Label2"};
inline constexpr ui::TextBox tensionBars{"Text3"};  // As, mm²
inline constexpr ui::Label tensionBarsCaption{"Label7"};
inline constexpr ui::TextBox compressionBars{"Text4"};  // As', mm²
inline constexpr ui::Label compressionBarsCaption{"Label8"};
inline constexpr ui::TextBox momentAfter{"Text5"};  // M, kN·m
inline constexpr ui::Label momentAfterCaption{"Label4"};
inline constexpr ui::TextBox barDistance{"Text6"};  // a, mm: captioned "钢筋合力点至边缘距离a"
inline constexpr ui::Label barDistanceCaption{"Label27"};
inline constexpr ui::TextBox momentBefore{"Text7"};  // Mok, kN·m
inline constexpr ui::Label momentBeforeCaption{"Label23"};

// Option arrays, their groups and captions.
inline constexpr ui::OptionArray concrete{"Option1"};  // members 6 .. 13
inline constexpr ui::Group concreteGroup{"Frame1"};
inline constexpr ui::Label concreteCaption{"Label3"};
inline constexpr ui::OptionArray steel{"Option2"};  // members 3 .. 7
inline constexpr ui::Group steelGroup{"Frame2"};
inline constexpr ui::Label steelCaption{"Label6"};
inline constexpr ui::OptionArray sheetGrade{"Option3"};  // members 2, 3
inline constexpr ui::Group sheetGradeGroup{"Frame3"};
inline constexpr ui::Label sheetGradeCaption{"Label9"};
inline constexpr ui::OptionArray thickness{"Option4"};  // members 0 .. 3
inline constexpr ui::Group thicknessGroup{"Frame4"};
inline constexpr ui::Label thicknessCaption{"Label20"};
inline constexpr ui::OptionArray layers{"Option5"};  // members 0 .. 4; 0 lies under "一层"
inline constexpr ui::Group layersGroup{"Frame6"};
inline constexpr ui::Label layersCaption{"Label10"};
inline constexpr ui::OptionArray barRows{"Option6"};  // members 0, 1
inline constexpr ui::Group barRowsGroup{"Frame5"};
inline constexpr ui::Label barRowsCaption{"Label32"};
inline constexpr ui::OptionArray memberClass{"Option7"};  // 0 important, 1 ordinary
inline constexpr ui::Group memberClassGroup{"Frame7"};
inline constexpr ui::Label memberClassCaption{"Label33"};

// Buttons.
inline constexpr ui::Button calculate{"Command1"};
inline constexpr ui::Button writeReport{"Command2"};
inline constexpr ui::Button rebarAreaCalculator{"Command3"};  // opens Form8

// Result fields and their captions.
inline constexpr ui::Label gradeResult{"Label13"};
inline constexpr ui::Label gradeResultCaption{"Label12"};
inline constexpr ui::Label thicknessResult{"Label15"};
inline constexpr ui::Label thicknessResultCaption{"Label14"};
inline constexpr ui::Label layersResult{"Label17"};
inline constexpr ui::Label layersResultCaption{"Label16"};
inline constexpr ui::Label adhesiveResult{"Label19"};
inline constexpr ui::Label adhesiveResultCaption{"Label18"};
inline constexpr ui::Label bondLengthResult{"Label24"};
inline constexpr ui::Label bondLengthResultCaption{"Label22"};
inline constexpr ui::Label widthResult{"Label26"};
inline constexpr ui::Label widthResultCaption{"Label25"};

}  // namespace bending::ctl
