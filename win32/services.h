#pragma once
// The Windows side of the services: message boxes, the input box, the save
// and print dialogs, files, the clock, and the windows of the program, each
// of which exists at most once.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/services.h"
#include "win32/form_window.h"

namespace win32 {

class Win32Services final : public common::Services {
public:
    using Factory = std::function<std::unique_ptr<common::FormCore>(common::Services&)>;

    Win32Services();
    ~Win32Services() override;

    void registerForm(common::Window window, Factory factory);
    // The open window, or nullptr.
    FormWindow* window(common::Window window) const;
    // The window of the program that `hwnd` belongs to, or nullptr.
    FormWindow* windowOf(HWND hwnd) const;
    bool anyOpen() const { return !windows_.empty(); }

    // Discards a window that was asked to close once its handler has ended.
    void discardLater(FormWindow* window);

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
    static LRESULT CALLBACK hostProc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    void discard(FormWindow* window);
    // The window in front, to which modal boxes belong.
    HWND owner() const;
    // Shows the state of every open window before a modal box appears.
    void refreshAll();

    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<FormWindow>> windows_;
    std::vector<std::unique_ptr<FormWindow>> leaving_;  // closed, their handler still running
    HWND host_ = nullptr;  // a message-only window: closed windows go from here
    common::LocalFileSystem files_;
    std::wstring folder_;  // of the last report saved in this run
};

// Registers every window of the program with its core.
void registerForms(Win32Services& services);

}  // namespace win32
