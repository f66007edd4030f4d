// The shear sheet through its handlers: typing corrections, load type and
// shear-span ratio, the calculation's checks, result fields and report
// sections. The figures themselves are tested on the design
// (shear_design_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fake_services.h"
#include "report/gbk.h"
#include "shear/shear_controls.h"
#include "shear/shear_report.h"
#include "shear/shear_sheet.h"

namespace {

using testing_support::FakeServices;
namespace ctl = shear::ctl;
const std::string crlf = "\r\n";
const std::string noDistance = "未正确输入荷载至支座或节点边缘的距离，请重新选择荷载类型并输入距离";

ui::Option member(ui::OptionArray array, int index) { return array.member(index); }

// The sheet as loaded, set to an ordinary member: the figures of the
// worked examples (ff 2300).
class Shear : public ::testing::Test {
protected:
    FakeServices services;
    shear::ShearSheet sheet{services};
    void SetUp() override {
        sheet.load();
        sheet.userClicked(ctl::memberClass.member(1));
    }
    void type(ui::TextBox box, const char* text) { sheet.userTextEdited(box, text); }
    void calculate() { sheet.userClicked(ctl::calculate); }
    // Chooses a load type, answering the distance question.
    void load(ui::Option option, std::optional<std::string> answer) {
        services.inputs.push_back(std::move(answer));
        sheet.userClicked(option);
    }
};

TEST_F(Shear, DefaultsAfterLoading) {
    EXPECT_EQ(sheet.input().b, 250);
    EXPECT_EQ(sheet.input().h, 500);
    EXPECT_EQ(sheet.input().a, 25);
    EXPECT_EQ(sheet.input().n, 2);
    EXPECT_EQ(sheet.input().s, 200);
    EXPECT_EQ(sheet.input().Sf, 200);
    EXPECT_EQ(sheet.input().nf, 1);
    EXPECT_EQ(sheet.input().V, 200);
    EXPECT_EQ(sheet.input().hf, 300);
    EXPECT_DOUBLE_EQ(sheet.input().Asv, 50.2654816);
    EXPECT_EQ(sheet.input().fc, 14.3);
    EXPECT_EQ(sheet.input().fyv, 210);
    EXPECT_EQ(sheet.input().ff, 2300);
    EXPECT_EQ(sheet.input().tf, 0.111);
    EXPECT_EQ(sheet.input().psiVb3, 0.92);
    EXPECT_EQ(sheet.input().lambda, 3);
    EXPECT_EQ(sheet.loadTypeText(), "均布荷载" + crlf + "程序默认剪跨比：λ=3");
    for (const ui::Option on : {member(ctl::concrete, 9), member(ctl::stirrupSteel, 0), member(ctl::sheetGrade, 0),
                                member(ctl::loadType, 2), member(ctl::hoopForm, 1), member(ctl::thickness, 0)})
        EXPECT_TRUE(sheet.checked(on)) << on.name();
    EXPECT_EQ(sheet.text(ctl::gradeResult), "高强度I级,面积质量<=300且不得采取预浸法生产的材料");
    EXPECT_EQ(sheet.text(ctl::thicknessResult), "0.111mm");
    EXPECT_EQ(sheet.text(ctl::dateTime), "2026-12-13 9:05:07");
    EXPECT_TRUE(services.prompts.empty());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(Shear, BoxesAndOptions) {
    const std::pair<const char*, int> halves[] = {{"250.5", 250}, {"251.5", 252}, {"2.5", 2}, {"abc", 0}, {"300mm", 300}};
    for (const auto& [text, value] : halves) {
        type(ctl::beamWidth, text);
        EXPECT_EQ(sheet.input().b, value) << text;
    }
    type(ctl::stirrupDiameter, "12");
    EXPECT_DOUBLE_EQ(sheet.input().Asv, 113.0973336);
    sheet.userClicked(member(ctl::concrete, 7));
    EXPECT_EQ(sheet.input().fc, 9.6);
    sheet.userClicked(member(ctl::concrete, 8));
    EXPECT_EQ(sheet.input().fc, 11.9);  // C25
    sheet.userClicked(member(ctl::stirrupSteel, 2));
    EXPECT_EQ(sheet.input().fyv, 360);
    sheet.userClicked(member(ctl::sheetGrade, 1));
    EXPECT_EQ(sheet.input().ff, 2000);
    EXPECT_EQ(sheet.text(ctl::gradeResult), "高强度II级,面积质量<=300且不得采取预浸法生产的材料");
    sheet.userClicked(member(ctl::thickness, 2));
    EXPECT_EQ(sheet.input().tf, 0.25);
    EXPECT_EQ(sheet.text(ctl::thicknessResult), "0.250mm");
    sheet.userClicked(member(ctl::hoopForm, 0));
    EXPECT_EQ(sheet.input().psiVb3, 1.0);  // 环形箍及加锚封闭箍
    EXPECT_EQ(sheet.input().psiVb15, 0.68);
}

TEST_F(Shear, LayerCountCorrectedWhileTyping) {
    type(ctl::layers, "5");
    EXPECT_EQ(services.messages, std::vector<std::string>{"不能超过4层"});
    EXPECT_EQ(sheet.text(ctl::layers), "4");
    EXPECT_EQ(sheet.input().nf, 4);
    for (const char* accepted : std::initializer_list<const char*>{"0", "-1", "4.5"}) {
        services.messages.clear();
        type(ctl::layers, accepted);
        EXPECT_TRUE(services.messages.empty()) << accepted;
        EXPECT_EQ(sheet.text(ctl::layers), accepted);
    }
    type(ctl::layers, "40000");
    EXPECT_EQ(sheet.text(ctl::layers), "4");
}

TEST_F(Shear, DiameterCheckedWhenTheEditIsFinished) {
    // Typing 10 or 12 passes through "1" without a message.
    type(ctl::stirrupDiameter, "");
    type(ctl::stirrupDiameter, "1");
    type(ctl::stirrupDiameter, "10");
    EXPECT_TRUE(services.messages.empty());
    sheet.userEditFinished(ctl::stirrupDiameter);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(sheet.text(ctl::stirrupDiameter), "10");

    type(ctl::stirrupDiameter, "3.9");
    sheet.userEditFinished(ctl::stirrupDiameter);
    EXPECT_EQ(services.messages, std::vector<std::string>{"数据不正确，请重新输入"});
    EXPECT_EQ(sheet.text(ctl::stirrupDiameter), "6");
    EXPECT_DOUBLE_EQ(sheet.input().Asv, 28.2743334);

    // A press of "计  算" that ends the edit: the message, the box reset to 6,
    // and no calculation on a diameter nobody typed (a mistyped 8 became a
    // design on Φ6); the next press calculates with the 6 now shown.
    services.messages.clear();
    type(ctl::stirrupDiameter, "3");
    calculate();
    EXPECT_EQ(services.messages, std::vector<std::string>{"数据不正确，请重新输入"});
    EXPECT_EQ(sheet.text(ctl::stirrupDiameter), "6");
    EXPECT_EQ(sheet.sections()[shear::section::basicInfo], "");
    EXPECT_EQ(sheet.text(ctl::widthResult), "");
    EXPECT_FALSE(sheet.bookData());
    sheet.userEditFinished(ctl::stirrupDiameter);  // the focus leaves the box afterwards
    EXPECT_EQ(services.messages.size(), 1u);
    calculate();
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_NE(sheet.sections()[shear::section::basicInfo].find("一级钢6@200mm(2)"), std::string::npos);

    // Printing ends a pending edit as the report button does; the diameter
    // reset changes an input, so the last result no longer stands.
    services.messages.clear();
    type(ctl::stirrupDiameter, "2");
    sheet.printReport();
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"数据不正确，请重新输入", "输入已修改，请先按“计算”重新计算，再生成计算书"}));
    EXPECT_EQ(sheet.text(ctl::stirrupDiameter), "6");
    EXPECT_TRUE(services.printed.empty());
}

