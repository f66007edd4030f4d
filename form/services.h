#pragma once
// Everything a sheet needs from outside itself: message boxes, the question
// and input boxes, the save and print dialogs, files, the clock, and opening
// or closing windows. The Qt layer implements it; tests use a scripted fake.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/datetime.h"
#include "form/dialog_texts.h"
#include "form/project_info.h"
#include "form/project_port.h"
#include "form/windows.h"
#include "files/file_system.h"

namespace form {

class DialogCore;

class Services {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Services() = default;

    // Modal box titled with the application's title, one OK button, no icon.
    virtual void message(const std::string& text) = 0;
    // Modal question with Yes, No and Cancel, Yes the default. Closing the
    // box counts as Cancel.
    virtual Answer askYesNoCancel(const std::string& text) = 0;
    // Modal input box with a prompt and an empty answer; nullopt on Cancel.
    virtual std::optional<std::string> inputBox(const std::string& prompt) = 0;
    // Modal save dialog; the chosen path, or nullopt on Cancel.
    virtual std::optional<std::string> saveDialog(const std::string& initialName,
                                                  const std::string& fileType) = 0;
    // The same listing the files of `pattern` ("*.rtf") beside the folders,
    // under the type `fileType`. A face that has no such dialog lists its
    // reports.
    virtual std::optional<std::string> saveFileDialog(const std::string& initialName, const std::string& fileType,
                                                      const std::string& pattern) {
        (void)pattern;
        return saveDialog(initialName, fileType);
    }
    // Modal open dialog listing the files of `pattern` ("*.jgproj") under
    // `fileType`; the chosen path, or nullopt on Cancel.
    virtual std::optional<std::string> openFileDialog(const std::string& fileType, const std::string& pattern) {
        (void)fileType;
        (void)pattern;
        return std::nullopt;
    }
    // The text on the clipboard (rows copied from a spreadsheet), or nullopt.
    virtual std::optional<std::string> clipboardText() { return std::nullopt; }
    // Shows a dialog's window (its core loaded) modally, until the core has
    // finished or the user closes the window, which dismisses the core. A
    // face without such windows dismisses it at once.
    virtual void runDialog(DialogCore& dialog);
    // Modal print dialog, then the text printed on the printer chosen in it
    // (a PDF file among them): one line per CR LF, long lines wrapped, as
    // many pages as it takes. `documentName` names the print job. False on
    // Cancel.
    virtual bool printReport(const std::string& documentName, const std::string& utf8Text) = 0;
    virtual files::FileSystem& files() = 0;
    virtual numbers::DateTime now() = 0;

    // Opens the window, or brings it to the front when it is open already
    // (its inputs kept).
    virtual void openWindow(Window window) = 0;
    // Closes and discards the window, if it is open. A window may close
    // itself from its own handler; it goes once the handler ends.
    virtual void closeWindow(Window window) = 0;

    // The project block of the calculation books, as last given in this run.
    ProjectInfo& bookProject() { return bookProject_; }

    // The open project the sheets save their members to; none in a run
    // without projects (a test of one sheet).
    ProjectPort* project() { return project_.get(); }
    void adoptProject(std::unique_ptr<ProjectPort> project) { project_ = std::move(project); }

private:
    ProjectInfo bookProject_;
    std::unique_ptr<ProjectPort> project_;
};

}  // namespace form
