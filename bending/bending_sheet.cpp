#include "bending/bending_sheet.h"

#include "common/numeric.h"
#include "materials/materials.h"
#include "report/report_writer.h"

namespace bending {

using common::leadingNumber;

BendingSheet::BendingSheet(common::Services& host) : FormCore(host, bendingForm()) {
    const struct {
        const char* box;
        double BendingSheet::*field;
    } boxes[] = {
        {"Text1", &BendingSheet::b},  {"Text2", &BendingSheet::h}, {"Text3", &BendingSheet::As},
        {"Text4", &BendingSheet::AsPrime}, {"Text5", &BendingSheet::M}, {"Text6", &BendingSheet::a},
        {"Text7", &BendingSheet::Mok},
    };
    for (const auto& box : boxes) {
        const std::string name = box.box;
        const auto field = box.field;
        onChange(name, [this, name, field] { this->*field = leadingNumber(text(name)); });
    }

    onOptionClick("Option1", [this](int index) {
        if (const materials::Concrete* row = materials::concrete(materials::bending::concrete, index)) {
            fc = row->fc;
            ft = row->ft;
            concreteGrade = row->grade;
        }
    });
    onOptionClick("Option2", [this](int index) {
        if (const materials::SteelBar* row = materials::steelBar(materials::bending::steel, index)) {
            fy = row->strength;
            steelGrade = row->grade;
        }
    });
    onOptionClick("Option3", [this](int index) {
        if (const materials::SheetGrade* row = materials::sheetGrade(materials::bending::sheet, index)) {
            ff = row->ff;
            ef = row->ef;
        }
    });
    onOptionClick("Option4", [this](int index) {
        if (const materials::SheetThickness* row = materials::sheetThickness(materials::bending::thickness, index))
            tf = row->tf;
    });
    onOptionClick("Option5", [this](int index) {
        // Member 0 lies under "一层" and selects nothing.
        if (const materials::LayerCount* row = materials::layerCount(materials::bending::layers, index))
            nf = static_cast<std::int16_t>(row->nf);
    });
    onOptionClick("Option6", [this](int index) {
        if (index == 0) {
            barRows = 1;
            barRowsText = "单排";
        } else if (index == 1) {
            barRows = 2;
            barRowsText = "双排及以上";
        }
    });
    onClick("Command1", [this] { calculate(); });
    onClick("Command2", [this] { writeReport(); });
    onClick("Command3", [this] { this->services().openWindow("Form8"); });
}

std::array<std::string, 8> BendingSheet::sections() const {
    return {basicDataText, materialText,  momentText,     capacityText,
            compressionZoneText, lagStrainText, sheetWidthText, resultText};
}

std::string BendingSheet::assembledReport() const {
    return report::assemble(report::bendingStyle(), sections(), text("Label28"));
}

void BendingSheet::writeReport() {
    reportText = assembledReport();
    report::writeReport(services(), report::bendingStyle(), reportText);
}

void BendingSheet::printReport() { report::printReport(services(), report::bendingStyle(), assembledReport()); }

void BendingSheet::formLoad() {
    setText("Text1", "250");
    setText("Text2", "500");
    setText("Text7", "150");
    setText("Text3", "1257");
    setText("Text4", "509");
    setText("Text5", "220");
    setText("Text6", "25");
    select("Option1_9");
    select("Option2_5");
    select("Option3_2");
    select("Option4_0");
    select("Option5_1");
    select("Option6_0");
    setText("Label28", common::dateTimeText(services().now()));
}

}  // namespace bending
