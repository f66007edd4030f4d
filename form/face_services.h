#pragma once
// The services as every face gives them. A face shows its own boxes,
// dialogs and windows; what is the same on every face is here: each open
// window shows its present state before a modal box appears, the save
// dialog and a file printed to open in the folder last written to in this
// run, a report prints as its printable lines, and the program's windows
// are kept by one window host.
#include <string>
#include <vector>

#include "form/services.h"
#include "form/window_host.h"

namespace form {

class FaceServices : public Services, protected WindowFace {
public:
    FaceServices();
    ~FaceServices() override;

    // The windows that can be opened, each with the factory of its core.
    WindowCatalogue& catalogue() { return host_.catalogue(); }
    WindowHost& host() { return host_; }
    const WindowHost& host() const { return host_; }

    void message(const std::string& text) final;
    Answer askYesNoCancel(const std::string& text) final;
    std::optional<std::string> inputBox(const std::string& prompt) final;
    std::optional<std::string> saveDialog(const std::string& initialName, const std::string& fileType) final;
    std::optional<std::string> saveFileDialog(const std::string& initialName, const std::string& fileType,
                                              const std::string& pattern) final;
    std::optional<std::string> openFileDialog(const std::string& fileType, const std::string& pattern) final;
    std::optional<std::string> clipboardText() override { return readClipboard(); }
    void runDialog(DialogCore& dialog) final;
    bool printReport(const std::string& documentName, const std::string& utf8Text) final;
    void openWindow(Window window) final;
    void closeWindow(Window window) final;

    // Where the save dialog opens and a file printed to is proposed: the
    // folder of the last report, book or file printed to in this run; empty
    // before one (the working folder). Nothing of it outlives the run.
    const std::string& folder() const { return folder_; }

    // A face calls this every minute: the open project, changed since the
    // last minute, is copied for recovery.
    void minutePassed() {
        if (ProjectPort* open = project()) open->keepRecovery();
    }

protected:
    // The face's own modal boxes and dialogs, over the window in front.
    virtual void showMessage(const std::string& text) = 0;
    virtual Answer showQuestion(const std::string& text) = 0;
    virtual std::optional<std::string> showInputBox(const std::string& prompt) = 0;
    // The save dialog, opened in `folder` (empty: the working folder),
    // listing the files of `pattern` ("*.rtf") under `fileType`.
    virtual std::optional<std::string> showSaveDialog(const std::string& initialName, const std::string& fileType,
                                                      const std::string& pattern, const std::string& folder) = 0;
    // The clipboard's text, UTF-8; nullopt when it holds none.
    virtual std::optional<std::string> readClipboard() = 0;
    // The open dialog, in `folder` (empty: the working folder).
    virtual std::optional<std::string> showOpenDialog(const std::string& fileType, const std::string& pattern,
                                                      const std::string& folder) = 0;
    // Shows the dialog's window modally, the other windows waiting, until
    // the core has finished or the window is closed; its events go through
    // host().deliver, and the face registers the window with
    // host().beginModal for that.
    virtual void showDialog(DialogCore& dialog) = 0;
    // The print dialog, then the lines printed on the printer chosen in it,
    // long lines wrapped, as many pages as it takes; a file printed to (a
    // PDF) is proposed in `folder` under the document's name.
    struct Printed {
        bool printed = false;
        std::string file;  // the file printed to, if it was one
    };
    virtual Printed showPrintDialog(const std::string& documentName, const std::vector<std::string>& lines,
                                    const std::string& folder) = 0;
    // The last of the program's windows has closed.
    virtual void lastWindowClosed() {}

private:
    void rememberFolderOf(const std::string& path);

    WindowHost host_;
    std::string folder_;
};

}  // namespace form
