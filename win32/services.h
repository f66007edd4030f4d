#pragma once
// The Windows side of the services: its message boxes, the input box, the
// save and print dialogs and its windows; what every face does around them
// (the refresh before a modal, the folder remembered, the window host) is
// form::FaceServices.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "form/face_services.h"
#include "win32/form_window.h"

namespace win32 {

class Win32Services final : public form::FaceServices {
public:
    Win32Services();
    ~Win32Services() override;

    // The open window, or nullptr.
    FormWindow* window(form::Window window) const;
    // The open window of the program that `hwnd` belongs to, or nullptr.
    FormWindow* windowOf(HWND hwnd) const;

    // Runs an event the user gave the window of `core`, then shows its state.
    void deliver(form::FormCore& core, const std::function<void()>& event) { host().deliver(core, event); }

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
    // The dialog's window from its layout, owned by the window in front,
    // which waits with the program's other windows until it has ended.
    void showDialog(form::DialogCore& dialog) override;
    Printed showPrintDialog(const std::string& documentName, const std::vector<std::string>& lines,
                            const std::string& folder) override;
    // The program ends once the last of its windows has closed.
    void lastWindowClosed() override;
    static LRESULT CALLBACK hostProc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    // The window in front, to which modal boxes belong.
    HWND owner() const;

    HWND tasks_ = nullptr;  // a message-only window: what `later` runs waits in its queue
    files::LocalFileSystem files_;
};

}  // namespace win32
