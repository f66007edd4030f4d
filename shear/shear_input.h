#pragma once
// The shear sheet's input as the engineer set it: each box's text as typed,
// each option's row or choice, and the load's distance as answered; read
// once when 计算 runs. From it: the shear span, the checks it must pass
// before a design, the calculation, and the plain list of named values a
// saved design holds.
#include <optional>

#include "form/fields.h"
#include "materials/materials.h"
#include "numbers/entry.h"
#include "shear/shear_design.h"

namespace shear {

// The options' captions, in the order of Load and of HoopForm.
inline constexpr const char* loadCaptions[] = {"集中荷载", "均布荷载", "其它荷载"};
inline constexpr const char* hoopFormCaptions[] = {"环形箍及加锚封闭箍", "胶锚或钢板锚U形箍", "加织物压条的一般U形箍"};
// What is said of a concentrated or other load without a usable distance.
inline constexpr const char* noDistance = "未正确输入荷载至支座或节点边缘的距离，请重新选择荷载类型并输入距离";
// The member of the load-type options that stands for a load.
int loadTypeMember(Load load);

struct SheetInput {
    numbers::Millimetres b, h;
    numbers::Kilonewtons V;
    numbers::Millimetres a;
    numbers::Count legs;               // stirrup legs
    numbers::Millimetres Sf, hf, s;    // strip spacing, strip height, stirrup spacing
    numbers::Count layers;
    numbers::Millimetres stirrupDiameter;
    materials::Concrete concrete;
    materials::SheetGrade sheetGrade;
    materials::SteelBar stirrupSteel;
    Load loadType = Load::Uniform;
    // The distance from a concentrated or other load to the support edge as
    // answered; empty when no usable one was given.
    numbers::Millimetres loadDistance;
    HoopForm hoopForm = HoopForm::AnchoredU;
    materials::SheetThickness thickness;
    materials::MemberClassRow memberClass;
};

// The distance answered, mm: a positive number, else 0.
double loadDistance(const SheetInput& in);
// The shear span of the load over the beam's depth h − a as it stands.
ShearSpan shearSpan(const SheetInput& in);
// What the sheet shows when it opens.
SheetInput defaultInput();

// The design's input: whole-number boxes beyond a 16-bit field read 0.
Input designInput(const SheetInput& in);

// The first check the input fails before a design: a box that holds no
// number, a figure out of its range, then a concentrated or other load
// without a usable distance; nullopt when it passes.
std::optional<form::Refusal> refusal(const SheetInput& in);

// A design of the input, as the screen, the report and the book show it.
struct Calculation {
    SheetInput input;
    Outcome outcome;
};
Calculation calculate(const SheetInput& in);

// The keys: b, h, V, a, legs, Sf, hf, s, layers, stirrupDiameter,
// concrete, sheetGrade, stirrupSteel, loadType, loadDistance, hoopForm,
// thickness, memberClass.
form::Fields toFields(const SheetInput& in);
std::optional<SheetInput> fromFields(const form::Fields& fields, std::string* why = nullptr);

}  // namespace shear
