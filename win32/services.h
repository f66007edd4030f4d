#pragma once
// The Windows side of the services: message boxes, the input box, the save
// and print dialogs, files, the clock; the program's windows are kept by a
// common::WindowHost, for which this face makes and draws them.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "common/services.h"
#include "common/window_host.h"
#include "win32/form_window.h"

namespace win32 {

class Win32Services final : public common::Services, private common::WindowFace {
public:
    Win32Services();
    ~Win32Services() override;

    // The windows that can be opened, each with the factory of its core.
    common::WindowCatalogue& catalogue() { return host_.catalogue(); }
    // The open window, or nullptr.
    FormWindow* window(common::Window window) const;
    // The open window of the program that `hwnd` belongs to, or nullptr.
    FormWindow* windowOf(HWND hwnd) const;

    // Runs an event the user gave the window of `core`, then shows its state.
    void deliver(common::FormCore& core, const std::function<void()>& event) { host_.deliver(core, event); }

    void message(const std::string& text) override;
    Answer askYesNoCancel(const std::string& text) override;
    std::optional<std::string> inputBox(const std::string& prompt) override;
    std::optional<std::string> saveDialog(const std::string& initialName, const std::string& fileType) override;
    std::optional<std::string> saveFileDialog(const std::string& initialName, const std::string& fileType,
                                              const std::string& pattern) override;
    // The dialog's window from its layout, owned by the window in front,
    // which waits with the program's other windows until it has ended.
    void runDialog(common::DialogCore& dialog) override;
    bool printReport(const std::string& documentName, const std::string& utf8Text) override;
    common::FileSystem& files() override { return files_; }
    common::DateTime now() override;
    // The program ends once the last of its windows has closed.
    void openWindow(common::Window window) override;
    void closeWindow(common::Window window) override;

private:
    std::unique_ptr<common::WindowView> createView(common::FormCore& core) override;
    void later(std::function<void()> task) override;
    static LRESULT CALLBACK hostProc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    // The window in front, to which modal boxes belong.
    HWND owner() const;

    HWND tasks_ = nullptr;  // a message-only window: what `later` runs waits in its queue
    common::WindowHost host_;
    common::LocalFileSystem files_;
    std::wstring folder_;  // of the last report saved in this run
};

}  // namespace win32
