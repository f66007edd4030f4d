// Where Tab and the arrows go on the sheets, found from their layouts and
// states without a window: the stops in reading order, an option group
// entered at its selected member, controls lying under others never
// reached, and the focus kept in place when a control gives way to another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anchorage/anchorage_controls.h"
#include "anchorage/anchorage_sheet.h"
#include "bending/bending_controls.h"
#include "bending/bending_sheet.h"
#include "column/column_controls.h"
#include "column/column_sheet.h"
#include "form/focus_rules.h"
#include "fake_services.h"

namespace {

using form::FocusTaking;
using testing_support::FakeServices;

bool showing(const form::FormCore& core, const std::string& name) {
    for (const ui::Control& c : core.form().controls)
        if (c.name() == name) return core.visible(c) && (c.parent.empty() || core.visible(core.control(c.parent)));
    return false;
}

form::ControlFocus ruleOf(const form::FormCore& core, const std::string& name) {
    for (const form::ControlFocus& rule : form::focusRules(core))
        if (rule.name == name) return rule;
    ADD_FAILURE() << "no rule for " << name;
    return {name, FocusTaking::None, false};
}

// Where Tab stops, in order, from the first stop round to the last.
std::vector<std::string> tabStops(const form::FormCore& core) {
    std::vector<std::string> stops;
    for (const std::string& name : form::tabChain(core.form()))
        if (showing(core, name) && ruleOf(core, name).taking == FocusTaking::Tab) stops.push_back(name);
    return stops;
}

template <class Sheet> struct Opened {
    FakeServices services;
    Sheet sheet{services};
    Opened() { sheet.load(); }
};

TEST(FocusRules, TabFollowsTheReadingOrderAndEntersGroupsAtTheirSelection) {
    Opened<bending::BendingSheet> bending;
    const std::vector<std::string> firstRows = {"Text1", "Text2",    "Option1_9", "Option2_5", "Text3",     "Text4",
                                                "Command3", "Text7", "Text5",     "Text6",     "Option3_2", "Option5_1"};
    std::vector<std::string> stops = tabStops(bending.sheet);
    ASSERT_GE(stops.size(), firstRows.size());
    EXPECT_EQ(std::vector<std::string>(stops.begin(), stops.begin() + firstRows.size()), firstRows);
    // The chain holds every member of a group; Tab stops at one.
    const std::vector<std::string> chain = form::tabChain(bending.sheet.form());
    EXPECT_EQ(std::count(chain.begin(), chain.end(), "Option1_6"), 1);
    EXPECT_EQ(ruleOf(bending.sheet, "Option1_6").taking, FocusTaking::Click);

    bending.sheet.userClicked(bending::ctl::layers.member(3));
    EXPECT_EQ(ruleOf(bending.sheet, "Option5_3").taking, FocusTaking::Tab);
    EXPECT_EQ(ruleOf(bending.sheet, "Option5_1").taking, FocusTaking::Click);
}

TEST(FocusRules, AGroupWhoseSelectionIsHiddenIsEnteredAtItsFirstMemberShown) {
    Opened<anchorage::AnchorageSheet> anchorage;
    anchorage.sheet.userClicked(anchorage::ctl::siteClass.member(2));   // 三类
    anchorage.sheet.userClicked(anchorage::ctl::seismicZone.member(0));                            // 六度区 hides 三类 and 四类
    ASSERT_FALSE(anchorage.sheet.visible(anchorage::ctl::siteClass.member(2)));
    // 一类, created first, not 二类, the first by number.
    EXPECT_EQ(ruleOf(anchorage.sheet, "Option4_1").taking, FocusTaking::Tab);
    EXPECT_EQ(ruleOf(anchorage.sheet, "Option4_0").taking, FocusTaking::Click);
    // A hidden member still takes the focus by a click once it shows again.
    EXPECT_EQ(ruleOf(anchorage.sheet, "Option4_2").taking, FocusTaking::Click);
    EXPECT_TRUE(ruleOf(anchorage.sheet, "Option4_2").inGroup);
}

TEST(FocusRules, AControlUnderAnotherTakesNoFocusAndLeavesItsGroup) {
    Opened<bending::BendingSheet> bending;
    for (int layers : {1, 2, 4}) {
        bending.sheet.userClicked(bending::ctl::layers.member(layers));
        const form::ControlFocus under = ruleOf(bending.sheet, bending::ctl::layers.member(0));
        EXPECT_EQ(under.taking, FocusTaking::None) << layers;
        EXPECT_FALSE(under.inGroup) << layers;
        const std::vector<std::string> stops = tabStops(bending.sheet);
        EXPECT_EQ(std::count(stops.begin(), stops.end(), "Option5_0"), 0) << layers;
    }
    // Every other control of the sheet lies on top where it is drawn.
    for (const form::ControlFocus& rule : form::focusRules(bending.sheet))
        EXPECT_EQ(rule.taking == FocusTaking::None, rule.name == "Option5_0") << rule.name;
}

TEST(FocusRules, TheFocusStaysWhereAControlGivesWayToAnother) {
    Opened<anchorage::AnchorageSheet> anchorage;
    auto& sheet = anchorage.sheet;
    sheet.userClicked(anchorage::ctl::showDiagram);  // "关闭" now lies over "图例"
    EXPECT_EQ(ruleOf(sheet, anchorage::ctl::showDiagram).taking, FocusTaking::None);
    EXPECT_EQ(form::focusInPlaceOf(sheet, anchorage::ctl::showDiagram), std::string(anchorage::ctl::hideDiagram));
    sheet.userClicked(anchorage::ctl::hideDiagram);
    EXPECT_EQ(form::focusInPlaceOf(sheet, anchorage::ctl::hideDiagram), std::string(anchorage::ctl::showDiagram));

    // The round column's diameter box takes the place of the square one's.
    Opened<column::ColumnSheet> column;
    column.sheet.userClicked(column::ctl::shape.member(1));
    EXPECT_EQ(form::focusInPlaceOf(column.sheet, column::ctl::length), std::string(column::ctl::diameter));
    // Where nothing that takes the focus lies, the focus moves on.
    Opened<bending::BendingSheet> bending;
    EXPECT_EQ(form::focusInPlaceOf(bending.sheet, "Label17"), std::nullopt);
}

TEST(FocusRules, ControlOnTopAtAPoint) {
    Opened<bending::BendingSheet> bending;
    const ui::Form& form = bending.sheet.form();
    auto at = [&](const std::string& name, int dx, int dy) {
        for (const ui::Control& c : form.controls) {
            if (c.name() != name) continue;
            int left = c.left, top = c.top;
            for (const ui::Control& group : form.controls)
                if (group.name() == c.parent) left += group.left, top += group.top;
            const ui::Control* hit = form::controlAt(bending.sheet, left + dx, top + dy);
            return hit ? hit->name() : std::string("nothing");
        }
        return std::string("no such control");
    };
    // A group's member, inside its frame; the last twip of a control is its
    // own, the next one not.
    EXPECT_EQ(at("Option5_1", 1, 1), "Option5_1");
    EXPECT_EQ(at("Text1", 0, 0), "Text1");
    EXPECT_NE(at("Text1", -1, 0), "Text1");
    EXPECT_EQ(form::controlAt(bending.sheet, -1, -1), nullptr);
    EXPECT_EQ(form::controlAt(bending.sheet, form.width + 100, 0), nullptr);
}

}  // namespace
