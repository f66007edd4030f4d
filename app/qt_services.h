#pragma once
// The Qt side of the services: message boxes, dialogs, printing, the clock,
// and the windows of the application, each of which exists at most once.
#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/form_window.h"
#include "common/services.h"

class QPrinter;

namespace app {

// Prints plain text on a printer set up already: one line per CR LF, long
// lines wrapped within the printer's margins, as many pages as it takes, in
// a Hei face whose text copies out of a PDF file as printed. The area mark
// U+E010 shows as "²".
void printText(QPrinter& printer, const QString& text);

class QtServices final : public common::Services {
public:
    using Factory = std::function<std::unique_ptr<common::FormCore>(common::Services&)>;
    // How a window prints its report: the report button, whose context menu
    // offers printing as Ctrl+P does, and the core's print.
    struct Printing {
        std::string reportButton;
        std::function<void(common::FormCore&)> print;
    };

    QtServices();
    ~QtServices() override;

    // The window's core comes from `factory`; a window opened before it was
    // registered, or registered with another window's core, is a
    // programming error (std::logic_error).
    void registerForm(common::Window window, Factory factory, std::optional<Printing> printing = std::nullopt);
    // The open window, or nullptr.
    FormWindow* window(common::Window window) const;
    // The same by name, for tools and tests; a name that is no window's is a
    // programming error (std::logic_error).
    FormWindow* window(const std::string& name) const;

    void message(const std::string& text) override;
    Answer askYesNoCancel(const std::string& text) override;
    std::optional<std::string> inputBox(const std::string& prompt) override;
    std::optional<std::string> saveDialog(const std::string& initialName, const std::string& fileType) override;
    bool printReport(const std::string& documentName, const std::string& utf8Text) override;
    common::FileSystem& files() override { return files_; }
    common::DateTime now() override;
    void openWindow(common::Window window) override;
    void closeWindow(common::Window window) override;

private:
    // The window in front, to which modal boxes belong.
    QWidget* activeParent() const;
    // Shows the state of every open window before a modal box appears.
    void refreshAll();
    // Opens what follows the closing of `window` (app::openAfterClosing).
    void closed(common::Window window);
    // Where the save dialog opens and a PDF file is proposed: the folder of
    // the last report saved or printed to a file in this run, else the
    // working folder. Nothing of it outlives the run.
    QString folder() const;

    std::map<std::string, Factory> factories_;
    std::map<std::string, Printing> printing_;
    QHash<QString, FormWindow*> windows_;
    common::LocalFileSystem files_;
    QString folder_;
};

// Loads Qt's Simplified Chinese texts (dialog labels and buttons) whatever
// the system's language; false, silently, when they are not installed.
bool loadQtTranslation();

}  // namespace app
