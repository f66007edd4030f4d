#pragma once
// The controls of the shear sheet (Form4) by what they mean. The names are
// the widgets' object names; the layout, the sheet, the tests and the
// benchmarks take them from here. An option array's members are named by
// ui::memberName(array, index); their captions stand in the layout.
namespace shear::ctl {

// Title, headings and the date-and-time line.
inline constexpr const char* title = "Label5";
inline constexpr const char* inputHeading = "Label21";
inline constexpr const char* outputHeading = "Label11";
inline constexpr const char* dateTime = "Label32";

// Input boxes and their captions.
inline constexpr const char* beamWidth = "Text1";  // b, mm, whole number
inline constexpr const char* beamWidthCaption = "Label1";
inline constexpr const char* beamHeight = "Text2";  // h, mm, whole number
inline constexpr const char* beamHeightCaption = "Label2";
inline constexpr const char* shearForce = "Text3";  // V, kN
inline constexpr const char* shearForceCaption = "Label23";
inline constexpr const char* barDistance = "Text4";  // a, mm, whole number: captioned "保护层厚度"
inline constexpr const char* barDistanceCaption = "Label8";
inline constexpr const char* stirrupLegs = "Text5";  // n, whole number
inline constexpr const char* stirrupLegsCaption = "Label10";
inline constexpr const char* stripSpacing = "Text6";  // Sf, mm, whole number
inline constexpr const char* stripSpacingCaption = "Label12";
inline constexpr const char* stripHeight = "Text7";  // hf, mm
inline constexpr const char* stripHeightCaption = "Label14";
inline constexpr const char* stirrupSpacing = "Text8";  // s, mm, whole number
inline constexpr const char* stirrupSpacingCaption = "Label4";
inline constexpr const char* layers = "Text9";  // nf, whole number 1 .. 4
inline constexpr const char* layersCaption = "Label15";
inline constexpr const char* stirrupDiameter = "Text10";  // d, mm
inline constexpr const char* stirrupDiameterCaption = "Label7";

// Option arrays, their groups and captions.
inline constexpr const char* concrete = "Option1";  // members 6 .. 11
inline constexpr const char* concreteGroup = "Frame1";
inline constexpr const char* concreteCaption = "Label3";
inline constexpr const char* sheetGrade = "Option2";  // members 0, 1
inline constexpr const char* sheetGradeGroup = "Frame2";
inline constexpr const char* sheetGradeCaption = "Label16";
inline constexpr const char* stirrupSteel = "Option4";  // members 0 .. 2
inline constexpr const char* stirrupSteelGroup = "Frame4";
inline constexpr const char* stirrupSteelCaption = "Label6";
inline constexpr const char* loadType = "Option5";  // 1 concentrated, 2 uniform, 0 other
inline constexpr const char* loadTypeGroup = "Frame5";
inline constexpr const char* loadTypeCaption = "Label9";
inline constexpr const char* hoopForm = "Option6";  // members 0 .. 2
inline constexpr const char* hoopFormGroup = "Frame6";
inline constexpr const char* hoopFormCaption = "Label13";
inline constexpr const char* thickness = "Option7";  // members 0 .. 3
inline constexpr const char* thicknessGroup = "Frame7";
inline constexpr const char* thicknessCaption = "Label20";

// Buttons.
inline constexpr const char* calculate = "Command1";
inline constexpr const char* stripSpacingLegend = "Command2";  // opens Form5
inline constexpr const char* hoopFormLegend = "Command3";      // opens Form6
inline constexpr const char* writeReport = "Command4";
inline constexpr const char* stripHeightLegend = "Command5";  // opens Form5

// Result fields and their captions.
inline constexpr const char* gradeResult = "Label19";  // set by the sheet-grade options
inline constexpr const char* gradeResultCaption = "Label18";
inline constexpr const char* thicknessResult = "Label24";  // set by the thickness options
inline constexpr const char* thicknessResultCaption = "Label22";
inline constexpr const char* layersResult = "Label27";
inline constexpr const char* layersResultCaption = "Label26";
inline constexpr const char* adhesiveResult = "Label29";
inline constexpr const char* adhesiveResultCaption = "Label28";
inline constexpr const char* waistStripResult = "Label31";
inline constexpr const char* waistStripResultCaption = "Label30";
inline constexpr const char* widthResult = "Label17";
inline constexpr const char* widthResultCaption = "Label25";

}  // namespace shear::ctl
