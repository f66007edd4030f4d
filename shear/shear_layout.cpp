// Layout of the shear sheet window.
#include "shear/shear_controls.h"
#include "shear/shear_sheet.h"

namespace shear {

using ui::Control;
using ui::Kind;
using ui::make;

namespace {

constexpr ui::Rgb yellow = 0xFFFF00;
constexpr ui::Rgb black = 0x000000;
constexpr ui::Rgb systemFace = 0xF0F0F0;

// Input captions: yellow on the button-text colour (black).
Control caption(const char* name, const char* text, int l, int t, int w, int h,
                ui::Font font = {"新宋体", 12, false}) {
    return make(Kind::Label, name, text, l, t, w, h).withFont(font).colours(yellow, black);
}

Control result(const char* name, int l, int t, int w, int h) {
    Control c = make(Kind::Label, name, "", l, t, w, h).colours(black, 0xC0C000);
    c.border = true;
    return c;
}

Control legendButton(const char* name, int l, int t) {
    return make(Kind::Button, name, "图例", l, t, 615, 375).withFont({"宋体", 10.5, false});
}

}  // namespace

const ui::Form& shearForm() {
    static const ui::Form form = [] {
        ui::Form f = ui::makeForm("Form4", "受剪加固计算", 8670, 9090, "form4_background");
        auto& c = f.controls;

        c.push_back(make(Kind::Label, ctl::title, "碳 纤 维 抗 剪 加 固 ", 2160, 120, 4620, 435)
                        .withFont({"黑体", 21.75, false})
                        .colours(0x0000FF)
                        .centred());
        c.push_back(make(Kind::Label, ctl::inputHeading, "信息输入", 0, 720, 1455, 375)
                        .withFont({"黑体", 18, false})
                        .colours(yellow, 0x0000C0));
        c.push_back(make(Kind::Label, ctl::dateTime, "", 5520, 720, 2775, 615)
                        .withFont({"黑体", 14.25, false})
                        .colours(0x0000C0));

        c.push_back(caption(ctl::beamWidthCaption, "梁宽", 480, 1440, 495, 255));
        c.push_back(ui::box(ctl::beamWidth, 240, 1800, 855, 375));
        c.push_back(caption(ctl::beamHeightCaption, "梁高", 1680, 1440, 495, 255));
        c.push_back(ui::box(ctl::beamHeight, 1440, 1800, 855, 375));

        c.push_back(caption(ctl::concreteCaption, "混凝土标号", 2880, 1440, 1215, 255));
        c.push_back(ui::frame(ctl::concreteGroup, 2760, 1800, 1455, 1455, 0xC0C000));
        const char* concretes[] = {"C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50"};
        for (int i = 0; i < 8; ++i)
            c.push_back(ui::option(ctl::concrete, 6 + i, concretes[i], ctl::concreteGroup, (i % 2) * 720, (i / 2) * 360,
                                   735, 375, 0xC0C000));
        c.push_back(caption(ctl::stirrupSteelCaption, "箍筋级别", 4560, 1440, 975, 255));
        c.push_back(ui::frame(ctl::stirrupSteelGroup, 4560, 1800, 975, 1815, 0xC00000));
        const char* grades[] = {"一级", "二级", "三级", "HPB300", "HRB500"};
        for (int i = 0; i < 5; ++i)
            c.push_back(ui::option(ctl::stirrupSteel, i, grades[i], ctl::stirrupSteelGroup, 0, i * 360, 975, 375,
                                   0xC00000, 0xFFFFFF));
        c.push_back(caption(ctl::loadTypeCaption, "荷载类型", 5760, 1440, 975, 255));
        c.push_back(ui::frame(ctl::loadTypeGroup, 5760, 1800, 1095, 1095));
        c.push_back(ui::option(ctl::loadType, 1, "集中荷载", ctl::loadTypeGroup, 0, 0, 1095, 375));
        c.push_back(ui::option(ctl::loadType, 2, "均布荷载", ctl::loadTypeGroup, 0, 360, 1095, 375));
        c.push_back(ui::option(ctl::loadType, 0, "其它荷载", ctl::loadTypeGroup, 0, 720, 1095, 375));
        c.push_back(caption(ctl::thicknessCaption, "碳纤维布厚度", 6960, 1440, 1455, 255, {"宋体", 12, false}));
        c.push_back(ui::frame(ctl::thicknessGroup, 7080, 1800, 855, 1455));
        const char* thicknesses[] = {"0.111", "0.167", "0.250", "0.333"};
        for (int i = 0; i < 4; ++i)
            c.push_back(ui::option(ctl::thickness, i, thicknesses[i], ctl::thicknessGroup, 0, i * 360, 1695, 375));

        c.push_back(
            caption(ctl::barDistanceCaption, "钢筋合力点至边缘距离a", 120, 2250, 1215, 390, {"宋体", 9, false}));
        c.push_back(ui::box(ctl::barDistance, 240, 2640, 855, 375));
        c.push_back(caption(ctl::stirrupLegsCaption, "箍筋肢数", 1440, 2280, 975, 255));
        c.push_back(ui::box(ctl::stirrupLegs, 1440, 2640, 855, 375));
        c.push_back(caption(ctl::stirrupSpacingCaption, "箍筋间距", 120, 3120, 975, 255));
        c.push_back(ui::box(ctl::stirrupSpacing, 240, 3480, 855, 375));
        c.push_back(caption(ctl::stirrupDiameterCaption, "箍筋直径", 1440, 3120, 975, 255));
        c.push_back(ui::box(ctl::stirrupDiameter, 1440, 3480, 855, 375));

        c.push_back(caption(ctl::hoopFormCaption, "纤维复合材粘贴形式", 2880, 3720, 2175, 255));
        c.push_back(ui::frame(ctl::hoopFormGroup, 2880, 4080, 1935, 1095));
        c.push_back(ui::option(ctl::hoopForm, 0, "环形箍及加锚封闭箍", ctl::hoopFormGroup, 0, 0, 1935, 375, 0xFFE0C0));
        c.push_back(ui::option(ctl::hoopForm, 1, "胶锚或钢板锚U形箍", ctl::hoopFormGroup, 0, 360, 1935, 375, 0xFFFF00));
        c.push_back(
            ui::option(ctl::hoopForm, 2, "加织物压条的一般U形箍", ctl::hoopFormGroup, 0, 720, 1935, 375, 0x00C000));
        c.push_back(legendButton(ctl::hoopFormLegend, 4920, 4440));

        c.push_back(caption(ctl::sheetGradeCaption, "碳纤维布强度级别", 5760, 3000, 975, 495));
        c.push_back(ui::frame(ctl::sheetGradeGroup, 5640, 3600, 1215, 735));
        c.push_back(
            ui::option(ctl::sheetGrade, 0, "高强度I级", ctl::sheetGradeGroup, 0, 0, 1695, 375, systemFace, 0x0000FF));
        c.push_back(ui::option(ctl::sheetGrade, 1, "高强度II级", ctl::sheetGradeGroup, 0, 360, 1695, 375, systemFace,
                               0x0000FF));
        c.push_back(caption(ctl::layersCaption, "碳纤维布层数", 6960, 3480, 1455, 255));
        c.push_back(caption(ctl::memberClassCaption, "构件类别", 5760, 4560, 975, 255));
        c.push_back(ui::frame(ctl::memberClassGroup, 5640, 4920, 1215, 735));
        c.push_back(ui::option(ctl::memberClass, 0, "重要构件", ctl::memberClassGroup, 0, 0, 1215, 375));
        c.push_back(ui::option(ctl::memberClass, 1, "一般构件", ctl::memberClassGroup, 0, 360, 1215, 375));
        c.push_back(ui::box(ctl::layers, 7080, 3840, 855, 375));

        c.push_back(caption(ctl::shearForceCaption, "梁剪力设计值", 120, 3960, 1455, 255));
        c.push_back(ui::box(ctl::shearForce, 240, 4320, 855, 375));
        c.push_back(caption(ctl::stripSpacingCaption, "纤维复合材条带间距Sf", 240, 4800, 2415, 255));
        c.push_back(ui::box(ctl::stripSpacing, 240, 5160, 975, 375));
        c.push_back(legendButton(ctl::stripSpacingLegend, 1560, 5160));
        c.push_back(caption(ctl::stripHeightCaption, "梁侧面粘贴的条带竖向高度hf", 240, 5640, 3135, 255));
        c.push_back(ui::box(ctl::stripHeight, 240, 6000, 975, 375));
        c.push_back(legendButton(ctl::stripHeightLegend, 1560, 6000));

        Control calculate = make(Kind::Button, ctl::calculate, "计  算", 6240, 6000, 1815, 495)
                                .withFont({"黑体", 14.25, true});
        calculate.picture = "calc_button";
        c.push_back(calculate);

        c.push_back(make(Kind::Label, ctl::outputHeading, "计算信息输出", 0, 6480, 2175, 375)
                        .withFont({"黑体", 18, false})
                        .colours(yellow, 0x0000FF));
        c.push_back(caption(ctl::gradeResultCaption, "碳纤维布强度级别", 120, 7080, 1935, 255));
        c.push_back(result(ctl::gradeResult, 120, 7440, 1815, 615));
        c.push_back(caption(ctl::thicknessResultCaption, "碳纤维布厚度", 2280, 7080, 1455, 255));
        c.push_back(result(ctl::thicknessResult, 2280, 7440, 1215, 375));
        c.push_back(caption(ctl::layersResultCaption, "碳纤维布层数", 3960, 7080, 1455, 255));
        c.push_back(result(ctl::layersResult, 3960, 7440, 1215, 375));
        c.push_back(caption(ctl::adhesiveResultCaption, "加固用胶信息", 120, 8160, 1455, 255));
        c.push_back(result(ctl::adhesiveResult, 120, 8520, 1815, 615));
        c.push_back(caption(ctl::waistStripResultCaption, "纵向腰压带", 2280, 8160, 1215, 255));
        c.push_back(result(ctl::waistStripResult, 2280, 8520, 1215, 615));
        c.push_back(caption(ctl::widthResultCaption, "碳纤维布宽度", 3960, 8160, 1455, 255));
        c.push_back(result(ctl::widthResult, 3960, 8520, 1455, 615));

        Control report = make(Kind::Button, ctl::writeReport, "生成计算书", 6240, 8400, 1935, 495)
                             .withFont({"黑体", 14.25, true})
                             .colours(black, 0x80FFFF);
        report.picture = "report_button";
        c.push_back(report);

        ui::nameControls(f, {{ctl::beamWidth, "梁宽"},
                             {ctl::beamHeight, "梁高"},
                             {ctl::barDistance, "钢筋合力点至边缘距离a"},
                             {ctl::stirrupLegs, "箍筋肢数"},
                             {ctl::stirrupSpacing, "箍筋间距"},
                             {ctl::stirrupDiameter, "箍筋直径"},
                             {ctl::shearForce, "梁剪力设计值"},
                             {ctl::stripSpacing, "纤维复合材条带间距Sf"},
                             {ctl::stripHeight, "梁侧面粘贴的条带竖向高度hf"},
                             {ctl::layers, "碳纤维布层数"},
                             {ctl::gradeResult, "碳纤维布强度级别"},
                             {ctl::thicknessResult, "碳纤维布厚度"},
                             {ctl::layersResult, "碳纤维布层数"},
                             {ctl::adhesiveResult, "加固用胶信息"},
                             {ctl::waistStripResult, "纵向腰压带"},
                             {ctl::widthResult, "碳纤维布宽度"},
                             {ctl::dateTime, "当前时间"}});
        ui::describeControls(
            f, {{ctl::beamWidth,
                 "b，梁截面宽度，单位mm，整数，不小于50；用于高宽比hw/b、截面限值Vmax与原梁受剪承载力Vcs。"},
                {ctl::beamHeight,
                 "h，梁截面高度，单位mm，整数，不小于80；ho=h−a。净间距Sfn不大于0.25h，"
                 "h≥600时需设纵向腰压带。"},
                {ctl::barDistance,
                 "a，单位mm，整数，不小于10：受拉钢筋合力点至受拉边缘的距离，不是净保护层厚度：净保护层加箍筋直径，"
                 "再加纵筋直径的一半；ho=h−a，用于hw/b、Vmax、Vcs"
                 "及剪跨比λ=ao/ho（每次计算时按当时的h、a算出）。"},
                {ctl::stirrupLegs, "n，箍筋肢数，整数1～10；用于Vcs=αcv·ft·b·ho+fyv·n·Asv·ho/s（均布荷载αcv=0.7，"
                 "集中荷载或其它荷载αcv=1.75/(λ+1)）。"},
                {ctl::stirrupSpacing, "s，箍筋间距，单位mm，整数50～400；用于Vcs，条带净间距Sfn不大于0.7s。"},
                {ctl::stirrupDiameter,
                 "箍筋直径d，单位mm；单肢面积Asv=π·d²/4，用于Vcs。编辑结束及计算、生成计算书前检查，"
                 "小于4则提示并改为6（计算时遇到则不计算，请核对后再按计算）。"},
                {ctl::shearForce,
                 "V，梁剪力设计值，单位kN，不小于0；V>Vmax时无法加固，V<Vcs时无需加固，"
                 "否则碳纤维布承担Vbf=V−Vcs。"},
                {ctl::stripSpacing,
                 "Sf，纤维复合材条带间距（中到中），单位mm，整数，大于0；Af=Vbf·Sf/(0.28·ψvb·ff·hf)，"
                 "要求bf≤Sf，净间距Sfn=Sf−bf。"},
                {ctl::stripHeight, "hf，梁侧面粘贴条带的竖向高度，单位mm，大于0；Vbf=0.28·ψvb·ff·Af·hf/Sf。"},
                {ctl::layers, "nf，碳纤维布层数，整数1～4，超过4时提示并改为4；bf=Af/(2·nf·tf)。"},
                {ctl::gradeResult,
                 "所选碳纤维布强度级别及材料要求，选择时即显示；计算只用其抗拉强度设计值"
                 "ff（按构件类别：重要构件1600或1400N/mm²，一般构件2300或2000N/mm²）。"},
                {ctl::thicknessResult, "tf，所选单层碳纤维布厚度，单位mm，选择时即显示；用于bf=Af/(2·nf·tf)。"},
                {ctl::layersResult, "nf，计算所用碳纤维布层数，取自层数输入框。"},
                {ctl::adhesiveResult, "加固用胶建议：计算后一律为“宜选用A级胶”。"},
                {ctl::waistStripResult,
                 "纵向腰压带：h≥600mm时需增设，否则可不设；剪力过大或原梁满足时显示该结论，"
                 "净间距Sfn不满足时为空。"},
                {ctl::widthResult,
                 "bf，碳纤维布条带宽度，单位mm，取整：bf=Af/(2·nf·tf)；bf>Sf时显示条带过宽，"
                 "剪力过大或原梁满足时显示该结论。"},
                {ctl::writeReport,
                 "生成计算书：把最近一次计算写成文本计算书（.doc）。右键菜单另有“打印计算书...”（Ctrl+P）和"
                 "“导出计算书(Word)…”（Ctrl+E）：Word计算书（.rtf）含工程信息、公式、代入数值与全部中间值及签字栏。"}});
        // Tab follows the screen: rows from the top, each from the left.
        f.tabOrder = ui::readingOrder(f);
        return f;
    }();
    return form;
}

}  // namespace shear
