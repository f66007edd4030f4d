// The column sheet through its handlers.
#include <gtest/gtest.h>

#include "column/column_sheet.h"
#include "fake_services.h"

namespace {

using testing_support::FakeServices;

class Column : public ::testing::Test {
protected:
    FakeServices services;
    column::ColumnSheet sheet{services};
    void SetUp() override { sheet.load(); }
};

TEST_F(Column, SquareLayoutAtStart) {
    EXPECT_EQ(sheet.columnShape, "方柱");
    EXPECT_EQ(sheet.columnLength, 500);
    EXPECT_EQ(sheet.columnWidth, 500);
    EXPECT_EQ(sheet.columnDiameter, 0);
    EXPECT_EQ(sheet.concreteGrade, "C30");
    EXPECT_EQ(sheet.fc, 14.3);
    EXPECT_EQ(sheet.fy, 0);
    EXPECT_EQ(sheet.barGrade, "");
    for (const char* grade : {"Option3_0", "Option3_1", "Option3_2"}) EXPECT_FALSE(sheet.checked(grade));
    EXPECT_EQ(sheet.text("Text4"), "35");
    EXPECT_EQ(sheet.text("Text5"), "");
    for (const char* shown : {"Text1", "Text2", "Label3_0", "Label3_1"}) EXPECT_TRUE(sheet.visible(shown)) << shown;
    for (const char* hidden : {"Text3", "Label3_2"}) EXPECT_FALSE(sheet.visible(hidden)) << hidden;
}

TEST_F(Column, ShapeSwitchReadsTheBoxesOnlyWhenSelected) {
    sheet.userClicked("Option1_1");
    EXPECT_EQ(sheet.columnShape, "圆柱");
    EXPECT_EQ(sheet.columnDiameter, 600);
    EXPECT_TRUE(sheet.visible("Text3"));
    EXPECT_FALSE(sheet.visible("Text1"));
    EXPECT_FALSE(sheet.visible("Label3_1"));
    sheet.userTextEdited("Text3", "800");
    EXPECT_EQ(sheet.columnDiameter, 600);
    sheet.userClicked("Option1_0");
    sheet.userTextEdited("Text1", "700");
    EXPECT_EQ(sheet.columnLength, 500);
    sheet.userClicked("Option1_1");
    EXPECT_EQ(sheet.columnDiameter, 800);

    struct Case {
        const char* text;
        int length;
    };
    // Whole numbers, halves to even; anything else keeps the field.
    for (const Case& c : {Case{"12.5", 12}, Case{"13.5", 14}, Case{" 450 ", 450}, Case{"", 450}, Case{"abc", 450},
                          Case{"40000", 450}, Case{"300mm", 450}}) {
        sheet.userTextEdited("Text1", c.text);
        sheet.userClicked("Option1_0");
        EXPECT_EQ(sheet.columnLength, c.length) << c.text;
        sheet.userClicked("Option1_1");
    }
}

TEST_F(Column, ForceAreaAndGrades) {
    sheet.userTextEdited("Text5", "1200kN");
    EXPECT_EQ(sheet.N, 1200);
    sheet.userTextEdited("Text6", "2513");
    EXPECT_EQ(sheet.As, 2513);
    sheet.userTextEdited("Text6", "");
    EXPECT_EQ(sheet.As, 0);
    sheet.userClicked("Option2_1");
    EXPECT_EQ(sheet.concreteGrade, "C20");
    EXPECT_EQ(sheet.ft, 1.1);
    sheet.userClicked("Option3_1");
    EXPECT_EQ(sheet.fy, 300);
    EXPECT_EQ(sheet.barGrade, "二级钢");
}

}  // namespace
