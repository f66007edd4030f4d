/*
 * Implements the services for a face. Each call that shows a modal box first calls refreshAll on
 * the window host, then hands over to the face's own show functions. The folder of the last file
 * chosen in a save, open or print dialog is kept in folder_ and given to the next such dialog.
 */
#include "form/face_services.h"

#include "form/dialog_texts.h"
#include "form/project_dialog.h"
#include "report/printable.h"

namespace form {

FaceServices::FaceServices() : host_(*this, *this) {}

FaceServices::~FaceServices() = default;

void FaceServices::message(const std::string& text) {
    host_.refreshAll();
    showMessage(text);
}

Services::Answer FaceServices::askYesNoCancel(const std::string& text) {
    host_.refreshAll();
    return showQuestion(text);
}

std::optional<std::string> FaceServices::inputBox(const std::string& prompt) {
    host_.refreshAll();
    return showInputBox(prompt);
}

std::optional<std::string> FaceServices::saveDialog(const std::string& initialName, const std::string& fileType) {
    // Report saves always list the "*.doc" pattern; only the file type shown varies.
    return saveFileDialog(initialName, fileType, dialog::reportFiles);
}

std::optional<std::string> FaceServices::saveFileDialog(const std::string& initialName, const std::string& fileType,
                                                        const std::string& pattern) {
    host_.refreshAll();
    std::optional<std::string> chosen = showSaveDialog(initialName, fileType, pattern, folder_);
    if (chosen) rememberFolderOf(*chosen);
    return chosen;
}

std::optional<std::string> FaceServices::openFileDialog(const std::string& fileType, const std::string& pattern) {
    host_.refreshAll();
    std::optional<std::string> chosen = showOpenDialog(fileType, pattern, folder_);
    if (chosen) rememberFolderOf(*chosen);
    return chosen;
}

void FaceServices::runDialog(DialogCore& dialog) {
    host_.refreshAll();
    showDialog(dialog);
    // Closed some other way than its own buttons: as Cancel.
    if (!dialog.finished()) dialog.dismiss();
}

bool FaceServices::printReport(const std::string& documentName, const std::string& utf8Text) {
    host_.refreshAll();
    const Printed printed = showPrintDialog(documentName, report::printableLines(utf8Text), folder_);
    // Only a print that names a file moves the remembered folder.
    if (!printed.file.empty()) rememberFolderOf(printed.file);
    return printed.printed;
}

void FaceServices::openWindow(Window window) { host_.open(window); }

void FaceServices::closeWindow(Window window) {
    host_.close(window);
    // This is checked after each close, so closing the last open window calls lastWindowClosed.
    if (host_.openWindows().empty()) lastWindowClosed();
}

void FaceServices::rememberFolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos) return;
    // The root keeps its separator: "/" and "C:\".
    folder_ = path.substr(0, slash == 0 || (slash == 2 && path[1] == ':') ? slash + 1 : slash);
}

}  // namespace form
