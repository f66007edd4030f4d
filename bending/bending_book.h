#pragma once
// The bending sheet's calculation book in Word (RTF): the inputs and
// materials, each step of the design with its formula, the figures put in
// and the result, and the conclusion, all from the design's input and
// outcome.
#include <string>

#include "bending/bending_design.h"
#include "bending/bending_report.h"
#include "materials/materials.h"
#include "report/book.h"

namespace bending {

// A calculation that reached its verdict, as the sheet keeps it for the
// book.
struct BookData {
    Input in;
    Outcome out;
    materials::Concrete concrete;
    materials::SteelBar steel;
    materials::SheetGrade sheetGrade;
    std::string memberClass;  // "重要构件"
    ResultTexts results;      // the result fields as the sheet shows them
};

// Whether an outcome carries a verdict a book can be written for.
bool hasVerdict(const Outcome& out);

std::string book(const BookData& data, const report::BookHead& head);
// The same as a document, for a project's book to take as a chapter.
report::rtf::Document bookDocument(const BookData& data, const report::BookHead& head);

}  // namespace bending