// The end of an edit the focus has left (reported at once, finished later)
// runs before the next click or the typing in another box, or when the
// window asks; while the focus stays in the box (a click on a label) the
// edit goes on. The click that ended it comes after its message.
TEST(ShearEdits, AnEndedEditFinishesBeforeWhatTheUserDoesNext) {
    const std::string wrong = "数据不正确，请重新输入";
    const std::string noDistance = ::noDistance;
    enum class Next { ConcentratedLoad, TypeInAnotherBox, Finish };
    const struct {
        const char* what;
        std::optional<ui::TextBox> endedIn;  // the box the focus left; none
        Next next;
        std::vector<std::string> messages;
        const char* diameter;
    } cases[] = {
        {"the click that ended the edit", ctl::stirrupDiameter, Next::ConcentratedLoad, {wrong, noDistance}, "6"},
        {"typing in the next box", ctl::stirrupDiameter, Next::TypeInAnotherBox, {wrong}, "6"},
        {"the window asks", ctl::stirrupDiameter, Next::Finish, {wrong}, "6"},
        {"a click while the edit goes on", std::nullopt, Next::ConcentratedLoad, {noDistance}, "3"},
        {"the window asks while the edit goes on", std::nullopt, Next::Finish, {}, "3"},
        {"another box's end", ctl::beamWidth, Next::Finish, {}, "3"},
    };
    for (const auto& c : cases) {
        FakeServices services;
        shear::ShearSheet sheet(services);
        sheet.load();
        sheet.userTextEdited(ctl::stirrupDiameter, "3");
        if (c.endedIn) sheet.userEndedEdit(*c.endedIn);
        switch (c.next) {
        case Next::ConcentratedLoad:
            services.inputs.push_back(std::nullopt);
            sheet.userClicked(member(ctl::loadType, 1));
            break;
        case Next::TypeInAnotherBox: sheet.userTextEdited(ctl::beamWidth, "300"); break;
        case Next::Finish: sheet.finishEdit(); break;
        }
        EXPECT_EQ(services.messages, c.messages) << c.what;
        EXPECT_EQ(sheet.text(ctl::stirrupDiameter), c.diameter) << c.what;
        sheet.finishEdit();  // nothing waits any more
        EXPECT_EQ(services.messages.size(), c.messages.size()) << c.what;
    }
}

