#pragma once
// The controls of the anchorage sheet (Form9) by what they mean. The names
// are the widgets' object names; the layout, the sheet, the tests and the
// benchmarks take them from here. An option array's members are named by
// ui::memberName(array, index); their captions stand in the layout.
#include "form/form_model.h"

namespace anchorage::ctl {

// Title and headings.
inline constexpr ui::Label title{"Label1"};
inline constexpr ui::Label inputHeading{"Label3"};
inline constexpr ui::Label outputHeading{"Label11"};

// Input boxes and their captions.
inline constexpr ui::TextBox barDiameter{"Text1"};  // d, mm
inline constexpr ui::Label barDiameterCaption{"Label2"};
inline constexpr ui::TextBox cover{"Text2"};  // mm, kept but not used
inline constexpr ui::Label coverCaption{"Label5"};
inline constexpr ui::TextBox barSpacing{"Text3"};  // S1, mm
inline constexpr ui::Label barSpacingCaption{"Label7"};
inline constexpr ui::TextBox edgeDistance{"Text4"};  // S2, mm
inline constexpr ui::Label edgeDistanceCaption{"Label8"};
inline constexpr ui::TextBox moistureFactor{"Text8"};
inline constexpr ui::Label moistureFactorCaption{"Label17"};
inline constexpr ui::Label moistureFactorNote{"Label19"};
inline constexpr ui::TextBox temperatureFactor{"Text9"};
inline constexpr ui::Label temperatureFactorCaption{"Label16"};
inline constexpr ui::Label temperatureFactorNote{"Label18"};

// Option arrays, their groups and captions.
inline constexpr ui::OptionArray steel{"Option1"};  // members 0 .. 3
inline constexpr ui::Group steelGroup{"Frame1"};
inline constexpr ui::Label steelCaption{"Label4"};
inline constexpr ui::OptionArray concrete{"Option2"};  // 1 C20, 0 C25, 2 .. 5 C30 .. C45
inline constexpr ui::Group concreteGroup{"Frame2"};
inline constexpr ui::Label concreteCaption{"Label6"};
inline constexpr ui::OptionArray seismicZone{"Option3"};  // members 0 .. 3: 六度区 .. 九度区
inline constexpr ui::Group seismicZoneGroup{"Frame3"};
inline constexpr ui::Label seismicZoneCaption{"Label9"};
inline constexpr ui::OptionArray siteClass{"Option4"};  // 1 一类, 0 二类, 2 三类, 3 四类
inline constexpr ui::Group siteClassGroup{"Frame4"};
inline constexpr ui::Label siteClassCaption{"Label10"};
inline constexpr ui::OptionArray member{"Option5"};  // 0 cantilever, 1 important, 2 ordinary
inline constexpr ui::Group memberGroup{"Frame5"};
inline constexpr ui::Label memberCaption{"Label15"};
inline constexpr ui::OptionArray barForce{"Option6"};  // 0 tension, 1 compression
inline constexpr ui::Group barForceGroup{"Frame6"};
inline constexpr ui::Label barForceCaption{"Label21"};
inline constexpr ui::OptionArray purpose{"Option7"};  // 0 load-bearing, 1 constructional
inline constexpr ui::Group purposeGroup{"Frame7"};
inline constexpr ui::Label purposeCaption{"Label23"};

// Buttons and the spacing diagram.
inline constexpr ui::Button calculate{"Command3"};
inline constexpr ui::Button showDiagram{"Command1"};
inline constexpr ui::Button hideDiagram{"Command2"};
inline constexpr ui::Picture diagram{"Picture1"};

// Result boxes and their captions.
inline constexpr ui::TextBox tensionLength{"Text6"};
inline constexpr ui::Label tensionLengthCaption{"Label12"};
inline constexpr ui::TextBox compressionLength{"Text10"};
inline constexpr ui::Label compressionLengthCaption{"Label20"};
inline constexpr ui::TextBox minThickness{"Text11"};
inline constexpr ui::Label minThicknessCaption{"Label22"};
inline constexpr ui::TextBox pullOut{"Text5"};
inline constexpr ui::Label pullOutCaption{"Label13"};
inline constexpr ui::TextBox adhesive{"Text7"};
inline constexpr ui::Label adhesiveCaption{"Label14"};

}  // namespace anchorage::ctl
