/*
 * Implements the Windows services around a hidden message-only window that carries both the tasks
 * queued by `later` and a one-minute timer, each handled in hostProc, which finds the services
 * object through the window's user data. Message boxes, input and file dialogs belong to
 * `owner()`. showDialog makes a dialog's window, disables every enabled program window and runs
 * its own message loop until the dialog has finished, then enables them again. Texts pass between
 * UTF-8 and UTF-16 through widen and narrow.
 */
#include "win32/services.h"

#include <vector>

#include "form/project_dialog.h"

#include "win32/dialogs.h"
#include "win32/printing.h"
#include "win32/wide.h"

namespace win32 {

namespace {

constexpr UINT laterMessage = WM_APP + 1;
constexpr wchar_t tasksClass[] = L"JiaguTasks";
constexpr UINT_PTR minuteTimer = 1;

}  // namespace

Win32Services::Win32Services() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = hostProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = tasksClass;
    RegisterClassExW(&wc);
    // HWND_MESSAGE gives a window that is never shown but still receives posted messages and timer
    // ticks.
    tasks_ = CreateWindowExW(0, tasksClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    // Until this pointer is set, hostProc reads null from the user data and skips minutePassed.
    SetWindowLongPtrW(tasks_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Every minute the open project is copied for recovery.
    SetTimer(tasks_, minuteTimer, 60000, nullptr);
}

Win32Services::~Win32Services() {
    KillTimer(tasks_, minuteTimer);
    // Clearing the pointer first means a timer message still queued after this point finds null
    // instead of a destroyed object.
    SetWindowLongPtrW(tasks_, GWLP_USERDATA, 0);
    // The tasks still waiting go unrun.
    MSG msg;
    // Each queued message owns a heap std::function made by `later`, so it is removed and freed
    // here without being run.
    while (PeekMessageW(&msg, tasks_, laterMessage, laterMessage, PM_REMOVE))
        delete reinterpret_cast<std::function<void()>*>(msg.lParam);
    DestroyWindow(tasks_);
}

std::unique_ptr<form::WindowView> Win32Services::createView(form::FormCore& core) {
    return std::make_unique<FormWindow>(*this, core);
}

void Win32Services::later(std::function<void()> task) {
    auto* waiting = new std::function<void()>(std::move(task));
    // The queue takes ownership only if the post succeeds; otherwise the task is freed at once and
    // never runs.
    if (!PostMessageW(tasks_, laterMessage, 0, reinterpret_cast<LPARAM>(waiting))) delete waiting;
}

LRESULT CALLBACK Win32Services::hostProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == laterMessage) {
        // The unique_ptr frees the task once it has run, even if it throws.
        const std::unique_ptr<std::function<void()>> task(reinterpret_cast<std::function<void()>*>(l));
        (*task)();
        return 0;
    }
    if (message == WM_TIMER && w == minuteTimer) {
        if (auto* self = reinterpret_cast<Win32Services*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))) self->minutePassed();
        return 0;
    }
    return DefWindowProcW(hwnd, message, w, l);
}

FormWindow* Win32Services::window(form::Window window) const {
    // Every view of the host is one this face made.
    return static_cast<FormWindow*>(host().view(window));
}

FormWindow* Win32Services::windowOf(HWND hwnd) const {
    HWND root = GetAncestor(hwnd, GA_ROOT);
    for (const form::Window w : host().openWindows())
        if (FormWindow* open = window(w); open && open->hwnd() == root) return open;
    return nullptr;
}

// Posting the quit through `later` ends the program only after the message being handled now has
// finished.
void Win32Services::lastWindowClosed() { later([] { PostQuitMessage(0); }); }

HWND Win32Services::owner() const {
    // The active window counts only if it belongs to the program; otherwise the first visible open
    // window is taken, and nullptr leaves the box unowned.
    HWND active = GetActiveWindow();
    if (active && windowOf(active)) return active;
    for (const form::Window w : host().openWindows())
        if (FormWindow* open = window(w); open && IsWindowVisible(open->hwnd())) return open->hwnd();
    return nullptr;
}