TEST_F(Shear, LoadTypeAndShearSpanRatio) {
    struct Case {
        ui::Option option;
        std::optional<std::string> answer;
        double lambda;
        std::string text;
        std::vector<std::string> messages;
    };
    const std::string conc = "集中荷载:集中荷载至支座或节点边缘的距离ao为：";
    const std::string other = "其它荷载:其它荷载至支座或节点边缘的距离ao为：";
    const Case cases[] = {
        {member(ctl::loadType, 1), "1000", 1000.0 / 475, conc + "1000mm" + crlf + "计算剪跨比为：ao/ho=2.10526315789474", {}},
        {member(ctl::loadType, 1), " 500 ", 1.5,
         conc + "500mm" + crlf + "计算剪跨比为：ao/ho=1.05263157894737" + crlf + "λ=≤1.5,取λ=1.5", {}},
        {member(ctl::loadType, 0), "2000", 3,
         other + "2000mm" + crlf + "计算剪跨比为：ao/ho=4.21052631578947" + crlf + "λ≥3.0,取λ=3.0", {}},
        {member(ctl::loadType, 0), "712.5", 1.5, other + "712.5mm" + crlf + "计算剪跨比为：ao/ho=1.5", {}},
        // No usable distance leaves no λ (1.5 was taken, the largest αcv).
        {member(ctl::loadType, 1), std::nullopt, 0, "集中荷载：未正确输入荷载至支座或节点边缘距离", {noDistance}},
        {member(ctl::loadType, 1), "1500mm", 0, "集中荷载：未正确输入荷载至支座或节点边缘距离", {noDistance}},
        {member(ctl::loadType, 0), "-100", 0, "其它荷载：未正确输入荷载至支座或节点边缘距离", {noDistance}},
        {member(ctl::loadType, 0), "0", 0, "其它荷载：未正确输入荷载至支座或节点边缘距离", {noDistance}},
        {member(ctl::loadType, 0), "", 0, "其它荷载：未正确输入荷载至支座或节点边缘距离", {noDistance}},
    };
    for (const Case& c : cases) {
        FakeServices fresh;
        shear::ShearSheet s(fresh);
        s.load();
        s.userClicked(ctl::memberClass.member(1));  // the worked examples' ordinary member
        fresh.inputs.push_back(c.answer);
        s.userClicked(c.option);
        const std::string what = c.option.name() + " " + c.answer.value_or("(cancel)");
        EXPECT_EQ(fresh.prompts.size(), 1u) << what;
        EXPECT_EQ(s.input().lambda, c.lambda) << what;
        EXPECT_EQ(s.loadTypeText(), c.text) << what;
        EXPECT_EQ(fresh.messages, c.messages) << what;
        // Back to uniform load: λ = 3 without a question.
        s.userClicked(member(ctl::loadType, 2));
        EXPECT_EQ(s.input().lambda, 3);
        EXPECT_EQ(fresh.prompts.size(), 1u);
    }
    EXPECT_EQ(services.prompts, std::vector<std::string>{});
    load(member(ctl::loadType, 1), "1000");
    EXPECT_EQ(services.prompts, std::vector<std::string>{"请输入此梁上集中荷载至支座或节点边缘的距离(mm)"});
    sheet.userClicked(member(ctl::loadType, 1));  // already selected: nothing is asked
    EXPECT_EQ(services.prompts.size(), 1u);
    load(member(ctl::loadType, 0), "1000");
    EXPECT_EQ(services.prompts.back(), "请输入此梁上荷载距离支座或节点边缘的距离(mm)");
}

