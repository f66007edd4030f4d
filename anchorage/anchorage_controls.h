#pragma once
// The controls of the anchorage sheet (Form9) by what they mean. The names
// are the widgets' object names; the layout, the sheet, the tests and the
// benchmarks take them from here. An option array's members are named by
// ui::memberName(array, index); their captions stand in the layout.
namespace anchorage::ctl {

// Title and headings.
inline constexpr const char* title = "Label1";
inline constexpr const char* inputHeading = "Label3";
inline constexpr const char* outputHeading = "Label11";

// Input boxes and their captions.
inline constexpr const char* barDiameter = "Text1";  // d, mm
inline constexpr const char* barDiameterCaption = "Label2";
inline constexpr const char* cover = "Text2";  // mm, kept but not used
inline constexpr const char* coverCaption = "Label5";
inline constexpr const char* barSpacing = "Text3";  // S1, mm
inline constexpr const char* barSpacingCaption = "Label7";
inline constexpr const char* edgeDistance = "Text4";  // S2, mm
inline constexpr const char* edgeDistanceCaption = "Label8";
inline constexpr const char* moistureFactor = "Text8";
inline constexpr const char* moistureFactorCaption = "Label17";
inline constexpr const char* moistureFactorNote = "Label19";
inline constexpr const char* temperatureFactor = "Text9";
inline constexpr const char* temperatureFactorCaption = "Label16";
inline constexpr const char* temperatureFactorNote = "Label18";

// Option arrays, their groups and captions.
inline constexpr const char* steel = "Option1";  // members 0 .. 2
inline constexpr const char* steelGroup = "Frame1";
inline constexpr const char* steelCaption = "Label4";
inline constexpr const char* concrete = "Option2";  // 1 C20, 0 C25, 2 .. 5 C30 .. C45
inline constexpr const char* concreteGroup = "Frame2";
inline constexpr const char* concreteCaption = "Label6";
inline constexpr const char* seismicZone = "Option3";  // members 0 .. 3: 六度区 .. 九度区
inline constexpr const char* seismicZoneGroup = "Frame3";
inline constexpr const char* seismicZoneCaption = "Label9";
inline constexpr const char* siteClass = "Option4";  // 1 一类, 0 二类, 2 三类, 3 四类
inline constexpr const char* siteClassGroup = "Frame4";
inline constexpr const char* siteClassCaption = "Label10";
inline constexpr const char* member = "Option5";  // 0 cantilever, 1 important, 2 ordinary
inline constexpr const char* memberGroup = "Frame5";
inline constexpr const char* memberCaption = "Label15";
inline constexpr const char* barForce = "Option6";  // 0 tension, 1 compression
inline constexpr const char* barForceGroup = "Frame6";
inline constexpr const char* barForceCaption = "Label21";
inline constexpr const char* purpose = "Option7";  // 0 load-bearing, 1 constructional
inline constexpr const char* purposeGroup = "Frame7";
inline constexpr const char* purposeCaption = "Label23";

// Buttons and the spacing diagram.
inline constexpr const char* calculate = "Command3";
inline constexpr const char* showDiagram = "Command1";
inline constexpr const char* hideDiagram = "Command2";
inline constexpr const char* diagram = "Picture1";

// Result boxes and their captions.
inline constexpr const char* tensionLength = "Text6";
inline constexpr const char* tensionLengthCaption = "Label12";
inline constexpr const char* compressionLength = "Text10";
inline constexpr const char* compressionLengthCaption = "Label20";
inline constexpr const char* minThickness = "Text11";
inline constexpr const char* minThicknessCaption = "Label22";
inline constexpr const char* pullOut = "Text5";
inline constexpr const char* pullOutCaption = "Label13";
inline constexpr const char* adhesive = "Text7";
inline constexpr const char* adhesiveCaption = "Label14";

}  // namespace anchorage::ctl
