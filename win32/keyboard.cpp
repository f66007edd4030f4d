// The focus on the native controls, by the rules form/focus_rules.h finds
// from the layout and the core's state: Tab in the shared tab chain over the
// controls Tab takes, an option group entered at its selected member, the
// arrows within a group, Enter on a button or a text box, Ctrl+P; a control
// lying under another never holds the focus.
#include "win32/form_window.h"

#include <commctrl.h>

namespace win32 {

const FormWindow::Item* FormWindow::itemOf(HWND hwnd) const {
    auto it = byHwnd_.find(hwnd);
    return it == byHwnd_.end() ? nullptr : &items_[it->second];
}

const FormWindow::Item* FormWindow::itemNamed(const std::string& name) const {
    for (const Item& item : items_)
        if (item.desc->name() == name) return &item;
    return nullptr;
}

bool FormWindow::shows(const Item& item) const {
    return IsWindowVisible(item.hwnd) && IsWindowEnabled(item.hwnd);
}

form::FocusTaking FormWindow::taking(const Item& item) const {
    const auto it = rules_.find(item.desc->name());
    return it == rules_.end() ? form::FocusTaking::None : it->second.taking;
}

void FormWindow::arrangeFocus(HWND focused) {
    rules_.clear();
    for (form::ControlFocus& rule : form::focusRules(core_)) {
        if (const Item* item = itemNamed(rule.name)) {
            const LONG style = GetWindowLongW(item->hwnd, GWL_STYLE);
            const LONG wanted = rule.taking == form::FocusTaking::Tab ? style | WS_TABSTOP : style & ~WS_TABSTOP;
            if (wanted != style) SetWindowLongW(item->hwnd, GWL_STYLE, wanted);
        }
        rules_.emplace(rule.name, std::move(rule));
    }
    // The focus stays where it was when what held it gave way to another
    // control in the same place ("图例" and "关闭"), else moves on as Tab.
    const Item* held = itemOf(focused);
    if (!held || (shows(*held) && taking(*held) != form::FocusTaking::None)) return;
    const std::optional<std::string> next = form::focusInPlaceOf(core_, held->desc->name());
    if (const Item* in = next ? itemNamed(*next) : nullptr; in && shows(*in)) {
        focusControl(*in);
    } else if (GetActiveWindow() == hwnd_) {
        tab(false);
    }
}

void FormWindow::focusControl(const Item& item) {
    // An option that takes the focus reports a click; the focus alone
    // selects nothing (command() lets it pass while unchecked).
    SetFocus(item.hwnd);
    if (item.desc->kind == ui::Kind::TextBox) SendMessageW(item.hwnd, EM_SETSEL, 0, -1);
}

// Tab and Shift+Tab: the next control of the shared chain that Tab takes and
// that shows, after the one holding the focus.
bool FormWindow::tab(bool backwards) {
    const std::vector<std::string> chain = form::tabChain(core_.form());
    const int count = static_cast<int>(chain.size());
    if (count == 0) return false;
    int start = -1;
    if (const Item* focused = itemOf(GetFocus()))
        for (int i = 0; i < count; ++i)
            if (chain[static_cast<size_t>(i)] == focused->desc->name()) start = i;
    for (int step = 1; step <= count; ++step) {
        int i = start < 0 ? (backwards ? count - step : step - 1) : start + (backwards ? -step : step);
        i = ((i % count) + count) % count;
        const Item* item = itemNamed(chain[static_cast<size_t>(i)]);
        if (item && taking(*item) == form::FocusTaking::Tab && shows(*item)) {
            focusControl(*item);
            SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
            return true;
        }
    }
    return true;
}

// An arrow on an option: the next (or previous) option of its group that
// shows and counts in it takes the focus and is selected.
bool FormWindow::arrow(const Item& option, bool backwards) {
    std::vector<const Item*> group;
    for (const Item& item : items_) {
        if (item.desc->kind != ui::Kind::Option || item.desc->parent != option.desc->parent || !shows(item)) continue;
        const auto rule = rules_.find(item.desc->name());
        if (rule != rules_.end() && rule->second.inGroup && rule->second.taking != form::FocusTaking::None)
            group.push_back(&item);
    }
    const int count = static_cast<int>(group.size());
    for (int i = 0; i < count; ++i) {
        if (group[static_cast<size_t>(i)] != &option) continue;
        const Item* next = group[static_cast<size_t>(((i + (backwards ? -1 : 1)) % count + count) % count)];
        focusControl(*next);
        SendMessageW(next->hwnd, BM_CLICK, 0, 0);
        return true;
    }
    return false;
}

bool FormWindow::takeKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) return false;
    const bool control = GetKeyState(VK_CONTROL) & 0x8000;
    const Item* focused = itemOf(msg.hwnd);
    switch (msg.wParam) {
    case VK_TAB: return !control && tab(GetKeyState(VK_SHIFT) & 0x8000);
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (!focused || focused->desc->kind != ui::Kind::Option) return false;
        return arrow(*focused, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
    case VK_RETURN:
        if (!focused) return false;
        if (focused->desc->kind == ui::Kind::Button || focused->desc->kind == ui::Kind::Option) {
            SendMessageW(focused->hwnd, BM_CLICK, 0, 0);
            return true;
        }
        if (focused->desc->kind == ui::Kind::TextBox) {
            const std::string name = focused->desc->name();
            forward([&] {
                core_.userEndedEdit(name);
                core_.finishEdit();
            });
            return true;
        }
        return false;
    case 'P':
        if (!control || !core_.reportButton()) return false;
        forward([&] { core_.printReport(); });
        return true;
    case 'E':
        if (!control || !core_.bookButton()) return false;
        forward([&] { core_.exportBook(); });
        return true;
    default: return false;
    }
}

// A control lying under another gives the focus back to the control that
// held it (a click on its uncovered edge), or to the one in its place.
LRESULT CALLBACK FormWindow::focusableProc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR self) {
    auto* window = reinterpret_cast<FormWindow*>(self);
    if (message == WM_SETFOCUS) {
        const Item* item = window->itemOf(hwnd);
        if (item && window->taking(*item) != form::FocusTaking::None) window->lastFocus_ = hwnd;
        if (item && window->taking(*item) == form::FocusTaking::None) {
            const Item* before = window->itemOf(reinterpret_cast<HWND>(w));
            const std::optional<std::string> next = form::focusInPlaceOf(window->core_, item->desc->name());
            const Item* in = next ? window->itemNamed(*next) : nullptr;
            if (before && window->shows(*before) && window->taking(*before) != form::FocusTaking::None) {
                SetFocus(before->hwnd);
            } else if (in && window->shows(*in)) {
                SetFocus(in->hwnd);
            } else {
                window->tab(false);
            }
            return 0;
        }
    }
    return DefSubclassProc(hwnd, message, w, l);
}

}  // namespace win32