TEST_F(Shear, LoadDistanceWithoutEffectiveDepth) {
    // A beam as high as its cover has no shear span: the answer cannot be
    // used, and 计算 calculates nothing on it.
    type(ctl::barDistance, "500");
    load(member(ctl::loadType, 1), "1000");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(sheet.input().lambda, 0);
    EXPECT_EQ(sheet.loadTypeText(), "集中荷载：未正确输入荷载至支座或节点边缘距离");
    calculate();
    EXPECT_EQ(services.messages, std::vector<std::string>{noDistance});
    EXPECT_EQ(sheet.text(ctl::widthResult), "");
    // A cover larger than the height gives a negative ratio.
    services.messages.clear();
    type(ctl::barDistance, "600");
    load(member(ctl::loadType, 0), "1000");
    EXPECT_EQ(sheet.input().lambda, 1.5);
    EXPECT_NE(sheet.loadTypeText().find("ao/ho=-10"), std::string::npos);
    EXPECT_TRUE(services.messages.empty());
}

// No calculation on a distance nobody gave: with αcv = 1.75/(λ + 1) a
// fallback λ of 1.5 gave 229 mm where λ = 3 needs 383 mm. 计算 says so
// after the number checks, focuses the load type and changes nothing.
TEST_F(Shear, NoCalculationWithoutALoadDistance) {
    calculate();
    const std::string width = sheet.text(ctl::widthResult);
    const report::Sections sections = sheet.sections();
    for (const auto& [option, answer] : {std::pair{1, std::optional<std::string>{}}, std::pair{0, std::optional<std::string>{"abc"}}}) {
        services.messages.clear();
        load(member(ctl::loadType, option), answer);
        EXPECT_EQ(services.messages, std::vector<std::string>{noDistance});
        services.messages.clear();
        type(ctl::beamWidth, "");
        calculate();
        EXPECT_EQ(services.messages, std::vector<std::string>{"请输入有效的梁宽"}) << "the number checks first";
        type(ctl::beamWidth, "250");
        services.messages.clear();
        const std::uint64_t focusRequests = sheet.focusRequests();
        calculate();
        EXPECT_EQ(services.messages, std::vector<std::string>{noDistance});
        EXPECT_EQ(sheet.focusRequests(), focusRequests + 1);
        EXPECT_EQ(sheet.focusRequest(), member(ctl::loadType, option));
        EXPECT_EQ(sheet.text(ctl::widthResult), width);
        EXPECT_EQ(sheet.sections(), sections);
    }
    // Chosen again with a distance: λ = 3 at ao 2000, 383 mm.
    sheet.userClicked(member(ctl::loadType, 2));
    load(member(ctl::loadType, 1), "2000");
    calculate();
    ASSERT_TRUE(sheet.bookData());
    EXPECT_NEAR(sheet.bookData()->out.bf, 383, 0.5);
}

// The member class sets ff: an important member (as the sheet opens) needs
// strips wider than their spacing in one layer; HRB500 stirrups count 360.
TEST(ShearMemberClass, DefaultsTwoLayersAndStirrups) {
    FakeServices services;
    shear::ShearSheet sheet{services};
    sheet.load();
    EXPECT_TRUE(sheet.checked(member(ctl::memberClass, 0)));
    EXPECT_EQ(sheet.input().ff, 1600);
    sheet.userClicked(ctl::calculate);
    ASSERT_TRUE(sheet.bookData());
    EXPECT_NEAR(sheet.bookData()->out.bf, 225.8, 0.05);
    EXPECT_TRUE(sheet.bookData()->out.stripsTooWide);
    sheet.userTextEdited(ctl::layers, "2");
    sheet.userClicked(ctl::calculate);
    EXPECT_EQ(sheet.text(ctl::widthResult), "113mm");
    sheet.userClicked(member(ctl::stirrupSteel, 4));
    EXPECT_EQ(sheet.input().fyv, 360);
    sheet.userClicked(member(ctl::stirrupSteel, 3));
    EXPECT_EQ(sheet.input().fyv, 270);
    sheet.userClicked(member(ctl::concrete, 13));
    EXPECT_EQ(sheet.input().fc, 23.1);
    sheet.userClicked(ctl::calculate);
    EXPECT_NE(sheet.sections()[shear::section::basicInfo].find("原配箍筋：HPB300钢8@200"), std::string::npos);
}

