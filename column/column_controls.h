#pragma once
// The controls of the column sheet (Form7) by what they mean. The names are
// the widgets' object names; the layout, the sheet and the tests take them
// from here.
namespace column::ctl {

inline constexpr const char* title = "Label1";
inline constexpr const char* inputHeading = "Label21";

// The caption array and its members.
inline constexpr const char* captions = "Label3";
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
inline constexpr const char* shape = "Option1";
inline constexpr const char* shapeGroup = "Frame1";
inline constexpr const char* shapeCaption = "Label2";

// Input boxes.
inline constexpr const char* length = "Text1";    // mm, square column
inline constexpr const char* width = "Text2";     // mm, square column
inline constexpr const char* diameter = "Text3";  // mm, round column
inline constexpr const char* cover = "Text4";     // mm
inline constexpr const char* coverCaption = "Label8";
inline constexpr const char* axialForce = "Text5";  // N, as typed
inline constexpr const char* axialForceCaption = "Label4";
inline constexpr const char* barArea = "Text6";  // As, mm², as typed

// Material options: Frame3 inside Frame2 holds the concrete grades.
inline constexpr const char* concrete = "Option2";  // members 0 .. 5
inline constexpr const char* concreteOuterGroup = "Frame2";
inline constexpr const char* concreteGroup = "Frame3";
inline constexpr const char* steel = "Option3";  // members 0 .. 2
inline constexpr const char* steelGroup = "Frame4";

}  // namespace column::ctl
