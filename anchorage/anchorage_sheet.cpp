#include "anchorage/anchorage_sheet.h"

#include <algorithm>

#include "common/numeric.h"

namespace anchorage {

namespace {

struct ConcreteRow {
    int index;
    const char* grade;
    std::int16_t gradeNo;
    double fbd;  // 0: set by the calculation from the spacing class
};
// Index 1 is C20 and index 0 is C25.
const ConcreteRow concreteRows[] = {
    {1, "C20", 1, 2.3}, {0, "C25", 2, 2.7}, {2, "C30", 3, 0},
    {3, "C35", 4, 0},   {4, "C40", 5, 0},   {5, "C45", 6, 0},
};

// Bond strength of the adhesive by grade and spacing class A, B, C.
struct BondRow {
    const char* grades[2];
    double byClass[3];
};
const BondRow bondRows[] = {
    {{"C30", "C35"}, {4.0, 3.6, 3.4}},
    {{"C40", "C45"}, {4.5, 4.0, 3.6}},
};

}  // namespace

AnchorageSheet::AnchorageSheet(common::Services& host) : FormCore(host, anchorageForm()) {
    onChange("Text1", [this] {
        d = common::leadingNumber(text("Text1"));
        As = d * 3.1416 * d / 4;
    });
    // The cover is kept but nothing depends on it; beyond the range of its
    // field it reads 0.
    onChange("Text2", [this] { cover = common::toInt16(common::leadingNumber(text("Text2"))).value_or(0); });
    onChange("Text3", [this] { S1 = common::leadingNumber(text("Text3")); });
    onChange("Text4", [this] { S2 = common::leadingNumber(text("Text4")); });
    onChange("Text8", [this] { moistureFactor = common::leadingNumber(text("Text8")); });
    onChange("Text9", [this] { temperatureFactor = common::leadingNumber(text("Text9")); });

    onOptionClick("Option1", [this](int index) {
        const std::int16_t strengths[] = {210, 300, 360};
        if (index >= 0 && index < 3) fy = strengths[index];
    });
    onOptionClick("Option2", [this](int index) {
        for (const ConcreteRow& row : concreteRows) {
            if (row.index != index) continue;
            concreteGrade = row.grade;
            gradeNo = row.gradeNo;
            if (row.fbd > 0) fbd = row.fbd;
        }
    });
    onOptionClick("Option3", [this](int index) {
        if (index < 0 || index > 3) return;
        zoneNo = static_cast<std::int16_t>(index + 1);
        // Under 六度区 the site classes 三类 and 四类 are not offered; a
        // selection among them stays as it was.
        setVisible("Option4_2", index != 0);
        setVisible("Option4_3", index != 0);
    });
    onOptionClick("Option4", [this](int index) {
        const std::int16_t classes[] = {2, 1, 3, 4};
        if (index >= 0 && index < 4) siteClassNo = classes[index];
    });
    onOptionClick("Option5", [this](int index) {
        const double member[] = {1.5, 1.15, 1.0};
        const double cantilever[] = {1.5, 1.0, 1.0};
        if (index < 0 || index > 2) return;
        memberFactor = member[index];
        cantileverFactor = cantilever[index];
    });
    onOptionClick("Option6", [this](int index) {
        if (index == 0) {
            hide("Label20");
            hide("Text10");
            show("Label12");
            show("Text6");
            show("Label13");
            show("Text5");
        } else if (index == 1) {
            hide("Label12");
            hide("Text6");
            show("Label20");
            show("Text10");
            hide("Label13");
            hide("Text5");
        }
    });
    onOptionClick("Option7", [this](int index) {
        if (index == 0) purposeNo = 1;
        else if (index == 1) purposeNo = 2;
    });
    onClick("Command1", [this] {
        show("Picture1");
        show("Command2");
    });
    onClick("Command2", [this] {
        hide("Picture1");
        hide("Command2");
    });
    onClick("Command3", [this] { calculate(); });
}

void AnchorageSheet::formLoad() {
    select("Option1_2");
    select("Option2_2");
    select("Option3_1");
    select("Option4_0");
    select("Option5_1");
    select("Option6_0");
    select("Option7_0");
    setText("Text1", "20");
    setText("Text2", "25");
    setText("Text3", "150");
    setText("Text4", "75");
    setText("Text8", "1.1");
    setText("Text9", "1");
}

void AnchorageSheet::calculate() {
    if (d < 6 || d > 32) {
        services().message("钢筋直径较少使用，请核实");
        return;
    }
    if (5 * d > S1) {
        services().message("植筋间距太小，不满足构造要求");
        return;
    }
    if (2.5 * d > S2) {
        services().message("植筋边距太小，不满足构造要求");
        return;
    }

    // Spacing class: A, B, or C where only the limits above are met.
    const int spacingClass = (S1 >= 7 * d && S2 >= 3.5 * d) ? 0 : (S1 >= 6 * d && S2 >= 3 * d) ? 1 : 2;
    double bond = fbd;
    for (const BondRow& row : bondRows)
        if (concreteGrade == row.grades[0] || concreteGrade == row.grades[1]) bond = row.byClass[spacingClass];

    const double pull = fy * As;
    const double factorD = d <= 20 ? 1.0 : d <= 25 ? 1.1 : 1.2;
    const double base = factorD * 0.2 * d * fy / bond;
    const double lengths = memberFactor * moistureFactor * temperatureFactor;
    double seismic = 1.0;
    if (gradeNo < 3) {
        const bool softSite = siteClassNo >= 3;
        seismic = zoneNo <= 1 ? 1.1 : zoneNo == 2 ? (softSite ? 1.25 : 1.1) : 1.25;
    }
    const double design = lengths * seismic * base;
    const double minTension = std::max({0.3 * base, 10 * d, 100.0}) * cantileverFactor;
    const double minCompression = std::max({0.6 * base, 10 * d, 100.0}) * cantileverFactor;
    const std::string tensionText = common::fixedForm(purposeNo == 1 ? design : minTension, 0) + "mm";
    const std::string compressionText = common::fixedForm(minCompression, 0) + "mm";

    // The thickness is based on the length of the result box that shows,
    // read back as written.
    std::optional<std::int16_t> thickness;
    const bool fromTension = visible("Text6");
    const bool hasLength = fromTension || visible("Text10");
    if (hasLength) {
        const double length = common::leadingNumber(fromTension ? tensionText : compressionText);
        thickness = common::toInt16(length + 2 * (d + 6));
    }
    // Only absurd factors get a length beyond any member: refused whole.
    if (!common::allFinite({pull, design, minTension, minCompression}) || (hasLength && !thickness)) {
        services().message("数据异常，请核实后输入");
        return;
    }

    fbd = bond;
    pullOut = pull;
    setText("Text5", common::fixedForm(pullOut / 1000, 1) + "KN");
    diameterFactor = factorD;
    ls = base;
    lengthFactor = lengths;
    seismicFactor = seismic;
    ld = design;
    setText("Text7", S1 >= 6 * d && S2 >= 3 * d ? "A级胶" : "A级胶或B级胶");
    setText("Text6", tensionText);
    setText("Text10", compressionText);
    if (!thickness) return;
    hMin = *thickness;
    setText("Text11", common::fixedForm(hMin, 0) + "mm");
}

}  // namespace anchorage
