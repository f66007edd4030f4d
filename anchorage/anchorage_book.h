#pragma once
// The anchorage sheet's calculation book in Word (RTF): the inputs, each
// step of the design with its formula, the figures put in and the result,
// and the conclusion, all from the design's input and outcome.
#include <cstdint>
#include <string>

#include "anchorage/anchorage_design.h"
#include "anchorage/anchorage_report.h"
#include "materials/materials.h"
#include "report/book.h"

namespace anchorage {

// A calculation that reached its lengths, as the sheet keeps it for the
// book.
struct BookData {
    Input in;
    Outcome out;
    materials::SteelBar steel;
    materials::Concrete concrete;
    std::string seismicZone;    // "七度区"
    std::string siteClass;      // "二类"
    std::string member;         // "重要非悬挑构件"
    double cover = 0;           // recorded only, mm
    bool tension = true;        // the tension length shows (else the compression length)
    std::int16_t thickness = 0; // least member thickness as shown, mm
    ResultTexts results;        // the result boxes as the sheet shows them
};

std::string book(const BookData& data, const report::BookHead& head);
// The same as a document, for a project's book to take as a chapter.
report::rtf::Document bookDocument(const BookData& data, const report::BookHead& head);

}  // namespace anchorage
