/*
 * Builds the RTF calculation book for one finished anchorage design from a BookData: a table of
 * basic data, eight numbered steps, then a conclusion, placed between the book's opening and its
 * signatures. Each step only formats values that the design already computed in Input and Outcome,
 * using figure, fixed and factor. Apart from the small products shown inside formulas, such as 7d,
 * 0.3ls and the rounded length, nothing here recomputes the design. bookDocument fixes the order
 * of the sections, and book returns that document's text. BookData::tension chooses which length
 * the thickness step and the conclusion use.
 */
#include "anchorage/anchorage_book.h"

#include <algorithm>

#include "numbers/numeric.h"
#include "numbers/units.h"

namespace anchorage {

namespace {

using report::figure;
using report::fixed;

// Indexed by Outcome::spacingClass, which design sets only to 0, 1 or 2.
constexpr const char* spacingClasses[] = {"A", "B", "C"};

// A factor with at least one decimal: 1.0, 1.15, 1.25.
std::string factor(double v) {
    // figure can print a whole value without a point. For example, 1 becomes "1" and the next line
    // makes it "1.0", while "1.15" or text with an exponent E is left as it is.
    std::string s = figure(v);
    if (s.find_first_of(".E") == std::string::npos) s += ".0";
    return s;
}

// First chapter: a four-column table of symbol, meaning, value and unit. Rows with no symbol use
// "—". The cover is only listed here and is not used by any step.
void basicData(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    b.heading("一、基本资料");
    b.table({1000, 4400, 2300, 1300},
            {{"符号", "含义", "数值", "单位"},
             {"$d$", "植筋直径", figure(in.d), "mm"},
             {"$c$", "保护层厚度（仅作记录，不参与计算）", figure(d.cover), "mm"},
             {"$S_1$", "植筋间距（钢筋中心之间）", figure(in.S1), "mm"},
             {"$S_2$", "植筋边距（构件边缘至钢筋中心）", figure(in.S2), "mm"},
             {"$f_y$", "钢筋抗拉强度设计值（" + std::string(d.steel.bookName) + "）", figure(in.fy), "N/mm²"},
             {"—", "原构件混凝土强度等级", d.concrete.grade, "—"},
             {"—", "抗震设防烈度、场地类别", d.seismicZone + "、" + d.siteClass + "场地", "—"},
             {"—", "植筋构件", d.member, "—"},
             {"—", "钢筋受力", d.tension ? "受拉钢筋" : "受压钢筋", "—"},
             {"—", "植筋用途", in.loadBearing ? "受力植筋" : "构造植筋", "—"},
             {"$ψ_w$", "混凝土孔壁潮湿影响系数", factor(in.moistureFactor), "—"},
             {"$ψ_T$", "使用环境的温度影响系数", factor(in.temperatureFactor), "—"}});
}

// The bar's area and the pull-out force it is anchored for, fy As.
void pullOut(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    const Outcome& out = d.out;
    b.paragraph("1. 钢筋截面面积与抗拔力设计值");
    // π is written as 3.1416, the constant barArea uses, so the printed substitution reproduces
    // the stored As.
    b.formula("$A_s = πd^2/4$ = 3.1416×" + figure(in.d) + "$^2$/4 = " + fixed(in.As, 2) + " mm²");
    // The same force is printed twice: in N as stored, then divided by units::kN.
    b.formula("$N = f_y A_s$ = " + figure(in.fy) + "×" + fixed(in.As, 2) + " = " + fixed(out.pullOut, 1) + " N = " +
              fixed(out.pullOut / units::kN, 1) + " kN");
}

// The spacing class by the bar spacing and edge distance in diameters, and
// the bond strength the concrete gives in that class.
void bondStrength(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    const Outcome& out = d.out;
    b.paragraph("2. 间距类别与粘结强度设计值（加固规范第15章 锚固计算）");
    // These are the thresholds of design's spacing rule. For d 20 they are 140, 70, 120 and 60 mm,
    // so S1 150 and S2 75 give class A.
    const double d7 = 7 * in.d, d35 = 3.5 * in.d, d6 = 6 * in.d, d3 = 3 * in.d;
    // The switch explains the class design chose and does not test S1 and S2 again, so the wording
    // always matches out.spacingClass.
    switch (out.spacingClass) {
    case 0:
        b.formula("$S_1$ = " + figure(in.S1) + " mm ≥ $7d$ = " + figure(d7) + " mm，且 $S_2$ = " + figure(in.S2) +
                  " mm ≥ $3.5d$ = " + figure(d35) + " mm：间距类别 A");
        break;
    case 1:
        b.formula("$S_1$ = " + figure(in.S1) + " mm ≥ $6d$ = " + figure(d6) + " mm，且 $S_2$ = " + figure(in.S2) +
                  " mm ≥ $3d$ = " + figure(d3) + " mm，但 $S_1$ ≥ $7d$ = " + figure(d7) + " mm 与 $S_2$ ≥ $3.5d$ = " +
                  figure(d35) + " mm 不同时满足：间距类别 B");
        break;
    // Class 2, C: the spacing and edge distance meet only the least limits that failedCheck
    // enforces.
    default:
        b.formula("$S_1$ = " + figure(in.S1) + " mm ≥ $6d$ = " + figure(d6) + " mm 与 $S_2$ = " + figure(in.S2) +
                  " mm ≥ $3d$ = " + figure(d3) + " mm 不同时满足：间距类别 C");
        break;
    }
    // For C20 and C25, fbd comes from ownBondStrength whatever the class, yet this line still
    // names the class.
    b.formula("按混凝土 " + std::string(d.concrete.grade) + "、间距类别 " + spacingClasses[out.spacingClass] + " 查表：$f_{bd}$ = " +
              fixed(out.fbd, 1) + " N/mm²");
}

// The basic depth from the bar's strength over its bond, with the
// splitting factor of the diameter.
void basicDepth(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    const Outcome& out = d.out;
    b.paragraph("3. 基本锚固深度");
    // The rule text is fixed and the value comes from out.diameterFactor; for example, d 22 gives
    // 1.1.
    b.formula("防劈裂系数（按直径）：$α_{spt}$ = " + factor(out.diameterFactor) + "（$d$ ≤ 20 取 1.0，20 < $d$ ≤ 25 取 1.1，"
              "$d$ > 25 取 1.2）");
    // Worked example: α 1.0, d 20, fy 360 and fbd 4.0 give 0.2×1.0×20×360/4.0 = 360.00 mm.
    b.formula("$l_s = 0.2α_{spt}d f_y/f_{bd}$ = 0.2×" + factor(out.diameterFactor) + "×" + figure(in.d) + "×" +
              figure(in.fy) + "/" + fixed(out.fbd, 1) + " = " + fixed(out.ls, 2) + " mm");
}

// The design depth: the basic depth times the member, moisture,
// temperature and seismic factors.
void designDepth(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    const Outcome& out = d.out;
    b.paragraph("4. 锚固深度设计值");
    b.formula("构件类别系数（" + d.member + "）：$ψ_{br}$ = " + factor(in.memberFactor));
    // Printed to four decimals because the product can carry more decimals than its factors, e.g.
    // 1.15×1.1×1.0 = 1.2650.
    b.formula("$ψ_N = ψ_{br}ψ_wψ_T$ = " + factor(in.memberFactor) + "×" + factor(in.moistureFactor) + "×" +
              factor(in.temperatureFactor) + " = " + fixed(out.lengthFactor, 4));
    // The fcuk > 30 test mirrors design's seismicFactor, which returns 1.0 above C30. At or below
    // C30 the factor depends on the zone and the site class.
    b.formula("抗震影响系数（" + std::string(d.concrete.grade) + "，" + d.seismicZone + "，" + d.siteClass + "场地" +
              (in.fcuk > 30 ? "；高于 C30 取 1.0" : "；不高于 C30") + "）：$ψ_{ae}$ = " + factor(out.seismicFactor));
    // Continuing the example: 1.2650×1.1×360.00 = 500.94 mm.
    b.formula("$l_d = ψ_N ψ_{ae} l_s$ = " + fixed(out.lengthFactor, 4) + "×" + factor(out.seismicFactor) + "×" +
              fixed(out.ls, 2) + " = " + fixed(out.ld, 2) + " mm");
}

// The least lengths in tension and in compression, a cantilever's half
// as long again.
void leastLength(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    const Outcome& out = d.out;
    b.paragraph("5. 最小锚固长度（悬挑构件乘 1.5）");
    // cantileverFactor is 1.5 for a cantilever member and 1.0 otherwise, as memberFactors sets it.
    const std::string k = factor(in.cantileverFactor);
    // Example: ls 360, d 20, k 1.0 give max(108.00, 200, 100)×1.0 = 200.00 mm.
    b.formula("受拉：$l_{min}$ = max($0.3l_s$, $10d$, 100)×" + k + " = max(" + fixed(0.3 * out.ls, 2) + ", " +
              figure(10 * in.d) + ", 100)×" + k + " = " + fixed(out.minTension, 2) + " mm");
    b.formula("受压：$l_{min}$ = max($0.6l_s$, $10d$, 100)×" + k + " = max(" + fixed(0.6 * out.ls, 2) + ", " +
              figure(10 * in.d) + ", 100)×" + k + " = " + fixed(out.minCompression, 2) + " mm");
}

// The length taken: a load-bearing bar its design depth, never less than
// the least length; a constructional bar the least length.
void anchorageLength(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    const Outcome& out = d.out;
    b.paragraph("6. 锚固长度");
    // Both lengths are printed whatever the bar's force; the force only matters in step 8 and the
    // conclusion.
    if (in.loadBearing) {
        b.formula("受力植筋取 $l_d$，且不小于最小锚固长度：");
        // The value after 取 is rounded to whole millimetres, as the result box shows it; e.g.
        // 500.94 becomes 501.
        b.formula("受拉：max(" + fixed(out.ld, 2) + ", " + fixed(out.minTension, 2) + ") = " +
                  fixed(out.tensionLength, 2) + " mm，取 " + fixed(out.tensionLength, 0) + " mm");
        b.formula("受压：max(" + fixed(out.ld, 2) + ", " + fixed(out.minCompression, 2) + ") = " +
                  fixed(out.compressionLength, 2) + " mm，取 " + fixed(out.compressionLength, 0) + " mm");
    } else {
        b.formula("构造植筋取最小锚固长度：受拉 " + fixed(out.tensionLength, 0) + " mm，受压 " +
                  fixed(out.compressionLength, 0) + " mm");
    }
}

// The adhesive: grade A for a cantilever or important member, a thick bar
// or a wide spacing; an ordinary member's thin, close bars may take B.
void adhesiveGrade(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    const double d6 = 6 * in.d, d3 = 3 * in.d;
    b.paragraph("7. 植筋用胶（加固规范第4.5、15.1.5条）");
    // The branches follow design's adhesive rule in the same order, so the printed reason matches
    // out.adhesive.
    if (in.member != Member::Ordinary)
        b.formula(d.member + "：A级胶");
    else if (in.d > 22)
        b.formula("$d$ = " + figure(in.d) + " mm > 22 mm：A级胶");
    else if (d.out.adhesive == Adhesive::A)
        b.formula("$S_1$ ≥ $6d$ = " + figure(d6) + " mm 且 $S_2$ ≥ $3d$ = " + figure(d3) + " mm：A级胶");
    else
        b.formula("一般构件，$d$ ≤ 22 mm，$S_1$ < $6d$ = " + figure(d6) + " mm 或 $S_2$ < $3d$ = " + figure(d3) +
              " mm：A级胶或B级胶");
}

// The least member thickness: the anchorage length as shown, and twice the
// drilled hole, d + 6, beyond it.
void memberThickness(report::rtf::Document& b, const BookData& d) {
    const Input& in = d.in;
    const Outcome& out = d.out;
    b.paragraph("8. 植筋混凝土构件最小厚度");
    // Rounds the chosen length to whole millimetres, as minimumThickness does, so the printed sum
    // agrees with d.thickness; e.g. 501 + 2×(20 + 6) = 553.
    const double shown = numbers::roundedTo(d.tension ? out.tensionLength : out.compressionLength, 0);
    // The total is the stored thickness, not a new sum.
    b.formula(std::string("$h_{min} = l + 2(d + 6)$ = ") + fixed(shown, 0) + " + 2×(" + figure(in.d) + " + 6) = " +
              std::to_string(d.thickness) + " mm（$l$ 为" + (d.tension ? "受拉" : "受压") + "锚固长度）");
}

// The design, step by step, from the bar's force to the member's thickness.
void steps(report::rtf::Document& b, const BookData& d) {
    // The order matters, since later steps quote values the earlier steps introduced (As, fbd, ls,
    // ld).
    pullOut(b, d);
    bondStrength(b, d);
    basicDepth(b, d);
    designDepth(b, d);
    leastLength(b, d);
    anchorageLength(b, d);
    adhesiveGrade(b, d);
    memberThickness(b, d);
}

// The ratio divides the length rounded to whole millimetres by the unrounded least length, e.g.
// 501/200.00 = 2.505. The result rows then use the texts the sheet showed.
void conclusion(report::rtf::Document& b, const BookData& d) {
    const Outcome& out = d.out;
    b.heading("三、结论");
    const double length = d.tension ? out.tensionLength : out.compressionLength;
    const double least = d.tension ? out.minTension : out.minCompression;
    const std::string which = d.tension ? "受拉" : "受压";
    b.paragraph(which + "钢筋锚固长度 $l$ = " + fixed(length, 0) + " mm ≥ 最小锚固长度 " + fixed(least, 2) +
                " mm（$l/l_{min}$ = " + fixed(numbers::roundedTo(length, 0) / least, 3) + " ≥ 1.0），满足。");
    std::vector<std::vector<std::string>> rows = {{"项目", "计算结果"}};
    // The pull-out row appears only for tension, matching the sheet, which hides that box for a
    // compression bar.
    if (d.tension) {
        rows.push_back({"受拉钢筋锚固长度", d.results.tension});
        rows.push_back({"抗拔力设计值", d.results.pullOut});
    } else {
        rows.push_back({"受压钢筋锚固长度", d.results.compression});
    }
    rows.push_back({"植筋混凝土构件最小厚度", d.results.thickness});
    rows.push_back({"植筋用胶", d.results.adhesive});
    b.table({3000, 6000}, rows);
}

}  // namespace

// Opens the book with its title, the project head and the three cited codes, which are listed in
// the opening.
report::rtf::Document bookDocument(const BookData& d, const report::BookHead& head) {
    report::rtf::Document b = report::openBook(
        "植筋锚固计算书（后锚固钢筋）", head,
        {std::string(report::strengtheningCode) +
             " 第15章 植筋技术：第15.1.1条（带肋钢筋）、第15.1.2条（悬挑构件原构件混凝土强度等级）、"
             "第15.1.5条（植筋用胶），锚固计算与构造规定",
         report::concreteCode, "《混凝土结构后锚固技术规程》JGJ 145-2013"});
    basicData(b, d);
    b.heading("二、计算过程");
    // The rounding note comes before the steps because the steps print rounded figures.
    report::roundingNote(b);
    steps(b, d);
    conclusion(b, d);
    report::signatures(b, head);
    return b;
}

// Same document as bookDocument, returned as its text.
std::string book(const BookData& d, const report::BookHead& head) { return bookDocument(d, head).text(); }

}  // namespace anchorage
