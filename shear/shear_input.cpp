/*
 * Turns the shear sheet's typed entries and chosen options into the numeric design input, and
 * keeps them as named fields for saving and loading. refusal checks the entries in stages and
 * names the first bad box. calculate runs design on what designInput reads, and λ comes from
 * shearSpan, which works from the load type, the load distance and the depth h − a. toFields and
 * fromFields share the same keys, storing typed text as it stands and each option by its caption.
 */
#include "shear/shear_input.h"

#include "shear/shear_controls.h"

namespace shear {

namespace {

// Reads an entry's whole number, or 0 when whole() has none, so a design input can be built even
// from an entry that refusal would reject.
template <class Unit> std::int16_t wholeOr0(const numbers::Entry<Unit>& entry) { return entry.whole().value_or(0); }
}  // namespace

// The load type's member in the option array, used to point a refusal at the chosen option:
// concentrated 1, uniform 2, other 0.
int loadTypeMember(Load load) { return load == Load::Concentrated ? 1 : load == Load::Uniform ? 2 : 0; }

// A distance that is not a strict number, or is zero or negative, becomes 0, which shearSpan takes
// as no distance unless the load is uniform.
double loadDistance(const SheetInput& in) {
    const std::optional<double> ao = numbers::strictNumber(in.loadDistance.text);
    return ao && *ao > 0 ? *ao : 0;
}

ShearSpan shearSpan(const SheetInput& in) {
    // The subtraction is done in int. When a equals h the depth is 0, so a non-uniform load gets
    // NoDistance, and refusal reports that at the load type before its own check of a.
    const int depth = int{wholeOr0(in.h)} - int{wholeOr0(in.a)};
    return shearSpan(in.loadType, loadDistance(in), depth);
}

SheetInput defaultInput() {
    // Each material lookup is dereferenced, so each caption here must exist in its table; a
    // uniform load needs no distance and gives λ=3.
    return {.b = {"250"},
            .h = {"500"},
            .V = {"200"},
            .a = {"25"},
            .legs = {"2"},
            .Sf = {"200"},
            .hf = {"300"},
            .s = {"200"},
            .layers = {"1"},
            .stirrupDiameter = {"8"},
            .concrete = *materials::concrete("C30"),
            .sheetGrade = *materials::sheetGrade("高强度I级"),
            .stirrupSteel = *materials::steelBar("一级"),
            .loadType = Load::Uniform,
            .loadDistance = {},
            .hoopForm = HoopForm::AnchoredU,
            .thickness = *materials::sheetThickness("0.111"),
            .memberClass = *materials::memberClass("重要构件")};
}

Input designInput(const SheetInput& in) {
    // V, hf and the diameter are read with value() and whole numbers fall back to 0, with no check
    // here; a diameter of 8 gives Asv = 8·3.1415926·8/4 ≈ 50.27 mm².
    const PsiVb psi = psiVb(in.hoopForm);
    return {.b = wholeOr0(in.b),
            .h = wholeOr0(in.h),
            .a = wholeOr0(in.a),
            .n = wholeOr0(in.legs),
            .s = wholeOr0(in.s),
            .Asv = legArea(in.stirrupDiameter.value()),
            .V = in.V.value(),
            .Sf = wholeOr0(in.Sf),
            .hf = in.hf.value(),
            .nf = wholeOr0(in.layers),
            .fc = in.concrete.fc,
            .ft = in.concrete.ft,
            .fyv = materials::stirrupStrength(in.stirrupSteel),
            .ff = in.sheetGrade.ff(in.memberClass.memberClass),
            .tf = in.thickness.tf,
            .lambda = shearSpan(in).lambda,
            .load = in.loadType,
            .psiVb3 = psi.at3,
            .psiVb15 = psi.at15,
            .psiVbStep = psi.rise};
}

std::optional<form::Refusal> refusal(const SheetInput& in) {
    // A box without a number is refused, not read as 0.
    if (auto refused = form::firstRefusal({
        {!in.b.holdsNumber(), {"请输入有效的梁宽", ctl::beamWidth}},
        {!in.h.holdsNumber(), {"请输入有效的梁高", ctl::beamHeight}},
        {!in.V.holdsNumber(), {"请输入有效的梁剪力设计值", ctl::shearForce}},
        {!in.a.holdsNumber(), {"请输入有效的钢筋合力点至边缘距离a", ctl::barDistance}},
        {!in.legs.holdsNumber(), {"请输入有效的箍筋肢数", ctl::stirrupLegs}},
        {!in.Sf.holdsNumber(), {"请输入有效的纤维复合材条带间距Sf", ctl::stripSpacing}},
        {!in.hf.holdsNumber(), {"请输入有效的梁侧面粘贴的条带竖向高度hf", ctl::stripHeight}},
        {!in.s.holdsNumber(), {"请输入有效的箍筋间距", ctl::stirrupSpacing}},
        {!in.layers.holdsNumber(), {"请输入有效的碳纤维布层数", ctl::layers}},
        {!in.stirrupDiameter.holdsNumber(), {"请输入有效的箍筋直径", ctl::stirrupDiameter}},
        }))
        return refused;
    // Whole numbers beyond a 16-bit field are refused with their box.
    auto below = [](const auto& entry, int least) { return entry.whole().value_or(least - 1) < least; };
    // An entry with no whole number counts as below any least but never above any most, so only a
    // lower bound refuses it.
    auto above = [](const auto& entry, int most) { return entry.whole().value_or(0) > most; };
    // Range checks run only once every box holds a number; V may be 0, while Sf must be at least 1
    // and hf above 0.
    if (auto refused = form::firstRefusal({
        {below(in.b, 50), {"数据异常请重新输入梁宽", ctl::beamWidth}},
        {below(in.h, 80), {"数据异常请重新输入梁高", ctl::beamHeight}},
        {below(in.a, 10), {"数据异常请重新输入钢筋合力点至边缘距离a", ctl::barDistance}},
        {in.V.value() < 0, {"数据异常请重新输入剪力设计值", ctl::shearForce}},
        {below(in.legs, 1) || above(in.legs, 10), {"数据异常请重新输入箍筋肢数", ctl::stirrupLegs}},
        {below(in.s, 50) || above(in.s, 400), {"数据异常请重新输入箍筋间距", ctl::stirrupSpacing}},
        {below(in.layers, 1) || above(in.layers, 4), {"数据异常请重新核查碳纤维布层数", ctl::layers}},
        // The strip spacing and height divide the demand of the strips.
        {below(in.Sf, 1), {"数据异常请重新输入纤维复合材条带间距Sf", ctl::stripSpacing}},
        {in.hf.value() <= 0, {"数据异常请重新输入梁侧面粘贴的条带竖向高度hf", ctl::stripHeight}},
        }))
        return refused;
    // A concentrated or other load's ratio follows the beam's depth as it
    // stands; without a distance there is no ratio to design with.
    if (shearSpan(in).rule == SpanRule::NoDistance)
        return form::Refusal{noDistance, ctl::loadType.member(loadTypeMember(in.loadType))};
    // A beam without an effective depth (a as large as h) has no section to
    // design: every capacity would be nothing, every ratio beyond the
    // arithmetic.
    if (wholeOr0(in.a) >= wholeOr0(in.h))
        return form::Refusal{"数据异常请重新输入钢筋合力点至边缘距离a", ctl::barDistance};
    // No refusal: every box holds a number in range, a usable λ exists and a is below h.
    return std::nullopt;
}

// Does not call refusal itself; the outcome is kept together with the input it came from.
Calculation calculate(const SheetInput& in) { return {in, design(designInput(in))}; }

form::Fields toFields(const SheetInput& in) {
    // Load type and hoop form are stored by caption, indexed by the enum's order, so loadCaptions
    // and hoopFormCaptions must follow the order of Load and HoopForm.
    return {{"b", in.b.text},
            {"h", in.h.text},
            {"V", in.V.text},
            {"a", in.a.text},
            {"legs", in.legs.text},
            {"Sf", in.Sf.text},
            {"hf", in.hf.text},
            {"s", in.s.text},
            {"layers", in.layers.text},
            {"stirrupDiameter", in.stirrupDiameter.text},
            {"concrete", in.concrete.grade},
            {"sheetGrade", in.sheetGrade.caption},
            {"stirrupSteel", in.stirrupSteel.caption},
            {"loadType", loadCaptions[static_cast<int>(in.loadType)]},
            {"loadDistance", in.loadDistance.text},
            {"hoopForm", hoopFormCaptions[static_cast<int>(in.hoopForm)]},
            {"thickness", in.thickness.caption},
            {"memberClass", in.memberClass.caption}};
}

std::optional<SheetInput> fromFields(const form::Fields& fields, std::string* why) {
    // Starts from a value-initialised SheetInput, not defaultInput; each row and choice is looked
    // up by its stored caption.
    SheetInput in;
    form::FieldReader r(fields);
    r.text("b", in.b);
    r.text("h", in.h);
    r.text("V", in.V);
    r.text("a", in.a);
    r.text("legs", in.legs);
    r.text("Sf", in.Sf);
    r.text("hf", in.hf);
    r.text("s", in.s);
    r.text("layers", in.layers);
    r.text("stirrupDiameter", in.stirrupDiameter);
    r.row("concrete", materials::concrete, in.concrete);
    r.row("sheetGrade", materials::sheetGrade, in.sheetGrade);
    r.row("stirrupSteel", materials::steelBar, in.stirrupSteel);
    r.choice("loadType", loadCaptions, in.loadType);
    r.text("loadDistance", in.loadDistance);
    r.choice("hoopForm", hoopFormCaptions, in.hoopForm);
    r.row("thickness", materials::sheetThickness, in.thickness);
    r.row("memberClass", materials::memberClass, in.memberClass);
    return r.result(in, why);
}

}  // namespace shear
