#pragma once
// The controls of the shear sheet (Form4) by what they mean. The names are
// the widgets' object names; the layout, the sheet, the tests and the
// benchmarks take them from here. An option array's members are named by
// ui::memberName(array, index); their captions stand in the layout.
#include "form/form_model.h"

namespace shear::ctl {

// Title, headings and the date-and-time line.
inline constexpr ui::Label title{"Label5"};
inline constexpr ui::Label inputHeading{"Label21"};
inline constexpr ui::Label outputHeading{"Label11"};
inline constexpr ui::Label dateTime{"Label32"};

// Input boxes and their captions.
inline constexpr ui::TextBox beamWidth{"Text1"};  // b, mm, whole number
inline constexpr ui::Label beamWidthCaption{"Label1"};
inline constexpr ui::TextBox beamHeight{"Text2"};  // h, mm, whole number
inline constexpr ui::Label beamHeightCaption{"Label2"};
inline constexpr ui::TextBox shearForce{"Text3"};  // V, kN
inline constexpr ui::Label shearForceCaption{"Label23"};
inline constexpr ui::TextBox barDistance{"Text4"};  // a, mm, whole number: captioned "钢筋合力点至边缘距离a"
inline constexpr ui::Label barDistanceCaption{"Label8"};
inline constexpr ui::TextBox stirrupLegs{"Text5"};  // n, whole number
inline constexpr ui::Label stirrupLegsCaption{"Label10"};
inline constexpr ui::TextBox stripSpacing{"Text6"};  // Sf, mm, whole number
inline constexpr ui::Label stripSpacingCaption{"Label12"};
inline constexpr ui::TextBox stripHeight{"Text7"};  // hf, mm
inline constexpr ui::Label stripHeightCaption{"Label14"};
inline constexpr ui::TextBox stirrupSpacing{"Text8"};  // s, mm, whole number
inline constexpr ui::Label stirrupSpacingCaption{"Label4"};
inline constexpr ui::TextBox layers{"Text9"};  // nf, whole number 1 .. 4
inline constexpr ui::Label layersCaption{"Label15"};
inline constexpr ui::TextBox stirrupDiameter{"Text10"};  // d, mm
inline constexpr ui::Label stirrupDiameterCaption{"Label7"};

// Option arrays, their groups and captions.
inline constexpr ui::OptionArray concrete{"Option1"};  // members 6 .. 13
inline constexpr ui::Group concreteGroup{"Frame1"};
inline constexpr ui::Label concreteCaption{"Label3"};
inline constexpr ui::OptionArray sheetGrade{"Option2"};  // members 0, 1
inline constexpr ui::Group sheetGradeGroup{"Frame2"};
inline constexpr ui::Label sheetGradeCaption{"Label16"};
inline constexpr ui::OptionArray stirrupSteel{"Option4"};  // members 0 .. 4
inline constexpr ui::Group stirrupSteelGroup{"Frame4"};
inline constexpr ui::Label stirrupSteelCaption{"Label6"};
inline constexpr ui::OptionArray loadType{"Option5"};  // 1 concentrated, 2 uniform, 0 other
inline constexpr ui::Group loadTypeGroup{"Frame5"};
inline constexpr ui::Label loadTypeCaption{"Label9"};
inline constexpr ui::OptionArray hoopForm{"Option6"};  // members 0 .. 2
inline constexpr ui::Group hoopFormGroup{"Frame6"};
inline constexpr ui::Label hoopFormCaption{"Label13"};
inline constexpr ui::OptionArray thickness{"Option7"};  // members 0 .. 3
inline constexpr ui::Group thicknessGroup{"Frame7"};
inline constexpr ui::Label thicknessCaption{"Label20"};
inline constexpr ui::OptionArray memberClass{"Option8"};  // 0 important, 1 ordinary
inline constexpr ui::Group memberClassGroup{"Frame8"};
inline constexpr ui::Label memberClassCaption{"Label33"};

// Buttons.
inline constexpr ui::Button calculate{"Command1"};
inline constexpr ui::Button stripSpacingLegend{"Command2"};  // opens Form5
inline constexpr ui::Button hoopFormLegend{"Command3"};      // opens Form6
inline constexpr ui::Button writeReport{"Command4"};
inline constexpr ui::Button stripHeightLegend{"Command5"};  // opens Form5

// Result fields and their captions.
inline constexpr ui::Label gradeResult{"Label19"};  // set by the sheet-grade options
inline constexpr ui::Label gradeResultCaption{"Label18"};
inline constexpr ui::Label thicknessResult{"Label24"};  // set by the thickness options
inline constexpr ui::Label thicknessResultCaption{"Label22"};
inline constexpr ui::Label layersResult{"Label27"};
inline constexpr ui::Label layersResultCaption{"Label26"};
inline constexpr ui::Label adhesiveResult{"Label29"};
inline constexpr ui::Label adhesiveResultCaption{"Label28"};
inline constexpr ui::Label waistStripResult{"Label31"};
inline constexpr ui::Label waistStripResultCaption{"Label30"};
inline constexpr ui::Label widthResult{"Label17"};
inline constexpr ui::Label widthResultCaption{"Label25"};

}  // namespace shear::ctl
