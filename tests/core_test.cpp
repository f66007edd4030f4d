// The menu, the About window and the bending sheet's inputs, driven through
// their handlers with scripted services and no window.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/menu.h"
#include "bending/bending_sheet.h"
#include "fake_services.h"
#include "materials/materials.h"

namespace {

using testing_support::FakeServices;

std::vector<std::string> visibleOf(const common::FormCore& form, std::initializer_list<const char*> names) {
    std::vector<std::string> shown;
    for (const char* n : names)
        if (form.visible(n)) shown.push_back(n);
    return shown;
}

const std::initializer_list<const char*> menuControls = {"Label2_0", "Label2_1", "Command1", "Command2", "Command3",
                                                         "Command4", "Command5", "Command6", "Label3"};

TEST(Menu, PagesSwitchAndTheColumnButtonNeverShows) {
    FakeServices services;
    app::Menu menu(services);
    menu.load();
    const std::vector<std::string> startPage = {"Label2_0", "Command4", "Command5", "Label3"};
    EXPECT_EQ(visibleOf(menu, menuControls), startPage);
    EXPECT_EQ(menu.text("Label2_0"), "桐岚加固设计程序");
    EXPECT_EQ(menu.text("Command5"), "植   筋");

    for (int round = 0; round < 2; ++round) {
        menu.userClicked("Command4");
        EXPECT_EQ(visibleOf(menu, menuControls),
                  (std::vector<std::string>{"Label2_1", "Command1", "Command2", "Command6", "Label3"}));
        EXPECT_EQ(menu.text("Label2_1"), "碳纤维加固设计程序");
        menu.userClicked("Command6");
        EXPECT_EQ(visibleOf(menu, menuControls), startPage);
    }
    // A hidden button takes no click.
    menu.userClicked("Command3");
    EXPECT_TRUE(services.opened.empty());
}

TEST(Menu, BendingAndBannerOpenTheirWindowAndCloseTheMenu) {
    struct Case {
        const char* button;
        bool carbonPage;
        const char* opens;
    };
    for (const Case& c :
         {Case{"Command1", true, "form3"}, Case{"Command2", true, "Form4"}, Case{"Label3", false, "form2"}}) {
        FakeServices services;
        app::Menu menu(services);
        menu.load();
        if (c.carbonPage) menu.userClicked("Command4");
        menu.userClicked(c.button);
        EXPECT_EQ(services.opened, std::vector<std::string>{c.opens}) << c.button;
        EXPECT_EQ(services.closed, std::vector<std::string>{"form1"}) << c.button;
    }
}

TEST(Menu, AnchorageOpensBesideTheMenu) {
    FakeServices services;
    app::Menu menu(services);
    menu.load();
    menu.userClicked("Command5");
    menu.userClicked("Command5");
    EXPECT_EQ(services.opened, (std::vector<std::string>{"Form9", "Form9"}));
    EXPECT_TRUE(services.closed.empty());
    EXPECT_TRUE(menu.visible("Command4"));
}

TEST(About, ThreeLinesCreditTheStudio) {
    FakeServices services;
    app::About about(services);
    about.load();
    EXPECT_EQ(about.text("Label1"), "作者:桐岚特种结构工作室\r\n QQ:未公开 tel:未公开\r\n地址：未公开");
}

class BendingInputs : public ::testing::Test {
protected:
    FakeServices services;
    bending::BendingSheet sheet{services};
    void SetUp() override { sheet.load(); }
};

TEST_F(BendingInputs, DefaultsAfterLoading) {
    const std::pair<const char*, const char*> boxes[] = {{"Text1", "250"}, {"Text2", "500"}, {"Text3", "1257"},
                                                         {"Text4", "509"}, {"Text5", "220"}, {"Text6", "25"},
                                                         {"Text7", "150"}};
    for (const auto& [box, text] : boxes) EXPECT_EQ(sheet.text(box), text) << box;
    EXPECT_EQ(sheet.b, 250);
    EXPECT_EQ(sheet.h, 500);
    EXPECT_EQ(sheet.As, 1257);
    EXPECT_EQ(sheet.AsPrime, 509);
    EXPECT_EQ(sheet.M, 220);
    EXPECT_EQ(sheet.a, 25);
    EXPECT_EQ(sheet.Mok, 150);

    for (const char* on : {"Option1_9", "Option2_5", "Option3_2", "Option4_0", "Option5_1", "Option6_0"})
        EXPECT_TRUE(sheet.checked(on)) << on;
    EXPECT_EQ(sheet.text("Option1_9"), "C30");
    EXPECT_EQ(sheet.text("Option5_1"), "一层");
    EXPECT_FALSE(sheet.checked("Option5_0"));
    EXPECT_EQ(sheet.fc, 14.3);
    EXPECT_EQ(sheet.ft, 1.43);
    EXPECT_EQ(sheet.concreteGrade, "C30");
    EXPECT_EQ(sheet.fy, 360);
    EXPECT_EQ(sheet.steelGrade, "三级钢");
    EXPECT_EQ(sheet.ff, 2300);
    EXPECT_EQ(sheet.ef, 230000);
    EXPECT_EQ(sheet.tf, 0.111);
    EXPECT_EQ(sheet.nf, 1);
    EXPECT_EQ(sheet.barRows, 1);
    EXPECT_EQ(sheet.barRowsText, "单排");

    EXPECT_EQ(sheet.text("Label28"), "2026-12-13 9:05:07");
    for (const char* result : {"Label13", "Label15", "Label17", "Label19", "Label24", "Label26"})
        EXPECT_EQ(sheet.text(result), "") << result;
}

TEST_F(BendingInputs, BoxesFollowEveryKeystrokeByTheLeadingNumber) {
    struct Case {
        const char* box;
        const char* text;
        double bending::BendingSheet::*field;
        double expected;
    };
    const Case cases[] = {
        {"Text1", "300mm", &bending::BendingSheet::b, 300}, {"Text1", "", &bending::BendingSheet::b, 0},
        {"Text2", "6 00", &bending::BendingSheet::h, 600},  {"Text3", "1e3", &bending::BendingSheet::As, 1000},
        {"Text4", "abc", &bending::BendingSheet::AsPrime, 0}, {"Text5", "-5", &bending::BendingSheet::M, -5},
        {"Text6", "2D1", &bending::BendingSheet::a, 20},    {"Text7", "75.5kN", &bending::BendingSheet::Mok, 75.5},
    };
    for (const Case& c : cases) {
        sheet.userTextEdited(c.box, c.text);
        EXPECT_EQ(sheet.*c.field, c.expected) << c.box << " \"" << c.text << '"';
    }
    // Typing neither checks nor calculates.
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(sheet.text("Label26"), "");
}

TEST_F(BendingInputs, OptionsCopyTheRowOfTheirCaption) {
    // The indexes are out of visual order; the caption decides.
    sheet.userClicked("Option1_7");
    EXPECT_EQ(sheet.concreteGrade, "C25");
    EXPECT_EQ(sheet.fc, 11.9);
    EXPECT_EQ(sheet.ft, 1.27);
    EXPECT_FALSE(sheet.checked("Option1_9"));
    sheet.userClicked("Option1_8");
    EXPECT_EQ(sheet.concreteGrade, "C20");
    EXPECT_EQ(sheet.fc, 9.6);
    EXPECT_EQ(sheet.ft, 1.10);
    for (const auto& [index, grade] : std::vector<std::pair<int, const char*>>{{6, "C15"}, {10, "C35"}, {11, "C40"}}) {
        sheet.userClicked("Option1_" + std::to_string(index));
        EXPECT_EQ(sheet.concreteGrade, grade);
        EXPECT_EQ(sheet.fc, materials::concrete(grade)->fc);
    }

    sheet.userClicked("Option2_3");
    EXPECT_EQ(sheet.fy, 210);
    EXPECT_EQ(sheet.steelGrade, "一级钢");
    sheet.userClicked("Option2_4");
    EXPECT_EQ(sheet.fy, 300);
    EXPECT_EQ(sheet.steelGrade, "二级钢");

    sheet.userClicked("Option3_3");
    EXPECT_EQ(sheet.ff, 2000);
    EXPECT_EQ(sheet.ef, 200000);

    sheet.userClicked("Option4_2");
    EXPECT_EQ(sheet.tf, 0.25);
    sheet.userClicked("Option4_3");
    EXPECT_EQ(sheet.tf, 0.333);

    sheet.userClicked("Option5_3");
    EXPECT_EQ(sheet.text("Option5_3"), "两层");
    EXPECT_EQ(sheet.nf, 2);
    sheet.userClicked("Option5_2");
    EXPECT_EQ(sheet.text("Option5_2"), "三层");
    EXPECT_EQ(sheet.nf, 3);
    sheet.userClicked("Option5_4");
    EXPECT_EQ(sheet.nf, 4);
    sheet.userClicked("Option5_0");  // the member under "一层" changes nothing
    EXPECT_EQ(sheet.nf, 4);

    sheet.userClicked("Option6_1");
    EXPECT_EQ(sheet.text("Option6_1"), "双排以上");
    EXPECT_EQ(sheet.barRows, 2);
    EXPECT_EQ(sheet.barRowsText, "双排及以上");
    sheet.userClicked("Option6_0");
    EXPECT_EQ(sheet.barRows, 1);
    EXPECT_EQ(sheet.barRowsText, "单排");
}

TEST(MaterialTables, SheetGradesAndThicknessCaptions) {
    EXPECT_STREQ(materials::sheetGrade("高强度I级")->description, "高强度I级,面积质量<=300且不得采取预浸法生产的材料");
    EXPECT_STREQ(materials::sheetGrade("高强度II级")->description,
                 "高强度II级,面积质量<=300且不得采取预浸法生产的材料");
    EXPECT_EQ(materials::sheetThickness("0.250")->tf, 0.25);
    // Each sheet's arrays select the rows of their captions.
    EXPECT_STREQ(materials::captionOf(materials::shear::concrete, 7), "C20");
    EXPECT_STREQ(materials::captionOf(materials::bending::concrete, 7), "C25");
    EXPECT_STREQ(materials::captionOf(materials::column::concrete, 3), "C30");
    EXPECT_EQ(materials::captionOf(materials::bending::layers, 0), nullptr);
}

}  // namespace