// Under a concentrated or other load the concrete takes αcv = 1.75/(λ + 1),
// and each calculation forms λ again from the distance answered and the
// beam as it stands (a ratio left from before 梁高 changed was wrong).
TEST_F(Shear, CapacityAndShearSpanFollowTheBeam) {
    const std::string coefficient = "αcv:截面混凝土受剪承载力系数，集中荷载或其它荷载取1.75/(λ+1)=";
    load(member(ctl::loadType, 1), "2000");
    calculate();
    EXPECT_NE(sheet.sections()[shear::section::verdict].find("Vcs = αcv * ft * b * ho + fyv * n * Asv * ho / s" + crlf + coefficient + ".4375" +
                                     crlf + "Asv:单肢箍筋面积"),
              std::string::npos);
    EXPECT_NE(sheet.sections()[shear::section::verdict].find("Vcs=124KN"), std::string::npos);
    EXPECT_EQ(sheet.text(ctl::widthResult), "条带过宽，请改变厚度或层数");

    load(member(ctl::loadType, 0), "1000");
    calculate();
    EXPECT_NE(sheet.sections()[shear::section::verdict].find(coefficient + ".563559322033898" + crlf), std::string::npos);
    EXPECT_NE(sheet.sections()[shear::section::verdict].find("Vcs=146KN"), std::string::npos);

    load(member(ctl::loadType, 1), "1000");
    type(ctl::beamHeight, "800");
    services.messages.clear();
    calculate();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(sheet.input().lambda, 1.5);
    EXPECT_TRUE(sheet.sections()[shear::section::basicInfo].ends_with("计算剪跨比为：ao/ho=1.29032258064516" + crlf + "λ=≤1.5,取λ=1.5"));
    EXPECT_EQ(services.prompts.size(), 3u);  // nothing asked again

    // Uniform load: 0.7, and a force the 2002 factor left "not needed".
    sheet.userClicked(member(ctl::loadType, 2));
    type(ctl::beamHeight, "500");
    type(ctl::shearForce, "180");
    type(ctl::stripSpacing, "120");
    calculate();
    EXPECT_EQ(sheet.text(ctl::widthResult), "33mm");
}

TEST_F(Shear, OrdinaryMemberStrengthensWithEveryLineOfTheReport) {
    calculate();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(sheet.text(ctl::widthResult), "157mm");
    EXPECT_EQ(sheet.text(ctl::layersResult), "1层");
    EXPECT_EQ(sheet.text(ctl::adhesiveResult), "宜选用A级胶");
    EXPECT_EQ(sheet.text(ctl::waistStripResult), "可不设置纵向腰压带");

    EXPECT_EQ(sheet.sections()[shear::section::basicInfo],
              "基本信息：" + crlf + "梁宽：b=250mm  梁高：h=500mm  钢筋合力点至边缘距离:a=25mm  混凝土标号:C30" + crlf +
                  "剪力设计值：V=200KN  原配箍筋：一级钢8@200mm(2)" + crlf + "纤维复合材粘贴形式：胶锚或钢板锚U形箍" +
                  crlf + crlf + "计算过程：" + crlf + "荷载类型:均布荷载" + crlf + "程序默认剪跨比：λ=3");
    EXPECT_EQ(sheet.sections()[shear::section::sectionLimit], "梁高宽比计算：" + crlf + "hw/b=(h-a)/b=1.9" + crlf +
                                          "因hw/b≤4,故梁极限剪力值：Vmax=0.25*fc*b*ho=424.53KN");
    const std::string formulas = "Vcs = αcv * ft * b * ho + fyv * n * Asv * ho / s" + crlf +
                                 "αcv:截面混凝土受剪承载力系数，均布荷载取0.7" + crlf + "Asv:单肢箍筋面积" + crlf +
                                 "s:箍筋间距" + crlf + "ft:混凝土轴心抗拉强度设计值" + crlf +
                                 "fyv:箍筋抗拉强度设计值" + crlf + "判断梁是否需要加固：" + crlf;
    EXPECT_EQ(sheet.sections()[shear::section::verdict], formulas + "原梁设计承受剪力极限值:Vcs=169KN< 剪力设计值：V=200KN<  梁抗剪极限值:Vmax=425KN" +
                                     crlf + "判断结果：梁抗剪能力不足，需要加固");
    EXPECT_EQ(sheet.sections()[shear::section::psi], "由于剪跨比λ=3，查表得，抗剪强度折减系数：ψvb=.92");
    EXPECT_EQ(sheet.sections()[shear::section::width],
              "根据混凝土结构加固设计规范公式：V≤Vbo+Vbf和Vbf=ψvb*ff*Af*hf/Sf" + crlf + "联立方程得bf=157mm");
    EXPECT_EQ(sheet.sections()[shear::section::spacing], "计算条带宽bf=157mm≤条带间距Sf=200mm,即计算条带宽bf=157mm");
    EXPECT_EQ(sheet.sections()[shear::section::waistStrip], "梁高小于600mm，则根据构造要求，可不设置纵向腰压带");
    EXPECT_EQ(sheet.sections()[shear::section::output], crlf + "计算信息输出：" + crlf +
                                    "碳纤维布强度级别：高强度I级,面积质量<=300且不得采取预浸法生产的材料" + crlf +
                                    "碳纤维布厚度：0.111mm" + crlf + "结构用胶信息：宜选用A级胶" + crlf +
                                    "碳纤维布层数：1层" + crlf + "纵向腰压带：可不设置纵向腰压带" + crlf +
                                    "碳纤维布宽度：157mm");
}

