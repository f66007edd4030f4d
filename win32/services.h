#pragma once
// The Windows side of the services: message boxes, the input box, the save
// and print dialogs, files, the clock; the program's windows are kept by a
// form::WindowHost, for which this face makes and draws them.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "form/services.h"
#include "form/window_host.h"
#include "win32/form_window.h"

namespace win32 {

class Win32Services final : public form::Services, private form::WindowFace {
public:
    Win32Services();
    ~Win32Services() override;

    // The windows that can be opened, each with the factory of its core.
    form::WindowCatalogue& catalogue() { return host_.catalogue(); }
    // The open window, or nullptr.
    FormWindow* window(form::Window window) const;
    // The open window of the program that `hwnd` belongs to, or nullptr.
    FormWindow* windowOf(HWND hwnd) const;

    // Runs an event the user gave the window of `core`, then shows its state.
    void deliver(form::FormCore& core, const std::function<void()>& event) { host_.deliver(core, event); }

    void message(const std::string& text) override;
    Answer askYesNoCancel(const std::string& text) override;
    std::optional<std::string> inputBox(const std::string& prompt) override;
    std::optional<std::string> saveDialog(const std::string& initialName, const std::string& fileType) override;
    std::optional<std::string> saveFileDialog(const std::string& initialName, const std::string& fileType,
                                              const std::string& pattern) override;
    // The dialog's window from its layout, owned by the window in front,
    // which waits with the program's other windows until it has ended.
    void runDialog(form::DialogCore& dialog) override;
    bool printReport(const std::string& documentName, const std::string& utf8Text) override;
    files::FileSystem& files() override { return files_; }
    numbers::DateTime now() override;
    // The program ends once the last of its windows has closed.
    void openWindow(form::Window window) override;
    void closeWindow(form::Window window) override;

private:
    std::unique_ptr<form::WindowView> createView(form::FormCore& core) override;
    void later(std::function<void()> task) override;
    static LRESULT CALLBACK hostProc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    // The window in front, to which modal boxes belong.
    HWND owner() const;

    HWND tasks_ = nullptr;  // a message-only window: what `later` runs waits in its queue
    form::WindowHost host_;
    files::LocalFileSystem files_;
    std::wstring folder_;  // of the last report saved in this run
};

}  // namespace win32
