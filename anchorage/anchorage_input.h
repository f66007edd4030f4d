#pragma once
// The anchorage sheet's input as the engineer set it: each box's text as
// typed and each option's row or choice, read once when 计算 runs. From it:
// the checks it must pass before a design, the calculation with the least
// thickness of either length, and the plain list of named values a saved
// design holds.
#include <cstdint>
#include <optional>

#include "anchorage/anchorage_design.h"
#include "form/fields.h"
#include "materials/materials.h"
#include "numbers/entry.h"

namespace anchorage {

// The options, each in the order of its members, and their captions.
enum class SeismicZone { Six, Seven, Eight, Nine };
enum class SiteClass { Two, One, Three, Four };
enum class BarForce { Tension, Compression };
enum class Purpose { LoadBearing, Detailing };
inline constexpr const char* seismicZoneCaptions[] = {"六度区", "七度区", "八度区", "九度区"};
inline constexpr const char* siteClassCaptions[] = {"二类", "一类", "三类", "四类"};
inline constexpr const char* memberCaptions[] = {"悬挑结构构件", "重要非悬挑构件", "一般构件"};
inline constexpr const char* barForceCaptions[] = {"受拉钢筋", "受压钢筋"};
inline constexpr const char* purposeCaptions[] = {"受力植筋", "构造植筋"};

struct SheetInput {
    numbers::Millimetres d, cover, S1, S2;  // bar diameter, cover, spacing, edge distance
    numbers::Factor moisture, temperature;  // of the hole wall, of the service temperature
    materials::SteelBar steel;
    materials::Concrete concrete;
    SeismicZone zone = SeismicZone::Seven;
    SiteClass siteClass = SiteClass::Two;
    Member member = Member::Important;
    BarForce force = BarForce::Tension;
    Purpose purpose = Purpose::LoadBearing;
};

// What the sheet shows when it opens.
SheetInput defaultInput();

// The design's input: the boxes by the leading-number rule.
Input designInput(const SheetInput& in);

// The first check the input fails before a design: a box that holds no
// number, then the rules of the design (failedCheck); nullopt when it
// passes.
std::optional<form::Refusal> refusal(const SheetInput& in);

// A design of the input, with the least member thickness for either
// length as its box shows it.
struct Calculation {
    SheetInput input;
    Outcome outcome;
    std::optional<std::int16_t> tensionThickness, compressionThickness;
    // The thickness of the length the bar's force shows.
    std::int16_t thickness(BarForce force) const {
        return (force == BarForce::Tension ? tensionThickness : compressionThickness).value_or(0);
    }
};
Calculation calculate(const SheetInput& in);
// Whether the calculation gave lengths a member can hold: a length beyond
// any member, or beyond the arithmetic, is refused whole.
bool usable(const Calculation& c);

// The keys: d, cover, S1, S2, moisture, temperature, steel, concrete, zone,
// siteClass, member, force, purpose.
form::Fields toFields(const SheetInput& in);
std::optional<SheetInput> fromFields(const form::Fields& fields, std::string* why = nullptr);

}  // namespace anchorage
