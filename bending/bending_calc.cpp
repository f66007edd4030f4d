// The calculate button of the bending sheet: input checks, capacity of the
// existing beam, compression zone after strengthening, lag strain of the
// sheet, and the required sheet width and bond length, with the report
// sections that explain them.
#include <cmath>

#include "bending/bending_sheet.h"
#include "common/numeric.h"
#include "common/text.h"
#include "materials/materials.h"

namespace bending {

namespace {

using common::fixedForm;
using common::generalForm;

constexpr const char* crlf = "\r\n";
// Private-use character after the "mm" of the bar areas.
constexpr const char* areaMark = "\xEE\x80\x90";  // U+E010

constexpr const char* tooLarge = "弯矩过大，无法加固";
constexpr const char* notNeeded = "原梁满足，无需加固";
constexpr const char* badData = "数据异常，请核实后输入";

std::string g(double v) { return generalForm(v); }

// A number below one written with its zero before the point: 0.111, 0.25.
std::string withLeadingZero(double v) {
    std::string s = generalForm(v);
    if (s.rfind(".", 0) == 0) return "0" + s;
    if (s.rfind("-.", 0) == 0) return "-0" + s.substr(1);
    return s;
}

// Lag-strain coefficient by the tension-bar ratio; linear between the
// listed ratios, each interval end belonging to the lower interval.
double lagCoefficient(double rho, bool twoRows) {
    struct Point {
        double rho, single, rows;
    };
    static const Point table[] = {
        {0.007, 0.70, 0.75}, {0.01, 0.90, 1.00}, {0.02, 1.15, 1.25},
        {0.03, 1.20, 1.30},  {0.04, 1.25, 1.35}, {0.06, 1.30, 1.40},
    };
    auto value = [twoRows](const Point& p) { return twoRows ? p.rows : p.single; };
    if (rho <= table[0].rho) return value(table[0]);
    for (std::size_t i = 1; i < std::size(table); ++i) {
        const Point& lo = table[i - 1];
        const Point& hi = table[i];
        if (rho < hi.rho || (rho == hi.rho && i + 1 < std::size(table)))
            return value(lo) + (rho - lo.rho) * (value(hi) - value(lo)) / (hi.rho - lo.rho);
    }
    return value(table[std::size(table) - 1]);
}

}  // namespace

void BendingSheet::calculate() {
    const struct {
        const char* box;
        bool allowZero;
        const char* message;
    } checks[] = {
        {"Text1", false, "数据异常请重新输入梁宽"},
        {"Text2", false, "数据异常请重新输入梁高"},
        {"Text3", false, "数据异常请重新输入受拉钢筋面积"},
        {"Text4", true, "数据异常请重新输入受压钢筋面积"},
        {"Text5", true, "数据异常请重新输入加固后的弯矩,均按正弯矩输入"},
    };
    for (const auto& c : checks) {
        const double v = common::leadingNumber(text(c.box));
        if (c.allowZero ? v < 0 : v <= 0) {
            services().message(c.message);
            return;
        }
    }
    if (common::leadingNumber(text("Text6")) <= 0 || common::leadingNumber(text("Text2")) <= a) {
        services().message("数据异常请重新输入保护层厚度");
        return;
    }
    if (common::leadingNumber(text("Text7")) < 0) {
        services().message("数据异常请重新输入加固前的弯矩,均按正弯矩输入");
        return;
    }
    if (common::leadingNumber(text("Text5")) <= common::leadingNumber(text("Text7"))) {
        services().message("输错了！加固后弯矩比加固前小");
        return;
    }

    // A report never mixes two calculations: what this one does not reach
    // stays empty.
    for (std::string* section : {&basicDataText, &materialText, &momentText, &capacityText, &compressionZoneText,
                                 &lagStrainText, &sheetWidthText, &resultText})
        section->clear();
    setText("Label24", "");
    setText("Label26", "");
    auto refuse = [this] { services().message(badData); };

    if (!common::allFinite({b, h, a, Mok, M, As, AsPrime})) return refuse();
    basicDataText = std::string("基本资料：") + crlf + "计算参数:梁截面" + g(b) + "x" + g(h);
    materialText = "混凝土强度等级为:" + concreteGrade + "  " + "钢筋级别:" + steelGrade + crlf +
                   "混凝土保护层厚度:" + g(a) + "mm" + "  " + "钢筋排数:" + barRowsText;
    momentText = "加固前弯矩值:" + g(Mok) + "KN.M" + "   加固后弯矩值:" + g(M) + "KN.M" + crlf +
                 "受拉钢筋面积:" + g(As) + "mm" + areaMark + "受压钢筋面积:" + g(AsPrime) + "mm" + areaMark + crlf;

    const std::string tfText = withLeadingZero(tf);
    const std::string nfText = std::to_string(nf);
    setText("Label19", "宜选用A级胶");
    setText("Label17", nfText + "层");
    setText("Label15", tfText + "mm");

    double ffy = 0.4 * ft;
    if (ffy < 0.4) ffy = 0.4;
    // The bonded area counts every layer: Af = nf · tf per unit width.
    const double lc = ff * nf * tf / ffy + 200;
    std::string lcText = fixedForm(lc, 1) + "mm";

    const auto& grades = materials::sheetGrades();
    setText("Label13", ff == grades[0].ff ? grades[0].description : grades[1].description);

    double km = 1.16 - nf * ef * tf / 308000;
    if (km > 0.9) km = 0.9;

    // Capacity of the existing beam; moments about the tension face.
    const double ho = h - a;
    const double zetaBho = 0.8 * ho / (1 + fy / 660);
    double xPrime = (As - AsPrime) * fy / (b * fc);
    if (2 * a > xPrime) {
        xPrime = 2 * a;
    } else if (xPrime > zetaBho) {
        xPrime = zetaBho;
    }
    double Mu;
    if (xPrime == 2 * a) {
        Mu = fy * As * (h - 2 * a);
    } else {
        Mu = fc * b * xPrime * (h - xPrime / 2) + fy * AsPrime * (h - a);
        if (xPrime != zetaBho) Mu -= fy * As * a;
    }
    const double xPrimeShown = common::roundedTo(xPrime, 2);

    // Compression zone after strengthening.
    const double xLimit = 0.6 * ho / (1 + fy / 660);
    const double fcbh = fc * b * h;
    const double disc = fcbh * fcbh + 2 * fc * b * (fy * AsPrime * (h - a) - fy * As * a - M * 1000000);
    if (disc < 0) return refuse();
    double x = (fcbh - std::sqrt(disc)) / (fc * b);
    if (2 * a >= x) {
        x = 2 * a;
    } else if (x >= xLimit) {
        // The sheet stays open with the engineer's inputs.
        services().message("超出界限受压区高度，不能加固");
        return;
    }
    if (!common::allFinite({xPrimeShown, Mu, x, Mu / 1000000})) return refuse();

    capacityText = common::joinLines({
        "计算过程:",
        "原梁截面极限弯矩Mu:先求原梁受压区高度x'",
        "x'= fy* (As - As') / (fc * b)=" + g(xPrimeShown) + "mm",
        "当x'≤2a时，x'取2a，当x'>ζbho(ζb界限受压区高度)时，x'取ζbho",
        "当x'=2a时，Mu= fy * As * (h - 2 * a)",
        "当x'>ζbho时，Mu = fc * b * x' * (h - x' / 2) + fy * As' * (h - a)",
        "当2a<x'≤ζbho时，Mu=fc * b * x' * (h - x' / 2) + fy'* As' * (h - a) - fy'* As * a",
        "综合以上三个公式选择判断后计算：Mu=" + fixedForm(Mu / 1000000, 2) + "KN.M",
        "",
        "若M>1.4Mu时则无法加固,M<Mu则无需加固。其余情况按加固处理如下:",
    });
    compressionZoneText = common::joinLines({
                              "经过加固后的梁根据规范要求重要构件不得大于0.75ζbho(ζb界限受压区高度)",
                              "故做如下判断:相对受压区高度x",
                              "当x≤2a时,x取2a",
                              "当2a<x'≤0.75ζbho时",
                              "x=(fc * b * h - Sqr((fc * b * h) * (fc * b * h) + 2 * fc * b * (fy * As' * (h - a) - "
                              "fy * As * a - M ))) / (fc * b)",
                              "其中M为加固后的弯矩值",
                              "代入数据计算x=" + fixedForm(x, 2) + "mm.",
                          }) +
                          crlf;

    // Lag strain of the sheet from the moment before strengthening.
    const double rho = As / (b * x);
    const double alphaF = lagCoefficient(rho, barRows == 2);
    const double epsFo = alphaF * Mok * 10 / (2 * As * ho);
    double wf = (0.00264 * h / x - 0.0033 - epsFo) / 0.0095;
    if (wf > 1.0) wf = 1.0;
    if (!common::allFinite({alphaF, epsFo, ho})) return refuse();
    lagStrainText = common::joinLines({
                        "考虑二次受力情况影响,纤维复合材的滞后应变εfo",
                        "εfo=αf*Mok/(Es*As*ho),其中Mok为加固前的弯矩αf值可依据表9.2.8查得采取线性插值法取准确数据",
                        "求得:εfo=" + fixedForm(alphaF, 2) + "*" + g(Mok) + "/(2000000*" + g(As) + "*" + g(ho) +
                            ")=" + fixedForm(epsFo, 5),
                    }) +
                    crlf;

    std::string bfText;
    const double MuKnm = Mu / 1000000;
    if (M > 1.4 * MuKnm) {
        setText("Label13", tooLarge);
        setText("Label15", tooLarge);
        setText("Label17", tooLarge);
        lcText = tooLarge;
        bfText = tooLarge;
    } else if (M < MuKnm) {
        setText("Label13", notNeeded);
        lcText = notNeeded;
        bfText = notNeeded;
        setText("Label17", "0层");
        setText("Label15", "0mm");
    } else {
        const bool atTwoA = x == 2 * a;
        double bf;
        if (atTwoA) {
            // 0.01 is the design tensile strain of the sheet; the thickness
            // reduction applies as on the x > 2a path.
            bf = (M * 1000000 - fy * As * (h - 2 * a)) / ((h - a) * 0.01 * ef * nf * tf) / km;
        } else {
            // The utilisation factor has no lower bound: a sheet that cannot
            // work gives no width.
            if (!(wf > 0)) return refuse();
            bf = (fc * b * x + fy * AsPrime - fy * As) / (wf * ff) / km / (nf * tf);
        }
        // Rounding noise at M = Mu may leave a width a hair below zero; it
        // shows as 0.00. A width that would read negative is refused.
        if (!common::allFinite({bf, lc}) || common::roundedTo(bf, 2) < 0) return refuse();
        bfText = fixedForm(bf, 1) + "mm";
        sheetWidthText = common::joinLines({
                             atTwoA ? "经过计算：x=2a,碳纤维布宽度=(M - fy * As * (h - 2 * a)) / (εf * ef * (h - a) * "
                                      "nf * tf) / km"
                                    : "经过计算：x>2a，碳纤维布宽度=(fc * b * X + fy * As' - fy * As) / (wf * ff) / "
                                      "km / (nf * tf) ",
                             "其中εf为拉应变设计值，ef为碳纤维布的弹性模量设计值",
                             "nf为层数,tf为单层厚度  nf=" + nfText + "层  tf=" + tfText + "mm",
                             "wf为考虑纤维复合材实际强度达不到设计值而引入的强度利用系数",
                             "ff为纤维复合材的抗拉强度设计值",
                             "km为纤维复合材厚度折减系数",
                             "经过判断计算，碳纤维布的宽度=" + fixedForm(bf, 2) + "mm",
                             "粘贴长度计算：lc=ff*Af/ffy*bf+200=" + fixedForm(lc, 2) + "mm",
                             "Af为实际粘贴复合材的面积",
                             "ffy为纤维与混凝土之间的粘结强度设计值",
                             "bf为纤维复合材的总宽度",
                         }) +
                         crlf;
    }

    setText("Label24", lcText);
    setText("Label26", bfText);
    resultText = common::joinLines({
        "计算结果如下：",
        "碳纤维布强度级别:" + text("Label13"),
        "碳纤维布层数:" + text("Label17"),
        "碳纤维布厚度:" + text("Label15"),
        "碳纤维布宽度:" + text("Label26"),
        "粘贴延伸长度:" + text("Label24"),
    });
}

}  // namespace bending
