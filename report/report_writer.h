#pragma once
// The calculation report of a beam sheet: its text, laid out from the
// sheet's eight sections, and the names its file and print job are offered
// under.
#include <array>
#include <string>

namespace report {

// What differs between the sheets.
struct ReportStyle {
    std::string titleLine;      // without its line end
    bool emptyLineAfterTitle;   // one empty line between title and body
    int emptyLinesAfterBody;    // empty lines before the time line
    std::string timePrefix;     // followed by the date label's caption
    std::string firstName;      // initial name of the first save dialog; the print job's name
    std::string secondName;     // initial name of the dialog after No
    std::string fileType;       // file-type text of both dialogs
};

const ReportStyle& bendingStyle();
const ReportStyle& shearStyle();

// The eight sections of a beam sheet's report, in report order; a section
// the last calculation did not reach is empty.
using Sections = std::array<std::string, 8>;

inline constexpr const char* banner =
    "**********************桐岚特种结构工作室荣誉出品************************";

// The assembled report: title, sections (each followed by CR LF), empty
// lines, the time line and the banner, with no line end after the banner.
std::string assemble(const ReportStyle& style, const Sections& sections, const std::string& timeCaption);

// The report of a beam sheet: the sections its last calculation wrote,
// assembled in the sheet's style. The time line is the time the sheet
// opened.
class BeamReport {
public:
    explicit BeamReport(const ReportStyle& style) : style_(style) {}

    const Sections& sections() const { return sections_; }
    void replace(Sections sections) { sections_ = std::move(sections); }
    // The report the report button would write now.
    std::string text(const std::string& timeCaption) const { return assemble(style_, sections_, timeCaption); }
    const ReportStyle& style() const { return style_; }
    // Whether a calculation has written any of the sections.
    bool calculated() const;

private:
    const ReportStyle& style_;
    Sections sections_;
};

// `chosen` ending in `suffix` (letters in either case), or with it added.
std::string withSuffix(const std::string& chosen, const std::string& suffix);

// The path a save dialog's choice is written to: ".doc" appended unless the
// name already ends in it (any case).
std::string targetPath(const std::string& chosen);

}  // namespace report
