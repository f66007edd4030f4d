/*
 * Turns the bending sheet's typed box texts and chosen option rows into the numeric Input the
 * design runs on, and moves that input to and from a flat list of named fields. refusal tests
 * every box for a number before designInput reads any value, then checks the ranges the design
 * needs. calculate keeps the input beside design's outcome; toFields and fromFields must share
 * their keys.
 */
#include "bending/bending_input.h"

#include "bending/bending_controls.h"

namespace bending {

// Each lookup is dereferenced without a check, so these captions must stay names the materials
// tables know; they match options the layout offers.
SheetInput defaultInput() {
    return {.b = {"250"},
            .h = {"500"},
            .As = {"1257"},
            .AsPrime = {"509"},
            .M = {"220"},
            .Mok = {"150"},
            .a = {"25"},
            .concrete = *materials::concrete("C30"),
            .steel = *materials::steelBar("三级"),
            .sheetGrade = *materials::sheetGrade("高强度I级"),
            .thickness = *materials::sheetThickness("0.111"),
            .layers = *materials::layerCount("一层"),
            .barRows = BarRows::Single,
            .memberClass = *materials::memberClass("重要构件")};
}

Input designInput(const SheetInput& in) {
    // ff comes from both the chosen grade and the member class, so changing either option changes
    // ff; the member class also sets epsF and, inside design, the compression-zone limit.
    return {.b = in.b.value(),
            .h = in.h.value(),
            .a = in.a.value(),
            .As = in.As.value(),
            .AsPrime = in.AsPrime.value(),
            .Mok = in.Mok.value(),
            .M = in.M.value(),
            .fc = in.concrete.fc,
            .ft = in.concrete.ft,
            .fy = static_cast<double>(in.steel.strength),
            .ff = in.sheetGrade.ff(in.memberClass.memberClass),
            .ef = in.sheetGrade.ef,
            .epsF = in.memberClass.epsF,
            .memberClass = in.memberClass.memberClass,
            .tf = in.thickness.tf,
            .nf = static_cast<std::int16_t>(in.layers.nf),
            .twoBarRows = in.barRows == BarRows::TwoOrMore};
}

std::optional<form::Refusal> refusal(const SheetInput& in) {
    // A box without a number is refused, not read as 0.
    if (auto refused = form::firstRefusal({
        {!in.b.holdsNumber(), {"请输入有效的梁宽", ctl::beamWidth}},
        {!in.h.holdsNumber(), {"请输入有效的梁高", ctl::beamHeight}},
        {!in.As.holdsNumber(), {"请输入有效的受拉钢筋面积", ctl::tensionBars}},
        {!in.AsPrime.holdsNumber(), {"请输入有效的受压钢筋面积", ctl::compressionBars}},
        {!in.M.holdsNumber(), {"请输入有效的加固后弯矩", ctl::momentAfter}},
        {!in.a.holdsNumber(), {"请输入有效的钢筋合力点至边缘距离a", ctl::barDistance}},
        {!in.Mok.holdsNumber(), {"请输入有效的加固前弯矩", ctl::momentBefore}},
        }))
        return refused;
    // Reached only once all seven boxes hold numbers. a must lie in 0 < a < h so ho = h − a stays
    // positive; As must be positive because the lag strain divides by As, while As' and both
    // moments may be 0. M equal to Mok fails the last check: 150 and 150 is refused.
    const Input d = designInput(in);
    return form::firstRefusal({
        {d.b <= 0, {"数据异常请重新输入梁宽", ctl::beamWidth}},
        {d.h <= 0, {"数据异常请重新输入梁高", ctl::beamHeight}},
        {d.As <= 0, {"数据异常请重新输入受拉钢筋面积", ctl::tensionBars}},
        {d.AsPrime < 0, {"数据异常请重新输入受压钢筋面积", ctl::compressionBars}},
        {d.M < 0, {"数据异常请重新输入加固后的弯矩,均按正弯矩输入", ctl::momentAfter}},
        {d.a <= 0 || d.h <= d.a, {"数据异常请重新输入钢筋合力点至边缘距离a", ctl::barDistance}},
        {d.Mok < 0, {"数据异常请重新输入加固前的弯矩,均按正弯矩输入", ctl::momentBefore}},
        {d.M <= d.Mok, {"输错了！加固后弯矩比加固前小", ctl::momentAfter}},
    });
}

Calculation calculate(const SheetInput& in) { return {in, design(designInput(in))}; }

form::Fields toFields(const SheetInput& in) {
    // Concrete is kept by its grade and the other rows by caption; barRows indexes barRowsCaptions
    // by the enum value, which holds only while that array keeps BarRows order.
    return {{"b", in.b.text},
            {"h", in.h.text},
            {"As", in.As.text},
            {"As2", in.AsPrime.text},
            {"M", in.M.text},
            {"a", in.a.text},
            {"M0k", in.Mok.text},
            {"concrete", in.concrete.grade},
            {"steel", in.steel.caption},
            {"sheetGrade", in.sheetGrade.caption},
            {"thickness", in.thickness.caption},
            {"layers", in.layers.caption},
            {"barRows", barRowsCaptions[static_cast<int>(in.barRows)]},
            {"memberClass", in.memberClass.caption}};
}

// Reads every key toFields writes, under the same names (As2, M0k); r.result decides whether the
// whole read is refused.
std::optional<SheetInput> fromFields(const form::Fields& fields, std::string* why) {
    SheetInput in;
    form::FieldReader r(fields);
    r.text("b", in.b);
    r.text("h", in.h);
    r.text("As", in.As);
    r.text("As2", in.AsPrime);
    r.text("M", in.M);
    r.text("a", in.a);
    r.text("M0k", in.Mok);
    r.row("concrete", materials::concrete, in.concrete);
    r.row("steel", materials::steelBar, in.steel);
    r.row("sheetGrade", materials::sheetGrade, in.sheetGrade);
    r.row("thickness", materials::sheetThickness, in.thickness);
    r.row("layers", materials::layerCount, in.layers);
    r.choice("barRows", barRowsCaptions, in.barRows);
    r.row("memberClass", materials::memberClass, in.memberClass);
    return r.result(in, why);
}

}  // namespace bending
