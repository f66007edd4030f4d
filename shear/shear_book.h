#pragma once
// The shear sheet's calculation book in Word (RTF): the inputs and
// materials, each step of the design with its formula, the figures put in
// and the result, and the conclusion, all from the design's input and
// outcome.
#include <string>

#include "materials/materials.h"
#include "report/book.h"
#include "shear/shear_design.h"
#include "shear/shear_report.h"

namespace shear {

// A calculation that reached its verdict, as the sheet keeps it for the
// book.
struct BookData {
    Input in;
    Outcome out;
    materials::Concrete concrete;
    materials::SteelBar stirrupSteel;
    double stirrupDiameter = 0; // d, mm, as the calculation read it
    std::string hoopForm;       // the hoop form's caption
    double ao = 0;              // the distance answered for a concentrated or other load, mm
    ShearSpan span;             // the shear span the calculation formed
    materials::SheetGrade sheetGrade;
    std::string memberClass;    // "重要构件"
    ResultTexts results;        // the result fields as the sheet shows them
};

// Whether an outcome carries a verdict a book can be written for.
bool hasVerdict(const Outcome& out);

std::string book(const BookData& data, const report::BookHead& head);
// The same as a document, for a project's book to take as a chapter.
report::rtf::Document bookDocument(const BookData& data, const report::BookHead& head);

}  // namespace shear
