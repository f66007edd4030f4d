// Layout of the rebar area calculator window.
#include "rebar_area/rebar_area.h"

namespace rebar_area {

using ui::Control;
using ui::Kind;

namespace {

constexpr ui::Rgb darkBlue = 0x000080;
constexpr ui::Rgb darkPurple = 0x800080;
constexpr ui::Rgb darkRed = 0x800000;

Control label(const char* name, const char* caption, ui::Rgb colour, int l, int t, int w, int h) {
    return ui::make(Kind::Label, name, caption, l, t, w, h).withFont({"宋体", 14.25, false}).colours(colour);
}

}  // namespace

const ui::Form& rebarAreaForm() {
    static const ui::Form form = [] {
        ui::Form f = ui::makeForm("Form8", "钢筋面积计算器", 5340, 4995, "form8_background");
        auto& c = f.controls;
        c.push_back(label("Label5", "第一排钢筋", darkBlue, 840, 240, 2175, 375));
        c.push_back(label("Label1", "钢筋直径", darkPurple, 120, 840, 1815, 375));
        c.push_back(ui::box("Text1", 1440, 840, 975, 375));
        c.push_back(label("Label2", "钢筋根数", darkPurple, 120, 1440, 1815, 375));
        c.push_back(ui::box("Text2", 1440, 1440, 975, 375));
        c.push_back(label("Label6", "第二排钢筋", darkRed, 3240, 240, 2175, 375));
        c.push_back(label("Label7", "钢筋直径", darkRed, 2640, 840, 1815, 375));
        c.push_back(ui::box("Text3", 3960, 840, 975, 375));
        c.push_back(label("Label8", "钢筋根数", darkRed, 2640, 1440, 1215, 375));
        c.push_back(ui::box("Text4", 3960, 1440, 975, 375));
        c.push_back(label("Label4", "第三排钢筋", darkBlue, 960, 2160, 2175, 375));
        c.push_back(label("Label9", "钢筋直径", darkPurple, 120, 2640, 1215, 375));
        c.push_back(ui::box("Text6", 1440, 2640, 975, 375));
        c.push_back(label("Label10", "钢筋根数", darkPurple, 120, 3240, 1215, 375));
        c.push_back(ui::box("Text7", 1440, 3240, 975, 375));
        c.push_back(label("Label3", "最终钢筋面积", 0xFFFF00, 120, 4200, 2175, 375));
        c.push_back(ui::box("Text5", 1920, 4200, 975, 375));
        c.push_back(ui::make(Kind::Button, "Command1", "计  算", 3360, 4080, 1215, 500).withFont({"宋体", 12, false}));
        ui::nameControls(f, {{"Text1", "第一排钢筋直径"}, {"Text2", "第一排钢筋根数"}, {"Text3", "第二排钢筋直径"},
                             {"Text4", "第二排钢筋根数"}, {"Text6", "第三排钢筋直径"}, {"Text7", "第三排钢筋根数"},
                             {"Text5", "最终钢筋面积"}});
        ui::describeControls(
            f, {{"Text1", "d1，第一排钢筋直径，单位mm；须整个是数字，否则不给结果。该排面积n1·π·d1²/4（π取3.1415）。"},
                {"Text2", "n1，第一排钢筋根数，整数（小数四舍六入五成双），无此排填0；须整个是数字，否则不给结果。"},
                {"Text3", "d2，第二排钢筋直径，单位mm；须整个是数字，否则不给结果。该排面积n2·π·d2²/4（π取3.1415）。"},
                {"Text4", "n2，第二排钢筋根数，整数（小数四舍六入五成双），无此排填0；须整个是数字，否则不给结果。"},
                {"Text6", "d3，第三排钢筋直径，单位mm；须整个是数字，否则不给结果。该排面积n3·π·d3²/4（π取3.1415）。"},
                {"Text7", "n3，第三排钢筋根数，整数（小数四舍六入五成双），无此排填0；须整个是数字，否则不给结果。"},
                {"Text5", "As，三排钢筋截面总面积，单位mm²，保留两位小数：As=Σn·π·d²/4（π取3.1415）；"
                          "按“计  算”更新，需手工填入受弯计算。"}});
        f.tabOrder = {"Text1", "Text2", "Text3", "Text4", "Text6", "Text7", "Command1", "Text5"};
        return f;
    }();
    return form;
}

}  // namespace rebar_area
