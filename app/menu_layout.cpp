// Layout of the main menu and of the About window.
#include "app/menu.h"

namespace app {

using ui::Control;
using ui::Kind;

namespace {

Control menuButton(const char* name, const char* caption, int left, int top, int width) {
    Control c;
    c.array = name;
    c.kind = Kind::Button;
    c.caption = caption;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = 615;
    c.font = {"黑体", 14.25, true};
    c.back = 0xFF8000;
    c.fore = 0x000000;
    c.graphical = true;
    return c;
}

Control title(int index, const char* caption, bool visible) {
    Control c;
    c.array = "Label2";
    c.index = index;
    c.kind = Kind::Label;
    c.caption = caption;
    c.left = 1080, c.top = 240, c.width = 7215, c.height = 735;
    c.font = {"隶书", 36, true};
    c.fore = 0x0000C0;
    c.back = 0xFFFF00;
    c.visible = visible;
    c.align = ui::Align::Center;
    return c;
}

}  // namespace

const ui::Form& menuForm() {
    static const ui::Form form = [] {
        ui::Form f;
        f.name = "form1";
        f.caption = "桐岚工作室";
        f.width = 9105;
        f.height = 9285;
        f.background = "form1_background";
        f.icon = "app_icon";
        f.font = {"宋体", 9, false};
        f.controls.push_back(title(0, "桐岚加固设计程序", true));
        f.controls.push_back(title(1, "碳纤维加固设计程序", false));
        f.controls.push_back(menuButton("Command4", "碳纤维加固", 3240, 2160, 2295));
        f.controls.push_back(menuButton("Command1", "梁抗弯加固", 3240, 2880, 2295));
        f.controls.push_back(menuButton("Command5", "植   筋", 3240, 4080, 2175));
        f.controls.push_back(menuButton("Command2", "梁抗剪加固", 3240, 4440, 2295));
        f.controls.push_back(menuButton("Command6", "返回上级菜单", 3240, 5880, 2415));
        f.controls.push_back(menuButton("Command3", "柱  加  固", 600, 6960, 2175));
        Control banner;
        banner.array = "Label3";
        banner.kind = Kind::Label;
        banner.caption = "桐 岚 特 种 结 构 工 作 室";
        banner.left = 1080, banner.top = 8280, banner.width = 7095, banner.height = 615;
        banner.font = {"隶书", 26.25, false};
        banner.fore = 0xFFFF00;
        banner.back = 0x0000C0;
        banner.clickable = true;
        banner.align = ui::Align::Center;
        f.controls.push_back(banner);
        f.tabOrder = {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"};
        return f;
    }();
    return form;
}

const ui::Form& aboutForm() {
    static const ui::Form form = [] {
        ui::Form f;
        f.name = "form2";
        f.caption = "主信息";
        f.width = 9420;
        f.height = 9315;
        f.background = "form2_background";
        f.icon = "app_icon";
        f.font = {"宋体", 9, false};
        Control picture;
        picture.array = "Picture1";
        picture.kind = Kind::Picture;
        picture.left = 3120, picture.top = 1440, picture.width = 3135, picture.height = 2775;
        picture.picture = "form2_picture";
        f.controls.push_back(picture);
        Control text;
        text.array = "Label1";
        text.kind = Kind::Label;
        text.left = 2160, text.top = 5280, text.width = 5295, text.height = 3495;
        text.font = {"黑体", 21.75, true};
        text.fore = 0x0000FF;
        f.controls.push_back(text);
        return f;
    }();
    return form;
}

}  // namespace app
