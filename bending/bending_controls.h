#pragma once
// The controls of the bending sheet (form3) by what they mean. The names
// are the widgets' object names; the layout, the sheet, the tests and the
// benchmarks take them from here. An option array's members are named by
// ui::memberName(array, index); their captions stand in the layout.
namespace bending::ctl {

// Title, headings and the date-and-time line.
inline constexpr const char* title = "Label5";
inline constexpr const char* inputHeading = "Label21";
inline constexpr const char* outputHeading = "Label11";
inline constexpr const char* dateTime = "Label28";

// Input boxes and their captions.
inline constexpr const char* beamWidth = "Text1";  // b, mm
inline constexpr const char* beamWidthCaption = "Label1";
inline constexpr const char* beamHeight = "Text2";  // h, mm
inline constexpr const char* beamHeightCaption = "Label2";
inline constexpr const char* tensionBars = "Text3";  // As, mm²
inline constexpr const char* tensionBarsCaption = "Label7";
inline constexpr const char* compressionBars = "Text4";  // As', mm²
inline constexpr const char* compressionBarsCaption = "Label8";
inline constexpr const char* momentAfter = "Text5";  // M, kN·m
inline constexpr const char* momentAfterCaption = "Label4";
inline constexpr const char* barDistance = "Text6";  // a, mm: captioned "混凝土保护层厚度"
inline constexpr const char* barDistanceCaption = "Label27";
inline constexpr const char* momentBefore = "Text7";  // Mok, kN·m
inline constexpr const char* momentBeforeCaption = "Label23";

// Option arrays, their groups and captions.
inline constexpr const char* concrete = "Option1";  // members 6 .. 11
inline constexpr const char* concreteGroup = "Frame1";
inline constexpr const char* concreteCaption = "Label3";
inline constexpr const char* steel = "Option2";  // members 3 .. 5
inline constexpr const char* steelGroup = "Frame2";
inline constexpr const char* steelCaption = "Label6";
inline constexpr const char* sheetGrade = "Option3";  // members 2, 3
inline constexpr const char* sheetGradeGroup = "Frame3";
inline constexpr const char* sheetGradeCaption = "Label9";
inline constexpr const char* thickness = "Option4";  // members 0 .. 3
inline constexpr const char* thicknessGroup = "Frame4";
inline constexpr const char* thicknessCaption = "Label20";
inline constexpr const char* layers = "Option5";  // members 0 .. 4; 0 lies under "一层"
inline constexpr const char* layersGroup = "Frame6";
inline constexpr const char* layersCaption = "Label10";
inline constexpr const char* barRows = "Option6";  // members 0, 1
inline constexpr const char* barRowsGroup = "Frame5";
inline constexpr const char* barRowsCaption = "Label32";

// Buttons.
inline constexpr const char* calculate = "Command1";
inline constexpr const char* writeReport = "Command2";
inline constexpr const char* rebarAreaCalculator = "Command3";  // opens Form8

// Result fields and their captions.
inline constexpr const char* gradeResult = "Label13";
inline constexpr const char* gradeResultCaption = "Label12";
inline constexpr const char* thicknessResult = "Label15";
inline constexpr const char* thicknessResultCaption = "Label14";
inline constexpr const char* layersResult = "Label17";
inline constexpr const char* layersResultCaption = "Label16";
inline constexpr const char* adhesiveResult = "Label19";
inline constexpr const char* adhesiveResultCaption = "Label18";
inline constexpr const char* bondLengthResult = "Label24";
inline constexpr const char* bondLengthResultCaption = "Label22";
inline constexpr const char* widthResult = "Label26";
inline constexpr const char* widthResultCaption = "Label25";

}  // namespace bending::ctl
