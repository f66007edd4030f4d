// The anchorage sheet through its handlers: options and visibility, the
// checks and their messages, and the result boxes. The figures themselves
// are tested on the design (anchorage_design_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anchorage/anchorage_controls.h"
#include "anchorage/anchorage_sheet.h"
#include "fake_services.h"

namespace {

using testing_support::FakeServices;
namespace ctl = anchorage::ctl;

// Wraps the option group's member lookup so a test can name an option by its zero-based place in
// its group. The places are not in grade order: concrete 0 is C25, 1 is C20 and 4 is C40, as
// OptionsOutOfOrder shows.
ui::Option member(ui::OptionArray array, int index) { return array.member(index); }

// The texts of the five result boxes, compared as one value with the defaulted == so that a single
// expectation covers every box. An empty string is a box that nothing has been written to.
struct Results {
    std::string pullOut, adhesive, tension, compression, thickness;
    bool operator==(const Results&) const = default;
};

// Lets gtest print a Results when an expectation fails, with the fields in member order and
// separated by spaces.
std::ostream& operator<<(std::ostream& out, const Results& r) {
    return out << r.pullOut << " " << r.adhesive << " " << r.tension << " " << r.compression << " " << r.thickness;
}

// Each test gets its own fake services and a sheet built on them. The defaults and visibility
// checked below are those in place after load() in SetUp, so every test starts from them.
class Anchorage : public ::testing::Test {
protected:
    // Declared before the sheet on purpose: members are built in declaration order, and the sheet
    // is built from these services.
    FakeServices services;
    anchorage::AnchorageSheet sheet{services};
    void SetUp() override { sheet.load(); }
    // Goes through the same edit handler as a user's typing, so whatever reacts to an edit (such
    // as staling a result) runs.
    void type(ui::TextBox box, const char* text) { sheet.userTextEdited(box, text); }
    // Reads the boxes without clicking anything, so a test can compare them before and after a
    // refused calculation.
    Results results() const {
        return {sheet.text(ctl::pullOut), sheet.text(ctl::adhesive), sheet.text(ctl::tensionLength),
                sheet.text(ctl::compressionLength), sheet.text(ctl::minThickness)};
    }
    Results calculate() {
        sheet.userClicked(ctl::calculate);
        return results();
    }
};

TEST_F(Anchorage, DefaultsAndVisibility) {
    // The design's input, from the boxes and the options.
    const anchorage::Input in = sheet.input();
    EXPECT_EQ(in.fy, 360);
    EXPECT_FALSE(in.plainBars);
    EXPECT_EQ(in.fcuk, 30);
    EXPECT_EQ(in.zoneNo, 2);
    EXPECT_EQ(in.siteClassNo, 2);
    EXPECT_EQ(in.memberFactor, 1.15);
    EXPECT_EQ(in.cantileverFactor, 1.0);
    EXPECT_TRUE(in.loadBearing);
    EXPECT_EQ(in.d, 20);
    // As is π·d²/4 with π taken as 3.1416: 3.1416 × 20² / 4 = 314.16.
    EXPECT_DOUBLE_EQ(in.As, 314.16);
    EXPECT_EQ(in.moistureFactor, 1.1);
    EXPECT_EQ(in.temperatureFactor, 1);
    EXPECT_EQ(sheet.text(ctl::cover), "25");
    // Steel place 2 is the default fy 360, and concrete place 2 the default C30.
    for (const ui::Option on : {member(ctl::steel, 2), member(ctl::concrete, 2), member(ctl::seismicZone, 1),
                                member(ctl::siteClass, 0), member(ctl::member, 1), member(ctl::barForce, 0),
                                member(ctl::purpose, 0)})
        EXPECT_TRUE(sheet.checked(on)) << on.name();
    // Under the default zone (place 1), site classes at places 2 and 3 are shown.
    for (const ui::Ref& shown : std::initializer_list<ui::Ref>{ctl::tensionLengthCaption, ctl::tensionLength,
                                                               ctl::pullOutCaption, ctl::pullOut,
                                                               member(ctl::siteClass, 2), member(ctl::siteClass, 3),
                                                               ctl::showDiagram})
        EXPECT_TRUE(sheet.visible(shown)) << shown.name();
    for (const ui::Ref& hidden : std::initializer_list<ui::Ref>{ctl::compressionLengthCaption, ctl::compressionLength, ctl::diagram, ctl::hideDiagram})
        EXPECT_FALSE(sheet.visible(hidden)) << hidden.name();
    // Nothing is written before the first calculation.
    EXPECT_EQ(results(), (Results{"", "", "", "", ""}));

    // A unit after the number still reads as 20. An empty box reads as d 0 and As 0 here rather
    // than failing; calculate refuses it with its own message (TestsInOrder).
    type(ctl::barDiameter, "20mm");
    EXPECT_DOUBLE_EQ(sheet.input().As, 314.16);
    type(ctl::barDiameter, "");
    EXPECT_EQ(sheet.input().d, 0);
    EXPECT_EQ(sheet.input().As, 0);

    // Choosing compression (place 1) hides the tension length and the pull-out with their captions
    // and shows the compression length. Choosing tension again reverses this.
    sheet.userClicked(member(ctl::barForce, 1));
    for (const ui::Ref& hidden : std::initializer_list<ui::Ref>{ctl::tensionLengthCaption, ctl::tensionLength, ctl::pullOutCaption, ctl::pullOut})
        EXPECT_FALSE(sheet.visible(hidden)) << hidden.name();
    EXPECT_TRUE(sheet.visible(ctl::compressionLength));
    sheet.userClicked(member(ctl::barForce, 0));
    EXPECT_TRUE(sheet.visible(ctl::tensionLength));
    EXPECT_FALSE(sheet.visible(ctl::compressionLength));

    sheet.userClicked(ctl::showDiagram);
    EXPECT_TRUE(sheet.visible(ctl::diagram));
    EXPECT_TRUE(sheet.visible(ctl::hideDiagram));
    sheet.userClicked(ctl::hideDiagram);
    EXPECT_FALSE(sheet.visible(ctl::diagram));
    EXPECT_FALSE(sheet.visible(ctl::hideDiagram));
}

// A site class hidden by a lower zone stays checked and still reaches the input: place 3 reads as
// siteClassNo 4 while hidden. A higher zone shows it again, still checked.
TEST_F(Anchorage, SiteClassesUnderTheSixthZone) {
    sheet.userClicked(member(ctl::siteClass, 3));
    sheet.userClicked(member(ctl::seismicZone, 0));
    EXPECT_FALSE(sheet.visible(member(ctl::siteClass, 2)));
    EXPECT_FALSE(sheet.visible(member(ctl::siteClass, 3)));
    EXPECT_TRUE(sheet.checked(member(ctl::siteClass, 3)));
    EXPECT_EQ(sheet.input().siteClassNo, 4);
    sheet.userClicked(member(ctl::seismicZone, 2));
    EXPECT_TRUE(sheet.visible(member(ctl::siteClass, 3)));
    EXPECT_TRUE(sheet.checked(member(ctl::siteClass, 3)));
}

// C25 and C20 bring their own bond strengths, 2.7 and 2.3. At C40 the design takes the bond
// strength from the spacing. Member place 0 sets both factors to 1.5, place 2 both to 1.0. Steel
// place 0 is fy 210 with plain bars.
TEST_F(Anchorage, OptionsOutOfOrder) {
    sheet.userClicked(member(ctl::concrete, 0));
    EXPECT_EQ(sheet.input().fcuk, 25);
    EXPECT_EQ(sheet.input().fbd, 2.7);
    sheet.userClicked(member(ctl::concrete, 4));
    EXPECT_EQ(sheet.input().fcuk, 40);  // the bond strength comes from the spacing
    sheet.userClicked(member(ctl::concrete, 1));
    EXPECT_EQ(sheet.input().fcuk, 20);
    EXPECT_EQ(sheet.input().fbd, 2.3);
    sheet.userClicked(member(ctl::siteClass, 1));
    EXPECT_EQ(sheet.input().siteClassNo, 1);
    sheet.userClicked(member(ctl::member, 0));
    EXPECT_EQ(sheet.input().memberFactor, 1.5);
    EXPECT_EQ(sheet.input().cantileverFactor, 1.5);
    sheet.userClicked(member(ctl::member, 2));
    EXPECT_EQ(sheet.input().memberFactor, 1.0);
    EXPECT_EQ(sheet.input().cantileverFactor, 1.0);
    sheet.userClicked(member(ctl::steel, 0));
    EXPECT_EQ(sheet.input().fy, 210);
    EXPECT_TRUE(sheet.input().plainBars);
    sheet.userClicked(member(ctl::purpose, 1));
    EXPECT_FALSE(sheet.input().loadBearing);
}

// The pull-out is As·fy = 314.16 × 360 = 113097.6 N, shown as 113.1KN. 501 is ld 500.94 rounded,
// and the thickness is 501 + 2 × (20 + 6) = 553.
TEST_F(Anchorage, DefaultCalculation) {
    // C30 is not above C30: ψae 1.1 applies (455mm without it). A
    // load-bearing bar in compression takes ld, not the least length
    // (216mm, 0.6 × 360, before GB 50367-2013 was followed).
    EXPECT_EQ(calculate(), (Results{"113.1KN", "A级胶", "501mm", "501mm", "553mm"}));
    // The defaults pass every check, so no message is said.
    EXPECT_TRUE(services.messages.empty());
    sheet.userClicked(member(ctl::barForce, 1));
    // Switching to compression changes no box here, because a load-bearing bar takes ld either
    // way.
    EXPECT_EQ(calculate(), (Results{"113.1KN", "A级胶", "501mm", "501mm", "553mm"}));
    // HRB500: 1.15·1.1·1.0·1.1·(0.2·20·435/4.0) = 605.3.
    sheet.userClicked(member(ctl::steel, 3));
    EXPECT_EQ(sheet.input().fy, 435);
    EXPECT_FALSE(sheet.input().plainBars);
    // Steel place 3 is fy 435 and ribbed, so it passes the ribbed-bar check.
    EXPECT_EQ(calculate().compression, "605mm");
}

// The least thickness follows the length shown when 受拉/受压 is switched
// after a calculation (both lengths are computed), without 计算; the
// result stays current.
TEST_F(Anchorage, ThicknessFollowsTheBarForce) {
    // For a constructional bar, tension is max(0.3 × 360, 10 × 20, 100) = 200 and compression is
    // 0.6 × 360 = 216. The thicknesses are 200 + 52 = 252 and 216 + 52 = 268. Switching the force
    // picks the stored length without a new calculation, keeps the box undimmed and moves the book
    // data with it.
    sheet.userClicked(member(ctl::purpose, 1));
    EXPECT_EQ(calculate(), (Results{"113.1KN", "A级胶", "200mm", "216mm", "252mm"}));
    sheet.userClicked(member(ctl::barForce, 1));
    EXPECT_EQ(sheet.text(ctl::minThickness), "268mm");
    EXPECT_FALSE(sheet.dimmed(ctl::minThickness));
    ASSERT_TRUE(sheet.bookData());
    EXPECT_FALSE(sheet.bookData()->tension);
    EXPECT_EQ(sheet.bookData()->thickness, 268);
    sheet.userClicked(member(ctl::barForce, 0));
    EXPECT_EQ(sheet.text(ctl::minThickness), "252mm");
    EXPECT_EQ(sheet.bookData()->thickness, 252);
    // Any other option or box makes the result stale: greyed, and no book.
    sheet.userClicked(member(ctl::seismicZone, 3));
    EXPECT_TRUE(sheet.dimmed(ctl::minThickness));
    sheet.exportBook();
    EXPECT_EQ(services.messages, std::vector<std::string>{"输入已修改，请先按“计算”重新计算，再生成计算书"});
    EXPECT_TRUE(services.dialogs.empty());
    calculate();
    EXPECT_FALSE(sheet.dimmed(ctl::minThickness));
}

// After the diameter, spacing and edge checks, the rules of GB 50367-2013
// chapter 15, each a message that stops the calculation.
TEST_F(Anchorage, ChapterFifteenChecks) {
    // Clicks are applied before box edits. A null message means the case must pass with no message
    // and no focus request.
    struct Case {
        const char* what;
        std::vector<ui::Ref> clicks;
        std::vector<std::pair<ui::TextBox, const char*>> boxes;
        const char* message;  // nullptr: passes
    };
    // The last case breaks three chapter-15 rules at once and gets only the plain-bars message, so
    // that check comes first. The second case shows the spacing check coming before the plain-bars
    // check.
    const Case cases[] = {
        {"一级", {member(ctl::steel, 0)}, {}, "植筋应采用带肋钢筋，请选用二级、三级钢或HRB500"},
        {"一级 with a short spacing", {member(ctl::steel, 0)}, {{ctl::barSpacing, "99"}}, "植筋间距太小，不满足构造要求"},
        {"二级", {member(ctl::steel, 1)}, {}, nullptr},
        {"cantilever on C20", {member(ctl::concrete, 1), member(ctl::member, 0)}, {}, "悬挑构件植筋时原构件混凝土强度等级不应低于C25"},
        {"cantilever on C25", {member(ctl::concrete, 0), member(ctl::member, 0)}, {}, nullptr},
        {"C20, no cantilever", {member(ctl::concrete, 1)}, {}, nullptr},
        {"moisture 1.09", {}, {{ctl::moistureFactor, "1.09"}}, "混凝土孔壁潮湿影响系数不应小于1.1"},
        {"moisture 0", {}, {{ctl::moistureFactor, "0"}}, "混凝土孔壁潮湿影响系数不应小于1.1"},
        {"temperature 0.99", {}, {{ctl::temperatureFactor, "0.99"}}, "使用环境的温度影响系数不应小于1.0"},
        {"temperature 1.0, moisture 1.1", {}, {{ctl::temperatureFactor, "1.0"}, {ctl::moistureFactor, "1.1"}}, nullptr},
        {"一级, cantilever on C20, both factors low",
         {member(ctl::steel, 0), member(ctl::concrete, 1), member(ctl::member, 0)},
         {{ctl::moistureFactor, "1"}, {ctl::temperatureFactor, "0.5"}},
         "植筋应采用带肋钢筋，请选用二级、三级钢或HRB500"},
    };
    // Each case runs on a fresh sheet and fresh services, so messages and focus requests from
    // earlier cases cannot carry over. A refused case leaves the pull-out box empty and asks for
    // focus exactly once.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeServices fresh;
        anchorage::AnchorageSheet s(fresh);
        s.load();
        for (const ui::Ref& click : c.clicks) s.userClicked(click);
        for (const auto& [box, text] : c.boxes) s.userTextEdited(box, text);
        s.userClicked(ctl::calculate);
        EXPECT_EQ(fresh.messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(s.text(ctl::pullOut).empty(), c.message != nullptr);
        EXPECT_EQ(s.focusRequests(), c.message ? 1u : 0u);
    }
}

// A load-bearing bar is never given less than the least length, and bars
// over 22 mm take grade A adhesive whatever the spacing.
TEST_F(Anchorage, LeastLengthsAndAdhesiveByTheCode) {
    // 二级, C40, 一般构件, d 6, S1 60, S2 30: ld is 88.
    sheet.userClicked(member(ctl::steel, 1));
    sheet.userClicked(member(ctl::concrete, 4));
    sheet.userClicked(member(ctl::member, 2));
    type(ctl::barDiameter, "6");
    type(ctl::barSpacing, "60");
    type(ctl::edgeDistance, "30");
    // As = 3.1416 × 36 / 4 = 28.2744, and 28.2744 × 300 = 8482 N, shown as 8.5KN. The thickness is
    // 100 + 2 × (6 + 6) = 124.
    EXPECT_EQ(calculate(), (Results{"8.5KN", "A级胶", "100mm", "100mm", "124mm"}));
    // d 25, S1 130, S2 65: spacing class C, yet grade A.
    type(ctl::barDiameter, "25");
    type(ctl::barSpacing, "130");
    type(ctl::edgeDistance, "65");
    calculate();
    EXPECT_EQ(sheet.text(ctl::adhesive), "A级胶");
    // At d 22, S1 110 = 5d and S2 55 = 2.5d. 22 is not over 22, so an ordinary member's adhesive
    // follows the tight spacing.
    type(ctl::barDiameter, "22");
    type(ctl::barSpacing, "110");
    type(ctl::edgeDistance, "55");
    calculate();
    EXPECT_EQ(sheet.text(ctl::adhesive), "A级胶或B级胶");
}

// The diameter is refused outside 6..32, and an empty box gets its own message. "1,500" is not a
// number, while full-width digits are accepted. The limits are S1 ≥ 5d (100 at d 20, 160 at d 32)
// and S2 ≥ 2.5d. When both fail the spacing message wins, so spacing is checked before the edge
// distance.
TEST_F(Anchorage, TestsInOrder) {
    struct Case {
        const char *d, *S1, *S2;
        const char* message;  // nullptr: passes
    };
    const Case cases[] = {
        {"5.9", "150", "75", "钢筋直径较少使用，请核实"}, {"32.1", "200", "100", "钢筋直径较少使用，请核实"},
        {"", "150", "75", "请输入有效的钢筋直径"},        {"6", "150", "75", nullptr},
        {"20", "1,500", "75", "请输入有效的植筋间距S1"},   {"２０", "１５０", "７５", nullptr},
        {"32", "160", "80", nullptr},                    {"20", "100", "50", nullptr},
        {"20", "99.9", "50", "植筋间距太小，不满足构造要求"}, {"20", "100", "49.9", "植筋边距太小，不满足构造要求"},
        {"20", "99.9", "49.9", "植筋间距太小，不满足构造要求"},
    };
    for (const Case& c : cases) {
        FakeServices fresh;
        anchorage::AnchorageSheet s(fresh);
        s.load();
        s.userTextEdited(ctl::barDiameter, c.d);
        s.userTextEdited(ctl::barSpacing, c.S1);
        s.userTextEdited(ctl::edgeDistance, c.S2);
        s.userClicked(ctl::calculate);
        if (c.message) {
            EXPECT_EQ(fresh.messages, std::vector<std::string>{c.message}) << c.d << " " << c.S1 << " " << c.S2;
            EXPECT_EQ(s.text(ctl::pullOut), "");
            // The box concerned takes the focus.
            const std::string m = c.message;
            // The expected focus box is picked by the word the message contains: diameter first,
            // then spacing, and the edge box otherwise.
            const char* box = m.find("直径") != std::string::npos   ? ctl::barDiameter
                              : m.find("间距") != std::string::npos ? ctl::barSpacing
                                                                     : ctl::edgeDistance;
            EXPECT_EQ(s.focusRequest(), box) << m;
        } else {
            EXPECT_TRUE(fresh.messages.empty()) << c.d;
            EXPECT_NE(s.text(ctl::pullOut), "");
        }
    }
}

// The default member (place 1) takes grade A at S1 110 and S2 55. After switching to an ordinary
// member (place 2), 120/60 gives fbd 3.6 with A, and 119/60 gives 3.4 with A or B.
TEST_F(Anchorage, AdhesiveByTheSpacing) {
    // The spacing classes and bond strengths: anchorage_design_test.cpp.
    // An important member takes grade A whatever the spacing (d 20, S1 110,
    // S2 55 was given A or B); an ordinary one by the spacing.
    type(ctl::barSpacing, "110");
    type(ctl::edgeDistance, "55");
    calculate();
    EXPECT_EQ(sheet.text(ctl::adhesive), "A级胶");
    sheet.userClicked(member(ctl::member, 2));
    const struct {
        const char *S1, *S2;
        double fbd;
        const char* adhesive;
    } cases[] = {{"120", "60", 3.6, "A级胶"}, {"119", "60", 3.4, "A级胶或B级胶"}};
    for (const auto& c : cases) {
        type(ctl::barSpacing, c.S1);
        type(ctl::edgeDistance, c.S2);
        calculate();
        EXPECT_EQ(anchorage::design(sheet.input()).fbd, c.fbd) << c.S1;
        EXPECT_EQ(sheet.text(ctl::adhesive), c.adhesive) << c.S1;
    }
}

TEST_F(Anchorage, WorkedCases) {
    // C25, 八度区, 一般构件, 三级, d 25.
    sheet.userClicked(member(ctl::concrete, 0));
    sheet.userClicked(member(ctl::seismicZone, 2));
    sheet.userClicked(member(ctl::member, 2));
    type(ctl::barDiameter, "25");
    // As = 3.1416 × 625 / 4 = 490.875, and × 360 = 176715 N, shown as 176.7KN. ld 1008.33 is shown
    // as 1008, and the thickness is 1008 + 2 × (25 + 6) = 1070.
    EXPECT_EQ(calculate(), (Results{"176.7KN", "A级胶", "1008mm", "1008mm", "1070mm"}));

    // C40, 悬挑, 构造, d 25, S1 130, S2 65.
    FakeServices s2;
    // A second sheet on its own services, so the first case's choices do not reach it.
    anchorage::AnchorageSheet other(s2);
    other.load();
    other.userClicked(member(ctl::concrete, 4));
    other.userClicked(member(ctl::member, 0));
    other.userClicked(member(ctl::purpose, 1));
    other.userTextEdited(ctl::barDiameter, "25");
    other.userTextEdited(ctl::barSpacing, "130");
    other.userTextEdited(ctl::edgeDistance, "65");
    other.userClicked(ctl::calculate);
    EXPECT_EQ(anchorage::design(other.input()).fbd, 3.6);
    EXPECT_EQ(other.text(ctl::tensionLength), "375mm");
    EXPECT_EQ(other.text(ctl::compressionLength), "495mm");
    EXPECT_EQ(other.text(ctl::adhesive), "A级胶");  // d > 22
    // The force stays at tension, so the thickness follows the tension length: 375 + 2 × (25 + 6)
    // = 437.
    EXPECT_EQ(other.text(ctl::minThickness), "437mm");
}

TEST_F(Anchorage, EqualCandidatesAndCompressionThickness) {
    // 二级, C30, 构造植筋, d 16, S1 100, S2 50: 0.6 ls = 10 d = 160.
    sheet.userClicked(member(ctl::steel, 1));
    sheet.userClicked(member(ctl::purpose, 1));
    type(ctl::barDiameter, "16");
    type(ctl::barSpacing, "100");
    type(ctl::edgeDistance, "50");
    calculate();
    EXPECT_EQ(anchorage::design(sheet.input()).fbd, 3.6);
    EXPECT_EQ(sheet.text(ctl::compressionLength), "160mm");
    // With compression chosen the thickness follows the compression length.
    sheet.userClicked(member(ctl::barForce, 1));
    calculate();
    // The calculation is repeated after switching so the compression thickness is written by
    // calculate itself.
    EXPECT_EQ(sheet.text(ctl::minThickness), "204mm");  // 160 + 2 × (16 + 6)
}

TEST_F(Anchorage, OptionsReachTheDesign) {
    // The seismic factor they give: anchorage_design_test.cpp. A hidden 四类
    // under 六度区 stays selected.
    sheet.userClicked(member(ctl::concrete, 1));
    sheet.userClicked(member(ctl::siteClass, 3));
    sheet.userClicked(member(ctl::seismicZone, 0));
    sheet.userClicked(member(ctl::member, 0));
    sheet.userClicked(member(ctl::purpose, 1));
    sheet.userClicked(member(ctl::steel, 0));
    const anchorage::Input in = sheet.input();
    EXPECT_EQ(in.fcuk, 20);
    EXPECT_EQ(in.fbd, 2.3);
    EXPECT_EQ(in.zoneNo, 1);
    EXPECT_EQ(in.siteClassNo, 4);
    EXPECT_EQ(in.memberFactor, 1.5);
    EXPECT_EQ(in.cantileverFactor, 1.5);
    EXPECT_FALSE(in.loadBearing);
    EXPECT_EQ(in.fy, 210);
    EXPECT_EQ(in.d, 20);
    EXPECT_DOUBLE_EQ(in.As, 314.16);
    // 150 and 75 are the spacing and edge boxes' defaults, untouched by the options clicked above.
    EXPECT_EQ(in.S1, 150);
    EXPECT_EQ(in.S2, 75);
    EXPECT_EQ(in.moistureFactor, 1.1);
    EXPECT_EQ(in.temperatureFactor, 1);
}

TEST_F(Anchorage, AbsurdFactors) {
    // A thickness beyond the whole-number field is refused; nothing changes.
    type(ctl::moistureFactor, "1000");
    const Results before = results();
    calculate();
    EXPECT_EQ(services.messages, std::vector<std::string>{"数据异常，请核实后输入"});
    EXPECT_EQ(results(), before);
    type(ctl::moistureFactor, "1e308");
    type(ctl::temperatureFactor, "1e308");
    calculate();
    EXPECT_EQ(results(), before);
}

// With the compression length showing, a factor of 1E+13 wrote a tension
// length of 16 digits into its hidden box: it is refused; a constructional
// bar does not take the factors. (A negative factor, which gave "-455mm",
// is refused by the factor's own check.)
TEST_F(Anchorage, NegativeAndOverlongLengthsAreRefused) {
    // A negative factor fails the moisture check before any length is formed, so the boxes stay
    // empty.
    type(ctl::moistureFactor, "-1.1");
    const Results before = results();
    calculate();
    EXPECT_EQ(services.messages, std::vector<std::string>{"混凝土孔壁潮湿影响系数不应小于1.1"});
    EXPECT_EQ(results(), before);

    sheet.userClicked(member(ctl::barForce, 1));
    // 1e13 passes the moisture check, but the hidden tension length cannot be written. This adds a
    // second message, the data one, and leaves the boxes as they were.
    type(ctl::moistureFactor, "1e13");
    calculate();
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages.back(), "数据异常，请核实后输入");
    EXPECT_EQ(results(), before);

    // A constructional bar does not take the factors, so the same 1e13 calculates. With
    // compression showing, the thickness is 216 + 52 = 268, and no third message is said.
    sheet.userClicked(member(ctl::purpose, 1));
    calculate();
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(results(), (Results{"113.1KN", "A级胶", "200mm", "216mm", "268mm"}));
}

}  // namespace
