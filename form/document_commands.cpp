/*
 * Carries a calculation out of the program. writeReport and printReport work only once the report
 * says it is calculated, and exportBook only once a verdict is given. Every question and dialog
 * goes through the services, and every file goes through the services' file system, so a failed
 * write ends in one message naming the path.
 */
#include "form/document_commands.h"

#include "form/dialog_texts.h"
#include "form/project_dialog.h"
#include "numbers/text.h"
#include "report/gbk.h"

namespace form {

namespace {

// Whether a calculation has written the report; if not, says so.
bool calculated(Services& services, const report::BeamReport& report) {
    if (report.calculated()) return true;
    services.message(dialog::calculateFirst);
    return false;
}

}  // namespace

void writeReport(Services& services, const report::BeamReport& report, const std::string& timeCaption) {
    if (!calculated(services, report)) return;
    const report::ReportStyle& style = report.style();
    const auto first = services.saveDialog(style.firstName, style.fileType);
    if (!first) return;
    // The report text, ended by a line break, is converted to GBK once, and the same bytes go to
    // whichever file is chosen below.
    const std::string bytes = report::toGbk(report.text(timeCaption) + numbers::crlf);
    files::FileSystem& files = services.files();
    std::string target = report::targetPath(*first);
    bool written;
    if (files.exists(target)) {
        switch (services.askYesNoCancel(dialog::bookExists)) {
        case Services::Answer::Yes:
            written = files.replace(target, bytes);
            break;
        // No asks for a second name and adds to that file without a further question, whether or
        // not it exists.
        case Services::Answer::No: {
            const auto second = services.saveDialog(style.secondName, style.fileType);
            if (!second) return;
            target = report::targetPath(*second);
            written = files.append(target, bytes);
            break;
        }
        // Cancel, or any other answer, writes nothing and says nothing.
        default:
            return;
        }
    } else {
        written = files.append(target, bytes);
    }
    if (!written) services.message(dialog::bookNotSaved + target);
}

void printReport(Services& services, const report::BeamReport& report, const std::string& timeCaption) {
    if (!calculated(services, report)) return;
    services.printReport(report.style().firstName, report.text(timeCaption));
}

void exportBook(Services& services, bool hasVerdict, const std::function<std::string(const report::BookHead&)>& make) {
    if (!hasVerdict) {
        services.message(dialog::calculateFirst);
        return;
    }
    ProjectDialog asked(services, services.bookProject());
    asked.load();
    services.runDialog(asked);
    if (!asked.accepted()) return;
    // The accepted answers are stored back into the services, so the next export opens the dialog
    // with them.
    services.bookProject() = asked.info();
    const report::BookHead head{services.bookProject(), services.now()};
    const auto chosen = services.saveFileDialog(report::proposedBookName(head.project.member), dialog::bookFileType,
                                                dialog::bookFiles);
    if (!chosen) return;
    const std::string target = report::bookPath(*chosen);
    files::FileSystem& files = services.files();
    // No and Cancel both end the export here.
    if (files.exists(target) && services.askYesNoCancel(dialog::bookExists) != Services::Answer::Yes) return;
    if (!files.replace(target, make(head))) services.message(dialog::bookNotSaved + target);
}

}  // namespace form
