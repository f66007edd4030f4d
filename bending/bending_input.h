#pragma once
// The bending sheet's input as the engineer set it: each box's text as
// typed and each option's row, read once when 计算 runs. From it: the
// checks it must pass before a design, the calculation, and the plain list
// of named values a saved design holds.
#include <optional>

#include "bending/bending_design.h"
#include "form/fields.h"
#include "materials/materials.h"
#include "numbers/entry.h"

namespace bending {

enum class BarRows { Single, TwoOrMore };
// The options' captions, in the order of BarRows.
inline constexpr const char* barRowsCaptions[] = {"单排", "双排以上"};

struct SheetInput {
    numbers::Millimetres b, h;
    numbers::SquareMillimetres As, AsPrime;  // tension and compression bars
    numbers::KilonewtonMetres M, Mok;        // after and before strengthening
    numbers::Millimetres a;                  // bars' centroid to the tension face
    materials::Concrete concrete;
    materials::SteelBar steel;
    materials::SheetGrade sheetGrade;
    materials::SheetThickness thickness;
    materials::LayerCount layers;
    BarRows barRows = BarRows::Single;
    materials::MemberClassRow memberClass;
};

// What the sheet shows when it opens.
SheetInput defaultInput();

// The design's input: the boxes by the leading-number rule.
Input designInput(const SheetInput& in);

// The first check the input fails before a design: a box that holds no
// number, then a figure out of its range; nullopt when it passes.
std::optional<form::Refusal> refusal(const SheetInput& in);

// A design of the input, as the screen, the report and the book show it.
struct Calculation {
    SheetInput input;
    Outcome outcome;
};
Calculation calculate(const SheetInput& in);

// The keys: b, h, As, As2, M, a, M0k, concrete, steel, sheetGrade,
// thickness, layers, barRows, memberClass.
form::Fields toFields(const SheetInput& in);
// Refused (nullopt, the reason in `why`) when a key is missing or a caption
// names no option.
std::optional<SheetInput> fromFields(const form::Fields& fields, std::string* why = nullptr);

}  // namespace bending
