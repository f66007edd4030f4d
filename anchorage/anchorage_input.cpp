/*
 * Turns the sheet's typed texts and option choices into the design's Input, checks them, runs the
 * design and converts the input to and from saved fields. refusal first rejects any box without a
 * number. Only after that does it build the design input and ask failedCheck for the first broken
 * rule, mapping it to a message and the control it concerns. calculate returns the outcome with
 * the least thickness for both lengths, and usable accepts it only when the verdict is Designed
 * and both thicknesses fit an int16. toFields and fromFields share the same keys and caption
 * tables.
 */
#include "anchorage/anchorage_input.h"

#include "anchorage/anchorage_controls.h"

namespace anchorage {

namespace {

// The message of a failed check and the control it concerns.
form::Refusal checkText(Check check) {
    // The focus controls are the box or option the message is about. The two option rules point at
    // member 0 of their array: 一级 steel and the cantilever member.
    switch (check) {
    case Check::Diameter: return {"钢筋直径较少使用，请核实", ctl::barDiameter};
    case Check::Spacing: return {"植筋间距太小，不满足构造要求", ctl::barSpacing};
    case Check::EdgeDistance: return {"植筋边距太小，不满足构造要求", ctl::edgeDistance};
    case Check::PlainBars: return {"植筋应采用带肋钢筋，请选用二级、三级钢或HRB500", ctl::steel.member(0)};
    case Check::CantileverOnC20:
        return {"悬挑构件植筋时原构件混凝土强度等级不应低于C25", ctl::member.member(0)};
    case Check::MoistureFactor: return {"混凝土孔壁潮湿影响系数不应小于1.1", ctl::moistureFactor};
    case Check::TemperatureFactor: return {"使用环境的温度影响系数不应小于1.0", ctl::temperatureFactor};
    }
    // Reached only for a value outside the enum.
    return {"", ctl::barDiameter};
}

}  // namespace

// The defaults give S1 = 7.5d and S2 = 3.75d, spacing class A. The lookups are dereferenced, so
// "三级" and "C30" must exist in the material tables.
SheetInput defaultInput() {
    return {.d = {"20"},
            .cover = {"25"},
            .S1 = {"150"},
            .S2 = {"75"},
            .moisture = {"1.1"},
            .temperature = {"1"},
            .steel = *materials::steelBar("三级"),
            .concrete = *materials::concrete("C30"),
            .zone = SeismicZone::Seven,
            .siteClass = SiteClass::Two,
            .member = Member::Important,
            .force = BarForce::Tension,
            .purpose = Purpose::LoadBearing};
}

Input designInput(const SheetInput& in) {
    const double d = in.d.value();
    const MemberFactors factors = memberFactors(in.member);
    // Site classes by member: 二类, 一类, 三类, 四类.
    const int siteClasses[] = {2, 1, 3, 4};
    // fbd is 2.3 for C20, 2.7 for C25 and 0 otherwise; design replaces it from its own table for
    // C30 to C45.
    return {.d = d,
            .As = barArea(d),
            .S1 = in.S1.value(),
            .S2 = in.S2.value(),
            .fy = static_cast<double>(in.steel.strength),
            .fcuk = in.concrete.fcuk,
            .fbd = ownBondStrength(in.concrete.fcuk),
            .zoneNo = static_cast<int>(in.zone) + 1,
            .siteClassNo = siteClasses[static_cast<int>(in.siteClass)],
            .member = in.member,
            .memberFactor = factors.member,
            .cantileverFactor = factors.cantilever,
            .moistureFactor = in.moisture.value(),
            .temperatureFactor = in.temperature.value(),
            .loadBearing = in.purpose == Purpose::LoadBearing,
            .plainBars = in.steel.caption[0] != '\0' && !in.steel.ribbed};
}

std::optional<form::Refusal> refusal(const SheetInput& in) {
    // A box without a number is refused, not read as 0.
    if (auto refused = form::firstRefusal({
        {!in.d.holdsNumber(), {"请输入有效的钢筋直径", ctl::barDiameter}},
        {!in.cover.holdsNumber(), {"请输入有效的保护层厚度", ctl::cover}},
        {!in.S1.holdsNumber(), {"请输入有效的植筋间距S1", ctl::barSpacing}},
        {!in.S2.holdsNumber(), {"请输入有效的植筋边距S2", ctl::edgeDistance}},
        {!in.moisture.holdsNumber(), {"请输入有效的混凝土孔壁潮湿影响系数", ctl::moistureFactor}},
        {!in.temperature.holdsNumber(), {"请输入有效的使用环境的温度影响系数", ctl::temperatureFactor}},
        }))
        return refused;
    // designInput reads each box's value, so it runs only after every box has passed the number
    // checks.
    if (const std::optional<Check> failed = failedCheck(designInput(in))) return checkText(*failed);
    return std::nullopt;
}

Calculation calculate(const SheetInput& in) {
    const Input design = designInput(in);
    const Outcome out = anchorage::design(design);
    // Both thicknesses are computed, so switching between tension and compression needs no new
    // design.
    return {in, out, minimumThickness(out, true, design.d), minimumThickness(out, false, design.d)};
}

bool usable(const Calculation& c) {
    // A thickness is empty when the length plus 2(d + 6) leaves the int16 range.
    return c.outcome.verdict != Verdict::Refused && c.tensionThickness && c.compressionThickness;
}

form::Fields toFields(const SheetInput& in) {
    return {{"d", in.d.text},
            {"cover", in.cover.text},
            {"S1", in.S1.text},
            {"S2", in.S2.text},
            {"moisture", in.moisture.text},
            {"temperature", in.temperature.text},
            {"steel", in.steel.caption},
            {"concrete", in.concrete.grade},
            {"zone", seismicZoneCaptions[static_cast<int>(in.zone)]},
            {"siteClass", siteClassCaptions[static_cast<int>(in.siteClass)]},
            {"member", memberCaptions[static_cast<int>(in.member)]},
            {"force", barForceCaptions[static_cast<int>(in.force)]},
            {"purpose", purposeCaptions[static_cast<int>(in.purpose)]}};
}

// Starts from a default-constructed SheetInput, not defaultInput; r.result decides from what the
// reader met whether an input or nullopt comes back.
std::optional<SheetInput> fromFields(const form::Fields& fields, std::string* why) {
    SheetInput in;
    form::FieldReader r(fields);
    r.text("d", in.d);
    r.text("cover", in.cover);
    r.text("S1", in.S1);
    r.text("S2", in.S2);
    r.text("moisture", in.moisture);
    r.text("temperature", in.temperature);
    r.row("steel", materials::steelBar, in.steel);
    r.row("concrete", materials::concrete, in.concrete);
    r.choice("zone", seismicZoneCaptions, in.zone);
    r.choice("siteClass", siteClassCaptions, in.siteClass);
    r.choice("member", memberCaptions, in.member);
    r.choice("force", barForceCaptions, in.force);
    r.choice("purpose", purposeCaptions, in.purpose);
    return r.result(in, why);
}

}  // namespace anchorage
