// Layout of the column sheet window.
#include "column/column_controls.h"
#include "column/column_sheet.h"

namespace column {

using ui::Control;
using ui::Kind;
using ui::make;

namespace {

constexpr ui::Rgb yellow = 0xFFFF00;
constexpr ui::Rgb black = 0x000000;

// Captions: yellow on the button-text colour (black).
Control caption(const char* array, int index, const char* text, int l, int t, int w, int h, ui::Font font) {
    // index picks a member of a caption array; the standalone captions pass -1. The text is yellow
    // on a black back.
    return make(Kind::Label, array, text, l, t, w, h).member(index).withFont(font).colours(yellow, black);
}

Control option(const char* array, int index, const char* text, const char* parent, int l, int t, int w, int h,
               ui::Rgb face, ui::Rgb textColour = black, ui::Font font = {}) {
    // face is the back colour. The text colour defaults to black, and the font defaults to an
    // empty Font.
    return make(Kind::Option, array, text, l, t, w, h).member(index).in(parent).colours(textColour, face).withFont(font);
}

}  // namespace

const ui::Form& columnForm() {
    // The function-local static builds the form once, on the first call, and every later caller
    // shares that one Form.
    static const ui::Form form = [] {
        ui::Form f = ui::makeForm("Form7", "碳纤维加固柱", 8460, 7755, "form7_background");
        auto& c = f.controls;
        const ui::Font bold = {"宋体", 12, true};
        const ui::Font plain = {"新宋体", 12, false};

        c.push_back(make(Kind::Label, ctl::title, "碳 纤 维 加 固 柱", 2160, 240, 4440, 420)
                        .withFont({"黑体", 21.75, true})
                        .colours(yellow)
                        .centred());
        c.push_back(make(Kind::Label, ctl::inputHeading, "信息输入", 120, 960, 1455, 375)
                        .withFont({"黑体", 18, false})
                        .colours(yellow, 0x0000C0));
        c.push_back(caption(ctl::shapeCaption, -1, "柱 形 式", 360, 1560, 1095, 255, bold));
        // The length and diameter captions share the top row, and their boxes overlap at 1800,
        // 2040. chooseShape shows only the pair that belongs to the chosen shape.
        c.push_back(caption(ctl::captions, ctl::lengthCaption, "柱  长", 1800, 1680, 855, 255, bold));
        c.push_back(caption(ctl::captions, ctl::widthCaption, "柱  宽", 1800, 2520, 855, 255, bold));
        c.push_back(caption(ctl::captions, ctl::diameterCaption, "柱 直 径", 1680, 1680, 1035, 240, bold));
        c.push_back(caption(ctl::captions, ctl::concreteCaption, "混凝土标号", 3120, 1680, 1200, 240, plain));
        c.push_back(caption(ctl::captions, ctl::steelCaption, "柱纵筋级别", 4800, 1680, 1200, 240, plain));
        c.push_back(caption(ctl::captions, ctl::barAreaCaption, "柱纵筋面积", 6240, 1680, 1200, 240, plain));
        c.push_back(caption(ctl::captions, ctl::stirrupAreaCaption, "柱箍筋面积", 6240, 2520, 1200, 240, plain));
        c.push_back(caption(ctl::coverCaption, -1, "保护层厚度", 360, 2880, 1215, 255, plain));
        c.push_back(caption(ctl::axialForceCaption, -1, "柱轴力设计值", 240, 3720, 1455, 255, plain));

        c.push_back(make(Kind::Frame, ctl::shapeGroup, "", 360, 1920, 1095, 735).colours(std::nullopt, 0x800080));
        // Option positions are relative to shapeGroup, so they move with the frame.
        c.push_back(option(ctl::shape, 0, "方 柱", ctl::shapeGroup, 0, 0, 1200, 375, 0x800080, 0x0000FF,
                           {"宋体", 10.5, false}));
        c.push_back(option(ctl::shape, 1, "圆 柱", ctl::shapeGroup, 0, 360, 1200, 375, 0x800080, 0x0000FF,
                           {"宋体", 10.5, false}));

        c.push_back(ui::box(ctl::length, 1800, 2040, 855, 375));
        c.push_back(ui::box(ctl::width, 1800, 2880, 855, 375));
        c.push_back(ui::box(ctl::diameter, 1800, 2040, 855, 375));

        c.push_back(
            make(Kind::Frame, ctl::concreteOuterGroup, "", 3000, 2040, 1455, 1215).colours(std::nullopt, 0x804040));
        // The concrete frame sits inside the outer frame through .in, so its 0, 120 position is
        // relative to that frame.
        c.push_back(make(Kind::Frame, ctl::concreteGroup, "", 0, 120, 1455, 1335)
                        .in(ctl::concreteOuterGroup)
                        .colours(std::nullopt, 0x804040));
        const char* concretes[] = {"C15", "C20", "C25", "C30", "C35", "C40"};
        // Lays the grades out in two columns and three rows. Left is (i % 2) * 720 and top is (i /
        // 2) * 360, so C35 (i = 4) lands at 0, 720.
        for (int i = 0; i < 6; ++i)
            c.push_back(option(ctl::concrete, i, concretes[i], ctl::concreteGroup, (i % 2) * 720, (i / 2) * 360, 735,
                               375, 0x804040, 0xFFFFFF));
        c.push_back(make(Kind::Frame, ctl::steelGroup, "", 4800, 2040, 975, 1095).colours(std::nullopt, 0xFF0000));
        const char* grades[] = {"一级", "二级", "三级"};
        for (int i = 0; i < 3; ++i)
            c.push_back(option(ctl::steel, i, grades[i], ctl::steelGroup, 0, i * 360, 1215, 375, 0xFF0000, 0xFFFFFF));

        c.push_back(ui::box(ctl::cover, 480, 3240, 975, 375));
        c.push_back(ui::box(ctl::axialForce, 480, 4080, 975, 375));
        c.push_back(ui::box(ctl::barArea, 6240, 2040, 1095, 375));

        // Gives each of the six input boxes its Chinese name.
        ui::nameControls(f, {{ctl::length, "柱长"},
                             {ctl::width, "柱宽"},
                             {ctl::diameter, "柱直径"},
                             {ctl::cover, "保护层厚度"},
                             {ctl::axialForce, "柱轴力设计值"},
                             {ctl::barArea, "柱纵筋面积"}});
        // Tab follows the screen: rows from the top, each from the left.
        f.tabOrder = ui::readingOrder(f);
        return f;
    }();
    return form;
}

}  // namespace column
