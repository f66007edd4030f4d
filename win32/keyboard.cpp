// The keyboard on the native controls: each key goes to the window session,
// which decides what it does (form/window_session.h); a control lying under
// another never holds the focus.
#include "win32/form_window.h"

#include <commctrl.h>

namespace win32 {

namespace {

// The session's keys by the virtual keys that give them.
struct KeyOf {
    WPARAM virtualKey;
    form::Key key;
};
constexpr KeyOf sessionKeys[] = {
    {VK_LEFT, form::Key::Left},   {VK_UP, form::Key::Up},       {VK_RIGHT, form::Key::Right},
    {VK_DOWN, form::Key::Down},   {VK_RETURN, form::Key::Enter}, {VK_SPACE, form::Key::Space},
    {VK_ESCAPE, form::Key::Escape}, {VK_TAB, form::Key::Tab},
};

bool held(int virtualKey) { return GetKeyState(virtualKey) & 0x8000; }

}  // namespace

const FormWindow::Item* FormWindow::itemOf(HWND hwnd) const {
    auto it = byHwnd_.find(hwnd);
    return it == byHwnd_.end() ? nullptr : &items_[it->second];
}

bool FormWindow::shows(const Item& item) const {
    return IsWindowVisible(item.hwnd) && IsWindowEnabled(item.hwnd);
}

bool FormWindow::takeKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) return false;
    // Ctrl and a letter: a command of the window.
    if (held(VK_CONTROL)) {
        return msg.wParam >= 'A' && msg.wParam <= 'Z' && !held(VK_MENU) &&
               session_.shortcut(static_cast<char>(msg.wParam));
    }
    for (const KeyOf& k : sessionKeys) {
        if (msg.wParam != k.virtualKey) continue;
        form::Key key = k.key;
        if (key == form::Key::Tab && held(VK_SHIFT)) key = form::Key::BackTab;
        // Space presses the button it goes down on, as Enter does; in a box
        // it is typed.
        const Item* on = itemOf(msg.hwnd);
        if (key == form::Key::Space && (!on || on->desc->kind == ui::Kind::TextBox)) return false;
        if (!session_.key(key)) return false;
        // The focus cues show once the keyboard has moved the focus.
        if (key == form::Key::Tab || key == form::Key::BackTab)
            SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        return true;
    }
    return false;
}

// A control lying under another gives the focus back to the control that
// held it (a click on its uncovered edge), or to the one in its place.
LRESULT CALLBACK FormWindow::focusableProc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR self) {
    auto* window = reinterpret_cast<FormWindow*>(self);
    if (message == WM_SETFOCUS) {
        const Item* item = window->itemOf(hwnd);
        if (item && item->taking != form::FocusTaking::None) window->lastFocus_ = hwnd;
        if (item && item->taking == form::FocusTaking::None) {
            const Item* before = window->itemOf(reinterpret_cast<HWND>(w));
            const std::optional<std::string> next = form::focusInPlaceOf(window->core_, item->desc->name());
            const Item* in = nullptr;
            for (const Item& candidate : window->items_)
                if (next && candidate.desc->name() == *next) in = &candidate;
            if (before && window->shows(*before) && before->taking != form::FocusTaking::None) {
                SetFocus(before->hwnd);
            } else if (in && window->shows(*in)) {
                SetFocus(in->hwnd);
            } else {
                window->session_.key(form::Key::Tab);
            }
            return 0;
        }
    }
    return DefSubclassProc(hwnd, message, w, l);
}

}  // namespace win32
