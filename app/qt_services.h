#pragma once
// The Qt side of the services: message boxes, dialogs, the clock, and the
// windows of the application, each of which exists at most once.
#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "app/form_window.h"
#include "common/services.h"

namespace app {

class QtServices final : public common::Services {
public:
    using Factory = std::function<std::unique_ptr<common::FormCore>(common::Services&)>;

    QtServices();
    ~QtServices() override;

    void registerForm(const std::string& name, Factory factory);
    // The open window of that name, or nullptr.
    FormWindow* window(const std::string& name) const;

    void message(const std::string& text) override;
    Answer askYesNoCancel(const std::string& text) override;
    std::optional<std::string> inputBox(const std::string& prompt) override;
    std::optional<std::string> saveDialog(const std::string& initialName, const std::string& fileType) override;
    common::FileSystem& files() override { return files_; }
    common::DateTime now() override;
    void openWindow(const std::string& name) override;
    void closeWindow(const std::string& name) override;

private:
    // The window in front, to which modal boxes belong.
    QWidget* activeParent() const;
    // Shows the state of every open window before a modal box appears.
    void refreshAll();

    std::map<std::string, Factory> factories_;
    QHash<QString, FormWindow*> windows_;
    common::LocalFileSystem files_;
};

// Registers every window of the program.
void registerForms(QtServices& services);

// Loads Qt's Simplified Chinese texts (dialog labels and buttons) whatever
// the system's language; false, silently, when they are not installed.
bool loadQtTranslation();

// Runs the program in the application already constructed: its name and
// icon, Qt's Chinese texts, the services, every window, the main menu;
// returns the exit code once the last window has closed.
int runProgram();

}  // namespace app
