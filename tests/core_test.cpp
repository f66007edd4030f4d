// The menu, the About window, the bending sheet's inputs and the material
// options of every sheet, driven through their handlers with scripted
// services and no window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu.h"
#include "menu/menu_controls.h"
#include "bending/bending_controls.h"
#include "bending/bending_sheet.h"
#include "column/column_controls.h"
#include "column/column_sheet.h"
#include "fake_services.h"
#include "materials/materials.h"
#include "rebar_area/rebar_area_sheet.h"
#include "shear/shear_controls.h"
#include "shear/shear_sheet.h"

namespace {

using testing_support::FakeServices;

// Returns the listed names whose control is visible, in the list's order, so comparing the result
// with an expected vector checks both what is shown and that the rest is hidden.
std::vector<std::string> visibleOf(const form::FormCore& form, std::initializer_list<const char*> names) {
    std::vector<std::string> shown;
    for (const char* n : names)
        if (form.visible(form.control(n))) shown.push_back(n);
    return shown;
}

// The order here fixes the order of visibleOf's result, which each expected vector follows.
const std::initializer_list<const char*> menuControls = {"Label2_0", "Label2_1", "Command1", "Command2", "Command3",
                                                         "Command4", "Command5", "Command6", "Label3"};

TEST(Menu, PagesSwitchAndTheColumnButtonNeverShows) {
    FakeServices services;
    menu::Menu menu(services);
    menu.load();
    const std::vector<std::string> startPage = {"Label2_0", "Command4", "Command5", "Label3"};
    EXPECT_EQ(visibleOf(menu, menuControls), startPage);
    EXPECT_EQ(menu.text(menu::ctl::titles.member(0)), "桐岚加固设计程序");
    EXPECT_EQ(menu.text(menu::ctl::anchorage), "植   筋");

    // Two rounds check that switching to the carbon fibre page and back can be repeated and lands
    // on the same page each time.
    for (int round = 0; round < 2; ++round) {
        menu.userClicked(menu::ctl::carbonFibre);
        EXPECT_EQ(visibleOf(menu, menuControls),
                  (std::vector<std::string>{"Label2_1", "Command1", "Command2", "Command6", "Label3"}));
        EXPECT_EQ(menu.text(menu::ctl::titles.member(1)), "碳纤维加固设计程序");
        menu.userClicked(menu::ctl::back);
        EXPECT_EQ(visibleOf(menu, menuControls), startPage);
    }
    // A hidden button takes no click.
    menu.userClicked(menu::ctl::column);
    EXPECT_TRUE(services.opened.empty());
}

// Each case starts from a fresh menu and services, so the opened and closed lists hold only that
// click. Bending and shear are reached through the carbon fibre page; the banner is on the start
// page. Each click opens one window and closes the menu's own, recorded as "form1".
TEST(Menu, BendingAndBannerOpenTheirWindowAndCloseTheMenu) {
    struct Case {
        ui::Ref button;
        bool carbonPage;
        const char* opens;
    };
    for (const Case& c :
         {Case{menu::ctl::bending, true, "form3"}, Case{menu::ctl::shear, true, "Form4"}, Case{menu::ctl::banner, false, "form2"}}) {
        FakeServices services;
        menu::Menu menu(services);
        menu.load();
        if (c.carbonPage) menu.userClicked(menu::ctl::carbonFibre);
        menu.userClicked(c.button);
        EXPECT_EQ(services.opened, std::vector<std::string>{c.opens}) << c.button;
        EXPECT_EQ(services.closed, std::vector<std::string>{"form1"}) << c.button;
    }
}

// This button closes nothing: two clicks open the window twice, and the menu stays on its start
// page with its carbon fibre button still visible.
TEST(Menu, AnchorageOpensBesideTheMenu) {
    FakeServices services;
    menu::Menu menu(services);
    menu.load();
    menu.userClicked(menu::ctl::anchorage);
    menu.userClicked(menu::ctl::anchorage);
    EXPECT_EQ(services.opened, (std::vector<std::string>{"Form9", "Form9"}));
    EXPECT_TRUE(services.closed.empty());
    EXPECT_TRUE(menu.visible(menu::ctl::carbonFibre));
}

// The credit text is three lines separated by CR LF.
TEST(About, ThreeLinesCreditTheStudio) {
    FakeServices services;
    menu::About about(services);
    about.load();
    EXPECT_EQ(about.text(menu::about_ctl::credits), "作者:桐岚特种结构工作室\r\n QQ:未公开 tel:未公开\r\n地址：未公开");
}

// services is declared before sheet, so it exists when the sheet is built from it; click selects
// one member of an option array by index.
class BendingInputs : public ::testing::Test {
protected:
    FakeServices services;
    bending::BendingSheet sheet{services};
    void SetUp() override { sheet.load(); }
    void click(ui::OptionArray array, int member) { sheet.userClicked(array.member(member)); }
};

namespace ctl = bending::ctl;

// The checked indexes are not in caption order: concrete member 9 is C30, and layers member 1 is
// captioned 一层, giving nf 1. input() is built from the box texts and the checked options, so fc
// and ft here are the C30 row's. The result labels start empty.
TEST_F(BendingInputs, DefaultsAfterLoading) {
    const std::pair<ui::TextBox, const char*> boxes[] = {
        {ctl::beamWidth, "250"},      {ctl::beamHeight, "500"},  {ctl::tensionBars, "1257"},
        {ctl::compressionBars, "509"}, {ctl::momentAfter, "220"}, {ctl::barDistance, "25"},
        {ctl::momentBefore, "150"}};
    for (const auto& [box, text] : boxes) EXPECT_EQ(sheet.text(box), text) << box.name;
    const std::pair<ui::OptionArray, int> selected[] = {{ctl::concrete, 9},   {ctl::steel, 5},  {ctl::sheetGrade, 2},
                                                    {ctl::thickness, 0}, {ctl::layers, 1}, {ctl::barRows, 0},
                                                    {ctl::memberClass, 0}};
    for (const auto& [array, member] : selected)
        EXPECT_TRUE(sheet.checked(array.member(member))) << array.name << " " << member;
    EXPECT_EQ(sheet.text(ctl::concrete.member(9)), "C30");
    EXPECT_EQ(sheet.text(ctl::layers.member(1)), "一层");
    EXPECT_FALSE(sheet.checked(ctl::layers.member(0)));
    // The design's input, from the boxes and the options.
    const bending::Input in = sheet.input();
    EXPECT_EQ(in.b, 250);
    EXPECT_EQ(in.h, 500);
    EXPECT_EQ(in.As, 1257);
    EXPECT_EQ(in.AsPrime, 509);
    EXPECT_EQ(in.M, 220);
    EXPECT_EQ(in.a, 25);
    EXPECT_EQ(in.Mok, 150);
    EXPECT_EQ(in.fc, 14.3);
    EXPECT_EQ(in.ft, 1.43);
    EXPECT_EQ(in.fy, 360);
    // An important member: table 4.3.4-1's lower strength and strain.
    EXPECT_EQ(in.ff, 1600);
    EXPECT_EQ(in.ef, 230000);
    EXPECT_EQ(in.epsF, 0.007);
    EXPECT_EQ(in.memberClass, materials::MemberClass::Important);
    EXPECT_EQ(in.tf, 0.111);
    EXPECT_EQ(in.nf, 1);
    EXPECT_FALSE(in.twoBarRows);

    EXPECT_EQ(sheet.text(ctl::dateTime), "2026-12-13 9:05:07");
    for (ui::Label result : {ctl::gradeResult, ctl::thicknessResult, ctl::layersResult, ctl::adhesiveResult,
                               ctl::bondLengthResult, ctl::widthResult})
        EXPECT_EQ(sheet.text(result), "") << result.name;
}

// Each row edits one box and reads one Input field through the member pointer, so all rows run
// against one sheet and each edit changes a single field. The reads follow the LeadingNumber
// table: "6 00" is 600, "2D1" is 20, and "abc" or an empty box is 0.
TEST_F(BendingInputs, BoxesReadByTheLeadingNumber) {
    struct Case {
        ui::TextBox box;
        const char* text;
        double bending::Input::*field;
        double expected;
    };
    const Case cases[] = {
        {ctl::beamWidth, "300mm", &bending::Input::b, 300},
        {ctl::beamWidth, "", &bending::Input::b, 0},
        {ctl::beamHeight, "6 00", &bending::Input::h, 600},
        {ctl::tensionBars, "1e3", &bending::Input::As, 1000},
        {ctl::compressionBars, "abc", &bending::Input::AsPrime, 0},
        {ctl::momentAfter, "-5", &bending::Input::M, -5},
        {ctl::barDistance, "2D1", &bending::Input::a, 20},
        {ctl::momentBefore, "75.5kN", &bending::Input::Mok, 75.5},
        {ctl::momentBefore, "７５．５", &bending::Input::Mok, 75.5},
    };
    for (const Case& c : cases) {
        sheet.userTextEdited(c.box, c.text);
        EXPECT_EQ(sheet.input().*c.field, c.expected) << c.box.name << " \"" << c.text << '"';
        EXPECT_EQ(sheet.text(c.box), c.text);  // the box keeps the text as typed
    }
    // Typing neither checks nor calculates.
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(sheet.text(ctl::widthResult), "");
}

TEST_F(BendingInputs, OptionsCopyTheRowOfTheirCaption) {
    // The indexes are out of visual order; the caption decides.
    click(ctl::concrete, 7);
    EXPECT_EQ(sheet.input().fc, 11.9);
    EXPECT_EQ(sheet.input().ft, 1.27);
    EXPECT_FALSE(sheet.checked(ctl::concrete.member(9)));
    click(ctl::concrete, 8);
    EXPECT_EQ(sheet.input().fc, 9.6);
    EXPECT_EQ(sheet.input().ft, 1.10);
    // These grades are checked against the material table itself rather than against literal
    // strengths.
    for (const auto& [index, grade] : std::vector<std::pair<int, const char*>>{{6, "C15"}, {10, "C35"}, {11, "C40"}}) {
        click(ctl::concrete, index);
        EXPECT_EQ(sheet.input().fc, materials::concrete(grade)->fc) << grade;
    }

    click(ctl::steel, 3);
    EXPECT_EQ(sheet.input().fy, 210);
    click(ctl::steel, 4);
    EXPECT_EQ(sheet.input().fy, 300);

    click(ctl::sheetGrade, 3);
    EXPECT_EQ(sheet.input().ff, 1400);
    EXPECT_EQ(sheet.input().ef, 200000);
    click(ctl::memberClass, 1);
    EXPECT_EQ(sheet.input().ff, 2000);
    EXPECT_EQ(sheet.input().epsF, 0.01);
    EXPECT_EQ(sheet.input().memberClass, materials::MemberClass::Ordinary);
    click(ctl::concrete, 13);
    EXPECT_EQ(sheet.input().fc, 23.1);
    click(ctl::steel, 7);
    EXPECT_EQ(sheet.input().fy, 435);
    click(ctl::steel, 6);
    EXPECT_EQ(sheet.input().fy, 270);

    click(ctl::thickness, 2);
    EXPECT_EQ(sheet.input().tf, 0.25);
    click(ctl::thickness, 3);
    EXPECT_EQ(sheet.input().tf, 0.333);

    click(ctl::layers, 3);
    EXPECT_EQ(sheet.text(ctl::layers.member(3)), "两层");
    EXPECT_EQ(sheet.input().nf, 2);
    click(ctl::layers, 2);
    EXPECT_EQ(sheet.text(ctl::layers.member(2)), "三层");
    EXPECT_EQ(sheet.input().nf, 3);
    click(ctl::layers, 4);
    EXPECT_EQ(sheet.input().nf, 4);
    click(ctl::layers, 0);  // the member under "一层" changes nothing
    // Member 0's caption is "Option5", which MaterialTables shows matches no layer row, so nf
    // keeps the 4 set before.
    EXPECT_EQ(sheet.input().nf, 4);

    click(ctl::barRows, 1);
    EXPECT_EQ(sheet.text(ctl::barRows.member(1)), "双排以上");
    EXPECT_TRUE(sheet.input().twoBarRows);
    click(ctl::barRows, 0);
    EXPECT_FALSE(sheet.input().twoBarRows);
}

// Tab follows the screen: rows from the top, each from the left; a row
// takes every stop that begins above the middle of its topmost one, and an
// option group is one stop.
TEST(ReadingOrder, RowsFromTheTopEachFromTheLeft) {
    // In this made form Tall is the topmost stop, its middle at 0 + 750 / 2 = 375. Right (top
    // 100), Left (300) and Group (360) begin above that middle and join its row, sorted left to
    // right: Left 100, Group 1500, Right 3000, Tall 5000. Below, at 400, starts the next row.
    // Member sits inside Group and the label Caption is not listed.
    ui::Form f;
    f.controls = {
        ui::box("Right", 3000, 100, 900, 375),
        ui::make(ui::Kind::Button, "Tall", "", 5000, 0, 900, 750),  // a row's anchor, its middle at 375
        ui::box("Left", 100, 300, 900, 375),
        ui::frame("Group", 1500, 360, 900, 1500),
        ui::option("Member", 0, "", "Group", 0, 0, 900, 375),
        ui::box("Below", 100, 400, 900, 375),  // begins below the middle: the next row
        ui::make(ui::Kind::Label, "Caption", "", 0, 0, 900, 255),
    };
    EXPECT_EQ(ui::readingOrder(f), (std::vector<std::string>{"Left", "Group", "Right", "Tall", "Below"}));
    // The same rule is pinned on the real bending and rebar-area forms.
    EXPECT_EQ(bending::bendingForm().tabOrder,
              (std::vector<std::string>{"Text1", "Text2", "Frame1", "Frame2", "Text3", "Text4", "Command3", "Text7",
                                        "Text5", "Text6", "Frame3", "Frame6", "Frame4", "Frame5", "Frame7",
                                        "Command1", "Command2"}));
    // The rebar-area tool by rows: both diameters, then both counts.
    EXPECT_EQ(rebar_area::rebarAreaForm().tabOrder,
              (std::vector<std::string>{"Text1", "Text3", "Text2", "Text4", "Text6", "Text7", "Text5", "Command1"}));
}

// Lookups go by caption text and return a row pointer, or nullptr for a caption with no row such
// as "C55" or "Option5"; thickness rows are keyed by the caption "0.250" and hold 0.25.
TEST(MaterialTables, SheetGradesAndThicknessCaptions) {
    EXPECT_STREQ(materials::sheetGrade("高强度I级")->description, "高强度I级,面积质量<=300且不得采取预浸法生产的材料");
    EXPECT_STREQ(materials::sheetGrade("高强度II级")->description,
                 "高强度II级,面积质量<=300且不得采取预浸法生产的材料");
    EXPECT_EQ(materials::sheetThickness("0.250")->tf, 0.25);
    EXPECT_EQ(materials::concrete("C55"), nullptr);
    EXPECT_EQ(materials::layerCount("Option5"), nullptr);
}

// Each sheet's options select the rows of their captions: the same member
// index names other grades on other sheets.
TEST(MaterialOptions, CaptionsDecideTheRow) {
    // All three sheets load through the FormCore base. Concrete member 7 shows C25 on the bending
    // sheet but C20 on the shear sheet, and each click gives that grade's fc, 11.9 against 9.6.
    // Column steel member 2 and shear stirrup steel member 2 both read 360.
    FakeServices services;
    bending::BendingSheet bending(services);
    shear::ShearSheet shear(services);
    column::ColumnSheet column(services);
    for (form::FormCore* sheet : std::initializer_list<form::FormCore*>{&bending, &shear, &column}) sheet->load();
    EXPECT_EQ(bending.text(ui::memberName(bending::ctl::concrete, 7)), "C25");
    EXPECT_EQ(shear.text(ui::memberName(shear::ctl::concrete, 7)), "C20");
    EXPECT_EQ(column.text(ui::memberName(column::ctl::concrete, 3)), "C30");
    EXPECT_EQ(bending.text(ui::memberName(bending::ctl::layers, 0)), "Option5");  // selects no row

    bending.userClicked(ui::memberName(bending::ctl::concrete, 7));
    shear.userClicked(ui::memberName(shear::ctl::concrete, 7));
    EXPECT_EQ(bending.input().fc, 11.9);  // C25
    EXPECT_EQ(shear.input().fc, 9.6);     // C20
    column.userClicked(ui::memberName(column::ctl::steel, 2));
    shear.userClicked(ui::memberName(shear::ctl::stirrupSteel, 2));
    EXPECT_EQ(column.data().steel.strength, 360);
    EXPECT_EQ(shear.input().fyv, 360);
}

}  // namespace
