// Layout of the bending sheet window.
#include "bending/bending_controls.h"
#include "bending/bending_sheet.h"

namespace bending {

using ui::Control;
using ui::Kind;

namespace {

// Foreground of the input captions and background of every result field.
constexpr ui::Rgb yellow = 0xFFFF00;
// Face shared by every option group and the options inside it, so an option shows no patch of a
// different colour on its frame.
constexpr ui::Rgb groupFace = 0xDCE4EE;

using ui::make;

// A yellow input caption on the window's background.
Control caption(const char* name, const char* text, int l, int t, int w, int hgt,
                ui::Font font = {"新宋体", 12, false}) {
    // Every caption starts from this one colour; outputCaption calls colours again, and its single
    // colour replaces the yellow.
    return make(Kind::Label, name, text, l, t, w, hgt).withFont(font).colours(yellow);
}

// Passes groupFace on every call so each option's face matches its frame.
Control option(const char* array, int index, const char* text, const char* parent, int l, int t, int w, int hgt) {
    return ui::option(array, index, text, parent, l, t, w, hgt, groupFace);
}

// Light-blue output caption over a yellow result field.
Control outputCaption(const char* name, const char* text, int l, int t, int w, int hgt) {
    // Built on caption, so output captions keep its default font and size.
    return caption(name, text, l, t, w, hgt).colours(0xC0C0FF);
}

Control result(const char* name, int l, int t, int w, int hgt) {
    // Result fields start empty, in black on yellow with a border so they stand out from the
    // captions above them.
    Control c = make(Kind::Label, name, "", l, t, w, hgt).colours(0x000000, yellow);
    c.border = true;
    return c;
}

Control button(const char* name, const char* text, int l, int t, int w, int hgt, ui::Font font) {
    // Buttons take an explicit font every time; there is no default as caption has.
    return make(Kind::Button, name, text, l, t, w, hgt).withFont(font);
}

}  // namespace

// Built once, on the first call, by the lambda in a function-local static; every later call
// returns the same Form.
const ui::Form& bendingForm() {
    static const ui::Form form = [] {
        // Its name, "form3", is the sheet the control names in bending_controls belong to.
        ui::Form f = ui::makeForm("form3", "受弯加固计算", 9255, 9270, "form3_background");
        auto& c = f.controls;

        // The title is the only centred control, white on blue in the largest font on the sheet.
        c.push_back(make(Kind::Label, ctl::title, "碳 纤 维 抗 弯 加 固 ", 2640, 0, 4695, 495)
                        .withFont({"黑体", 21.75, false})
                        .colours(0xFFFFFF, 0x0000FF)
                        .centred());
        // Set field by field, not through caption, since the heading has its own font and colours.
        Control input = make(Kind::Label, ctl::inputHeading, "信息输入", 0, 480, 1455, 375);
        input.font = {"黑体", 18, false};
        input.fore = 0x0000FF;
        input.back = 0xFFC0FF;
        c.push_back(input);
        // Starts with no text; nameControls gives it the name 当前时间, since its caption is empty.
        c.push_back(caption(ctl::dateTime, "", 5880, 480, 3495, 420, {"黑体", 12, true}));

        // Input captions sit in a row at 960 with their boxes at 1320; each box sits a little left
        // of its caption.
        c.push_back(caption(ctl::beamWidthCaption, "梁宽", 360, 960, 495, 255));
        c.push_back(ui::box(ctl::beamWidth, 240, 1320, 735, 375));
        c.push_back(caption(ctl::beamHeightCaption, "梁高", 1320, 960, 495, 255));
        c.push_back(ui::box(ctl::beamHeight, 1200, 1320, 735, 375));
        c.push_back(caption(ctl::concreteCaption, "混凝土标号", 2160, 960, 1575, 255));
        c.push_back(ui::frame(ctl::concreteGroup, 2040, 1320, 1335, 1455, groupFace));
        // Option positions count from the group's corner, as each first member at 0, 0 shows.
        // Indices run row by row, two per row: C15 C25, C20 C30, C35 C40, C45 C50.
        c.push_back(option(ctl::concrete, 6, "C15", ctl::concreteGroup, 0, 0, 735, 375));
        c.push_back(option(ctl::concrete, 7, "C25", ctl::concreteGroup, 720, 0, 615, 375));
        c.push_back(option(ctl::concrete, 8, "C20", ctl::concreteGroup, 0, 360, 735, 375));
        c.push_back(option(ctl::concrete, 9, "C30", ctl::concreteGroup, 720, 360, 615, 375));
        c.push_back(option(ctl::concrete, 10, "C35", ctl::concreteGroup, 0, 720, 735, 375));
        c.push_back(option(ctl::concrete, 11, "C40", ctl::concreteGroup, 720, 720, 615, 375));
        c.push_back(option(ctl::concrete, 12, "C45", ctl::concreteGroup, 0, 1080, 735, 375));
        c.push_back(option(ctl::concrete, 13, "C50", ctl::concreteGroup, 720, 1080, 615, 375));
        c.push_back(caption(ctl::steelCaption, "钢筋级别", 3840, 960, 975, 255));
        c.push_back(ui::frame(ctl::steelGroup, 3840, 1320, 1215, 1695, groupFace));
        // The steel members stand one per row, indices 3 to 7 from the top.
        c.push_back(option(ctl::steel, 3, "一级", ctl::steelGroup, 0, 0, 1215, 375));
        c.push_back(option(ctl::steel, 4, "二级", ctl::steelGroup, 0, 360, 1215, 255));
        c.push_back(option(ctl::steel, 5, "三级", ctl::steelGroup, 0, 600, 1215, 375));
        c.push_back(option(ctl::steel, 6, "HPB300", ctl::steelGroup, 0, 960, 1215, 375));
        c.push_back(option(ctl::steel, 7, "HRB500", ctl::steelGroup, 0, 1320, 1215, 375));
        c.push_back(caption(ctl::tensionBarsCaption, "受拉钢筋面积", 5160, 960, 1455, 255));
        c.push_back(ui::box(ctl::tensionBars, 5280, 1320, 1215, 375));
        c.push_back(caption(ctl::compressionBarsCaption, "受压钢筋面积", 6840, 960, 1455, 255));
        c.push_back(ui::box(ctl::compressionBars, 6960, 1320, 1215, 375));
        // Two rows tall (750) so its long caption can wrap in the narrow column at the right edge.
        c.push_back(button(ctl::rebarAreaCalculator, "钢筋面积计算器", 8400, 960, 855, 750, {"宋体", 10.5, false}));

        // The moment captions sit at 1800 but their boxes at 2340, leaving room for the two-line
        // caption of a beside them.
        c.push_back(caption(ctl::momentBeforeCaption, "加固前弯矩", 360, 1800, 1215, 255));
        c.push_back(ui::box(ctl::momentBefore, 240, 2340, 1335, 375));
        c.push_back(caption(ctl::momentAfterCaption, "加固后弯矩", 5280, 1800, 1215, 255));
        c.push_back(ui::box(ctl::momentAfter, 5280, 2340, 1335, 375));
        // Twice the usual caption height (495) because this caption's text is long.
        c.push_back(caption(ctl::barDistanceCaption, "钢筋合力点至边缘距离a", 6960, 1800, 2055, 495));
        c.push_back(ui::box(ctl::barDistance, 6960, 2340, 1215, 375));

        c.push_back(caption(ctl::sheetGradeCaption, "碳纤维布强度级别", 360, 3120, 1935, 255));
        c.push_back(ui::frame(ctl::sheetGradeGroup, 360, 3600, 1815, 735, groupFace));
        // Members 2 and 3 are the only sheet grades offered; defaultInput selects 高强度I级.
        c.push_back(option(ctl::sheetGrade, 2, "高强度I级", ctl::sheetGradeGroup, 0, 0, 1815, 375));
        c.push_back(option(ctl::sheetGrade, 3, "高强度II级", ctl::sheetGradeGroup, 0, 360, 1815, 375));
        c.push_back(caption(ctl::layersCaption, "碳纤维布层数", 2640, 3120, 1455, 255));
        c.push_back(ui::frame(ctl::layersGroup, 2640, 3480, 975, 1455, groupFace));
        // Member 0 lies exactly under "一层", which covers it.
        c.push_back(option(ctl::layers, 0, "Option5", ctl::layersGroup, 0, 0, 975, 375));
        c.push_back(option(ctl::layers, 1, "一层", ctl::layersGroup, 0, 0, 975, 375));
        // Index and screen order differ here: member 3 is 两层 in the second row and member 2 is 三层
        // in the third, so anything mapping a member to a layer count must use this pairing, not
        // index order.
        c.push_back(option(ctl::layers, 3, "两层", ctl::layersGroup, 0, 360, 975, 375));
        c.push_back(option(ctl::layers, 2, "三层", ctl::layersGroup, 0, 720, 975, 375));
        c.push_back(option(ctl::layers, 4, "四层", ctl::layersGroup, 0, 1080, 975, 375));
        c.push_back(caption(ctl::thicknessCaption, "碳纤维布厚度", 4560, 3120, 2055, 375, {"宋体", 12, false}));
        c.push_back(ui::frame(ctl::thicknessGroup, 4680, 3480, 975, 1455, groupFace));
        // Each caption is the thickness the materials table looks up, so it must stay the same
        // text.
        c.push_back(option(ctl::thickness, 0, "0.111", ctl::thicknessGroup, 0, 0, 975, 375));
        c.push_back(option(ctl::thickness, 1, "0.167", ctl::thicknessGroup, 0, 360, 975, 375));
        c.push_back(option(ctl::thickness, 2, "0.250", ctl::thicknessGroup, 0, 720, 975, 375));
        c.push_back(option(ctl::thickness, 3, "0.333", ctl::thicknessGroup, 0, 1080, 975, 375));
        c.push_back(caption(ctl::barRowsCaption, "钢筋排数", 6360, 3120, 1215, 375, {"宋体", 12, false}));
        c.push_back(ui::frame(ctl::barRowsGroup, 6360, 3480, 1095, 615, groupFace));
        // Member 0 is 单排 and member 1 双排以上, the same order as BarRows and barRowsCaptions;
        // changing one order needs the others changed with it.
        c.push_back(option(ctl::barRows, 0, "单排", ctl::barRowsGroup, 0, 0, 1095, 255));
        c.push_back(option(ctl::barRows, 1, "双排以上", ctl::barRowsGroup, 0, 240, 1095, 375));
        c.push_back(caption(ctl::memberClassCaption, "构件类别", 7800, 3120, 1215, 375, {"宋体", 12, false}));
        c.push_back(ui::frame(ctl::memberClassGroup, 7800, 3480, 1215, 735, groupFace));
        // Member 0 is the important class and 1 the ordinary one; that choice sets ff, epsF and
        // the compression-zone limit.
        c.push_back(option(ctl::memberClass, 0, "重要构件", ctl::memberClassGroup, 0, 0, 1215, 375));
        c.push_back(option(ctl::memberClass, 1, "一般构件", ctl::memberClassGroup, 0, 360, 1215, 375));

        // Placed below the option groups, so in the tab order computed at the end it follows every
        // input.
        c.push_back(button(ctl::calculate, "计  算", 6720, 4800, 1815, 495, {"黑体", 14.25, true}));

        // Set field by field like the input heading, with its own background.
        Control output = make(Kind::Label, ctl::outputHeading, "计算信息输出", 0, 5520, 2175, 375);
        output.font = {"黑体", 18, false};
        output.fore = 0x0000FF;
        output.back = 0xC0E0FF;
        c.push_back(output);
        c.push_back(outputCaption(ctl::gradeResultCaption, "碳纤维布强度级别", 360, 6120, 1935, 255));
        // Taller than the other result fields (735 against 495), since its description says it
        // holds the grade together with material requirements.
        c.push_back(result(ctl::gradeResult, 480, 6480, 1815, 735));
        c.push_back(outputCaption(ctl::thicknessResultCaption, "碳纤维布厚度", 2640, 6120, 1935, 255));
        c.push_back(result(ctl::thicknessResult, 2640, 6480, 1815, 495));
        c.push_back(outputCaption(ctl::layersResultCaption, "碳纤维布层数", 4680, 6120, 1935, 255));
        c.push_back(result(ctl::layersResult, 4680, 6480, 1815, 495));
        c.push_back(outputCaption(ctl::adhesiveResultCaption, "加固用胶信息", 6720, 6120, 1935, 255));
        c.push_back(result(ctl::adhesiveResult, 6720, 6480, 1815, 495));
        // Blue captions: given a light face so they read on the dark background.
        Control bond = caption(ctl::bondLengthResultCaption, "粘贴延伸长度（即总长度的一半）", 360, 7320, 1935, 495);
        // This caption is the one in blue; the width caption below uses a darker navy on the same
        // face.
        bond.fore = 0x0000FF;
        bond.back = 0xE4ECF6;
        c.push_back(bond);
        // The result fields below the captions line up with the first output row at 480 and 2640.
        c.push_back(result(ctl::bondLengthResult, 480, 7920, 1815, 495));
        Control width = caption(ctl::widthResultCaption, "碳纤维布宽度", 2640, 7320, 1935, 255);
        width.fore = 0x000080;
        width.back = 0xE4ECF6;
        c.push_back(width);
        c.push_back(result(ctl::widthResult, 2640, 7920, 1815, 495));
        // Shares its top (7920) with the two result fields of that row.
        c.push_back(button(ctl::writeReport, "生成计算书", 6720, 7920, 1935, 495, {"黑体", 14.25, true}));

        // Pairs each box and result field with the words of its own caption.
        ui::nameControls(f, {{ctl::beamWidth, "梁宽"},
                             {ctl::beamHeight, "梁高"},
                             {ctl::tensionBars, "受拉钢筋面积"},
                             {ctl::compressionBars, "受压钢筋面积"},
                             {ctl::momentBefore, "加固前弯矩"},
                             {ctl::momentAfter, "加固后弯矩"},
                             {ctl::barDistance, "钢筋合力点至边缘距离a"},
                             {ctl::gradeResult, "碳纤维布强度级别"},
                             {ctl::thicknessResult, "碳纤维布厚度"},
                             {ctl::layersResult, "碳纤维布层数"},
                             {ctl::adhesiveResult, "加固用胶信息"},
                             {ctl::bondLengthResult, "粘贴延伸长度（即总长度的一半）"},
                             {ctl::widthResult, "碳纤维布宽度"},
                             {ctl::dateTime, "当前时间"}});
        // These texts restate design's formulas, limits and verdict messages by hand; if
        // bending_design or refusal changes, these descriptions do not follow by themselves.
        ui::describeControls(
            f,
            {{ctl::beamWidth, "b，梁截面宽度，单位mm，须大于0；用于受压区高度x、x'与原梁承载力Mu。"},
             {ctl::beamHeight, "h，梁截面高度，单位mm，须大于a；有效高度ho=h−a，用于Mu、受压区高度x与强度利用系数wf。"},
             {ctl::tensionBars,
              "As，受拉钢筋截面面积，单位mm²，须大于0；用于Mu、受压区高度x、配筋率ρ=As/(b·x)"
              "与滞后应变εfo。可用“钢筋面积计算器”求得。"},
             {ctl::compressionBars,
              "As'，受压钢筋截面面积，单位mm²，可为0；用于Mu、受压区高度x与x>2a时的碳纤维布宽度bf。"},
             {ctl::momentBefore,
              "Mok，加固前弯矩，单位kN·m，按正值输入，须小于加固后弯矩；用于碳纤维布滞后应变"
              "εfo=αf·Mok/(Es·As·ho)。"},
             {ctl::momentAfter,
              "M，加固后弯矩，单位kN·m，按正值输入；用于受压区高度x与碳纤维布宽度bf。"
              "M<Mu时无需加固，M>1.4Mu时无法加固。"},
             {ctl::barDistance,
              "a，单位mm：受拉钢筋合力点至梁受拉边缘的距离，不是净保护层厚度：净保护层加箍筋直径，"
              "再加纵筋直径的一半；有效高度ho=h−a，受压钢筋合力点取同样距离。"},
             {ctl::gradeResult,
              "所选碳纤维布强度级别及材料要求（ff按构件类别：重要构件1600或1400N/mm²，一般构件2300或2000N/mm²）；M<Mu时显示“原梁满足，无需加固”，"
              "M>1.4Mu时显示“弯矩过大，无法加固”。"},
             {ctl::thicknessResult,
              "tf，所选单层碳纤维布厚度，单位mm；无需加固时为0mm，弯矩过大时显示“弯矩过大，无法加固”。"},
             {ctl::layersResult, "nf，所选碳纤维布层数；无需加固时为0层，弯矩过大时显示“弯矩过大，无法加固”。"},
             {ctl::adhesiveResult, "加固用胶建议：数据通过检查后一律为“宜选用A级胶”。"},
             {ctl::bondLengthResult,
              "lc，碳纤维布粘贴延伸长度（总长度的一半），单位mm：lc=ff·nf·tf/ffy+200，"
              "ffy=0.4ft且在0.4～0.7N/mm²之间；无需或无法加固时显示结论。"},
             {ctl::widthResult,
              "bf，所需碳纤维布总宽度，单位mm；x>2a时 bf=(fc·b·x+fy·As'−fy·As)/(wf·ff)/km/(nf·tf)，"
              "x=2a时 bf=(M−fy·As·(h−2a))/(wf·εf·ef·(h−a)·nf·tf)/km（εf：重要构件0.007，一般构件0.01）；大于梁宽时另有提示。"},
             {ctl::writeReport,
              "生成计算书：把最近一次计算写成文本计算书（.doc）。右键菜单另有“打印计算书...”（Ctrl+P）和"
              "“导出计算书(Word)…”（Ctrl+E）：Word计算书（.rtf）含工程信息、公式、代入数值与全部中间值及签字栏。"}});
        // Tab follows the screen: rows from the top, each from the left.
        f.tabOrder = ui::readingOrder(f);
        // Tab order is worked out from positions just before this, so the push_back order above
        // does not set it.
        return f;
    }();
    // A reference to the static, valid for the rest of the program.
    return form;
}

}  // namespace bending