TEST_F(Shear, VerdictsAndDetailing) {
    type(ctl::shearForce, "500");
    calculate();
    EXPECT_EQ(sheet.text(ctl::widthResult), "剪力过大，无法加固");
    EXPECT_EQ(sheet.text(ctl::waistStripResult), "剪力过大，无法加固");
    EXPECT_EQ(sheet.sections()[shear::section::verdict], "判断梁是否需要加固：" + crlf + "  剪力设计值:V=500KN>  剪力极限值:Vmax=425KN" + crlf +
                                     "判断结果：剪力过大，无法加固");
    EXPECT_NE(sheet.sections()[shear::section::output].find("纵向腰压带：剪力过大，无法加固" + crlf + "碳纤维布宽度：剪力过大，无法加固"),
              std::string::npos);
    EXPECT_EQ(sheet.sections()[shear::section::psi], "");  // nothing of an earlier calculation lingers

    type(ctl::shearForce, "150");
    calculate();
    EXPECT_EQ(sheet.text(ctl::widthResult), "原梁满足，无需加固");
    EXPECT_TRUE(sheet.sections()[shear::section::verdict].ends_with("剪力设计值:V=150KN< 原梁设计承受剪力极限值:Vcs=169KN" + crlf +
                                            "判断结果：原梁满足，无需加固"));

    type(ctl::shearForce, "400");
    calculate();
    EXPECT_EQ(sheet.text(ctl::widthResult), "条带过宽，请改变厚度或层数");
    EXPECT_EQ(sheet.sections()[shear::section::spacing], "计算条带宽bf=1171mm>条带间距Sf=200mm,条带过宽，请改变厚度或层数");
    EXPECT_EQ(sheet.text(ctl::waistStripResult), "可不设置纵向腰压带");
    EXPECT_TRUE(services.messages.empty());

    // A clear spacing beyond its limits: the three messages, then the field
    // and the spacing section say so with the limits.
    type(ctl::shearForce, "175");
    calculate();
    EXPECT_EQ(services.messages, (std::vector<std::string>{"纤维复合材构造净间距Sfn不满足规范要求",
                                                          "不应大于0.25倍的梁高或0.7倍的箍筋间距",
                                                          "可缩小纤维复合材间距"}));
    EXPECT_EQ(sheet.text(ctl::widthResult), "条带净间距不满足要求");
    EXPECT_EQ(sheet.focusRequest(), std::string(ctl::stripSpacing));  // the spacing to reduce
    EXPECT_EQ(sheet.sections()[shear::section::spacing], "计算条带宽bf=30mm≤条带间距Sf=200mm,即计算条带宽bf=30mm" + crlf +
                                     "纤维复合材构造净间距Sfn=170mm不满足规范要求：不应大于0.25倍的梁高(125mm)"
                                     "及0.7倍的箍筋间距(140mm)，可缩小纤维复合材间距");
    EXPECT_EQ(sheet.text(ctl::waistStripResult), "");
    EXPECT_EQ(sheet.sections()[shear::section::waistStrip], "");
    EXPECT_EQ(sheet.sections()[shear::section::output], "");
}

TEST_F(Shear, SectionLimitByHeightToWidthRatio) {
    struct Case {
        const char *b, *h, *a;
        const char* line;
    };
    const Case cases[] = {
        {"100", "425", "25", "因hw/b≤4,故梁极限剪力值：Vmax=0.25*fc*b*ho=143.00KN"},   // hw/b exactly 4
        {"100", "625", "25", "因hw/b≥6,故梁极限剪力值：Vmax=0.20*fc*b*ho=171.60KN"},   // exactly 6
        {"120", "580", "40",
         "因4<hw/b<64,故梁极限剪力值：Vmax= 0.25 * fc * b * (h - a) - ((hb - 4) / 2) * 0.05 * fc * b * (h - a)=220.08KN"},
    };
    for (const Case& c : cases) {
        FakeServices fresh;
        shear::ShearSheet s(fresh);
        s.load();
        s.userClicked(ctl::memberClass.member(1));  // the worked examples' ordinary member
        s.userTextEdited(ctl::beamWidth, c.b);
        s.userTextEdited(ctl::beamHeight, c.h);
        s.userTextEdited(ctl::barDistance, c.a);
        s.userClicked(ctl::calculate);
        EXPECT_TRUE(s.sections()[shear::section::sectionLimit].ends_with(c.line)) << c.b << " " << s.sections()[shear::section::sectionLimit];
    }
    // A cover as large as the height or larger leaves no section: refused
    // with its box, as the bending sheet refuses it, not judged as a force
    // too large (the book of a = h read "inf").
    for (const char* a : {"500", "600"}) {
        services.messages.clear();
        type(ctl::barDistance, a);
        type(ctl::shearForce, "0");
        calculate();
        EXPECT_EQ(services.messages, std::vector<std::string>{"数据异常请重新输入钢筋合力点至边缘距离a"}) << a;
        EXPECT_EQ(sheet.text(ctl::widthResult), "") << a;
    }
}

