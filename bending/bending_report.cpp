// The bending sheet's result texts and report sections. Every figure is
// written from the outcome of the design; the sections keep the wording
// and the number forms of the report.
#include "bending/bending_report.h"

#include "numbers/numeric.h"
#include "numbers/text.h"
#include "numbers/units.h"
#include "materials/materials.h"

namespace bending {

namespace {

using numbers::crlf;
using numbers::fixedForm;
using numbers::generalForm;

// Private-use character after the "mm" of the bar areas.
constexpr const char* areaMark = "\xEE\x80\x90";  // U+E010

// These two verdict texts replace the result fields in resultTexts when the beam cannot be
// strengthened or needs no strengthening.
constexpr const char* tooLarge = "弯矩过大，无法加固";
constexpr const char* notNeeded = "原梁满足，无需加固";

// Every plain number in the report goes through generalForm by way of this short name.
std::string g(double v) { return generalForm(v); }

// A number below one written with its zero before the point: 0.111, 0.25.
std::string withLeadingZero(double v) {
    std::string s = generalForm(v);
    // A result that starts with "." gets a "0" in front, so ".25" becomes "0.25".
    if (s.rfind(".", 0) == 0) return "0" + s;
    // "-." keeps everything after the minus, so "-.5" becomes "-0.5". Any other text passes
    // through unchanged.
    if (s.rfind("-.", 0) == 0) return "-0" + s.substr(1);
    return s;
}

std::string basicDataSection(const Input& in) {
    // Writes the section as b x h in general form; for example, 250 and 500 give "250x500".
    return std::string("基本资料：") + crlf + "计算参数:梁截面" + g(in.b) + "x" + g(in.h);
}

std::string materialSection(const Input& in, const Choices& choices) {
    // The option names are whatever strings the caller put in Choices. Only a is a number from the
    // input.
    return std::string("混凝土强度等级为:") + choices.concreteGrade + "  " + "钢筋级别:" + choices.steelGrade + crlf +
           "钢筋合力点至边缘距离a:" + g(in.a) + "mm" + "  " + "钢筋排数:" + choices.barRows;
}

std::string momentSection(const Input& in) {
    // Ends with its own crlf, so a line break follows the bar areas.
    return "加固前弯矩值:" + g(in.Mok) + "KN.M" + "   加固后弯矩值:" + g(in.M) + "KN.M" + crlf + "受拉钢筋面积:" +
           g(in.As) + "mm" + areaMark + "受压钢筋面积:" + g(in.AsPrime) + "mm" + areaMark + crlf;
}

// Mu is divided by units::kNm so that it prints in KN.M with two decimals. x' is printed in
// general form as the outcome shows it.
std::string capacitySection(const Outcome& out) {
    return numbers::joinLines({
        "计算过程:",
        "原梁截面极限弯矩Mu:先求原梁受压区高度x'",
        "x'= fy* (As - As') / (fc * b)=" + g(out.xPrimeShown) + "mm",
        "当x'≤2a时，x'取2a，当x'>ζbho(ζb界限受压区高度)时，x'取ζbho",
        "当x'=2a时，Mu= fy * As * (h - 2 * a)",
        "当x'>ζbho时，Mu = fc * b * x' * (ho - x' / 2) + fy' * As' * (ho - a)",
        "当2a<x'≤ζbho时，Mu=fc * b * x' * (h - x' / 2) + fy'* As' * (h - a) - fy'* As * a",
        "综合以上三个公式选择判断后计算：Mu=" + fixedForm(out.Mu / units::kNm, 2) + "KN.M",
        "",
        "若M>1.4Mu时则无法加固,M<Mu则无需加固。其余情况按加固处理如下:",
    });
}

std::string compressionZoneSection(const Input& in, const Outcome& out) {
    // Only MemberClass::Important chooses the 0.75ζbho wording; every other class gets 0.85ζbho.
    const bool important = in.memberClass == materials::MemberClass::Important;
    return numbers::joinLines({
               important ? "经过加固后的梁根据规范要求重要构件不得大于0.75ζbho(ζb界限受压区高度)"
                         : "经过加固后的梁根据规范要求一般构件不得大于0.85ζbho(ζb界限受压区高度)",
               "故做如下判断:相对受压区高度x",
               "当x≤2a时,x取2a",
               important ? "当2a<x'≤0.75ζbho时" : "当2a<x'≤0.85ζbho时",
               "x=(fc * b * h - Sqr((fc * b * h) * (fc * b * h) + 2 * fc * b * (fy * As' * (h - a) - "
               "fy * As * a - M ))) / (fc * b)",
               "其中M为加固后的弯矩值",
               "代入数据计算x=" + fixedForm(out.x, 2) + "mm.",
           }) +
           crlf;
}

std::string lagStrainSection(const Input& in, const Outcome& out) {
    // The constant in the denominator is written as literal text, not read from the input. αf is
    // given two decimals and εfo five.
    return numbers::joinLines({
               "考虑二次受力情况影响,纤维复合材的滞后应变εfo",
               "εfo=αf*Mok/(Es*As*ho),其中Mok为加固前的弯矩αf值可依据表9.2.8查得采取线性插值法取准确数据",
               "求得:εfo=" + fixedForm(out.alphaF, 2) + "*" + g(in.Mok) + "/(2000000*" + g(in.As) + "*" + g(out.ho) +
                   ")=" + fixedForm(out.epsFo, 5),
           }) +
           crlf;
}

std::string sheetWidthSection(const Input& in, const Outcome& out) {
    // A sheet wider than the beam is said right under its width.
    std::string width = "经过判断计算，碳纤维布的宽度=" + fixedForm(out.bf, 2) + "mm";
    if (out.widerThanBeam) width += std::string(crlf) + widerThanBeam;
    // atTwoA picks which of the two width formulas is printed. nf goes through to_string and tf
    // through withLeadingZero.
    return numbers::joinLines({
               out.atTwoA ? "经过计算：x=2a,碳纤维布宽度=(M - fy * As * (h - 2 * a)) / (wf * εf * ef * (h - a) * "
                            "nf * tf) / km"
                          : "经过计算：x>2a，碳纤维布宽度=(fc * b * X + fy * As' - fy * As) / (wf * ff) / "
                            "km / (nf * tf) ",
               "其中εf为拉应变设计值，ef为碳纤维布的弹性模量设计值",
               "nf为层数,tf为单层厚度  nf=" + std::to_string(in.nf) + "层  tf=" + withLeadingZero(in.tf) + "mm",
               "wf为考虑纤维复合材实际强度达不到设计值而引入的强度利用系数",
               "ff为纤维复合材的抗拉强度设计值",
               "km为纤维复合材厚度折减系数",
               width,
               "粘贴长度计算：lc=ff*Af/ffy*bf+200=" + fixedForm(out.lc, 2) + "mm",
               "Af为实际粘贴复合材的面积",
               "ffy为纤维与混凝土之间的粘结强度设计值",
               "bf为纤维复合材的总宽度",
           }) +
           crlf;
}

std::string resultSection(const ResultTexts& results) {
    // Lists grade, layers, thickness, width and bond length in this fixed order; the adhesive text
    // is not part of the section.
    return numbers::joinLines({
        "计算结果如下：",
        "碳纤维布强度级别:" + results.grade,
        "碳纤维布层数:" + results.layers,
        "碳纤维布厚度:" + results.thickness,
        "碳纤维布宽度:" + results.width,
        "粘贴延伸长度:" + results.bondLength,
    });
}

// Only these three verdicts give a result section; any other, such as Refused, leaves it empty.
bool hasVerdict(Verdict v) { return v == Verdict::TooLarge || v == Verdict::NotNeeded || v == Verdict::Strengthen; }

}  // namespace

ResultTexts resultTexts(const Input& in, const Outcome& out, const char* gradeDescription) {
    // Defaults: the grade is the passed description and thickness and layers come from the input.
    // The adhesive text is fixed, and bond length and width stay empty until Strengthen fills
    // them.
    ResultTexts r{gradeDescription,
                  withLeadingZero(in.tf) + "mm",
                  std::to_string(in.nf) + "层",
                  "宜选用A级胶",
                  "",
                  ""};
    // TooLarge writes one text into every field except adhesive, and NotNeeded sets layers to "0层"
    // and thickness to "0mm". Strengthen fills width and bond length to one decimal, and any other
    // verdict keeps the defaults.
    switch (out.verdict) {
    case Verdict::TooLarge:
        r.grade = r.thickness = r.layers = r.bondLength = r.width = tooLarge;
        break;
    case Verdict::NotNeeded:
        r.grade = r.bondLength = r.width = notNeeded;
        r.layers = "0层";
        r.thickness = "0mm";
        break;
    case Verdict::Strengthen:
        r.bondLength = fixedForm(out.lc, 1) + "mm";
        r.width = fixedForm(out.bf, 1) + "mm";
        break;
    default:
        break;
    }
    return r;
}

report::Sections reportSections(const Input& in, const Outcome& out, const Choices& choices,
                                const ResultTexts& results) {
    report::Sections s;
    // Steps compare by order, so a calculation that reached LagStrain also fills the data and
    // capacity sections.
    if (out.reached >= Step::Data) {
        s[section::basicData] = basicDataSection(in);
        s[section::material] = materialSection(in, choices);
        s[section::moment] = momentSection(in);
    }
    if (out.reached >= Step::Capacity) {
        s[section::capacity] = capacitySection(out);
        s[section::compressionZone] = compressionZoneSection(in, out);
    }
    if (out.reached >= Step::LagStrain) s[section::lagStrain] = lagStrainSection(in, out);
    // The sheet-width section depends on the verdict, not on the step: only Strengthen writes it.
    if (out.verdict == Verdict::Strengthen) s[section::sheetWidth] = sheetWidthSection(in, out);
    if (hasVerdict(out.verdict)) s[section::result] = resultSection(results);
    return s;
}

}  // namespace bending
