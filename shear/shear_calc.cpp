// The calculate button of the shear sheet: input checks, section limit,
// capacity of concrete and stirrups, the verdict, and for a beam that needs
// strengthening the reduction factor, the strip width and the detailing
// checks, with the report sections that explain them.

#include "common/numeric.h"
#include "shear/shear_sheet.h"

namespace shear {

namespace {

// Each report section breaks its lines with this CR LF pair.
constexpr const char* crlf = "\r\n";
// Written into both the width and the waist-strip result fields when the calculation stops at one
// of these two verdicts.
constexpr const char* tooLarge = "剪力过大，无法加固";
constexpr const char* notNeeded = "原梁满足，无需加固";

// Number formats for the report: g in general form, f0 and f2 with zero and two decimals, and
// whole for the integer inputs.
std::string g(double v) { return common::generalForm(v); }
std::string f0(double v) { return common::fixedForm(v, 0); }
std::string f2(double v) { return common::fixedForm(v, 2); }
std::string whole(int v) { return std::to_string(v); }

}  // namespace

// Runs top to bottom with early returns. A failed input check leaves the earlier report and
// results as they were, while each later exit leaves the sections it did not reach empty.
void ShearSheet::calculate() {
    const struct {
        const char* box;
        bool fails;
        const char* message;
    } checks[] = {
        {"Text1", b < 50, "数据异常请重新输入梁宽"},
        {"Text2", h < 80, "数据异常请重新输入梁高"},
        {"Text4", a < 10, "数据异常请重新输入保护层厚度"},
        {"Text3", V < 0, "数据异常请重新输入剪力设计值"},
        {"Text5", n < 1 || n > 10, "数据异常请重新输入箍筋肢数"},
        {"Text8", s < 50 || s > 400, "数据异常请重新输入箍筋间距"},
        {"Text9", nf < 1 || nf > 4, "数据异常请重新核查碳纤维布层数"},
        // The strip spacing and height divide the demand of the strips.
        {"Text6", Sf <= 0, "数据异常请重新输入纤维复合材条带间距Sf"},
        {"Text7", hf <= 0, "数据异常请重新输入梁侧面粘贴的条带竖向高度hf"},
    };
    for (const auto& check : checks) {
        // Checks run in table order and only the first failure is shown; a box named in
        // outOfRange_ is refused with its own message even when its value passes.
        if (check.fails || outOfRange_.count(check.box)) {
            services().message(check.message);
            return;
        }
    }

    // A report never mixes two calculations: what this one does not reach
    // stays empty.
    for (std::string* section : {&basicInfoText, &sectionLimitText, &verdictText, &psiText, &widthText, &spacingText,
                                 &waistStripText, &outputText})
        section->clear();
    setText("Label17", "");
    setText("Label31", "");

    setText("Label27", whole(nf) + "层");
    setText("Label29", "宜选用A级胶");

    // ho is truncated to a 16-bit integer. With b=250, h=500 and a=25 it is 475 and hw/b is 1.9,
    // so the 0.25 limit applies.
    ho = static_cast<std::int16_t>(h - a);
    hwb = static_cast<double>(ho) / b;
    // Converted from kN to N, the unit of Vmax and Vcs, which are strengths in N/mm² times mm².
    const double Vd = V * 1000;
    const double fcbho = fc * b * static_cast<double>(ho);
    std::string limitCase;
    if (hwb <= 4) {
        Vmax = 0.25 * fcbho;
        limitCase = "因hw/b≤4,故梁极限剪力值：Vmax=0.25*fc*b*ho=";
    } else if (hwb >= 6) {
        Vmax = 0.2 * fcbho;
        limitCase = "因hw/b≥6,故梁极限剪力值：Vmax=0.20*fc*b*ho=";
    } else {
        // Between 4 and 6 the factor falls linearly from 0.25 to 0.20: at hw/b=5 it is 0.25 −
        // 0.5·0.05 = 0.225.
        Vmax = 0.25 * fcbho - ((hwb - 4) / 2) * 0.05 * fcbho;
        limitCase = "因4<hw/b<64,故梁极限剪力值：Vmax= 0.25 * fc * b * (h - a) - ((hb - 4) / 2) * 0.05 * fc * b * "
                    "(h - a)=";
    }
    Vcs = 0.7 * ft * b * ho + 1.25 * fyv * n * Asv * ho / s;
    // Only absurd inputs (a force or diameter beyond any beam) get here.
    if (!common::allFinite({Vd, Vcs, Vmax, V})) {
        services().message("数据异常，请核实后输入");
        return;
    }

    basicInfoText = "基本信息：" + std::string(crlf) + "梁宽：b=" + whole(b) + "mm" + "  梁高：h=" + whole(h) + "mm" +
                    "  保护层厚度:a=" + whole(a) + "mm" + "  混凝土标号:" + concreteGrade + crlf + "剪力设计值：V=" +
                    g(V) + "KN" + "  原配箍筋：" + stirrupGrade + text("Text10") + "@" + whole(s) + "mm(" + whole(n) +
                    ")" + crlf + "纤维复合材粘贴形式：" + hoopForm + crlf + crlf + "计算过程：" + crlf + "荷载类型:" +
                    loadTypeText;
    sectionLimitText = "梁高宽比计算：" + std::string(crlf) + "hw/b=(h-a)/b=" + g(hwb) + crlf + limitCase +
                       f2(Vmax / 1000) + "KN";

    // Shared by the not-needed and strengthening verdicts; the too-large verdict's text leaves it
    // out.
    const std::string formulas = std::string("Vcs = 0.7 * ft * b * ho + 1.25 * fyv * n * Asv * ho / s") + crlf +
                                 "Asv:单肢箍筋面积" + crlf + "s:箍筋间距" + crlf + "ft:混凝土轴心抗拉强度设计值" +
                                 crlf + "fyv:箍筋抗拉强度设计值" + crlf + "判断梁是否需要加固：" + crlf;
    // Reads the result labels when it runs, so each path calls it only after setting them; the
    // net-spacing exit never calls it and leaves outputText empty.
    auto output = [this] {
        outputText = std::string(crlf) + "计算信息输出：" + crlf + "碳纤维布强度级别：" + text("Label19") + crlf +
                     "碳纤维布厚度：" + text("Label24") + crlf + "结构用胶信息：" + text("Label29") + crlf +
                     "碳纤维布层数：" + text("Label27") + crlf + "纵向腰压带：" + text("Label31") + crlf +
                     "碳纤维布宽度：" + text("Label17");
    };

    // Vmax is tested first, so a force above it is too large even if it is also below Vcs.
    if (Vd > Vmax) {
        setText("Label17", tooLarge);
        setText("Label31", tooLarge);
        verdictText = "判断梁是否需要加固：" + std::string(crlf) + "  剪力设计值:V=" + g(V) + "KN" +
                      ">  剪力极限值:Vmax=" + f0(Vmax / 1000) + "KN" + crlf + "判断结果：剪力过大，无法加固";
        output();
        return;
    }
    // A force exactly equal to Vcs goes on to strengthening with Vbf = 0, and so with a strip
    // width of 0.
    if (Vd < Vcs) {
        setText("Label17", notNeeded);
        setText("Label31", notNeeded);
        verdictText = formulas + "剪力设计值:V=" + g(V) + "KN" + "< 原梁设计承受剪力极限值:Vcs=" + f0(Vcs / 1000) +
                      "KN" + crlf + "判断结果：原梁满足，无需加固";
        output();
        return;
    }
    verdictText = formulas + "原梁设计承受剪力极限值:Vcs=" + f0(Vcs / 1000) + "KN" + "< 剪力设计值：V=" + g(V) + "KN" +
                  "<  梁抗剪极限值:Vmax=" + f0(Vmax / 1000) + "KN" + crlf + "判断结果：梁抗剪能力不足，需要加固";

    if (lambda >= 3) {
        psiVb = psiVb3;
        psiText = "由于剪跨比λ=3，查表得，抗剪强度折减系数：ψvb=" + g(psiVb);
    } else if (lambda <= 1.5) {
        psiVb = psiVb15;
        psiText = "由于剪跨比λ=1.5，查表得，抗剪强度折减系数：ψvb=" + g(psiVb);
    } else {
        // Linear between the two tabulated points: λ=2.25 gives psiVb15 + psiVbStep/2.
        psiVb = (lambda - 1.5) * psiVbStep / 1.5 + psiVb15;
        psiText = "由于剪跨比λ=" + g(lambda) + "，查表得，抗剪强度折减系数：ψvb=" + g(psiVb);
    }

    // V ≤ Vbo + Vbf, Vbf = ψvb · 0.28 ff · Af · hf / Sf, Af = 2 nf bf tf.
    Vbo = Vcs;
    Vbf = Vd - Vcs;
    Af = Vbf / (0.28 * psiVb * ff * hf / Sf);
    // Af covers both beam sides and all nf layers of thickness tf; for example, Af=222 mm² with
    // nf=1 and tf=0.111 mm gives bf=1000 mm.
    bf = Af / (2 * nf * tf);
    widthText = "根据混凝土结构加固设计规范公式：V≤Vbo+Vbf和Vbf=ψvb*ff*Af*hf/Sf" + std::string(crlf) + "联立方程得bf=" +
                f0(bf) + "mm";

    // Strips that are too wide are only flagged and the calculation goes on; Sfn then comes out
    // negative, which passes the spacing check below.
    if (bf > Sf) {
        setText("Label17", "条带过宽，请改变厚度或层数");
        spacingText = "计算条带宽bf=" + f0(bf) + "mm" + ">条带间距Sf=" + whole(Sf) + "mm" + ",条带过宽，请改变厚度或层数";
    } else {
        setText("Label17", f0(bf) + "mm");
        spacingText = "计算条带宽bf=" + f0(bf) + "mm" + "≤条带间距Sf=" + whole(Sf) + "mm" + ",即计算条带宽bf=" +
                      text("Label17");
    }

    Sfn = Sf - bf;
    // For example, Sf=200 and bf=100 give Sfn=100, within 0.25·500=125 and 0.7·200=140. A failure
    // returns with the waist-strip field and its text still empty.
    if (!(Sfn <= 0.25 * h && Sfn <= 0.7 * s)) {
        services().message("纤维复合材构造净间距Sfn不满足规范要求");
        services().message("不应大于0.25倍的梁高或0.7倍的箍筋间距");
        services().message("可缩小纤维复合材间距");
        return;
    }

    if (h >= 600) {
        setText("Label31", "需按照规范增设纵向腰压带");
        waistStripText = "梁高不小于600mm，则根据构造要求，需要增设一道纵向腰压带";
    } else {
        setText("Label31", "可不设置纵向腰压带");
        waistStripText = "梁高小于600mm，则根据构造要求，可不设置纵向腰压带";
    }
    output();
}

}  // namespace shear
