#pragma once
// The calculation report of a beam sheet: its text, laid out from the
// sheet's eight sections, the press of the report button that writes it as a
// GBK file under a name chosen in a save dialog, and its printing.
#include <array>
#include <string>

#include "form/services.h"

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

// Whether a calculation has written any of the sections; if none has, says
// "请先按“计算”完成计算，再生成计算书" and nothing is to be written or printed.
bool calculated(form::Services& services, const Sections& sections);

// One press of the report button. Cancel at any dialog or at the overwrite
// question ends it quietly; a report that cannot be written is reported in
// a message box with its path. An existing file is only ever replaced whole.
void writeReport(form::Services& services, const ReportStyle& style, const std::string& reportText);

// Prints the report through the print dialog, the job named as the file
// would be. Cancel ends it quietly.
void printReport(form::Services& services, const ReportStyle& style, const std::string& reportText);

// The report of a beam sheet: the sections its last calculation wrote,
// assembled, written and printed in the sheet's style. The time line is the
// time the sheet opened.
class BeamReport {
public:
    explicit BeamReport(const ReportStyle& style) : style_(style) {}

    const Sections& sections() const { return sections_; }
    void replace(Sections sections) { sections_ = std::move(sections); }
    // The report the report button would write now.
    std::string text(const std::string& timeCaption) const { return assemble(style_, sections_, timeCaption); }
    // The report button: nothing before a calculation (and it is said why).
    void write(form::Services& services, const std::string& timeCaption);
    // Ctrl+P: the same text through the print dialog.
    void print(form::Services& services, const std::string& timeCaption);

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
