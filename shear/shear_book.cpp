// The shear book. Forces are in N inside the formulas: a force in kN is
// written with its 10^3 where it is put in.
#include "shear/shear_book.h"

#include "numbers/numeric.h"
#include "numbers/units.h"

namespace shear {

namespace {

using report::figure;
using report::fixed;

std::string kN(double n) { return fixed(n / units::kN, 2); }
std::string whole(int v) { return std::to_string(v); }
// The shear-span ratio to four decimals: 2.1053, 3, 1.5.
std::string ratio(double lambda) { return figure(numbers::roundedTo(lambda, 4)); }

const char* loadName(Load load) {
    switch (load) {
    case Load::Uniform: return "均布荷载";
    case Load::Concentrated: return "集中荷载";
    case Load::Other: return "其它荷载";
    }
    return "";
}

void basicData(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    b.heading("一、基本资料");
    b.paragraph("1. 截面、配箍与内力");
    std::vector<std::vector<std::string>> rows = {
        {"符号", "含义", "数值", "单位"},
        {"$b$", "梁截面宽度", whole(in.b), "mm"},
        {"$h$", "梁截面高度", whole(in.h), "mm"},
        {"$a$", "受拉钢筋合力点至受拉边缘的距离", whole(in.a), "mm"},
        {"$V$", "梁剪力设计值", figure(in.V), "kN"},
        {"$n$", "箍筋肢数", whole(in.n), "肢"},
        {"$d$", "箍筋直径（" + std::string(d.stirrupSteel.bookName) + "）", figure(d.stirrupDiameter), "mm"},
        {"$s$", "箍筋间距", whole(in.s), "mm"},
        {"—", "荷载类型", loadName(in.load), "—"},
    };
    if (in.load != Load::Uniform)
        rows.push_back({"$a_0$", "荷载至支座或节点边缘的距离", d.span.rule == SpanRule::NoDistance ? "未正确输入" : figure(d.ao), "mm"});
    rows.push_back({"—", "纤维复合材粘贴形式", d.hoopForm, "—"});
    rows.push_back({"$S_f$", "纤维复合材条带间距（中到中）", whole(in.Sf), "mm"});
    rows.push_back({"$h_f$", "梁侧面粘贴的条带竖向高度", figure(in.hf), "mm"});
    b.table({1000, 4400, 2300, 1300}, rows);
    b.paragraph("2. 材料");
    b.table({1000, 4400, 2300, 1300},
            {{"符号", "含义", "数值", "单位"},
             {"$f_c$", "混凝土轴心抗压强度设计值（" + std::string(d.concrete.grade) + "）", figure(in.fc), "N/mm²"},
             {"$f_t$", "混凝土轴心抗拉强度设计值（" + std::string(d.concrete.grade) + "）", figure(in.ft), "N/mm²"},
             {"$f_{yv}$",
              "箍筋抗拉强度设计值（" + std::string(d.stirrupSteel.bookName) +
                  (in.fyv < d.stirrupSteel.strength ? "，受剪计算取不大于360，混凝土规范第4.2.3条" : "") + "）",
              figure(in.fyv), "N/mm²"},
             {"$f_f$",
              "碳纤维布抗拉强度设计值（" + report::sheetGradeText(d.sheetGrade.caption) + "，" + d.memberClass +
                  "，加固规范表4.3.4-1）",
              figure(in.ff), "N/mm²"},
             {"$t_f$", "单层碳纤维布厚度", figure(in.tf), "mm"},
             {"$n_f$", "碳纤维布层数", whole(in.nf), "层"}});
}

// The effective depth, and the height-to-width ratio that picks the section
// limit: a rectangular section takes its web height as the effective depth.
void effectiveDepth(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    const Outcome& out = d.out;
    b.paragraph("1. 有效高度与高宽比");
    b.formula("$h_0 = h − a$ = " + whole(in.h) + " − " + whole(in.a) + " = " + whole(out.ho) + " mm");
    b.formula("$h_w/b = h_0/b$ = " + whole(out.ho) + "/" + whole(in.b) + " = " + fixed(out.hwb, 4) +
              "（矩形截面 $h_w$ 取有效高度）");
}

// The greatest shear the section may carry: 0.25 fc b h0 for a stocky web,
// 0.20 for a slender one, straight between.
void sectionLimit(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    const Outcome& out = d.out;
    b.paragraph("2. 截面限制条件（加固规范第10.3.1条，混凝土规范第6.3.1条，$β_c$ = 1.0）");
    const std::string put = figure(in.fc) + "×" + whole(in.b) + "×" + whole(out.ho);
    switch (out.limit) {
    case SectionLimit::Stocky:
        b.formula("$h_w/b$ ≤ 4：$V_{max} = 0.25β_c f_c b h_0$ = 0.25×1.0×" + put + " = " + kN(out.Vmax) + "×$10^3$ N = " +
                  kN(out.Vmax) + " kN");
        break;
    case SectionLimit::Slender:
        b.formula("$h_w/b$ ≥ 6：$V_{max} = 0.20β_c f_c b h_0$ = 0.20×1.0×" + put + " = " + kN(out.Vmax) + "×$10^3$ N = " +
                  kN(out.Vmax) + " kN");
        break;
    case SectionLimit::Between:
        b.formula("4 < $h_w/b$ < 6：$V_{max} = 0.25β_c f_c b h_0 − ((h_w/b − 4)/2)×0.05β_c f_c b h_0$ = 0.25×" + put +
                  " − ((" + fixed(out.hwb, 4) + " − 4)/2)×0.05×" + put + " = " + kN(out.Vmax) + " kN");
        break;
    }
}

// The shear-span ratio: 3 under a uniform load, else the load's distance
// over the effective depth, held within 1.5 .. 3.
void spanRatio(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    b.paragraph("3. 剪跨比");
    switch (d.span.rule) {
    case SpanRule::Uniform: b.formula("均布荷载：$λ$ = 3"); break;
    case SpanRule::NoDistance:
        b.formula(std::string(loadName(in.load)) + "：未正确输入荷载至支座或节点边缘的距离，无剪跨比，不能计算");
        break;
    default:
        b.formula("$λ = a_0/h_0$ = " + figure(d.ao) + "/" + whole(d.out.ho) + " = " + fixed(d.span.ratio, 4) +
                  (d.span.rule == SpanRule::RaisedTo1_5  ? " < 1.5，取 $λ$ = 1.5"
                   : d.span.rule == SpanRule::LoweredTo3 ? " > 3，取 $λ$ = 3"
                                                          : ""));
        break;
    }
}

// What the existing beam carries: the concrete by its coefficient, and the
// stirrups crossing the diagonal crack.
void existingCapacity(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    const Outcome& out = d.out;
    b.paragraph("4. 原梁斜截面受剪承载力（混凝土规范第6.3.4条）");
    if (in.load == Load::Uniform)
        b.formula("截面混凝土受剪承载力系数：均布荷载 $α_{cv}$ = 0.7");
    else
        b.formula("截面混凝土受剪承载力系数：$α_{cv} = 1.75/(λ + 1)$ = 1.75/(" + ratio(in.lambda) + " + 1) = " +
                  fixed(out.acv, 4));
    b.formula("单肢箍筋面积：$A_{sv1} = πd^2/4$ = 3.1415926×" + figure(d.stirrupDiameter) + "$^2$/4 = " + fixed(in.Asv, 2) +
              " mm²");
    b.formula("$V_{cs} = α_{cv} f_t b h_0 + f_{yv} n A_{sv1} h_0/s$ = " + fixed(out.acv, 4) + "×" + figure(in.ft) + "×" +
              whole(in.b) + "×" + whole(out.ho) + " + " + figure(in.fyv) + "×" + whole(in.n) + "×" + fixed(in.Asv, 2) +
              "×" + whole(out.ho) + "/" + whole(in.s) + " = " + kN(out.Vcs) + "×$10^3$ N = " + kN(out.Vcs) + " kN");
}

// The shear against the section limit and the existing capacity.
void verdictStep(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    const Outcome& out = d.out;
    b.paragraph("5. 判断是否需要加固");
    switch (out.verdict) {
    case Verdict::TooLarge:
        b.formula("$V$ = " + figure(in.V) + " kN > $V_{max}$ = " + kN(out.Vmax) + " kN，剪力过大，无法加固。");
        break;
    case Verdict::NotNeeded:
        b.formula("$V$ = " + figure(in.V) + " kN < $V_{cs}$ = " + kN(out.Vcs) + " kN，原梁满足，无需加固。");
        break;
    default:
        b.formula("$V_{cs}$ = " + kN(out.Vcs) + " kN ≤ $V$ = " + figure(in.V) + " kN ≤ $V_{max}$ = " + kN(out.Vmax) +
                  " kN，梁抗剪能力不足，需要加固。");
        break;
    }
}

// The existing beam, step by step, up to whether it needs strengthening.
void capacity(report::rtf::Document& b, const BookData& d) {
    effectiveDepth(b, d);
    sectionLimit(b, d);
    spanRatio(b, d);
    existingCapacity(b, d);
    verdictStep(b, d);
}

void strips(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    const Outcome& out = d.out;
    b.paragraph("6. 抗剪强度折减系数（加固规范表10.3.3，" + d.hoopForm + "）");
    switch (out.reduction) {
    case Reduction::AtThree: b.formula("$λ$ = 3（均布荷载或 $λ$ ≥ 3）：$ψ_{vb}$ = " + figure(out.psiVb)); break;
    case Reduction::AtOnePointFive: b.formula("$λ$ ≤ 1.5：$ψ_{vb}$ = " + figure(out.psiVb)); break;
    case Reduction::Between:
        b.formula("1.5 < $λ$ < 3，线性插值：$ψ_{vb} = ψ_{vb,1.5} + (λ − 1.5)(ψ_{vb,3} − ψ_{vb,1.5})/1.5$ = " +
                  figure(in.psiVb15) + " + (" + ratio(in.lambda) + " − 1.5)×" + figure(in.psiVbStep) + "/1.5 = " +
                  fixed(out.psiVb, 4));
        break;
    }
    b.paragraph("7. 碳纤维条带（加固规范第10.3.2条：$V ≤ V_{b0} + V_{bf}$，$V_{bf} = ψ_{vb}f_f A_f h_f/S_f$，"
                "$f_f$ 乘调整系数 0.28，$A_f = 2n_f b_f t_f$）");
    b.formula("$V_{b0} = V_{cs}$ = " + kN(out.Vbo) + " kN");
    b.formula("$V_{bf} = V − V_{b0}$ = " + figure(in.V) + " − " + kN(out.Vbo) + " = " + kN(out.Vbf) + " kN");
    b.formula("$A_f = V_{bf}S_f/(0.28ψ_{vb}f_f h_f)$ = " + kN(out.Vbf) + "×$10^3$×" + whole(in.Sf) + "/(0.28×" +
              fixed(out.psiVb, 4) + "×" + figure(in.ff) + "×" + figure(in.hf) + ") = " + fixed(out.Af, 2) + " mm²");
    b.formula("$b_f = A_f/(2n_f t_f)$ = " + fixed(out.Af, 2) + "/(2×" + whole(in.nf) + "×" + figure(in.tf) + ") = " +
              fixed(out.bf, 2) + " mm，取 " + fixed(out.bf, 0) + " mm");
    b.paragraph("8. 构造要求");
    if (out.stripsTooWide)
        b.formula("$b_f$ = " + fixed(out.bf, 2) + " mm > $S_f$ = " + whole(in.Sf) + " mm，条带过宽，请改变厚度或层数");
    else
        b.formula("$b_f$ = " + fixed(out.bf, 2) + " mm ≤ $S_f$ = " + whole(in.Sf) + " mm");
    b.formula("净间距：$S_{fn} = S_f − b_f$ = " + whole(in.Sf) + " − " + fixed(out.bf, 2) + " = " + fixed(out.Sfn, 2) +
              " mm；限值 0.25$h$ = " + figure(0.25 * in.h) + " mm，0.7$s$ = " + figure(0.7 * in.s) + " mm");
    if (out.verdict == Verdict::NetSpacingTooWide) {
        b.formula("$S_{fn}$ 大于限值，纤维复合材构造净间距不满足规范要求，可缩小纤维复合材间距");
        return;
    }
    b.formula("$S_{fn}$ ≤ 0.25$h$ 且 $S_{fn}$ ≤ 0.7$s$，满足");
    b.formula(out.waistStrip ? "梁高 $h$ = " + whole(in.h) + " mm ≥ 600 mm，需按照规范增设纵向腰压带"
                             : "梁高 $h$ = " + whole(in.h) + " mm < 600 mm，可不设置纵向腰压带");
}

void conclusion(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    const Outcome& out = d.out;
    const double V = out.Vd;
    b.heading("三、结论");
    switch (out.verdict) {
    case Verdict::TooLarge:
        b.paragraph("截面限制条件：$V/V_{max}$ = " + figure(in.V) + "/" + kN(out.Vmax) + " = " + fixed(V / out.Vmax, 3) +
                    " > 1.0，不满足，剪力过大，无法加固。");
        break;
    case Verdict::NotNeeded:
        b.paragraph("原梁斜截面受剪承载力：$V/V_{cs}$ = " + figure(in.V) + "/" + kN(out.Vcs) + " = " +
                    fixed(V / out.Vcs, 3) + " < 1.0，满足，无需加固。");
        break;
    default:
        b.paragraph("截面限制条件：$V/V_{max}$ = " + figure(in.V) + "/" + kN(out.Vmax) + " = " +
                    fixed(V / out.Vmax, 3) + " ≤ 1.0，满足。");
        b.paragraph("原梁斜截面受剪承载力：$V/V_{cs}$ = " + figure(in.V) + "/" + kN(out.Vcs) + " = " +
                    fixed(V / out.Vcs, 3) + " ≥ 1.0，不满足，需粘贴碳纤维条带加固，条带承担 $V_{bf}$ = " + kN(out.Vbf) +
                    " kN。");
        if (out.stripsTooWide)
            b.paragraph("条带宽度 $b_f$ = " + fixed(out.bf, 0) + " mm > $S_f$ = " + whole(in.Sf) +
                        " mm，不满足：条带过宽，请改变厚度或层数。");
        else if (out.verdict == Verdict::NetSpacingTooWide)
            b.paragraph("条带宽度 $b_f$ = " + fixed(out.bf, 0) + " mm；净间距 $S_{fn}$ = " + fixed(out.Sfn, 0) +
                        " mm，不满足：不应大于0.25倍的梁高(" + fixed(0.25 * in.h, 0) + "mm)及0.7倍的箍筋间距(" +
                        fixed(0.7 * in.s, 0) + "mm)。");
        else
            b.paragraph("条带宽度 $b_f$ = " + fixed(out.bf, 0) + " mm ≤ $S_f$ = " + whole(in.Sf) + " mm，净间距 $S_{fn}$ = " +
                        fixed(out.Sfn, 0) + " mm，满足。");
        break;
    }
    const ResultTexts& r = d.results;
    b.table({3000, 6000}, {{"项目", "计算结果"},
                           {"构件类别", d.memberClass},
                           {"碳纤维布强度级别", report::sheetGradeText(d.sheetGrade.caption)},
                           {"碳纤维布厚度", figure(in.tf) + "mm"},
                           {"碳纤维布层数", r.layers},
                           {"加固用胶", r.adhesive},
                           {"纵向腰压带", r.waistStrip},
                           {"碳纤维布宽度", r.width}});
    if (out.verdict == Verdict::NetSpacingTooWide) {
        b.paragraph("计算提示：纤维复合材构造净间距Sfn不满足规范要求；不应大于0.25倍的梁高或0.7倍的箍筋间距；"
                    "可缩小纤维复合材间距。");
    }
}

}  // namespace

bool hasVerdict(const Outcome& out) { return out.verdict != Verdict::Refused; }

report::rtf::Document bookDocument(const BookData& d, const report::BookHead& head) {
    report::rtf::Document b = report::openBook("梁斜截面受剪加固计算书（粘贴碳纤维条带）", head,
                                               {report::strengtheningCode, report::concreteCode});
    basicData(b, d);
    b.heading("二、计算过程");
    report::roundingNote(b);
    capacity(b, d);
    if (d.out.verdict == Verdict::Strengthen || d.out.verdict == Verdict::NetSpacingTooWide) strips(b, d);
    conclusion(b, d);
    report::signatures(b, head);
    return b;
}

std::string book(const BookData& d, const report::BookHead& head) { return bookDocument(d, head).text(); }

}  // namespace shear
