// The column sheet through its handlers.
#include <gtest/gtest.h>

#include "column/column_controls.h"
#include "column/column_sheet.h"
#include "fake_services.h"

namespace {

using testing_support::FakeServices;
namespace ctl = column::ctl;

// Lets a test name one option of a group by its index, since userClicked and checked take a single
// member rather than the whole array.
ui::Option member(ui::OptionArray array, int index) { return array.member(index); }
// The captions form one label array, and constants such as ctl::lengthCaption are indexes into it.
ui::MemberId<ui::Kind::Label> caption(int index) { return ctl::captions.member(index); }

// services is declared before sheet, so it is built first and can be handed to the sheet's
// constructor; SetUp loads the sheet, so each test starts from the loaded defaults.
class Column : public ::testing::Test {
protected:
    FakeServices services;
    column::ColumnSheet sheet{services};
    void SetUp() override { sheet.load(); }
};

TEST_F(Column, SquareLayoutAtStart) {
    EXPECT_EQ(sheet.data().shape, "方柱");
    EXPECT_EQ(sheet.data().length, 500);
    EXPECT_EQ(sheet.data().width, 500);
    EXPECT_EQ(sheet.data().diameter, 0);
    EXPECT_STREQ(sheet.data().concrete.grade, "C30");
    EXPECT_EQ(sheet.data().concrete.fc, 14.3);
    EXPECT_EQ(sheet.data().steel.strength, 0);
    EXPECT_STREQ(sheet.data().steel.grade, "");
    for (int grade : {0, 1, 2}) EXPECT_FALSE(sheet.checked(member(ctl::steel, grade)));
    EXPECT_EQ(sheet.text(ctl::cover), "35");
    EXPECT_EQ(sheet.text(ctl::axialForce), "");
    for (const ui::Ref& shown : std::initializer_list<ui::Ref>{ctl::length, ctl::width, caption(ctl::widthCaption),
                                                               caption(ctl::lengthCaption)})
        EXPECT_TRUE(sheet.visible(shown)) << shown.name();
    for (const ui::Ref& hidden : std::initializer_list<ui::Ref>{ctl::diameter, caption(ctl::diameterCaption)})
        EXPECT_FALSE(sheet.visible(hidden)) << hidden.name();
}

// Clicking a shape option is what reads that shape's box: the diameter goes from 0 to 600 at the
// first click, and an edit made while that shape is already selected waits for the next click on
// it.
TEST_F(Column, ShapeSwitchReadsTheBoxesOnlyWhenSelected) {
    sheet.userClicked(member(ctl::shape, 1));
    EXPECT_EQ(sheet.data().shape, "圆柱");
    EXPECT_EQ(sheet.data().diameter, 600);
    EXPECT_TRUE(sheet.visible(ctl::diameter));
    EXPECT_FALSE(sheet.visible(ctl::length));
    EXPECT_FALSE(sheet.visible(caption(ctl::lengthCaption)));
    sheet.userTextEdited(ctl::diameter, "800");
    EXPECT_EQ(sheet.data().diameter, 600);
    sheet.userClicked(member(ctl::shape, 0));
    sheet.userTextEdited(ctl::length, "700");
    EXPECT_EQ(sheet.data().length, 500);
    sheet.userClicked(member(ctl::shape, 1));
    EXPECT_EQ(sheet.data().diameter, 800);

    struct Case {
        const char* text;
        int length;
    };
    // Whole numbers, halves to even; anything else keeps the field.
    for (const Case& c : {Case{"12.5", 12}, Case{"13.5", 14}, Case{" 450 ", 450}, Case{"", 450}, Case{"abc", 450},
                          Case{"40000", 450}, Case{"300mm", 450}}) {
        // Each pass ends on the round shape, so clicking the square option re-reads the length
        // box; "40000" is refused although it is a whole number, and "300mm" is refused outright
        // rather than read as 300.
        sheet.userTextEdited(ctl::length, c.text);
        sheet.userClicked(member(ctl::shape, 0));
        EXPECT_EQ(sheet.data().length, c.length) << c.text;
        sheet.userClicked(member(ctl::shape, 1));
    }
}

// Unlike the shape boxes, force and bar area are read on every edit and by their leading number,
// so "1200kN" gives 1200 and an empty box gives 0.
TEST_F(Column, ForceAreaAndGrades) {
    sheet.userTextEdited(ctl::axialForce, "1200kN");
    EXPECT_EQ(sheet.data().N, 1200);
    sheet.userTextEdited(ctl::barArea, "2513");
    EXPECT_EQ(sheet.data().As, 2513);
    sheet.userTextEdited(ctl::barArea, "");
    EXPECT_EQ(sheet.data().As, 0);
    sheet.userClicked(member(ctl::concrete, 1));
    EXPECT_STREQ(sheet.data().concrete.grade, "C20");
    EXPECT_EQ(sheet.data().concrete.ft, 1.1);
    sheet.userClicked(member(ctl::steel, 1));
    EXPECT_EQ(sheet.data().steel.strength, 300);
    EXPECT_STREQ(sheet.data().steel.grade, "二级钢");
}

}  // namespace
