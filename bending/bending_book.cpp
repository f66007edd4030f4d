// The bending book. Moments are taken in N·mm inside the formulas: a moment
// in kN·m is written with its 10^6 where it is put in.
#include "bending/bending_book.h"

#include <cmath>

#include "numbers/units.h"

namespace bending {

namespace {

using report::figure;
using report::fixed;

std::string kNm(double nmm) { return fixed(nmm / units::kNm, 2); }

// A figure as first computed, before it is held or looked up: "= 123.45".
// A quotient beyond the arithmetic (a width of almost nothing under bars of
// astronomic area, a moment over a capacity of almost nothing) is written
// as the bound it passes.
std::string equals(double v, int decimals) {
    if (std::isfinite(v)) return "= " + fixed(v, decimals);
    return v < 0 ? "< −$10^{308}$" : "> $10^{308}$";
}

void basicData(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    b.heading("一、基本资料");
    b.paragraph("1. 截面与内力");
    b.table({1000, 4400, 2300, 1300},
            {{"符号", "含义", "数值", "单位"},
             {"$b$", "梁截面宽度", figure(in.b), "mm"},
             {"$h$", "梁截面高度", figure(in.h), "mm"},
             {"$a$", "受拉钢筋合力点至受拉边缘的距离（受压钢筋合力点至受压边缘取同值）", figure(in.a), "mm"},
             {"$A_s$", "受拉钢筋截面面积（" + std::string(in.twoBarRows ? "双排及以上" : "单排") + "）",
              figure(in.As), "mm²"},
             {"$A_s′$", "受压钢筋截面面积", figure(in.AsPrime), "mm²"},
             {"$M_{0k}$", "加固前弯矩（粘贴时作用的初始弯矩标准值）", figure(in.Mok), "kN·m"},
             {"$M$", "加固后弯矩设计值", figure(in.M), "kN·m"}});
    b.paragraph("2. 材料");
    b.table({1000, 4400, 2300, 1300},
            {{"符号", "含义", "数值", "单位"},
             {"$f_c$", "混凝土轴心抗压强度设计值（" + std::string(d.concrete.grade) + "）", figure(in.fc), "N/mm²"},
             {"$f_t$", "混凝土轴心抗拉强度设计值（" + std::string(d.concrete.grade) + "）", figure(in.ft), "N/mm²"},
             {"$f_y$, $f_y′$", "钢筋抗拉、抗压强度设计值（" + std::string(d.steel.bookName) + "）", figure(in.fy),
              "N/mm²"},
             {"$E_s$", "钢筋弹性模量", figure(units::Es), "N/mm²"},
             {"$f_f$", "碳纤维布抗拉强度设计值（" + report::sheetGradeText(d.sheetGrade.caption) + "，" + d.memberClass +
                           "，加固规范表4.3.4-1）",
              figure(in.ff), "N/mm²"},
             {"$E_f$", "碳纤维布弹性模量设计值", figure(in.ef), "N/mm²"},
             {"$ε_f$", "碳纤维布拉应变设计值（" + d.memberClass + "，加固规范表4.3.4-1）", figure(in.epsF), "—"},
             {"$t_f$", "单层碳纤维布厚度", figure(in.tf), "mm"},
             {"$n_f$", "碳纤维布层数", std::to_string(in.nf), "层"},
             {"$ε_{cu}$", "混凝土极限压应变", "0.0033", "—"}});
}

// The capacity of the existing beam: moments about the tension face.
void capacity(report::rtf::Document& b, const Input& in, const Outcome& out) {
    b.paragraph("1. 有效高度");
    b.formula("$h_0 = h − a$ = " + figure(in.h) + " − " + figure(in.a) + " = " + figure(out.ho) + " mm");
    b.paragraph("2. 原梁正截面受弯承载力（混凝土规范第6.2.7、6.2.10、6.2.14条，$α_1$ = 1.0，$β_1$ = 0.8，"
                "力矩中心取受拉边缘）");
    b.formula("界限受压区高度 $ξ_b h_0 = 0.8h_0/(1 + f_y/660)$ = 0.8×" + figure(out.ho) + "/(1 + " +
              figure(in.fy) + "/660) = " + fixed(out.zetaBho, 2) + " mm");
    b.formula("其中 660 = $E_s ε_{cu}$ = 2.0×$10^5$×0.0033 N/mm²");
    b.formula("受压区高度：$x′ = (A_s − A_s′)f_y/(f_c b)$ = (" + figure(in.As) + " − " + figure(in.AsPrime) + ")×" +
              figure(in.fy) + "/(" + figure(in.fc) + "×" + figure(in.b) + ") " + equals(out.xPrimeComputed, 2) +
              " mm");
    const double twoA = 2 * in.a;
    if (out.xPrime == twoA) {
        b.formula("$x′$ " + equals(out.xPrimeComputed, 2) + " mm ≤ $2a$ = " + figure(twoA) + " mm，取 $x′ = 2a$ = " +
                  figure(twoA) + " mm");
        b.formula("$M_u = f_y A_s(h − 2a)$ = " + figure(in.fy) + "×" + figure(in.As) + "×(" + figure(in.h) +
                  " − " + figure(twoA) + ") = " + kNm(out.Mu) + "×$10^6$ N·mm = " + kNm(out.Mu) + " kN·m");
    } else if (out.xPrime == out.zetaBho) {
        b.formula("$x′$ " + equals(out.xPrimeComputed, 2) + " mm ≥ $ξ_b h_0$ = " + fixed(out.zetaBho, 2) +
                  " mm，取 $x′ = ξ_b h_0$ = " + fixed(out.zetaBho, 2) + " mm（超筋，对受拉钢筋合力点取矩）");
        b.formula("$M_u = f_c b x′(h_0 − x′/2) + f_y′A_s′(h_0 − a)$ = " + figure(in.fc) + "×" + figure(in.b) + "×" +
                  fixed(out.xPrime, 2) + "×(" + figure(out.ho) + " − " + fixed(out.xPrime, 2) + "/2) + " +
                  figure(in.fy) + "×" + figure(in.AsPrime) + "×(" + figure(out.ho) + " − " + figure(in.a) + ") = " +
                  kNm(out.Mu) + "×$10^6$ N·mm = " + kNm(out.Mu) + " kN·m");
    } else {
        b.formula("$2a$ = " + figure(twoA) + " mm < $x′$ = " + fixed(out.xPrime, 2) + " mm < $ξ_b h_0$ = " +
                  fixed(out.zetaBho, 2) + " mm");
        b.formula("$M_u = f_c b x′(h − x′/2) + f_y′A_s′(h − a) − f_y A_s a$ = " + figure(in.fc) + "×" +
                  figure(in.b) + "×" + fixed(out.xPrime, 2) + "×(" + figure(in.h) + " − " + fixed(out.xPrime, 2) +
                  "/2) + " + figure(in.fy) + "×" + figure(in.AsPrime) + "×(" + figure(in.h) + " − " +
                  figure(in.a) + ") − " + figure(in.fy) + "×" + figure(in.As) + "×" + figure(in.a) + " = " +
                  kNm(out.Mu) + "×$10^6$ N·mm = " + kNm(out.Mu) + " kN·m");
    }
}

void verdictStep(report::rtf::Document& b, const Input& in, const Outcome& out) {
    const double Mu = out.Mu / units::kNm;
    b.paragraph("3. 判断是否需要加固（加固规范第10章：受弯承载力提高幅度不超过40%）");
    b.formula("$M/M_u$ = " + figure(in.M) + "/" + kNm(out.Mu) + " " + equals(in.M / Mu, 3) + "，$1.4M_u$ = 1.4×" +
              kNm(out.Mu) + " = " + fixed(1.4 * Mu, 2) + " kN·m");
    switch (out.verdict) {
    case Verdict::NotNeeded:
        b.formula("$M$ = " + figure(in.M) + " kN·m < $M_u$ = " + kNm(out.Mu) + " kN·m，原梁满足，无需加固。");
        break;
    case Verdict::TooLarge:
        b.formula("$M$ = " + figure(in.M) + " kN·m > $1.4M_u$ = " + fixed(1.4 * Mu, 2) + " kN·m，弯矩过大，无法加固。");
        break;
    default:
        b.formula("$M_u$ ≤ $M$ ≤ $1.4M_u$，需粘贴碳纤维布加固，计算如下。");
        break;
    }
}

// The compression zone after strengthening, moments taken about the
// tension face, against the member class's limit; held at 2a below it.
void compressionZone(report::rtf::Document& b, const Input& in, const Outcome& out) {
    const double twoA = 2 * in.a;
    const double fcb = in.fc * in.b;
    const double fcbh = fcb * in.h;
    b.paragraph("4. 加固后受压区高度（加固规范第10.2.3条，对受拉边缘取矩）");
    b.formula("$x = [f_c b h − √((f_c b h)^2 + 2f_c b(f_y′A_s′(h − a) − f_y A_s a − M))]/(f_c b)$");
    b.formula("$f_c b h$ = " + figure(in.fc) + "×" + figure(in.b) + "×" + figure(in.h) + " = " + figure(fcbh) +
              " N，$M$ = " + figure(in.M) + "×$10^6$ N·mm");
    b.formula("$x$ = [" + figure(fcbh) + " − √(" + figure(fcbh) + "$^2$ + 2×" + figure(fcb) + "×(" + figure(in.fy) +
              "×" + figure(in.AsPrime) + "×" + figure(out.ho) + " − " + figure(in.fy) + "×" + figure(in.As) + "×" +
              figure(in.a) + " − " + figure(in.M) + "×$10^6$))]/" + figure(fcb) + " " +
              equals(out.xComputed, 2) + " mm");
    const bool important = in.memberClass == materials::MemberClass::Important;
    const std::string limit = important ? "$0.75ξ_b h_0$" : "$0.85ξ_b h_0$";
    b.formula("界限（" + std::string(important ? "重要构件" : "一般构件") + "）：" +
              (important ? "$0.75ξ_b h_0 = 0.6h_0/(1 + f_y/660)$ = 0.6×" : "$0.85ξ_b h_0 = 0.68h_0/(1 + f_y/660)$ = 0.68×") +
              figure(out.ho) + "/(1 + " + figure(in.fy) + "/660) = " + fixed(out.xLimit, 2) + " mm");
    if (out.atTwoA) {
        b.formula("$x$ " + equals(out.xComputed, 2) + " mm < " + limit + " = " + fixed(out.xLimit, 2) +
                  " mm，且 ≤ $2a$ = " + figure(twoA) + " mm，取 $x = 2a$ = " + figure(twoA) + " mm");
    } else {
        b.formula("$2a$ = " + figure(twoA) + " mm < $x$ = " + fixed(out.x, 2) + " mm < " + limit + " = " +
                  fixed(out.xLimit, 2) + " mm，可以加固");
    }
}

// The strain already in the tension face when the sheet is bonded, from
// the moment before strengthening and the bar ratio's coefficient.
void lagStrain(report::rtf::Document& b, const Input& in, const Outcome& out) {
    b.paragraph("5. 碳纤维布的滞后应变（加固规范第10.2.8条）");
    b.formula("配筋率：$ρ = A_s/(b x)$ = " + figure(in.As) + "/(" + figure(in.b) + "×" + fixed(out.x, 2) + ") " +
              equals(out.rho, 4));
    b.formula("按 $ρ$ 查表并线性插值（" + std::string(in.twoBarRows ? "双排及以上" : "单排") +
              "钢筋）：$α_f$ = " + fixed(out.alphaF, 4));
    b.formula("$ε_{f0} = α_f M_{0k}/(E_s A_s h_0)$ = " + fixed(out.alphaF, 4) + "×" + figure(in.Mok) +
              "×$10^6$/(" + figure(units::Es) + "×" + figure(in.As) + "×" + figure(out.ho) + ") = " +
              fixed(out.epsFo, 5));
}

// How much of the sheet's strength the crushing of the concrete lets it
// reach, less the lag strain; at most all of it.
void utilisation(report::rtf::Document& b, const Input& in, const Outcome& out) {
    b.paragraph("6. 碳纤维布强度利用系数（加固规范第10.2.3条）");
    b.formula("$ψ_f = (0.8ε_{cu}h/x − ε_{cu} − ε_{f0})/ε_f$ = (0.8×0.0033×" + figure(in.h) + "/" + fixed(out.x, 2) +
              " − 0.0033 − " + fixed(out.epsFo, 5) + ")/" + figure(in.epsF) + " " +
              equals(out.wfComputed, 4));
    if (out.wfComputed > 1.0) b.formula("$ψ_f$ > 1.0，取 $ψ_f$ = 1.0");
}

// The thicker the sheet in all its layers, the less of it works: at most 0.90.
void thicknessReduction(report::rtf::Document& b, const Input& in) {
    b.paragraph("7. 碳纤维布厚度折减系数");
    const double km = 1.16 - in.nf * in.ef * in.tf / 308000;
    b.formula("$k_m = 1.16 − n_f E_f t_f/308000$ = 1.16 − " + std::to_string(in.nf) + "×" + figure(in.ef) + "×" +
              figure(in.tf) + "/308000 = " + fixed(km, 4));
    if (km > 0.9) b.formula("$k_m$ > 0.90，取 $k_m$ = 0.90");
}

// The width: at x = 2a from the moments about the compression bars, else
// from the balance of forces; and the sheet's area in the section.
void sheetWidth(report::rtf::Document& b, const Input& in, const Outcome& out) {
    b.paragraph("8. 所需碳纤维布宽度");
    if (out.atTwoA) {
        b.formula("$x = 2a$，对受压钢筋合力点取矩：$b_f = [M − f_y A_s(h − 2a)]/(ψ_f ε_f E_f (h − a) n_f t_f k_m)$");
        b.formula("$b_f$ = [" + figure(in.M) + "×$10^6$ − " + figure(in.fy) + "×" + figure(in.As) + "×(" +
                  figure(in.h) + " − " + figure(2 * in.a) + ")]/(" + fixed(out.wf, 4) + "×" + figure(in.epsF) +
                  "×" + figure(in.ef) + "×" + figure(out.ho) + "×" + std::to_string(in.nf) + "×" + figure(in.tf) +
                  "×" + fixed(out.km, 4) + ") = " + fixed(out.bf, 2) + " mm");
    } else {
        b.formula("$x > 2a$，由轴力平衡 $f_c b x = f_y A_s + ψ_f f_f A_{fe} − f_y′A_s′$，$A_{fe} = k_m n_f t_f b_f$：");
        b.formula("$b_f = (f_c b x + f_y′A_s′ − f_y A_s)/(ψ_f f_f k_m n_f t_f)$ = (" + figure(in.fc) + "×" +
                  figure(in.b) + "×" + fixed(out.x, 2) + " + " + figure(in.fy) + "×" + figure(in.AsPrime) + " − " +
                  figure(in.fy) + "×" + figure(in.As) + ")/(" + fixed(out.wf, 4) + "×" + figure(in.ff) + "×" +
                  fixed(out.km, 4) + "×" + std::to_string(in.nf) + "×" + figure(in.tf) + ") = " + fixed(out.bf, 2) +
                  " mm");
    }
    if (out.widerThanBeam)
        b.formula("$b_f$ = " + fixed(out.bf, 2) + " mm > $b$ = " + figure(in.b) + " mm：" + widerThanBeam);
    b.formula("碳纤维布截面面积：$A_f = n_f t_f b_f$ = " + std::to_string(in.nf) + "×" + figure(in.tf) + "×" +
              fixed(out.bf, 2) + " = " + fixed(out.Af, 2) + " mm²");
}

// The length bonded beyond the section: the sheet's force over the bond
// strength, held within 0.40 .. 0.70, and 200 mm more.
void bondLength(report::rtf::Document& b, const Input& in, const Outcome& out) {
    b.paragraph("9. 粘贴延伸长度（加固规范第10.2.9条）");
    const double ffy = 0.4 * in.ft;
    b.formula("粘结强度设计值：$f_{fy} = 0.4f_t$ = 0.4×" + figure(in.ft) + " = " + figure(ffy) + " N/mm²" +
              (ffy < out.ffy   ? "，小于 0.40，取 $f_{fy}$ = 0.40 N/mm²"
               : ffy > out.ffy ? "，大于 0.70，取 $f_{fy}$ = 0.70 N/mm²"
                           : ""));
    b.formula("$l_c = f_f A_f/(f_{fy} b_f) + 200 = f_f n_f t_f/f_{fy} + 200$ = " + figure(in.ff) + "×" +
              std::to_string(in.nf) + "×" + figure(in.tf) + "/" + figure(out.ffy) + " + 200 = " + fixed(out.lc, 2) +
              " mm");
}

// The sheet, step by step, from the compression zone to its bond length.
void strengthening(report::rtf::Document& b, const Input& in, const Outcome& out) {
    compressionZone(b, in, out);
    lagStrain(b, in, out);
    utilisation(b, in, out);
    thicknessReduction(b, in);
    sheetWidth(b, in, out);
    bondLength(b, in, out);
}

void conclusion(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    const Outcome& out = d.out;
    const double Mu = out.Mu / units::kNm;
    const std::string ratio = "$M/M_u$ = " + figure(in.M) + "/" + kNm(out.Mu) + " " + equals(in.M / Mu, 3);
    b.heading("三、结论");
    switch (out.verdict) {
    case Verdict::NotNeeded:
        b.paragraph("原梁正截面受弯承载力：" + ratio + " < 1.0，满足，无需加固。");
        break;
    case Verdict::TooLarge:
        b.paragraph("原梁正截面受弯承载力：" + ratio + " > 1.4，不满足，弯矩过大，无法采用粘贴碳纤维布加固。");
        break;
    default:
        b.paragraph("原梁正截面受弯承载力：" + ratio + " ≥ 1.0，不满足；" + ratio.substr(ratio.rfind(' ') + 1) +
                    " ≤ 1.4，可粘贴碳纤维布加固。");
        if (out.widerThanBeam)
            b.paragraph("所需碳纤维布宽度 $b_f$ = " + fixed(out.bf, 1) + " mm > 梁宽 $b$ = " + figure(in.b) +
                        " mm，不满足：" + widerThanBeam + "。");
        else
            b.paragraph("所需碳纤维布宽度 $b_f$ = " + fixed(out.bf, 1) + " mm ≤ 梁宽 $b$ = " + figure(in.b) +
                        " mm，满足；粘贴延伸长度 $l_c$ = " + fixed(out.lc, 1) + " mm。");
        break;
    }
    const ResultTexts& r = d.results;
    // The grade's material requirement in today's units.
    const std::string grade = out.verdict == Verdict::Strengthen ? report::sheetGradeText(d.sheetGrade.caption) : r.grade;
    b.table({3000, 6000}, {{"项目", "计算结果"},
                           {"构件类别", d.memberClass},
                           {"碳纤维布强度级别", grade},
                           {"碳纤维布厚度", r.thickness},
                           {"碳纤维布层数", r.layers},
                           {"加固用胶", r.adhesive},
                           {"粘贴延伸长度（即总长度的一半）", r.bondLength},
                           {"碳纤维布宽度", r.width}});
    if (out.verdict == Verdict::Strengthen && out.widerThanBeam) b.paragraph("计算提示：" + std::string(widerThanBeam));
}

}  // namespace

bool hasVerdict(const Outcome& out) {
    return out.verdict == Verdict::TooLarge || out.verdict == Verdict::NotNeeded || out.verdict == Verdict::Strengthen;
}

report::rtf::Document bookDocument(const BookData& d, const report::BookHead& head) {
    report::rtf::Document b = report::openBook("梁正截面受弯加固计算书（粘贴碳纤维布）", head,
                                               {report::strengtheningCode, report::concreteCode});
    basicData(b, d);
    b.heading("二、计算过程");
    report::roundingNote(b);
    capacity(b, d.in, d.out);
    verdictStep(b, d.in, d.out);
    if (d.out.verdict == Verdict::Strengthen) strengthening(b, d.in, d.out);
    conclusion(b, d);
    report::signatures(b, head);
    return b;
}

std::string book(const BookData& d, const report::BookHead& head) { return bookDocument(d, head).text(); }

}  // namespace bending
