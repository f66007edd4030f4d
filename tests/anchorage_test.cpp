// The anchorage sheet through its handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anchorage/anchorage_sheet.h"
#include "fake_services.h"

namespace {

using testing_support::FakeServices;

struct Results {
    std::string pullOut, adhesive, tension, compression, thickness;
    bool operator==(const Results&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Results& r) {
    return out << r.pullOut << " " << r.adhesive << " " << r.tension << " " << r.compression << " " << r.thickness;
}

class Anchorage : public ::testing::Test {
protected:
    FakeServices services;
    anchorage::AnchorageSheet sheet{services};
    void SetUp() override { sheet.load(); }
    void type(const char* box, const char* text) { sheet.userTextEdited(box, text); }
    Results results() const {
        return {sheet.text("Text5"), sheet.text("Text7"), sheet.text("Text6"), sheet.text("Text10"),
                sheet.text("Text11")};
    }
    Results calculate() {
        sheet.userClicked("Command3");
        return results();
    }
};

TEST_F(Anchorage, DefaultsAndVisibility) {
    EXPECT_EQ(sheet.fy, 360);
    EXPECT_EQ(sheet.concreteGrade, "C30");
    EXPECT_EQ(sheet.gradeNo, 3);
    EXPECT_EQ(sheet.zoneNo, 2);
    EXPECT_EQ(sheet.siteClassNo, 2);
    EXPECT_EQ(sheet.memberFactor, 1.15);
    EXPECT_EQ(sheet.cantileverFactor, 1.0);
    EXPECT_EQ(sheet.purposeNo, 1);
    EXPECT_EQ(sheet.d, 20);
    EXPECT_DOUBLE_EQ(sheet.As, 314.16);
    EXPECT_EQ(sheet.cover, 25);
    EXPECT_EQ(sheet.moistureFactor, 1.1);
    EXPECT_EQ(sheet.temperatureFactor, 1);
    for (const char* on : {"Option1_2", "Option2_2", "Option3_1", "Option4_0", "Option5_1", "Option6_0", "Option7_0"})
        EXPECT_TRUE(sheet.checked(on)) << on;
    for (const char* shown : {"Label12", "Text6", "Label13", "Text5", "Option4_2", "Option4_3", "Command1"})
        EXPECT_TRUE(sheet.visible(shown)) << shown;
    for (const char* hidden : {"Label20", "Text10", "Picture1", "Command2"}) EXPECT_FALSE(sheet.visible(hidden)) << hidden;
    EXPECT_EQ(results(), (Results{"", "", "", "", ""}));

    type("Text1", "20mm");
    EXPECT_DOUBLE_EQ(sheet.As, 314.16);
    type("Text1", "");
    EXPECT_EQ(sheet.d, 0);
    EXPECT_EQ(sheet.As, 0);

    sheet.userClicked("Option6_1");
    for (const char* hidden : {"Label12", "Text6", "Label13", "Text5"}) EXPECT_FALSE(sheet.visible(hidden)) << hidden;
    EXPECT_TRUE(sheet.visible("Text10"));
    sheet.userClicked("Option6_0");
    EXPECT_TRUE(sheet.visible("Text6"));
    EXPECT_FALSE(sheet.visible("Text10"));

    sheet.userClicked("Command1");
    EXPECT_TRUE(sheet.visible("Picture1"));
    EXPECT_TRUE(sheet.visible("Command2"));
    sheet.userClicked("Command2");
    EXPECT_FALSE(sheet.visible("Picture1"));
    EXPECT_FALSE(sheet.visible("Command2"));
}

TEST_F(Anchorage, SiteClassesUnderTheSixthZone) {
    sheet.userClicked("Option4_3");
    sheet.userClicked("Option3_0");
    EXPECT_FALSE(sheet.visible("Option4_2"));
    EXPECT_FALSE(sheet.visible("Option4_3"));
    EXPECT_TRUE(sheet.checked("Option4_3"));
    EXPECT_EQ(sheet.siteClassNo, 4);
    sheet.userClicked("Option3_2");
    EXPECT_TRUE(sheet.visible("Option4_3"));
    EXPECT_TRUE(sheet.checked("Option4_3"));
}

TEST_F(Anchorage, OptionsOutOfOrder) {
    sheet.userClicked("Option2_0");
    EXPECT_EQ(sheet.concreteGrade, "C25");
    EXPECT_EQ(sheet.fbd, 2.7);
    sheet.userClicked("Option2_4");
    EXPECT_EQ(sheet.concreteGrade, "C40");
    EXPECT_EQ(sheet.fbd, 2.7);  // until a calculation replaces it
    sheet.userClicked("Option2_1");
    EXPECT_EQ(sheet.concreteGrade, "C20");
    EXPECT_EQ(sheet.gradeNo, 1);
    sheet.userClicked("Option4_1");
    EXPECT_EQ(sheet.siteClassNo, 1);
    sheet.userClicked("Option5_0");
    EXPECT_EQ(sheet.memberFactor, 1.5);
    EXPECT_EQ(sheet.cantileverFactor, 1.5);
    sheet.userClicked("Option5_2");
    EXPECT_EQ(sheet.memberFactor, 1.0);
    EXPECT_EQ(sheet.cantileverFactor, 1.0);
}

TEST_F(Anchorage, DefaultCalculation) {
    EXPECT_EQ(calculate(), (Results{"113.1KN", "A级胶", "455mm", "216mm", "507mm"}));
    EXPECT_EQ(sheet.fbd, 4.0);
    EXPECT_EQ(sheet.ls, 360);
    EXPECT_NEAR(sheet.ld, 455.4, 1e-9);
    EXPECT_EQ(sheet.hMin, 507);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(Anchorage, TestsInOrder) {
    struct Case {
        const char *d, *S1, *S2;
        const char* message;  // nullptr: passes
    };
    const Case cases[] = {
        {"5.9", "150", "75", "钢筋直径较少使用，请核实"}, {"32.1", "200", "100", "钢筋直径较少使用，请核实"},
        {"", "150", "75", "钢筋直径较少使用，请核实"},    {"6", "150", "75", nullptr},
        {"32", "160", "80", nullptr},                    {"20", "100", "50", nullptr},
        {"20", "99.9", "50", "植筋间距太小，不满足构造要求"}, {"20", "100", "49.9", "植筋边距太小，不满足构造要求"},
        {"20", "99.9", "49.9", "植筋间距太小，不满足构造要求"},
    };
    for (const Case& c : cases) {
        FakeServices fresh;
        anchorage::AnchorageSheet s(fresh);
        s.load();
        s.userTextEdited("Text1", c.d);
        s.userTextEdited("Text3", c.S1);
        s.userTextEdited("Text4", c.S2);
        s.userClicked("Command3");
        if (c.message) {
            EXPECT_EQ(fresh.messages, std::vector<std::string>{c.message}) << c.d << " " << c.S1 << " " << c.S2;
            EXPECT_EQ(s.text("Text5"), "");
        } else {
            EXPECT_TRUE(fresh.messages.empty()) << c.d;
            EXPECT_NE(s.text("Text5"), "");
        }
    }
}

TEST_F(Anchorage, SpacingClassesAndBondStrength) {
    struct Case {
        const char *grade, *S1, *S2;
        double fbd;
        const char* adhesive;
    };
    const Case cases[] = {
        {"Option2_2", "140", "70", 4.0, "A级胶"}, {"Option2_2", "139", "70", 3.6, "A级胶"},
        {"Option2_2", "120", "60", 3.6, "A级胶"}, {"Option2_2", "119", "60", 3.4, "A级胶或B级胶"},
        {"Option2_4", "140", "70", 4.5, "A级胶"}, {"Option2_4", "139", "70", 4.0, "A级胶"},
        {"Option2_4", "120", "60", 4.0, "A级胶"}, {"Option2_4", "119", "60", 3.6, "A级胶或B级胶"},
        {"Option2_3", "140", "70", 4.0, "A级胶"}, {"Option2_5", "119", "60", 3.6, "A级胶或B级胶"},
    };
    for (const Case& c : cases) {
        FakeServices fresh;
        anchorage::AnchorageSheet s(fresh);
        s.load();
        s.userClicked(c.grade);
        s.userTextEdited("Text3", c.S1);
        s.userTextEdited("Text4", c.S2);
        s.userClicked("Command3");
        EXPECT_EQ(s.fbd, c.fbd) << c.grade << " " << c.S1;
        EXPECT_EQ(s.text("Text7"), c.adhesive) << c.grade << " " << c.S1;
    }
}

TEST_F(Anchorage, WorkedCases) {
    // C25, 八度区, 一般构件, 三级, d 25.
    sheet.userClicked("Option2_0");
    sheet.userClicked("Option3_2");
    sheet.userClicked("Option5_2");
    type("Text1", "25");
    EXPECT_EQ(calculate(), (Results{"176.7KN", "A级胶", "1008mm", "440mm", "1070mm"}));
    EXPECT_NEAR(sheet.ls, 733.33, 0.005);

    // C40, 悬挑, 构造, d 25, S1 130, S2 65.
    FakeServices s2;
    anchorage::AnchorageSheet other(s2);
    other.load();
    other.userClicked("Option2_4");
    other.userClicked("Option5_0");
    other.userClicked("Option7_1");
    other.userTextEdited("Text1", "25");
    other.userTextEdited("Text3", "130");
    other.userTextEdited("Text4", "65");
    other.userClicked("Command3");
    EXPECT_EQ(other.fbd, 3.6);
    EXPECT_EQ(other.ls, 550);
    EXPECT_EQ(other.text("Text6"), "375mm");
    EXPECT_EQ(other.text("Text10"), "495mm");
    EXPECT_EQ(other.text("Text7"), "A级胶或B级胶");
    EXPECT_EQ(other.text("Text11"), "437mm");
}

TEST_F(Anchorage, EqualCandidatesAndCompressionThickness) {
    // 二级, C30, d 16, S1 100, S2 50: 0.6 ls = 10 d = 160.
    sheet.userClicked("Option1_1");
    type("Text1", "16");
    type("Text3", "100");
    type("Text4", "50");
    calculate();
    EXPECT_EQ(sheet.fbd, 3.6);
    EXPECT_EQ(sheet.text("Text10"), "160mm");
    // With compression chosen the thickness follows the compression length.
    sheet.userClicked("Option6_1");
    calculate();
    EXPECT_EQ(sheet.text("Text11"), "204mm");  // 160 + 2 × (16 + 6)
}

TEST_F(Anchorage, SeismicFactor) {
    struct Case {
        const char *grade, *zone, *site;
        double factor;
    };
    const Case cases[] = {
        {"Option2_1", "Option3_0", "Option4_3", 1.1},   // a hidden 四类 under 六度区
        {"Option2_1", "Option3_1", "Option4_2", 1.25},  // 七度区, 三类
        {"Option2_1", "Option3_1", "Option4_1", 1.1},
        {"Option2_0", "Option3_3", "Option4_1", 1.25},
        {"Option2_2", "Option3_3", "Option4_3", 1.0},
    };
    for (const Case& c : cases) {
        FakeServices fresh;
        anchorage::AnchorageSheet s(fresh);
        s.load();
        s.userClicked(c.grade);
        s.userClicked(c.site);
        s.userClicked(c.zone);
        s.userClicked("Command3");
        EXPECT_EQ(s.seismicFactor, c.factor) << c.grade << c.zone << c.site;
    }
}

TEST_F(Anchorage, FactorsAsTypedAndAbsurdOnes) {
    type("Text8", "0");
    EXPECT_EQ(calculate(), (Results{"113.1KN", "A级胶", "0mm", "216mm", "52mm"}));
    // A thickness beyond the whole-number field is refused; nothing changes.
    type("Text8", "1000");
    const Results before = results();
    calculate();
    EXPECT_EQ(services.messages, std::vector<std::string>{"数据异常，请核实后输入"});
    EXPECT_EQ(results(), before);
    type("Text8", "1e308");
    type("Text9", "1e308");
    calculate();
    EXPECT_EQ(results(), before);
}

}  // namespace