void Win32Services::showMessage(const std::string& text) { win32::showMessage(owner(), text); }

form::Services::Answer Win32Services::showQuestion(const std::string& text) { return askQuestion(owner(), text); }

std::optional<std::string> Win32Services::showInputBox(const std::string& prompt) { return askText(owner(), prompt); }

std::optional<std::string> Win32Services::showSaveDialog(const std::string& initialName, const std::string& fileType,
                                                         const std::string& pattern, const std::string& folder) {
    std::optional<std::wstring> chosen =
        askSavePath(owner(), widen(initialName), widen(fileType), widen(pattern), widen(folder));
    if (!chosen) return std::nullopt;
    return narrow(*chosen);
}

std::optional<std::string> Win32Services::readClipboard() {
    if (!OpenClipboard(owner())) return std::nullopt;
    std::optional<std::string> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // The text is converted while the handle is still locked, because the pointer is only
            // valid until GlobalUnlock.
            text = narrow(chars);
            GlobalUnlock(data);
        }
    CloseClipboard();
    return text;
}

std::optional<std::string> Win32Services::showOpenDialog(const std::string& fileType, const std::string& pattern,
                                                         const std::string& folder) {
    std::optional<std::wstring> chosen = askOpenPath(owner(), widen(fileType), widen(pattern), widen(folder));
    if (!chosen) return std::nullopt;
    return narrow(*chosen);
}

void Win32Services::showDialog(form::DialogCore& dialog) {
    HWND parent = owner();
    FormWindow window(*this, dialog);
    const HWND hwnd = window.hwnd();
    // Owned by the window in front and over its middle.
    if (parent) {
        SetWindowLongPtrW(hwnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(parent));
        RECT p, d;
        GetWindowRect(parent, &p);
        GetWindowRect(hwnd, &d);
        // Centred over the parent: with the parent from 100 to 900 and a dialog 400 wide, x is
        // (100 + 900 - 400) / 2 = 300, so the dialog spans 300 to 700.
        SetWindowPos(hwnd, nullptr, (p.left + p.right - (d.right - d.left)) / 2,
                     (p.top + p.bottom - (d.bottom - d.top)) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The program's windows wait until the dialog has ended.
    std::vector<HWND> waiting;
    // Only windows enabled now are disabled and recorded, so a window that was already disabled
    // stays disabled afterwards.
    for (const form::Window w : host().openWindows())
        if (FormWindow* open = this->window(w); open && IsWindowEnabled(open->hwnd())) {
            EnableWindow(open->hwnd(), FALSE);
            waiting.push_back(open->hwnd());
        }
    host().beginModal(dialog, window);
    window.refresh();
    window.show();
    MSG msg{};
    // The loop also stops when GetMessageW returns 0 for WM_QUIT or -1 for an error.
    while (!dialog.finished() && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Keys aimed at the dialog go to takeKey first; a key it takes is neither translated nor
        // dispatched.
        if (GetAncestor(msg.hwnd, GA_ROOT) == hwnd && window.takeKey(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    host().endModal(dialog);
    // A WM_QUIT taken here belongs to the program's own loop.
    if (msg.message == WM_QUIT) PostQuitMessage(static_cast<int>(msg.wParam));
    for (HWND w : waiting) EnableWindow(w, TRUE);
    if (parent) SetActiveWindow(parent);
}

Win32Services::Printed Win32Services::showPrintDialog(const std::string& documentName,
                                                      const std::vector<std::string>& lines, const std::string&) {
    // The folder argument is not used, and the second member of the result is left empty.
    return {printWithDialog(owner(), widen(documentName), lines), {}};
}

numbers::DateTime Win32Services::now() { return numbers::localNow(); }

}  // namespace win32