TEST_F(Shear, WaistStripFromSixHundred) {
    type(ctl::beamHeight, "600");
    type(ctl::shearForce, "250");
    calculate();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(sheet.text(ctl::waistStripResult), "需按照规范增设纵向腰压带");
    EXPECT_EQ(sheet.sections()[shear::section::waistStrip], "梁高不小于600mm，则根据构造要求，需要增设一道纵向腰压带");
}

TEST_F(Shear, ReductionFactorFromTheRatioAtThePress) {
    sheet.userClicked(member(ctl::hoopForm, 2));
    load(member(ctl::loadType, 1), "950");  // λ = 2
    calculate();
    EXPECT_EQ(sheet.sections()[shear::section::psi], "由于剪跨比λ=2，查表得，抗剪强度折减系数：ψvb=.67");
    // The same whichever was chosen first.
    FakeServices fresh;
    shear::ShearSheet other(fresh);
    other.load();
    other.userClicked(ctl::memberClass.member(1));
    fresh.inputs.push_back("950");
    other.userClicked(member(ctl::loadType, 1));
    other.userClicked(member(ctl::hoopForm, 2));
    other.userClicked(ctl::calculate);
    EXPECT_EQ(other.sections()[shear::section::psi], sheet.sections()[shear::section::psi]);
}

TEST_F(Shear, InputChecks) {
    struct Case {
        ui::TextBox box;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {ctl::beamWidth, "49", "数据异常请重新输入梁宽"},
        {ctl::beamWidth, "40000", "数据异常请重新输入梁宽"},
        {ctl::beamHeight, "79", "数据异常请重新输入梁高"},
        {ctl::barDistance, "9", "数据异常请重新输入钢筋合力点至边缘距离a"},
        {ctl::barDistance, "500", "数据异常请重新输入钢筋合力点至边缘距离a"},  // as high as the beam
        {ctl::barDistance, "600", "数据异常请重新输入钢筋合力点至边缘距离a"},
        {ctl::shearForce, "-1", "数据异常请重新输入剪力设计值"},
        {ctl::stirrupLegs, "", "请输入有效的箍筋肢数"},
        {ctl::shearForce, "", "请输入有效的梁剪力设计值"},
        {ctl::shearForce, "4,200", "请输入有效的梁剪力设计值"},
        {ctl::stirrupLegs, "11", "数据异常请重新输入箍筋肢数"},
        {ctl::stirrupSpacing, "49", "数据异常请重新输入箍筋间距"},
        {ctl::stirrupSpacing, "401", "数据异常请重新输入箍筋间距"},
        {ctl::layers, "0", "数据异常请重新核查碳纤维布层数"},
        {ctl::layers, "-40000", "数据异常请重新核查碳纤维布层数"},
        {ctl::stripSpacing, "0", "数据异常请重新输入纤维复合材条带间距Sf"},
        {ctl::stripSpacing, "99999", "数据异常请重新输入纤维复合材条带间距Sf"},
        {ctl::stripHeight, "", "请输入有效的梁侧面粘贴的条带竖向高度hf"},
        {ctl::stripHeight, "-1", "数据异常请重新输入梁侧面粘贴的条带竖向高度hf"},
    };
    for (const Case& c : cases) {
        FakeServices fresh;
        shear::ShearSheet s(fresh);
        s.load();
        s.userClicked(ctl::memberClass.member(1));  // the worked examples' ordinary member
        s.userTextEdited(c.box, c.text);
        s.userClicked(ctl::calculate);
        EXPECT_EQ(fresh.messages, std::vector<std::string>{c.message}) << c.box << " " << c.text;
        EXPECT_EQ(s.focusRequest(), c.box) << c.box << " " << c.text;
        EXPECT_EQ(s.text(ctl::layersResult), "") << c.box;
    }
    // The limits themselves pass.
    for (const auto& [box, text] : std::vector<std::pair<ui::TextBox, const char*>>{
             {ctl::beamWidth, "50"},
             {ctl::beamHeight, "80"},
             {ctl::barDistance, "10"},
             {ctl::stirrupSpacing, "50"},
             {ctl::stirrupSpacing, "400"},
             {ctl::shearForce, "0"}}) {
        FakeServices fresh;
        shear::ShearSheet s(fresh);
        s.load();
        s.userClicked(ctl::memberClass.member(1));  // the worked examples' ordinary member
        s.userTextEdited(box, text);
        s.userClicked(ctl::calculate);
        EXPECT_EQ(s.text(ctl::layersResult), "1层") << box << " " << text;
    }
}

