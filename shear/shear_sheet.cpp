#include "shear/shear_sheet.h"

#include "common/numeric.h"
#include "materials/materials.h"
#include "report/report_writer.h"

namespace shear {

namespace {

constexpr const char* crlf = "\r\n";

struct HoopForm {
    int index;
    double psi3, psi15, step;
};
const HoopForm hoopForms[] = {
    {0, 1.0, 0.68, 0.32},
    {1, 0.92, 0.63, 0.29},
    {2, 0.85, 0.58, 0.27},
};

}  // namespace

ShearSheet::ShearSheet(common::Services& host) : FormCore(host, shearForm()) {
    // Whole-number boxes: the leading number, halves to even. A number
    // beyond the field's range is remembered and refused by the calculation.
    const struct {
        const char* box;
        std::int16_t ShearSheet::*field;
    } integers[] = {
        {"Text1", &ShearSheet::b}, {"Text2", &ShearSheet::h},  {"Text4", &ShearSheet::a},
        {"Text5", &ShearSheet::n}, {"Text6", &ShearSheet::Sf}, {"Text8", &ShearSheet::s},
    };
    for (const auto& entry : integers) {
        const std::string box = entry.box;
        const auto field = entry.field;
        onChange(box, [this, box, field] {
            const auto value = common::toInt16(common::leadingNumber(text(box)));
            this->*field = value.value_or(0);
            if (value) outOfRange_.erase(box);
            else outOfRange_.insert(box);
        });
    }
    onChange("Text3", [this] { V = common::leadingNumber(text("Text3")); });
    onChange("Text7", [this] { hf = common::leadingNumber(text("Text7")); });
    onChange("Text9", [this] {
        const double value = common::leadingNumber(text("Text9"));
        const auto layers = common::toInt16(value);
        nf = layers.value_or(0);
        if (layers) outOfRange_.erase("Text9");
        else outOfRange_.insert("Text9");
        if (layers ? *layers > 4 : value > 0) {
            services().message("不能超过4层");
            setText("Text9", "4");
        }
    });
    onChange("Text10", [this] {
        diameterPending_ = true;
        const double d = common::leadingNumber(text("Text10"));
        Asv = d * 3.1415926 * d / 4;
    });
    onEditFinished("Text10", [this] { checkDiameter(); });

    onOptionClick("Option1", [this](int index) {
        if (const materials::Concrete* row = materials::concrete(materials::shear::concrete, index)) {
            fc = row->fc;
            ft = row->ft;
            concreteGrade = row->grade;
        }
    });
    onOptionClick("Option4", [this](int index) {
        if (const materials::SteelBar* row = materials::steelBar(materials::shear::stirrup, index)) {
            fyv = static_cast<std::int16_t>(row->strength);
            stirrupGrade = row->grade;
        }
    });
    onOptionClick("Option2", [this](int index) {
        if (const materials::SheetGrade* row = materials::sheetGrade(materials::shear::sheet, index)) {
            ff = row->ff;
            setText("Label19", row->description);
        }
    });
    onOptionClick("Option7", [this](int index) {
        if (const materials::SheetThickness* row = materials::sheetThickness(materials::shear::thickness, index)) {
            tf = row->tf;
            setText("Label24", std::string(row->caption) + "mm");
        }
    });
    onOptionClick("Option6", [this](int index) {
        for (const HoopForm& form : hoopForms) {
            if (form.index != index) continue;
            hoopForm = text("Option6_" + std::to_string(index));
            psiVb3 = form.psi3;
            psiVb15 = form.psi15;
            psiVbStep = form.step;
        }
    });
    onOptionClick("Option5", [this](int index) { chooseLoadType(index); });

    onClick("Command1", [this] {
        checkDiameter();
        calculate();
    });
    onClick("Command4", [this] {
        checkDiameter();
        writeReport();
    });
    onClick("Command2", [this] { this->services().openWindow("Form5"); });
    onClick("Command5", [this] { this->services().openWindow("Form5"); });
    onClick("Command3", [this] { this->services().openWindow("Form6"); });
}

void ShearSheet::formLoad() {
    setText("Text1", "250");
    setText("Text2", "500");
    setText("Text3", "200");
    setText("Text4", "25");
    setText("Text5", "2");
    setText("Text6", "200");
    setText("Text8", "200");
    setText("Text9", "1");
    setText("Text7", "300");
    setText("Text10", "8");
    diameterPending_ = false;
    select("Option1_9");
    select("Option4_0");
    select("Option2_0");
    select("Option5_2");
    select("Option6_1");
    select("Option7_0");
    setText("Label32", common::dateTimeText(services().now()));
}

void ShearSheet::checkDiameter() {
    if (!diameterPending_) return;
    diameterPending_ = false;
    if (common::leadingNumber(text("Text10")) < 4) {
        services().message("数据不正确，请重新输入");
        setText("Text10", "6");
        diameterPending_ = false;
    }
}

void ShearSheet::chooseLoadType(int index) {
    if (index == 2) {
        loadType = 2;
        lambda = 3;
        loadTypeText = std::string("均布荷载") + crlf + "程序默认剪跨比：λ=3";
        return;
    }
    if (index != 1 && index != 0) return;
    const bool concentrated = index == 1;
    loadType = concentrated ? 1 : 3;
    const auto answer = services().inputBox(concentrated ? "请输入此梁上集中荷载至支座或节点边缘的距离"
                                                         : "请输入此梁上荷载距离支座或节点边缘的距离");
    // The whole answer must be a number; anything else counts as 0.
    const auto number = answer ? common::strictNumber(*answer) : std::nullopt;
    ao = number.value_or(0);
    const int depth = int{h} - int{a};
    // A depth of zero leaves the ratio without a value: the answer cannot
    // be used, as a zero distance cannot.
    if (ao <= 0 || depth == 0) {
        services().message(concentrated ? "数据失常请核实，程序默认剪跨比为1.5" : "数据不合理，程序默认剪跨比λ为1.5");
        lambda = 1.5;
        loadTypeText = concentrated ? std::string("集中荷载：未正确输入荷载至支座或节点边缘距离") + crlf +
                                          "程序默认剪跨比λ为：1.5"
                                    : std::string("其它荷载：未正确输入荷载至支座或节点边缘距离") + crlf +
                                          "故程序默认剪跨比λ为：1.5";
        return;
    }
    const double ratio = ao / depth;
    loadTypeText = std::string(concentrated ? "集中荷载:集中荷载至支座或节点边缘的距离ao为："
                                            : "其它荷载:其它荷载至支座或节点边缘的距离ao为：") +
                   common::generalForm(ao) + "mm" + crlf + "计算剪跨比为：ao/ho=" + common::generalForm(ratio);
    if (ratio < 1.5) {
        lambda = 1.5;
        loadTypeText += std::string(crlf) + (concentrated ? "λ=≤1.5,取λ=1.5" : "λ≤1.5,取λ=1.5");
    } else if (ratio > 3) {
        lambda = 3;
        loadTypeText += std::string(crlf) + "λ≥3.0,取λ=3.0";
    } else {
        lambda = ratio;
    }
}

std::array<std::string, 8> ShearSheet::sections() const {
    return {basicInfoText, sectionLimitText, verdictText,    psiText,
            widthText,     spacingText,      waistStripText, outputText};
}

std::string ShearSheet::assembledReport() const {
    return report::assemble(report::shearStyle(), sections(), text("Label32"));
}

void ShearSheet::writeReport() {
    reportText = assembledReport();
    report::writeReport(services(), report::shearStyle(), reportText);
}

void ShearSheet::printReport() {
    checkDiameter();
    report::printReport(services(), report::shearStyle(), assembledReport());
}

}  // namespace shear
