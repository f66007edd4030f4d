// Layout of the anchorage sheet window.
#include "anchorage/anchorage_controls.h"
#include "anchorage/anchorage_sheet.h"

namespace anchorage {

using ui::Control;
using ui::Kind;
using ui::make;

namespace {

// Named colours for captions, group titles and frames; some options below pass literal colour
// values instead.
constexpr ui::Rgb blue = 0x0000FF;
constexpr ui::Rgb darkBlue = 0x000080;
constexpr ui::Rgb black = 0x000000;
constexpr ui::Rgb grey = 0xC0C0C0;
constexpr ui::Rgb highlight = 0x316AC5;
constexpr ui::Rgb buttonFace = 0xF0F0F0;
constexpr ui::Rgb inactiveCaptionText = 0xD4D0C8;

// A field caption: blue or dark blue text on the sheet.
Control caption(const char* name, const char* text, int l, int t, int w, int h, ui::Rgb colour = blue) {
    return make(Kind::Label, name, text, l, t, w, h).withFont({"宋体", 12, false}).colours(colour);
}

// A group title on its grey backdrop.
Control groupTitle(const char* name, const char* text, int l, int t, int w, int h) {
    // Group titles use black text on the grey backdrop so they stand apart from the blue field
    // captions.
    return make(Kind::Label, name, text, l, t, w, h).withFont({"宋体", 12, false}).colours(black, grey);
}

}  // namespace

// Built once, on the first call, by the lambda that initialises this function-local static; every
// later call returns the same Form. C++ makes that initialisation thread-safe.
const ui::Form& anchorageForm() {
    static const ui::Form form = [] {
        // The object name Form9 is the name the controls header gives the sheet.
        ui::Form f = ui::makeForm("Form9", "植筋计算程序", 8250, 6585, "form9_background");
        auto& c = f.controls;

        c.push_back(make(Kind::Label, ctl::title, "植 筋 计 算 程 序", 1680, 0, 4815, 735)
                        .withFont({"隶书", 26.25, true})
                        .colours(0x000080)
                        .centred());
        c.push_back(make(Kind::Label, ctl::inputHeading, "信息输入", 0, 600, 1455, 495)
                        .withFont({"黑体", 15.75, false})
                        .colours(black));

        // Each option group is a title label, a frame, and options that pass the frame's name and
        // coordinates counted from 0.
        c.push_back(groupTitle(ctl::barForceCaption, "钢筋拉压", 120, 1080, 975, 255));
        c.push_back(ui::frame(ctl::barForceGroup, 120, 1440, 1215, 735));
        // Index 0 is tension and 1 is compression, matching BarForce and barForceCaptions; both
        // are graphical options with their own pictures.
        for (int i = 0; i < 2; ++i) {
            Control o = ui::option(ctl::barForce, i, i == 0 ? "受拉钢筋" : "受压钢筋", ctl::barForceGroup, 0, i * 360,
                                   1215, 375, 0x102A4A, 0xFFFF00);
            o.graphical = true;
            o.picture = i == 0 ? "form9_tension" : "form9_compression";
            c.push_back(o);
        }
        c.push_back(groupTitle(ctl::steelCaption, "钢筋级别", 1560, 1080, 975, 255));
        c.push_back(ui::frame(ctl::steelGroup, 1560, 1440, 975, 1335, highlight));
        // Steel indices run 0 to 3 in screen order. Index 0, 一级, is the control the plain-bar
        // refusal focuses.
        c.push_back(ui::option(ctl::steel, 0, "一级", ctl::steelGroup, 0, 0, 975, 375, highlight, 0xFFFFFF));
        c.push_back(ui::option(ctl::steel, 1, "二级", ctl::steelGroup, 0, 360, 975, 255, highlight, 0xFFFFFF));
        c.push_back(ui::option(ctl::steel, 2, "三级", ctl::steelGroup, 0, 600, 975, 375, highlight, 0xFFFFFF));
        c.push_back(ui::option(ctl::steel, 3, "HRB500", ctl::steelGroup, 0, 960, 975, 375, highlight, 0xFFFFFF));
        c.push_back(groupTitle(ctl::siteClassCaption, "场地类别", 3000, 1080, 975, 255));
        c.push_back(ui::frame(ctl::siteClassGroup, 3000, 1440, 975, 1455, 0x00FFFF));
        // Indices do not follow screen order: 一类 is shown first but has index 1, and 二类 has 0.
        // This matches SiteClass and siteClassCaptions, so an option's index equals its enum
        // value.
        c.push_back(ui::option(ctl::siteClass, 1, "一类", ctl::siteClassGroup, 0, 0, 975, 375, 0xFFE0C0));
        c.push_back(ui::option(ctl::siteClass, 0, "二类", ctl::siteClassGroup, 0, 360, 975, 375, 0xFFC080));
        c.push_back(ui::option(ctl::siteClass, 2, "三类", ctl::siteClassGroup, 0, 720, 975, 375, 0xFF8000));
        c.push_back(ui::option(ctl::siteClass, 3, "四类", ctl::siteClassGroup, 0, 1080, 975, 375, 0xC04000, 0xFFFFFF));
        c.push_back(groupTitle(ctl::concreteCaption, "混凝土强度", 4680, 1080, 1215, 255));
        c.push_back(ui::frame(ctl::concreteGroup, 4560, 1440, 1335, 1095, inactiveCaptionText));
        // C20 takes index 1 and C25 index 0, as the controls header lists them.
        const std::pair<int, const char*> concretes[] = {{1, "C20"}, {0, "C25"}, {2, "C30"},
                                                         {3, "C35"}, {4, "C40"}, {5, "C45"}};
        // Two columns: i % 2 picks the column (×720) and i / 2 the row (×360), so i 3, C35, sits
        // at (720, 360).
        for (int i = 0; i < 6; ++i)
            c.push_back(ui::option(ctl::concrete, concretes[i].first, concretes[i].second, ctl::concreteGroup,
                                   (i % 2) * 720, (i / 2) * 360, 735, 375, inactiveCaptionText));
        c.push_back(groupTitle(ctl::seismicZoneCaption, "抗震烈度", 6600, 1080, 975, 255));
        c.push_back(ui::frame(ctl::seismicZoneGroup, 6600, 1440, 975, 1455));
        // Zone indices 0 to 3 run from 六度区 to 九度区 in screen order, matching SeismicZone.
        c.push_back(ui::option(ctl::seismicZone, 0, "六度区", ctl::seismicZoneGroup, 0, 0, 975, 375, 0xFFFFC0));
        c.push_back(ui::option(ctl::seismicZone, 1, "七度区", ctl::seismicZoneGroup, 0, 360, 975, 375, 0xFFC0C0));
        c.push_back(ui::option(ctl::seismicZone, 2, "八度区", ctl::seismicZoneGroup, 0, 720, 975, 375, 0xFF8080));
        c.push_back(
            ui::option(ctl::seismicZone, 3, "九度区", ctl::seismicZoneGroup, 0, 1080, 975, 375, 0xFF0000, 0xFFFFFF));

        // The left column stacks each input box under its caption: diameter, cover, spacing, edge
        // distance.
        c.push_back(caption(ctl::barDiameterCaption, "钢筋直径", 120, 2160, 1095, 255));
        c.push_back(ui::box(ctl::barDiameter, 120, 2400, 1095, 375));
        c.push_back(caption(ctl::coverCaption, "保护层厚度", 120, 2760, 1215, 255));
        c.push_back(ui::box(ctl::cover, 120, 3000, 1215, 375));
        c.push_back(caption(ctl::barSpacingCaption, "植筋间距S1", 120, 3480, 1215, 255));
        c.push_back(ui::box(ctl::barSpacing, 120, 3720, 1095, 375));
        c.push_back(caption(ctl::edgeDistanceCaption, "植筋边距S2", 120, 4200, 1215, 255));
        c.push_back(ui::box(ctl::edgeDistance, 120, 4440, 1095, 375));

        c.push_back(groupTitle(ctl::memberCaption, "植筋构件", 4560, 2640, 1215, 255));
        c.push_back(ui::frame(ctl::memberGroup, 4440, 3000, 1575, 1095));
        // Indices 0 to 2 follow Member and memberCaptions: cantilever, important, ordinary.
        c.push_back(ui::option(ctl::member, 0, "悬挑结构构件", ctl::memberGroup, 0, 0, 1575, 375, 0xFF8000));
        c.push_back(ui::option(ctl::member, 1, "重要非悬挑构件", ctl::memberGroup, 0, 360, 1575, 375, 0xFF8080));
        c.push_back(ui::option(ctl::member, 2, "一般构件", ctl::memberGroup, 0, 720, 1575, 375, 0xFFC0C0));
        c.push_back(groupTitle(ctl::purposeCaption, "植筋性质", 3000, 3000, 975, 255));
        c.push_back(ui::frame(ctl::purposeGroup, 2880, 3360, 1215, 735));
        // Index 0 is load-bearing and 1 constructional, matching Purpose; these graphical options
        // have no picture.
        for (int i = 0; i < 2; ++i) {
            Control o = ui::option(ctl::purpose, i, i == 0 ? "受力植筋" : "构造植筋", ctl::purposeGroup, 0, i * 360, 1215, 375,
                               buttonFace);
            o.graphical = true;
            c.push_back(o);
        }

        // The temperature row sits above the moisture row. The dark blue notes to their right
        // state what the default values assume.
        c.push_back(caption(ctl::temperatureFactorCaption, "使用环境的温度影响系数", 1800, 4320, 3135, 255));
        c.push_back(ui::box(ctl::temperatureFactor, 4560, 4320, 735, 375));
        c.push_back(caption(ctl::moistureFactorCaption, "混凝土孔壁潮湿影响系数", 1800, 4800, 2655, 255));
        c.push_back(ui::box(ctl::moistureFactor, 4560, 4800, 735, 375));
        c.push_back(caption(ctl::temperatureFactorNote, "默认值按常温考虑", 5520, 4440, 3135, 255, darkBlue));
        c.push_back(caption(ctl::moistureFactorNote, "默认值按一般情况考虑", 5520, 4920, 3135, 255, darkBlue));

        // The calculate button carries a picture as well as its caption.
        Control calculate = make(Kind::Button, ctl::calculate, "计 算", 6600, 3600, 1455, 495)
                                .withFont({"黑体", 14.25, false});
        calculate.picture = "calc_button";
        c.push_back(calculate);
        // The show and hide buttons share one rectangle; only the show button is visible when the
        // form opens.
        c.push_back(make(Kind::Button, ctl::showDiagram, "图例", 1680, 2880, 615, 375));
        c.push_back(make(Kind::Button, ctl::hideDiagram, "关闭", 1680, 2880, 615, 375).hidden());
        // The diagram lies in front of the purpose group while it shows.
        Control diagram = make(Kind::Picture, ctl::diagram, "", 1440, 3360, 1935, 1695).hidden();
        // The diagram starts hidden and covers the purpose group's area, so that group cannot be
        // seen while the diagram shows.
        diagram.picture = "form9_spacing";
        c.push_back(diagram);

        c.push_back(make(Kind::Label, ctl::outputHeading, "计算结果", 0, 4920, 1455, 495)
                        .withFont({"黑体", 15.75, false})
                        .colours(black));
        // The result boxes run along the bottom, each under its dark blue caption; the pull-out
        // and adhesive boxes sit slightly higher than the others.
        c.push_back(caption(ctl::tensionLengthCaption, "受拉钢筋锚固长度", 120, 5280, 975, 615, darkBlue));
        c.push_back(ui::box(ctl::tensionLength, 120, 5760, 975, 375));
        c.push_back(caption(ctl::compressionLengthCaption, "受压钢筋锚固长度", 1560, 5280, 1095, 615, darkBlue));
        c.push_back(ui::box(ctl::compressionLength, 1560, 5760, 975, 375));
        c.push_back(caption(ctl::minThicknessCaption, "植筋混凝土构件最小厚度", 2880, 5280, 1575, 495, darkBlue));
        c.push_back(ui::box(ctl::minThickness, 2880, 5760, 975, 375));
        c.push_back(caption(ctl::pullOutCaption, "抗拔力设计值", 4560, 5280, 1575, 255, darkBlue));
        c.push_back(ui::box(ctl::pullOut, 4680, 5640, 1095, 375));
        c.push_back(caption(ctl::adhesiveCaption, "植筋用胶", 6720, 5280, 975, 255, darkBlue));
        c.push_back(ui::box(ctl::adhesive, 6720, 5640, 975, 375));

        // Pairs each box, and the diagram, with a readable name taken from its on-screen caption.
        ui::nameControls(f, {{ctl::barDiameter, "钢筋直径"},
                             {ctl::cover, "保护层厚度"},
                             {ctl::barSpacing, "植筋间距S1"},
                             {ctl::edgeDistance, "植筋边距S2"},
                             {ctl::temperatureFactor, "使用环境的温度影响系数"},
                             {ctl::moistureFactor, "混凝土孔壁潮湿影响系数"},
                             {ctl::tensionLength, "受拉钢筋锚固长度"},
                             {ctl::compressionLength, "受压钢筋锚固长度"},
                             {ctl::minThickness, "植筋混凝土构件最小厚度"},
                             {ctl::pullOut, "抗拔力设计值"},
                             {ctl::adhesive, "植筋用胶"},
                             {ctl::diagram, "植筋间距与边距图例"}});
        // These texts restate the design rules: the diameter range, 5d and 2.5d, the factor
        // minima, the length formulas and the adhesive conditions. When a rule in
        // anchorage_design.cpp changes, its text here must change with it.
        ui::describeControls(
            f, {{ctl::barDiameter,
                 "d，植筋直径，单位mm，须在6～32之间；As=π·d²/4；直径系数d≤20取1.0、≤25取1.1、"
                 "其余1.2；另用于间距边距检查、最小长度10d与最小厚度。"},
                {ctl::cover, "保护层厚度，单位mm：仅作记录，计算不使用此值。"},
                {ctl::barSpacing,
                 "S1，植筋间距（钢筋中心之间），单位mm，不得小于5d；与S2一起决定C30及以上的粘结强度fbd"
                 "和植筋用胶。"},
                {ctl::edgeDistance,
                 "S2，植筋边距（构件边缘至钢筋中心），单位mm，不得小于2.5d；与S1一起决定C30及以上的"
                 "粘结强度fbd和植筋用胶。"},
                {ctl::temperatureFactor,
                 "使用环境的温度影响系数，无单位，默认1（常温），不应小于1.0；与构件系数、潮湿系数相乘后"
                 "计入受力植筋锚固长度ld。"},
                {ctl::moistureFactor,
                 "混凝土孔壁潮湿影响系数，无单位，默认1.1（一般情况），不应小于1.1；与构件系数、温度系数"
                 "相乘后计入受力植筋锚固长度ld。"},
                {ctl::tensionLength,
                 "受拉钢筋锚固长度，单位mm：受力植筋取ld=构件×潮湿×温度×抗震系数×ls，且不小于"
                 "max(0.3ls,10d,100)，ls=0.2·直径系数·d·fy/fbd；构造植筋取max(0.3ls,10d,100)；悬挑构件最小长度×1.5。"},
                {ctl::compressionLength,
                 "受压钢筋锚固长度，单位mm：受力植筋取ld且不小于max(0.6ls,10d,100)，构造植筋取"
                 "max(0.6ls,10d,100)，悬挑构件最小长度×1.5；ls=0.2·直径系数·d·fy/fbd。"},
                {ctl::minThickness,
                 "植筋混凝土构件最小厚度，单位mm：所显示的受拉或受压锚固长度+2·(d+6)；切换受拉/受压钢筋时随之改变。"},
                {ctl::pullOut, "抗拔力设计值，单位kN：fy·As，As=π·d²/4；选受压钢筋时不显示。"},
                {ctl::adhesive,
                 "植筋用胶：悬挑结构构件、重要非悬挑构件、d>22或S1≥6d且S2≥3d时为A级胶；"
                 "一般构件d≤22且间距较小时为A级胶或B级胶。"},
                {ctl::calculate,
                 "计算锚固长度、抗拔力、用胶与构件最小厚度。计算后右键菜单“导出计算书(Word)…”（Ctrl+E）"
                 "导出Word计算书（.rtf），含工程信息、公式、代入数值与全部中间值及签字栏。"}});
        // Tab follows the screen: rows from the top, each from the left.
        f.tabOrder = ui::readingOrder(f);
        // The tab order is set only after every control has been added, so readingOrder sees them
        // all.
        return f;
    }();
    // The same Form is returned on every call.
    return form;
}

}  // namespace anchorage
