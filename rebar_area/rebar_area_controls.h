#pragma once
// The controls of the rebar area calculator (Form8) by what they mean. The
// names are the widgets' object names; the layout, the calculator and the
// tests take them from here.
namespace rebar_area::ctl {

inline constexpr const char* firstRowHeading = "Label5";
inline constexpr const char* firstDiameter = "Text1";  // d1, mm
inline constexpr const char* firstDiameterCaption = "Label1";
inline constexpr const char* firstCount = "Text2";  // n1
inline constexpr const char* firstCountCaption = "Label2";

inline constexpr const char* secondRowHeading = "Label6";
inline constexpr const char* secondDiameter = "Text3";  // d2, mm
inline constexpr const char* secondDiameterCaption = "Label7";
inline constexpr const char* secondCount = "Text4";  // n2
inline constexpr const char* secondCountCaption = "Label8";

inline constexpr const char* thirdRowHeading = "Label4";
inline constexpr const char* thirdDiameter = "Text6";  // d3, mm
inline constexpr const char* thirdDiameterCaption = "Label9";
inline constexpr const char* thirdCount = "Text7";  // n3
inline constexpr const char* thirdCountCaption = "Label10";

inline constexpr const char* total = "Text5";  // As, mm²
inline constexpr const char* totalCaption = "Label3";
inline constexpr const char* calculate = "Command1";

}  // namespace rebar_area::ctl
