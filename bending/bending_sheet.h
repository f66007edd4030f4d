#pragma once
// The bending sheet (form3): a rectangular beam strengthened in bending by a
// carbon-fibre sheet bonded to its tension face. This holds the sheet's
// fields and the handlers of its controls; the design is in
// bending_design.h, the texts it shows in bending_report.h.
#include <array>
#include <cstdint>
#include <string>

#include "bending/bending_design.h"
#include "common/form_core.h"
#include "materials/materials.h"

namespace bending {

const ui::Form& bendingForm();

class BendingSheet final : public common::FormCore {
public:
    explicit BendingSheet(common::Services& services);

    // Inputs, kept in step with every keystroke and option.
    double b = 0;        // beam width, mm
    double h = 0;        // beam height, mm
    double As = 0;       // tension bars, mm²
    double AsPrime = 0;  // compression bars, mm²
    double M = 0;        // moment after strengthening, kN·m
    double a = 0;        // bars' centroid to the face, mm
    double Mok = 0;      // moment before strengthening, kN·m
    materials::Concrete concrete;
    materials::SteelBar steel;
    materials::SheetGrade sheetGrade;
    materials::SheetThickness thickness;
    materials::LayerCount layers;
    std::int16_t barRows = 0;  // 1 one row, 2 two rows or more
    std::string barRowsText;

    // The design's input as the fields stand.
    Input input() const;

    // Report sections, in report order. A calculation that gets past the
    // input checks replaces them all; what it does not reach stays empty.
    std::string basicDataText;
    std::string materialText;
    std::string momentText;
    std::string capacityText;
    std::string compressionZoneText;
    std::string lagStrainText;
    std::string sheetWidthText;
    std::string resultText;
    std::array<std::string, 8> sections() const;

    // The report the report button would write now, assembled from the
    // sections and the date label.
    std::string assembledReport() const;
    // The report as last assembled by the report button.
    std::string reportText;

    // Prints the report the report button would write (Ctrl+P, or the
    // report button's context menu).
    void printReport();

private:
    void formLoad() override;
    void chooseBarRows(int index);  // the bar-rows options
    void calculate();               // the calculate button
    void show(const Input& in, const Outcome& out);
    void writeReport();             // the report button
    void openRebarAreaCalculator();
};

}  // namespace bending
