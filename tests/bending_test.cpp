// The bending sheet through its handlers with scripted services: the input
// checks and their messages, the result fields and report sections it
// writes, and what it keeps when a calculation stops. The figures
// themselves are tested on the design (bending_design_test.cpp).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bending/bending_controls.h"
#include "bending/bending_report.h"
#include "bending/bending_sheet.h"
#include "fake_services.h"

namespace {

using testing_support::FakeServices;
namespace ctl = bending::ctl;

const std::string crlf = "\r\n";
const ui::Label resultFields[] = {ctl::gradeResult,    ctl::thicknessResult,  ctl::layersResult,
                                    ctl::adhesiveResult, ctl::bondLengthResult, ctl::widthResult};

ui::Option layersOption(int member) { return ctl::layers.member(member); }

// The sheet as loaded, set to an ordinary member: the figures of the
// worked examples (ff 2300, εf 0.01).
class Bending : public ::testing::Test {
protected:
    FakeServices services;
    bending::BendingSheet sheet{services};
    void SetUp() override {
        sheet.load();
        sheet.userClicked(ctl::memberClass.member(1));
    }

    void type(ui::TextBox box, const char* text) { sheet.userTextEdited(box, text); }
    void calculate() { sheet.userClicked(ctl::calculate); }
    std::vector<std::string> results() const {
        std::vector<std::string> r;
        for (ui::Label f : resultFields) r.push_back(sheet.text(f));
        return r;
    }
    // The beam of the worked examples with As 400, As' 0, Mok 50.
    void smallBeam(const char* moment) {
        type(ctl::tensionBars, "400");
        type(ctl::compressionBars, "0");
        type(ctl::momentBefore, "50");
        type(ctl::momentAfter, moment);
    }
};

TEST_F(Bending, OrdinaryMemberStrengthensWithEveryLineOfTheReport) {
    calculate();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(results(), (std::vector<std::string>{"高强度I级,面积质量<=300且不得采取预浸法生产的材料", "0.111mm",
                                                   "1层", "宜选用A级胶", "646.3mm", "206.2mm"}));

    EXPECT_EQ(sheet.sections()[bending::section::basicData], "基本资料：" + crlf + "计算参数:梁截面250x500");
    EXPECT_EQ(sheet.sections()[bending::section::material], "混凝土强度等级为:C30  钢筋级别:三级钢" + crlf + "钢筋合力点至边缘距离a:25mm  钢筋排数:单排");
    EXPECT_EQ(sheet.sections()[bending::section::moment], "加固前弯矩值:150KN.M   加固后弯矩值:220KN.M" + crlf +
                                    "受拉钢筋面积:1257mm\uE010受压钢筋面积:509mm\uE010" + crlf);
    EXPECT_EQ(sheet.sections()[bending::section::capacity],
              "计算过程:" + crlf + "原梁截面极限弯矩Mu:先求原梁受压区高度x'" + crlf +
                  "x'= fy* (As - As') / (fc * b)=75.32mm" + crlf +
                  "当x'≤2a时，x'取2a，当x'>ζbho(ζb界限受压区高度)时，x'取ζbho" + crlf +
                  "当x'=2a时，Mu= fy * As * (h - 2 * a)" + crlf +
                  "当x'>ζbho时，Mu = fc * b * x' * (ho - x' / 2) + fy' * As' * (ho - a)" + crlf +
                  "当2a<x'≤ζbho时，Mu=fc * b * x' * (h - x' / 2) + fy'* As' * (h - a) - fy'* As * a" + crlf +
                  "综合以上三个公式选择判断后计算：Mu=200.22KN.M" + crlf + crlf +
                  "若M>1.4Mu时则无法加固,M<Mu则无需加固。其余情况按加固处理如下:");
    EXPECT_EQ(sheet.sections()[bending::section::compressionZone],
              "经过加固后的梁根据规范要求一般构件不得大于0.85ζbho(ζb界限受压区高度)" + crlf +
                  "故做如下判断:相对受压区高度x" + crlf + "当x≤2a时,x取2a" + crlf + "当2a<x'≤0.85ζbho时" + crlf +
                  "x=(fc * b * h - Sqr((fc * b * h) * (fc * b * h) + 2 * fc * b * (fy * As' * (h - a) - fy * As * a "
                  "- M ))) / (fc * b)" +
                  crlf + "其中M为加固后的弯矩值" + crlf + "代入数据计算x=88.55mm." + crlf);
    EXPECT_EQ(sheet.sections()[bending::section::lagStrain],
              "考虑二次受力情况影响,纤维复合材的滞后应变εfo" + crlf +
                  "εfo=αf*Mok/(Es*As*ho),其中Mok为加固前的弯矩αf值可依据表9.2.8查得采取线性插值法取准确数据" +
                  crlf + "求得:εfo=1.29*150/(2000000*1257*475)=0.00162" + crlf);
    EXPECT_EQ(sheet.sections()[bending::section::sheetWidth],
              "经过计算：x>2a，碳纤维布宽度=(fc * b * X + fy * As' - fy * As) / (wf * ff) / km / (nf * tf) " + crlf +
                  "其中εf为拉应变设计值，ef为碳纤维布的弹性模量设计值" + crlf +
                  "nf为层数,tf为单层厚度  nf=1层  tf=0.111mm" + crlf +
                  "wf为考虑纤维复合材实际强度达不到设计值而引入的强度利用系数" + crlf +
                  "ff为纤维复合材的抗拉强度设计值" + crlf + "km为纤维复合材厚度折减系数" + crlf +
                  "经过判断计算，碳纤维布的宽度=206.22mm" + crlf + "粘贴长度计算：lc=ff*Af/ffy*bf+200=646.33mm" +
                  crlf + "Af为实际粘贴复合材的面积" + crlf + "ffy为纤维与混凝土之间的粘结强度设计值" + crlf +
                  "bf为纤维复合材的总宽度" + crlf);
    EXPECT_EQ(sheet.sections()[bending::section::result], "计算结果如下：" + crlf +
                                    "碳纤维布强度级别:高强度I级,面积质量<=300且不得采取预浸法生产的材料" + crlf +
                                    "碳纤维布层数:1层" + crlf + "碳纤维布厚度:0.111mm" + crlf +
                                    "碳纤维布宽度:206.2mm" + crlf + "粘贴延伸长度:646.3mm");
}

TEST_F(Bending, CompressionZoneRaisedToTwiceTheCover) {
    smallBeam("80");
    calculate();
    EXPECT_EQ(sheet.text(ctl::widthResult), "139.3mm");
    EXPECT_NE(sheet.sections()[bending::section::capacity].find("=50mm" + crlf), std::string::npos);
    EXPECT_NE(sheet.sections()[bending::section::capacity].find("Mu=64.80KN.M"), std::string::npos);
    EXPECT_NE(sheet.sections()[bending::section::compressionZone].find("代入数据计算x=50.00mm."), std::string::npos);
    EXPECT_EQ(sheet.sections()[bending::section::sheetWidth].substr(0, sheet.sections()[bending::section::sheetWidth].find(crlf)),
              "经过计算：x=2a,碳纤维布宽度=(M - fy * As * (h - 2 * a)) / (wf * εf * ef * (h - a) * nf * tf) / km");
    EXPECT_NE(sheet.sections()[bending::section::sheetWidth].find("碳纤维布的宽度=139.27mm"), std::string::npos);
}

// A width wider than the beam is shown, then said in a message and in the
// width section right under the width; at x = 2a a shallow member's width
// takes wf (the figures: bending_design_test.cpp).
TEST_F(Bending, WidthsToTodaysCode) {
    const struct {
        const char* what;
        std::vector<std::pair<ui::TextBox, const char*>> boxes;
        int layersMember;  // 1 一层, 3 两层
        const char* width;
        bool wider;
    } cases[] = {
        {"M 230", {{ctl::momentAfter, "230"}}, 1, "350.2mm", true},
        {"M 230, two layers", {{ctl::momentAfter, "230"}}, 3, "175.1mm", false},
        {"shallow, x = 2a",
         {{ctl::beamHeight, "250"}, {ctl::barDistance, "30"}, {ctl::tensionBars, "400"}, {ctl::compressionBars, "0"},
          {ctl::momentBefore, "20"}, {ctl::momentAfter, "32"}},
         1, "144.4mm", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeServices fresh;
        bending::BendingSheet s{fresh};
        s.load();
        s.userClicked(ctl::memberClass.member(1));  // the worked examples' ordinary member
        for (const auto& [box, text] : c.boxes) s.userTextEdited(box, text);
        s.userClicked(layersOption(c.layersMember));
        s.userClicked(ctl::calculate);
        EXPECT_EQ(s.text(ctl::widthResult), c.width);
        const std::string wider = "碳纤维布宽度大于梁宽，请增加层数或厚度";
        EXPECT_EQ(fresh.messages, c.wider ? std::vector<std::string>{wider} : std::vector<std::string>{});
        const std::size_t widthLine = s.sections()[bending::section::sheetWidth].find("经过判断计算，碳纤维布的宽度=");
        const std::size_t next = s.sections()[bending::section::sheetWidth].find(crlf, widthLine) + 2;
        EXPECT_EQ(s.sections()[bending::section::sheetWidth].compare(next, wider.size(), wider) == 0, c.wider);
        EXPECT_EQ(s.sections()[bending::section::result].find(std::string("碳纤维布宽度:") + c.width) != std::string::npos, true);
    }
}

// The layer options reach the design: the layers and the bond length they
// give are shown and reported (the figures: bending_design_test.cpp).
TEST_F(Bending, LayerOptionsReachTheResults) {
    const struct {
        int member;  // 1 一层, 3 两层, 2 三层, 4 四层
        const char* layers;
        const char* lc;      // the bond-length field and the summary
        const char* lcLine;  // the width section's bond-length line
        const char* widthAtTwoA;
    } cases[] = {
        {1, "1层", "646.3mm", "=646.33mm", "139.3mm"},
        {3, "2层", "1092.7mm", "=1092.66mm", "69.6mm"},
        {2, "3层", "1539.0mm", "=1538.99mm", "46.4mm"},
        {4, "4层", "1985.3mm", "=1985.31mm", "37.8mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layers);
        FakeServices fresh;
        bending::BendingSheet s{fresh};
        s.load();
        s.userClicked(ctl::memberClass.member(1));  // the worked examples' ordinary member
        s.userClicked(layersOption(c.member));
        s.userClicked(ctl::calculate);
        EXPECT_EQ(s.text(ctl::layersResult), c.layers);
        EXPECT_EQ(s.text(ctl::bondLengthResult), c.lc);
        EXPECT_NE(s.sections()[bending::section::sheetWidth].find(std::string("粘贴长度计算：lc=ff*Af/ffy*bf+200") + c.lcLine + crlf),
                  std::string::npos);
        EXPECT_EQ(s.sections()[bending::section::result].substr(s.sections()[bending::section::result].rfind(crlf) + 2), std::string("粘贴延伸长度:") + c.lc);

        // The beam of the worked example that stays at x = 2a.
        for (const auto& [box, text] : {std::pair{ctl::tensionBars, "400"},
                                        {ctl::compressionBars, "0"},
                                        {ctl::momentBefore, "50"},
                                        {ctl::momentAfter, "80"}})
            s.userTextEdited(box, text);
        s.userClicked(ctl::calculate);
        EXPECT_EQ(s.text(ctl::widthResult), c.widthAtTwoA);
    }
}

TEST_F(Bending, OutcomesWrittenAsResultsNotMessages) {
    const std::string tooLarge = "弯矩过大，无法加固";
    const std::string notNeeded = "原梁满足，无需加固";
    smallBeam("100");
    calculate();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(results(), (std::vector<std::string>{tooLarge, tooLarge, tooLarge, "宜选用A级胶", tooLarge, tooLarge}));
    EXPECT_EQ(sheet.sections()[bending::section::sheetWidth], "");

    smallBeam("60");
    calculate();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(results(), (std::vector<std::string>{notNeeded, "0mm", "0层", "宜选用A级胶", notNeeded, notNeeded}));
    EXPECT_EQ(sheet.sections()[bending::section::result], "计算结果如下：" + crlf + "碳纤维布强度级别:" + notNeeded + crlf + "碳纤维布层数:0层" +
                                    crlf + "碳纤维布厚度:0mm" + crlf + "碳纤维布宽度:" + notNeeded + crlf +
                                    "粘贴延伸长度:" + notNeeded);
    // The width section of an earlier calculation never lingers.
    EXPECT_EQ(sheet.sections()[bending::section::sheetWidth], "");
}

TEST_F(Bending, DiscriminantBelowZeroAndTheCompressionZoneLimit) {
    // A first calculation fills every field and section.
    calculate();
    struct Case {
        const char* moment;
        const char* message;
    };
    // 33 on a slab strip whose zone x = 37.83 passes 0.85·ξb·ho = 37.4 before
    // it is raised to 2a = 40 (a width of 71.0 mm was given).
    for (const Case& c : {Case{"600", "数据异常，请核实后输入"}, Case{"33", "超出界限受压区高度，不能加固"}}) {
        if (std::string(c.moment) == "33") {
            type(ctl::beamWidth, "1000");
            type(ctl::beamHeight, "100");
            type(ctl::barDistance, "20");
            type(ctl::tensionBars, "1811");
            type(ctl::compressionBars, "0");
            type(ctl::momentBefore, "5");
            sheet.userClicked(ctl::steel.member(4));
        }
        type(ctl::momentAfter, c.moment);
        services.messages.clear();
        calculate();
        EXPECT_EQ(services.messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(services.closed.empty()) << "the sheet stays open";
        EXPECT_EQ(sheet.text(ctl::title), "碳 纤 维 抗 弯 加 固 ");
        EXPECT_EQ(sheet.text(ctl::thicknessResult), "0.111mm");
        EXPECT_EQ(sheet.text(ctl::adhesiveResult), "宜选用A级胶");
        EXPECT_EQ(sheet.text(ctl::bondLengthResult), "");
        EXPECT_EQ(sheet.text(ctl::widthResult), "");
        EXPECT_NE(sheet.sections()[bending::section::moment], "");
        const report::Sections sections = sheet.sections();
        for (const std::string* s : {&sections[bending::section::capacity], &sections[bending::section::compressionZone], &sections[bending::section::lagStrain],
                                     &sections[bending::section::sheetWidth], &sections[bending::section::result]})
            EXPECT_EQ(*s, "") << c.moment;
        EXPECT_EQ(sheet.text(ctl::momentAfter), c.moment);
    }
    // Below Mu nothing is needed, whatever the zone after strengthening: an
    // over-reinforced beam (Mu 309.47) under 280 was told it cannot be
    // strengthened.
    type(ctl::beamWidth, "250");
    type(ctl::beamHeight, "500");
    type(ctl::barDistance, "25");
    type(ctl::tensionBars, "3000");
    sheet.userClicked(ctl::steel.member(5));
    type(ctl::momentAfter, "280");
    services.messages.clear();
    calculate();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(sheet.text(ctl::widthResult), "原梁满足，无需加固");
}

TEST_F(Bending, InputChecksInOrder) {
    struct Case {
        ui::TextBox box;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {ctl::beamWidth, "0", "数据异常请重新输入梁宽"},
        {ctl::beamWidth, "abc", "请输入有效的梁宽"},
        {ctl::beamWidth, "4,200", "请输入有效的梁宽"},
        {ctl::momentBefore, "", "请输入有效的加固前弯矩"},
        {ctl::barDistance, "\xe3\x80\x80", "请输入有效的钢筋合力点至边缘距离a"},  // an ideographic space
        {ctl::beamHeight, "-1", "数据异常请重新输入梁高"},
        {ctl::tensionBars, "", "请输入有效的受拉钢筋面积"},
        {ctl::compressionBars, "-0.1", "数据异常请重新输入受压钢筋面积"},
        {ctl::momentAfter, "-220", "数据异常请重新输入加固后的弯矩,均按正弯矩输入"},
        {ctl::barDistance, "0", "数据异常请重新输入钢筋合力点至边缘距离a"},
        {ctl::barDistance, "500", "数据异常请重新输入钢筋合力点至边缘距离a"},  // cover equal to the height
        {ctl::momentBefore, "-1", "数据异常请重新输入加固前的弯矩,均按正弯矩输入"},
        {ctl::momentBefore, "220", "输错了！加固后弯矩比加固前小"},  // equal moments
        {ctl::momentAfter, "100", "输错了！加固后弯矩比加固前小"},
    };
    for (const Case& c : cases) {
        FakeServices fresh;
        bending::BendingSheet s(fresh);
        s.load();
        s.userClicked(ctl::memberClass.member(1));  // the worked examples' ordinary member
        s.userTextEdited(c.box, c.text);
        s.userClicked(ctl::calculate);
        EXPECT_EQ(fresh.messages, std::vector<std::string>{c.message}) << c.box << " " << c.text;
        // The box concerned takes the focus; moments in the wrong order
        // send it to the moment after strengthening.
        const bool moments = std::string(c.message) == "输错了！加固后弯矩比加固前小";
        EXPECT_EQ(s.focusRequest(), moments ? ctl::momentAfter : c.box) << c.box << " " << c.text;
        EXPECT_EQ(s.text(ctl::gradeResult), "") << "nothing is written after a failed check";
        EXPECT_EQ(s.sections()[bending::section::basicData], "");
    }
    // Zero compression bars and a zero moment before are accepted (the
    // width, 761.7mm, is wider than the beam).
    type(ctl::compressionBars, "0");
    type(ctl::momentBefore, "0");
    calculate();
    EXPECT_EQ(services.messages, std::vector<std::string>{bending::widerThanBeam});
    EXPECT_EQ(sheet.text(ctl::widthResult), "761.7mm");
}

TEST_F(Bending, BarRowsReachTheLagStrain) {
    // The figures of the lag-strain table: bending_design_test.cpp.
    type(ctl::beamWidth, "1000");
    type(ctl::tensionBars, "3000");
    type(ctl::compressionBars, "0");
    type(ctl::momentBefore, "1");
    type(ctl::momentAfter, "2");
    calculate();
    EXPECT_NE(sheet.sections()[bending::section::lagStrain].find("求得:εfo=1.30*1/(2000000*3000*475)="), std::string::npos);
    sheet.userClicked(ctl::barRows.member(1));
    calculate();
    EXPECT_NE(sheet.sections()[bending::section::lagStrain].find("求得:εfo=1.40*1/(2000000*3000*475)="), std::string::npos);
}

TEST_F(Bending, AbsurdInputsGiveNoMeaninglessFigures) {
    // Values beyond the range of the arithmetic end in a message; no field
    // or section shows inf, nan or a negative width.
    struct Case {
        std::vector<std::pair<ui::TextBox, const char*>> inputs;
        bool refused;
    };
    const Case cases[] = {
        {{{ctl::beamWidth, "1e300"}, {ctl::beamHeight, "1e300"}}, true},
        {{{ctl::beamHeight, "1e200"}, {ctl::tensionBars, "1e200"}, {ctl::momentAfter, "1e250"}}, true},
        {{{ctl::beamWidth, "1e-300"}}, true},
        {{{ctl::momentAfter, "1e300"}}, true},
        {{{ctl::tensionBars, "1e-300"}, {ctl::compressionBars, "0"}, {ctl::momentBefore, "0"}}, false},
        // The defaults scaled by 10^7: a width of 2.06E+16 mm, more digits
        // than the arithmetic carries.
        {{{ctl::beamWidth, "2.5e9"}, {ctl::beamHeight, "5e9"}, {ctl::barDistance, "2.5e8"},
          {ctl::tensionBars, "1.257e17"}, {ctl::compressionBars, "5.09e16"}, {ctl::momentBefore, "1.5e23"},
          {ctl::momentAfter, "2.2e23"}},
         true},
    };
    for (const Case& c : cases) {
        FakeServices fresh;
        bending::BendingSheet s(fresh);
        s.load();
        s.userClicked(ctl::memberClass.member(1));  // the worked examples' ordinary member
        std::string what;
        for (const auto& [box, text] : c.inputs) {
            s.userTextEdited(box, text);
            what += std::string(box) + "=" + text + " ";
        }
        s.userClicked(ctl::calculate);
        EXPECT_EQ(fresh.messages.size(), c.refused ? 1u : 0u) << what;
        if (c.refused) {
            EXPECT_EQ(fresh.messages.back(), "数据异常，请核实后输入") << what;
            EXPECT_EQ(s.text(ctl::widthResult), "") << what;
            EXPECT_EQ(s.text(ctl::bondLengthResult), "") << what;
            EXPECT_EQ(s.sections()[bending::section::result], "") << what;
        }
        for (const std::string& section : s.sections()) {
            EXPECT_EQ(section.find("inf"), std::string::npos) << what;
            EXPECT_EQ(section.find("nan"), std::string::npos) << what;
        }
        for (ui::Label f : resultFields) EXPECT_EQ(s.text(f).find('-'), std::string::npos) << what << f.name;
    }
}

}  // namespace

namespace {

// As the sheet opens: an important member (ff 1600, εf 0.007), whose sheet
// is wider than the beam in one layer and fits in two.
TEST(BendingImportantMember, DefaultsAndTwoLayers) {
    FakeServices services;
    bending::BendingSheet sheet{services};
    sheet.load();
    EXPECT_TRUE(sheet.checked(ctl::memberClass.member(0)));
    sheet.userClicked(ctl::calculate);
    EXPECT_EQ(services.messages, std::vector<std::string>{"碳纤维布宽度大于梁宽，请增加层数或厚度"});
    EXPECT_EQ(sheet.text(ctl::widthResult), "295.9mm");
    EXPECT_EQ(sheet.text(ctl::bondLengthResult), "510.5mm");
    EXPECT_EQ(sheet.text(ctl::gradeResult), "高强度I级,面积质量<=300且不得采取预浸法生产的材料");
    sheet.userClicked(ctl::layers.member(3));
    services.messages.clear();
    sheet.userClicked(ctl::calculate);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(sheet.text(ctl::widthResult), "148.0mm");
    EXPECT_EQ(sheet.text(ctl::bondLengthResult), "821.0mm");
}

// A result never stands beside other inputs: after a change of any box or
// option, the report, printing and the book say so and write nothing, and
// the result fields are greyed, until 计算 runs again (a book for M 250 was
// written beside a screen showing 280).
TEST(BendingStaleResult, ReportsWaitForTheNextCalculation) {
    const std::string changed = "输入已修改，请先按“计算”重新计算，再生成计算书";
    FakeServices services;
    bending::BendingSheet sheet{services};
    sheet.load();
    sheet.userClicked(ctl::memberClass.member(1));
    sheet.userTextEdited(ctl::momentAfter, "250");
    sheet.userClicked(ctl::calculate);
    for (ui::Label field : resultFields) EXPECT_FALSE(sheet.dimmed(field)) << field.name;

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a box", [&] { sheet.userTextEdited(ctl::momentAfter, "280"); }},
        {"an option", [&] { sheet.userClicked(ctl::concrete.member(11)); }},
        {"the member class", [&] { sheet.userClicked(ctl::memberClass.member(0)); }},
        {"a refused calculation", [&] {
             sheet.userTextEdited(ctl::beamWidth, "0");
             sheet.userClicked(ctl::calculate);
             sheet.userTextEdited(ctl::beamWidth, "250");
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        for (ui::Label field : resultFields) EXPECT_TRUE(sheet.dimmed(field)) << field.name;
        services.messages.clear();
        sheet.userClicked(ctl::writeReport);
        sheet.printReport();
        sheet.exportBook();
        EXPECT_EQ(services.messages, (std::vector<std::string>{changed, changed, changed}));
        EXPECT_TRUE(services.saveRequests.empty());
        EXPECT_TRUE(services.printed.empty());
        EXPECT_TRUE(services.dialogs.empty());
        services.messages.clear();
        sheet.userClicked(ctl::calculate);
        for (ui::Label field : resultFields) EXPECT_FALSE(sheet.dimmed(field)) << field.name;
        ASSERT_TRUE(sheet.bookData());
    }
    // Calculated again: the book is of the inputs shown.
    EXPECT_EQ(sheet.bookData()->in.M, 280);
    services.savePaths.push_back(std::nullopt);
    sheet.userClicked(ctl::writeReport);
    EXPECT_EQ(services.saveRequests.size(), 1u);
}

}  // namespace
