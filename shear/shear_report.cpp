// The shear sheet's result texts and report sections. Every figure is
// written from the outcome of the design; the sections keep the wording
// and the number forms of the report.
#include "shear/shear_report.h"

#include "numbers/numeric.h"
#include "numbers/text.h"
#include "numbers/units.h"

namespace shear {

namespace {

using numbers::crlf;

constexpr const char* tooLarge = "剪力过大，无法加固";
constexpr const char* notNeeded = "原梁满足，无需加固";
constexpr const char* tooWide = "条带过宽，请改变厚度或层数";

std::string g(double v) { return numbers::generalForm(v); }
std::string f0(double v) { return numbers::fixedForm(v, 0); }
std::string f2(double v) { return numbers::fixedForm(v, 2); }
std::string whole(int v) { return std::to_string(v); }
std::string text(std::string_view v) { return std::string(v); }

std::string basicInfoSection(const Input& in, const Choices& c) {
    return "基本信息：" + std::string(crlf) + "梁宽：b=" + whole(in.b) + "mm" + "  梁高：h=" + whole(in.h) + "mm" +
           "  钢筋合力点至边缘距离:a=" + whole(in.a) + "mm" + "  混凝土标号:" + c.concreteGrade + crlf + "剪力设计值：V=" +
           g(in.V) + "KN" + "  原配箍筋：" + c.stirrupGrade + text(c.stirrupDiameter) + "@" + whole(in.s) + "mm(" +
           whole(in.n) + ")" + crlf + "纤维复合材粘贴形式：" + text(c.hoopForm) + crlf + crlf + "计算过程：" + crlf +
           "荷载类型:" + text(c.loadType);
}

std::string sectionLimitSection(const Outcome& out) {
    const char* limitCase =
        out.limit == SectionLimit::Stocky    ? "因hw/b≤4,故梁极限剪力值：Vmax=0.25*fc*b*ho="
        : out.limit == SectionLimit::Slender ? "因hw/b≥6,故梁极限剪力值：Vmax=0.20*fc*b*ho="
                                             : "因4<hw/b<64,故梁极限剪力值：Vmax= 0.25 * fc * b * (h - a) - "
                                               "((hb - 4) / 2) * 0.05 * fc * b * (h - a)=";
    return "梁高宽比计算：" + std::string(crlf) + "hw/b=(h-a)/b=" + g(out.hwb) + crlf + limitCase +
           f2(out.Vmax / units::kN) + "KN";
}

std::string verdictSection(const Input& in, const Outcome& out) {
    if (out.verdict == Verdict::TooLarge)
        return "判断梁是否需要加固：" + std::string(crlf) + "  剪力设计值:V=" + g(in.V) + "KN" +
               ">  剪力极限值:Vmax=" + f0(out.Vmax / units::kN) + "KN" + crlf + "判断结果：剪力过大，无法加固";
    const std::string coefficient = in.load == Load::Uniform
                                        ? std::string("αcv:截面混凝土受剪承载力系数，均布荷载取0.7")
                                        : "αcv:截面混凝土受剪承载力系数，集中荷载或其它荷载取1.75/(λ+1)=" + g(out.acv);
    const std::string formulas = std::string("Vcs = αcv * ft * b * ho + fyv * n * Asv * ho / s") + crlf +
                                 coefficient + crlf + "Asv:单肢箍筋面积" + crlf + "s:箍筋间距" + crlf + "ft:混凝土轴心抗拉强度设计值" +
                                 crlf + "fyv:箍筋抗拉强度设计值" + crlf + "判断梁是否需要加固：" + crlf;
    if (out.verdict == Verdict::NotNeeded)
        return formulas + "剪力设计值:V=" + g(in.V) + "KN" + "< 原梁设计承受剪力极限值:Vcs=" + f0(out.Vcs / units::kN) +
               "KN" + crlf + "判断结果：原梁满足，无需加固";
    return formulas + "原梁设计承受剪力极限值:Vcs=" + f0(out.Vcs / units::kN) + "KN" + "< 剪力设计值：V=" + g(in.V) +
           "KN" + "<  梁抗剪极限值:Vmax=" + f0(out.Vmax / units::kN) + "KN" + crlf + "判断结果：梁抗剪能力不足，需要加固";
}

std::string psiSection(const Input& in, const Outcome& out) {
    switch (out.reduction) {
    case Reduction::AtThree:
        return "由于剪跨比λ=3，查表得，抗剪强度折减系数：ψvb=" + g(out.psiVb);
    case Reduction::AtOnePointFive:
        return "由于剪跨比λ=1.5，查表得，抗剪强度折减系数：ψvb=" + g(out.psiVb);
    default:
        return "由于剪跨比λ=" + g(in.lambda) + "，查表得，抗剪强度折减系数：ψvb=" + g(out.psiVb);
    }
}

std::string widthSection(const Outcome& out) {
    return "根据混凝土结构加固设计规范公式：V≤Vbo+Vbf和Vbf=ψvb*ff*Af*hf/Sf" + std::string(crlf) + "联立方程得bf=" +
           f0(out.bf) + "mm";
}

std::string spacingSection(const Input& in, const Outcome& out) {
    if (out.stripsTooWide)
        return "计算条带宽bf=" + f0(out.bf) + "mm" + ">条带间距Sf=" + whole(in.Sf) + "mm" + ",条带过宽，请改变厚度或层数";
    std::string text = "计算条带宽bf=" + f0(out.bf) + "mm" + "≤条带间距Sf=" + whole(in.Sf) + "mm" +
                       ",即计算条带宽bf=" + f0(out.bf) + "mm";
    // A clear spacing beyond its limits is said with the limits.
    if (out.verdict == Verdict::NetSpacingTooWide)
        text += std::string(crlf) + "纤维复合材构造净间距Sfn=" + f0(out.Sfn) + "mm不满足规范要求：不应大于0.25倍的梁高(" +
                f0(0.25 * in.h) + "mm)及0.7倍的箍筋间距(" + f0(0.7 * in.s) + "mm)，可缩小纤维复合材间距";
    return text;
}

std::string waistStripSection(const Outcome& out) {
    return out.waistStrip ? "梁高不小于600mm，则根据构造要求，需要增设一道纵向腰压带"
                          : "梁高小于600mm，则根据构造要求，可不设置纵向腰压带";
}

std::string outputSection(const Choices& c, const ResultTexts& results) {
    return std::string(crlf) + "计算信息输出：" + crlf + "碳纤维布强度级别：" + c.sheetGrade + crlf +
           "碳纤维布厚度：" + c.thickness + "mm" + crlf + "结构用胶信息：" + results.adhesive + crlf +
           "碳纤维布层数：" + results.layers + crlf + "纵向腰压带：" + results.waistStrip + crlf +
           "碳纤维布宽度：" + results.width;
}

}  // namespace

std::string loadTypeText(Load load, double ao, const ShearSpan& span) {
    const bool concentrated = load == Load::Concentrated;
    switch (span.rule) {
    case SpanRule::Uniform:
        return std::string("均布荷载") + crlf + "程序默认剪跨比：λ=3";
    case SpanRule::NoDistance:
        // No λ: the sheet calculates nothing on it.
        return concentrated ? std::string("集中荷载：未正确输入荷载至支座或节点边缘距离")
                            : std::string("其它荷载：未正确输入荷载至支座或节点边缘距离");
    default:
        break;
    }
    std::string lines = std::string(concentrated ? "集中荷载:集中荷载至支座或节点边缘的距离ao为："
                                                 : "其它荷载:其它荷载至支座或节点边缘的距离ao为：") +
                        g(ao) + "mm" + crlf + "计算剪跨比为：ao/ho=" + g(span.ratio);
    if (span.rule == SpanRule::RaisedTo1_5)
        lines += std::string(crlf) + (concentrated ? "λ=≤1.5,取λ=1.5" : "λ≤1.5,取λ=1.5");
    else if (span.rule == SpanRule::LoweredTo3)
        lines += std::string(crlf) + "λ≥3.0,取λ=3.0";
    return lines;
}

ResultTexts resultTexts(const Input& in, const Outcome& out) {
    ResultTexts r{"", whole(in.nf) + "层", "宜选用A级胶", ""};
    if (out.verdict == Verdict::TooLarge) {
        r.width = r.waistStrip = tooLarge;
    } else if (out.verdict == Verdict::NotNeeded) {
        r.width = r.waistStrip = notNeeded;
    } else if (out.verdict == Verdict::Strengthen || out.verdict == Verdict::NetSpacingTooWide) {
        r.width = out.verdict == Verdict::NetSpacingTooWide ? "条带净间距不满足要求"
                  : out.stripsTooWide                         ? tooWide
                                                              : f0(out.bf) + "mm";
        // The waist strip is left open where the clear spacing fails.
        if (out.verdict == Verdict::Strengthen)
            r.waistStrip = out.waistStrip ? "需按照规范增设纵向腰压带" : "可不设置纵向腰压带";
    }
    return r;
}

report::Sections reportSections(const Input& in, const Outcome& out, const Choices& choices,
                                const ResultTexts& results) {
    report::Sections s;
    if (out.verdict == Verdict::Refused) return s;
    s[section::basicInfo] = basicInfoSection(in, choices);
    s[section::sectionLimit] = sectionLimitSection(out);
    s[section::verdict] = verdictSection(in, out);
    if (out.verdict == Verdict::Strengthen || out.verdict == Verdict::NetSpacingTooWide) {
        s[section::psi] = psiSection(in, out);
        s[section::width] = widthSection(out);
        s[section::spacing] = spacingSection(in, out);
    }
    if (out.verdict == Verdict::Strengthen) s[section::waistStrip] = waistStripSection(out);
    if (out.verdict != Verdict::NetSpacingTooWide) s[section::output] = outputSection(choices, results);
    return s;
}

}  // namespace shear