// A strip height of about 1E-305 mm or less gave an infinite width, the
// report printing "联立方程得bf=infmm"; at 1E-300 it gave a width of 305
// digits. A width beyond the arithmetic, or of more than 15 digits (below
// about 3E-11 mm here), is refused as any figure beyond the arithmetic is.
TEST_F(Shear, AStripHeightThatLeavesTheArithmeticIsRefused) {
    for (const char* hf : std::initializer_list<const char*>{"1e-305", "1e-300", "1e-11"}) {
        FakeServices fresh;
        shear::ShearSheet s(fresh);
        s.load();
        s.userClicked(ctl::memberClass.member(1));  // the worked examples' ordinary member
        s.userClicked(ctl::calculate);  // a calculation whose results must go
        s.userTextEdited(ctl::stripHeight, hf);
        s.userClicked(ctl::calculate);
        EXPECT_EQ(fresh.messages, std::vector<std::string>{"数据异常，请核实后输入"}) << hf;
        EXPECT_EQ(s.text(ctl::widthResult), "") << hf;
        EXPECT_EQ(s.text(ctl::waistStripResult), "") << hf;
        for (const std::string& section : s.sections()) EXPECT_EQ(section, "") << hf;
    }
    // 1E-10 mm still gives a width of fifteen digits: too wide for the spacing.
    type(ctl::stripHeight, "1e-10");
    calculate();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(sheet.text(ctl::widthResult), "条带过宽，请改变厚度或层数");
    EXPECT_EQ(sheet.sections()[shear::section::width].substr(sheet.sections()[shear::section::width].rfind("bf=")), "bf=471243064790418mm");
}

TEST_F(Shear, LegendButtons) {
    sheet.userClicked(ctl::stripSpacingLegend);
    sheet.userClicked(ctl::stripHeightLegend);
    sheet.userClicked(ctl::hoopFormLegend);
    EXPECT_EQ(services.opened, (std::vector<std::string>{"Form5", "Form5", "Form6"}));
}

TEST_F(Shear, ReportFiles) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("shear_report_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    // Before a calculation: no dialog, no file, and why (after the pending
    // diameter is checked, as at 计算).
    services.savePaths = {(dir / "empty").string()};
    type(ctl::stirrupDiameter, "3");
    sheet.userClicked(ctl::writeReport);
    sheet.printReport();
    const std::string first = "请先按“计算”完成计算，再生成计算书";
    EXPECT_EQ(services.messages, (std::vector<std::string>{"数据不正确，请重新输入", first, first}));
    EXPECT_TRUE(services.saveRequests.empty());
    EXPECT_TRUE(services.printed.empty());
    EXPECT_TRUE(fs::is_empty(dir));

    type(ctl::stirrupDiameter, "8");
    sheet.userEditFinished(ctl::stirrupDiameter);
    // The sheet's defaults: an important member.
    sheet.userClicked(ctl::memberClass.member(0));
    calculate();
    services.savePaths = {(dir / "default").string()};
    sheet.userClicked(ctl::writeReport);
    if (std::getenv("JIAGU_RENEW_GOLDEN")) fs::copy_file(dir / "default.doc", fs::path(GOLDEN_DIR) / "shear_default.doc", fs::copy_options::overwrite_existing);
    EXPECT_EQ(services.saveRequests.at(0).initialName, "结构抗剪加固计算书");
    EXPECT_EQ(services.saveRequests.at(0).fileType, "*.doc");
    EXPECT_EQ(read(dir / "default.doc"), read(fs::path(GOLDEN_DIR) / "shear_default.doc"));
    fs::remove_all(dir);

    // Printing sends the text the file holds.
    sheet.printReport();
    ASSERT_EQ(services.printed.size(), 1u);
    EXPECT_EQ(services.printed[0].documentName, "结构抗剪加固计算书");
    EXPECT_EQ(report::toGbk(services.printed[0].text + crlf), read(fs::path(GOLDEN_DIR) / "shear_default.doc"));
    EXPECT_EQ(services.saveRequests.size(), 1u);
}

}  // namespace
