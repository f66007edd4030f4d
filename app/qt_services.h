#pragma once
// The Qt face of the services: its message boxes, dialogs, printing and
// windows; what every face does around them (the refresh before a modal,
// the folder remembered, the window host) is form::FaceServices.
#include <QObject>
#include <QTimer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/form_window.h"
#include "form/face_services.h"

class QPrinter;

namespace app {

// Prints lines of text (report::printableLines) on a printer set up
// already: long lines wrapped within the printer's margins, as many pages
// as it takes, in a Hei face whose text copies out of a PDF file as printed.
void printText(QPrinter& printer, const std::vector<std::string>& lines);

class QtServices final : public form::FaceServices {
public:
    QtServices();
    ~QtServices() override;

    // The open window, or nullptr.
    FormWindow* window(form::Window window) const;
    // The same by name, for tools and tests; a name that is no window's is a
    // programming error (std::logic_error).
    FormWindow* window(const std::string& name) const;

    files::FileSystem& files() override { return files_; }
    numbers::DateTime now() override;

private:
    std::unique_ptr<form::WindowView> createView(form::FormCore& core) override;
    void later(std::function<void()> task) override;
    void showMessage(const std::string& text) override;
    Answer showQuestion(const std::string& text) override;
    std::optional<std::string> showInputBox(const std::string& prompt) override;
    std::optional<std::string> showSaveDialog(const std::string& initialName, const std::string& fileType,
                                              const std::string& pattern, const std::string& folder) override;
    std::optional<std::string> readClipboard() override;
    std::optional<std::string> showOpenDialog(const std::string& fileType, const std::string& pattern,
                                              const std::string& folder) override;
    void showDialog(form::DialogCore& dialog) override;
    Printed showPrintDialog(const std::string& documentName, const std::vector<std::string>& lines,
                            const std::string& folder) override;
    // The window in front, to which modal boxes belong.
    QWidget* activeParent() const;

    QObject tasks_;  // what `later` runs waits with it
    QTimer minutes_;
    files::LocalFileSystem files_;
};

// Loads Qt's Simplified Chinese texts (dialog labels and buttons) whatever
// the system's language; false, silently, when they are not installed.
bool loadQtTranslation();

}  // namespace app
