// Layout of the rebar area calculator window.
#include "rebar_area/rebar_area_sheet.h"
#include "rebar_area/rebar_area_controls.h"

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
        c.push_back(label(ctl::firstRowHeading, "第一排钢筋", darkBlue, 840, 240, 2175, 375));
        c.push_back(label(ctl::firstDiameterCaption, "钢筋直径", darkPurple, 120, 840, 1815, 375));
        c.push_back(ui::box(ctl::firstDiameter, 1440, 840, 975, 375));
        c.push_back(label(ctl::firstCountCaption, "钢筋根数", darkPurple, 120, 1440, 1815, 375));
        c.push_back(ui::box(ctl::firstCount, 1440, 1440, 975, 375));
        c.push_back(label(ctl::secondRowHeading, "第二排钢筋", darkRed, 3240, 240, 2175, 375));
        c.push_back(label(ctl::secondDiameterCaption, "钢筋直径", darkRed, 2640, 840, 1815, 375));
        c.push_back(ui::box(ctl::secondDiameter, 3960, 840, 975, 375));
        c.push_back(label(ctl::secondCountCaption, "钢筋根数", darkRed, 2640, 1440, 1215, 375));
        c.push_back(ui::box(ctl::secondCount, 3960, 1440, 975, 375));
        c.push_back(label(ctl::thirdRowHeading, "第三排钢筋", darkBlue, 960, 2160, 2175, 375));
        c.push_back(label(ctl::thirdDiameterCaption, "钢筋直径", darkPurple, 120, 2640, 1215, 375));
        c.push_back(ui::box(ctl::thirdDiameter, 1440, 2640, 975, 375));
        c.push_back(label(ctl::thirdCountCaption, "钢筋根数", darkPurple, 120, 3240, 1215, 375));
        c.push_back(ui::box(ctl::thirdCount, 1440, 3240, 975, 375));
        c.push_back(label(ctl::totalCaption, "最终钢筋面积", 0xFFFF00, 120, 4200, 2175, 375));
        c.push_back(ui::box(ctl::total, 1920, 4200, 975, 375));
        c.push_back(
            ui::make(Kind::Button, ctl::calculate, "计  算", 3360, 4080, 1215, 500).withFont({"宋体", 12, false}));
        ui::nameControls(f, {{ctl::firstDiameter, "第一排钢筋直径"},
                             {ctl::firstCount, "第一排钢筋根数"},
                             {ctl::secondDiameter, "第二排钢筋直径"},
                             {ctl::secondCount, "第二排钢筋根数"},
                             {ctl::thirdDiameter, "第三排钢筋直径"},
                             {ctl::thirdCount, "第三排钢筋根数"},
                             {ctl::total, "最终钢筋面积"}});
        ui::describeControls(
            f, {{ctl::firstDiameter,
                 "d1，第一排钢筋直径，单位mm；须整个是数字，否则不给结果。该排面积n1·π·d1²/4（π取3.1415）。"},
                {ctl::firstCount,
                 "n1，第一排钢筋根数，整数（小数四舍六入五成双），无此排填0；须整个是数字，否则不给结果。"},
                {ctl::secondDiameter,
                 "d2，第二排钢筋直径，单位mm；须整个是数字，否则不给结果。该排面积n2·π·d2²/4（π取3.1415）。"},
                {ctl::secondCount,
                 "n2，第二排钢筋根数，整数（小数四舍六入五成双），无此排填0；须整个是数字，否则不给结果。"},
                {ctl::thirdDiameter,
                 "d3，第三排钢筋直径，单位mm；须整个是数字，否则不给结果。该排面积n3·π·d3²/4（π取3.1415）。"},
                {ctl::thirdCount,
                 "n3，第三排钢筋根数，整数（小数四舍六入五成双），无此排填0；须整个是数字，否则不给结果。"},
                {ctl::total,
                 "As，三排钢筋截面总面积，单位mm²，保留两位小数：As=Σn·π·d²/4（π取3.1415）；"
                 "按“计  算”更新，需手工填入受弯计算。"}});
        // Tab follows the screen: rows from the top, each from the left.
        f.tabOrder = ui::readingOrder(f);
        return f;
    }();
    return form;
}

}  // namespace rebar_area
