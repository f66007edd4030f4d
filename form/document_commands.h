#pragma once
// The commands that hand a calculation out of the program: the report
// button of a beam sheet (a GBK file under a name chosen in a save dialog),
// its printing (Ctrl+P), and the calculation book in Word (Ctrl+E). Each asks
// the dialogs it needs through the services, then has report/ lay the text
// out; report/ itself asks nothing.
#include <functional>
#include <string>

#include "form/services.h"
#include "report/book.h"
#include "report/report_writer.h"

namespace form {

// The report button. Before a calculation it says "请先按“计算”完成计算，再生成计算书"
// and does nothing else. Cancel at any dialog or at the overwrite question
// ends it quietly; a report that cannot be written is said with its path.
// An existing file is only ever replaced whole, or added to after No.
void writeReport(Services& services, const report::BeamReport& report, const std::string& timeCaption);

// Prints the report through the print dialog, the job named as the file
// would be; before a calculation, as writeReport. Cancel ends it quietly.
void printReport(Services& services, const report::BeamReport& report, const std::string& timeCaption);

// The export command. Before a calculation has reached a verdict it says
// "请先按“计算”完成计算，再生成计算书" and does nothing else. Otherwise it asks
// whom the book is for (the answers remembered for the run), where to save
// it, whether to replace a book that is there already, and writes the
// document `make` gives for the answers, through a temporary file; a book
// that cannot be written is said with its path.
void exportBook(Services& services, bool hasVerdict, const std::function<std::string(const report::BookHead&)>& make);

}  // namespace form
