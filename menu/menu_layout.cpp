// Layout of the main menu and of the About window.
#include "menu/menu.h"
#include "menu/menu_controls.h"

namespace menu {

using ui::Control;
using ui::Kind;

namespace {

// Every menu button shares the height 615, the font and the colour pair; only name, caption,
// position and width differ.
Control menuButton(const char* name, const char* caption, int left, int top, int width) {
    Control c = ui::make(Kind::Button, name, caption, left, top, width, 615)
                    .withFont({"黑体", 14.25, true})
                    .colours(0x000000, 0xFF8000);
    c.graphical = true;
    return c;
}

// Both titles are members of one label array with the same rectangle, told apart by index; the
// menu shows only one of them at a time.
Control title(int index, const char* caption) {
    return ui::make(Kind::Label, ctl::titles, caption, 1080, 240, 7215, 735)
        .member(index)
        .withFont({"隶书", 36, true})
        .colours(0x0000C0, 0xFFFF00)
        .centred();
}

}  // namespace

const ui::Form& menuForm() {
    // Built once by the lambda on the first call; every later call returns the same form.
    static const ui::Form form = [] {
        ui::Form f = ui::makeForm("form1", "桐岚工作室", 9105, 9285, "form1_background");
        f.controls.push_back(title(0, "桐岚加固设计程序"));
        // Starts hidden so that only the start page's title shows before any page switch.
        f.controls.push_back(title(1, "碳纤维加固设计程序").hidden());
        f.controls.push_back(menuButton(ctl::carbonFibre, "碳纤维加固", 3240, 2160, 2295));
        f.controls.push_back(menuButton(ctl::bending, "梁抗弯加固", 3240, 2880, 2295));
        // Anchorage (top 4080) and shear (top 4440) overlap in height, but no page of the menu
        // shows both at once.
        f.controls.push_back(menuButton(ctl::anchorage, "植   筋", 3240, 4080, 2175));
        f.controls.push_back(menuButton(ctl::shear, "梁抗剪加固", 3240, 4440, 2295));
        f.controls.push_back(menuButton(ctl::back, "返回上级菜单", 3240, 5880, 2415));
        // Unlike the others it stands at left 600; the menu never shows it.
        f.controls.push_back(menuButton(ctl::column, "柱  加  固", 600, 6960, 2175));
        f.controls.push_back(menuButton(ctl::project, "工    程", 3240, 6600, 2175));
        Control banner = ui::make(Kind::Label, ctl::banner, "桐 岚 特 种 结 构 工 作 室", 1080, 8280, 7095, 615)
                             .withFont({"隶书", 26.25, false})
                             .colours(0xFFFF00, 0x0000C0)
                             .centred();
        // A label made clickable, so the menu's click handler on it can open the About window.
        banner.clickable = true;
        f.controls.push_back(banner);
        // Only the buttons are in the tab order; the titles and the banner are left out.
        f.tabOrder = {ctl::bending, ctl::shear, ctl::column, ctl::carbonFibre, ctl::anchorage, ctl::project, ctl::back};
        return f;
    }();
    return form;
}

const ui::Form& aboutForm() {
    static const ui::Form form = [] {
        ui::Form f = ui::makeForm("form2", "主信息", 9420, 9315, "form2_background");
        Control picture = ui::make(Kind::Picture, about_ctl::picture, "", 3120, 1440, 3135, 2775);
        picture.picture = "form2_picture";
        picture.accessibleName = "桐岚特种结构工作室";
        f.controls.push_back(picture);
        // Created with no caption; About::formLoad writes the credits into it.
        f.controls.push_back(ui::make(Kind::Label, about_ctl::credits, "", 2160, 5280, 5295, 3495)
                                 .withFont({"黑体", 21.75, true})
                                 .colours(0x0000FF));
        return f;
    }();
    return form;
}

}  // namespace menu
