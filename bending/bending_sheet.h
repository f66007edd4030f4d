#pragma once
// The bending sheet (form3): a rectangular beam strengthened in bending by a
// carbon-fibre sheet bonded to its tension face. This holds the sheet's
// fields and the handlers of its inputs.
#include <array>
#include <cstdint>
#include <string>

#include "common/form_core.h"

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
    double a = 0;        // cover, mm
    double Mok = 0;      // moment before strengthening, kN·m
    double fc = 0, ft = 0;
    std::string concreteGrade;
    double fy = 0;
    std::string steelGrade;
    double ff = 0, ef = 0;
    double tf = 0;
    std::int16_t nf = 0;
    std::int16_t barRows = 0;
    std::string barRowsText;

    // Report sections, in report order. Each is replaced as a whole when a
    // calculation reaches the step that builds it.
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
    void calculate();    // Command1_Click
    void writeReport();  // Command2_Click
};

}  // namespace bending
