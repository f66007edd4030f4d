#pragma once
// The Qt face of the services: message boxes, dialogs, printing, the clock,
// and the windows of the program, which a form::WindowHost keeps (each
// open at most once, closed after its handler, the menu back after the last
// sheet); this face only draws them.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/form_window.h"
#include "form/services.h"
#include "form/window_host.h"

class QPrinter;

namespace app {

// Prints lines of text (report::printableLines) on a printer set up
// already: long lines wrapped within the printer's margins, as many pages
// as it takes, in a Hei face whose text copies out of a PDF file as printed.
void printText(QPrinter& printer, const std::vector<std::string>& lines);

class QtServices final : public form::Services, private form::WindowFace {
public:
    QtServices();
    ~QtServices() override;

    // The windows that can be opened, each with the factory of its core.
    form::WindowCatalogue& catalogue() { return host_.catalogue(); }
    // The open window, or nullptr.
    FormWindow* window(form::Window window) const;
    // The same by name, for tools and tests; a name that is no window's is a
    // programming error (std::logic_error).
    FormWindow* window(const std::string& name) const;

    void message(const std::string& text) override;
    Answer askYesNoCancel(const std::string& text) override;
    std::optional<std::string> inputBox(const std::string& prompt) override;
    std::optional<std::string> saveDialog(const std::string& initialName, const std::string& fileType) override;
    std::optional<std::string> saveFileDialog(const std::string& initialName, const std::string& fileType,
                                              const std::string& pattern) override;
    void runDialog(form::DialogCore& dialog) override;
    bool printReport(const std::string& documentName, const std::string& utf8Text) override;
    files::FileSystem& files() override { return files_; }
    numbers::DateTime now() override;
    void openWindow(form::Window window) override;
    void closeWindow(form::Window window) override;

private:
    std::unique_ptr<form::WindowView> createView(form::FormCore& core) override;
    void later(std::function<void()> task) override;
    // The window in front, to which modal boxes belong.
    QWidget* activeParent() const;
    // Where the save dialog opens and a PDF file is proposed: the folder of
    // the last report saved or printed to a file in this run, else the
    // working folder. Nothing of it outlives the run.
    QString folder() const;

    QObject tasks_;  // what `later` runs waits with it
    form::WindowHost host_;
    files::LocalFileSystem files_;
    QString folder_;
};

// Loads Qt's Simplified Chinese texts (dialog labels and buttons) whatever
// the system's language; false, silently, when they are not installed.
bool loadQtTranslation();

}  // namespace app
