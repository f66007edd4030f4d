#include "win32/services.h"

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "win32/dialogs.h"
#include "win32/printing.h"
#include "win32/wide.h"

namespace win32 {

namespace {

constexpr UINT discardMessage = WM_APP + 1;
constexpr wchar_t hostClass[] = L"JiaguHost";

// The window to open once `closed` has closed, `open` being the windows
// still open: the menu comes back when any other window closes and leaves
// none open.
std::optional<common::Window> openAfterClosing(common::Window closed, std::span<const common::Window> open) {
    if (closed == common::Window::menu || !open.empty()) return std::nullopt;
    return common::Window::menu;
}

}  // namespace

Win32Services::Win32Services() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = hostProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = hostClass;
    RegisterClassExW(&wc);
    host_ = CreateWindowExW(0, hostClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, this);
    SetWindowLongPtrW(host_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Services::~Win32Services() {
    windows_.clear();
    DestroyWindow(host_);
}

void Win32Services::registerForm(common::Window window, Factory factory) {
    factories_[window.name()] = std::move(factory);
}

FormWindow* Win32Services::window(common::Window window) const {
    auto it = windows_.find(window.name());
    return it == windows_.end() ? nullptr : it->second.get();
}

FormWindow* Win32Services::windowOf(HWND hwnd) const {
    HWND root = GetAncestor(hwnd, GA_ROOT);
    for (const auto& [name, w] : windows_)
        if (w->hwnd() == root) return w.get();
    return nullptr;
}

void Win32Services::openWindow(common::Window window) {
    if (FormWindow* open = this->window(window)) {
        open->show();
        return;
    }
    const std::string name = window.name();
    auto factory = factories_.find(name);
    if (factory == factories_.end()) throw std::logic_error("window " + name + " was never registered");
    auto core = factory->second(*this);
    if (core->name() != name) throw std::logic_error("window " + name + " was registered with the core of " + core->name());
    common::FormCore& raw = *core;
    FormWindow& w = *windows_.emplace(name, std::make_unique<FormWindow>(*this, std::move(core))).first->second;
    raw.load();
    w.refresh();
    w.show();
}

void Win32Services::closeWindow(common::Window window) {
    auto it = windows_.find(window.name());
    if (it == windows_.end()) return;
    FormWindow& w = *leaving_.emplace_back(std::move(it->second));
    windows_.erase(it);
    w.requestClose();
}

void Win32Services::discardLater(FormWindow* window) {
    PostMessageW(host_, discardMessage, 0, reinterpret_cast<LPARAM>(window));
}

void Win32Services::discard(FormWindow* window) {
    auto it = std::find_if(leaving_.begin(), leaving_.end(), [window](const auto& w) { return w.get() == window; });
    if (it == leaving_.end()) return;
    const common::Window closed = *common::Window::named((*it)->core().name());
    leaving_.erase(it);
    std::vector<common::Window> open;
    for (const common::Window w : common::Window::all())
        if (this->window(w)) open.push_back(w);
    if (const auto next = openAfterClosing(closed, open)) openWindow(*next);
    if (windows_.empty() && leaving_.empty()) PostQuitMessage(0);
}

LRESULT CALLBACK Win32Services::hostProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == discardMessage) {
        auto* self = reinterpret_cast<Win32Services*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self) self->discard(reinterpret_cast<FormWindow*>(l));
        return 0;
    }
    return DefWindowProcW(hwnd, message, w, l);
}

HWND Win32Services::owner() const {
    HWND active = GetActiveWindow();
    if (active && windowOf(active)) return active;
    for (const auto& [name, w] : windows_)
        if (IsWindowVisible(w->hwnd())) return w->hwnd();
    return nullptr;
}

void Win32Services::refreshAll() {
    for (const auto& [name, w] : windows_) w->refresh();
}

void Win32Services::message(const std::string& text) {
    refreshAll();
    showMessage(owner(), text);
}

common::Services::Answer Win32Services::askYesNoCancel(const std::string& text) {
    refreshAll();
    return askQuestion(owner(), text);
}

std::optional<std::string> Win32Services::inputBox(const std::string& prompt) {
    refreshAll();
    return askText(owner(), prompt);
}

std::optional<std::string> Win32Services::saveDialog(const std::string& initialName, const std::string& fileType) {
    refreshAll();
    std::optional<std::wstring> chosen = askSavePath(owner(), widen(initialName), widen(fileType), folder_);
    if (!chosen) return std::nullopt;
    if (const size_t slash = chosen->find_last_of(L"\\/"); slash != std::wstring::npos) folder_ = chosen->substr(0, slash);
    return narrow(*chosen);
}

bool Win32Services::printReport(const std::string& documentName, const std::string& utf8Text) {
    refreshAll();
    return printWithDialog(owner(), widen(documentName), widen(utf8Text));
}

common::DateTime Win32Services::now() {
    return common::localNow();
}

}  // namespace win32
