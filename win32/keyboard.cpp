// The keys a window takes before its controls: Tab in the window's tab
// order, the arrows within an option group, Enter, Ctrl+P. Kept apart so
// that the rules of the focus can move below the faces.
#include "win32/form_window.h"

namespace win32 {

const FormWindow::Item* FormWindow::itemOf(HWND hwnd) const {
    auto it = byHwnd_.find(hwnd);
    return it == byHwnd_.end() ? nullptr : &items_[it->second];
}

bool FormWindow::shows(const Item& item) const {
    return IsWindowVisible(item.hwnd) && IsWindowEnabled(item.hwnd);
}

// The control a stop of the tab order gives the focus to: the control, or
// for an option group its selected option that shows, else its first.
const FormWindow::Item* FormWindow::stopItem(const std::string& stop) const {
    const Item* first = nullptr;
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (item.desc->name() == stop) {
            if (item.desc->kind != ui::Kind::Frame) return shows(item) ? &item : nullptr;
            for (size_t j = i + 1; j < items_.size(); ++j) {
                const Item& member = items_[j];
                if (member.frame != static_cast<int>(i) || !shows(member)) continue;
                if (SendMessageW(member.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED) return &member;
                if (!first) first = &member;
            }
            return first;
        }
    }
    return nullptr;
}

void FormWindow::focusControl(const Item& item) {
    // An option that takes the focus reports a click; the focus alone
    // selects nothing (command() lets it pass while unchecked).
    SetFocus(item.hwnd);
    if (item.desc->kind == ui::Kind::TextBox) SendMessageW(item.hwnd, EM_SETSEL, 0, -1);
}

bool FormWindow::tab(bool backwards) {
    const std::vector<std::string>& order = core_->form().tabOrder;
    if (order.empty()) return false;
    const Item* focused = itemOf(GetFocus());
    std::string at;
    if (focused) at = focused->frame >= 0 ? items_[static_cast<size_t>(focused->frame)].desc->name() : focused->desc->name();
    const int count = static_cast<int>(order.size());
    int start = -1;
    for (int i = 0; i < count; ++i)
        if (order[static_cast<size_t>(i)] == at) start = i;
    for (int step = 1; step <= count; ++step) {
        int i = start < 0 ? (backwards ? count - step : step - 1) : start + (backwards ? -step : step);
        i = ((i % count) + count) % count;
        if (const Item* item = stopItem(order[static_cast<size_t>(i)])) {
            focusControl(*item);
            SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
            return true;
        }
    }
    return true;
}

bool FormWindow::arrow(const Item& option, bool backwards) {
    std::vector<const Item*> group;
    for (const Item& item : items_)
        if (item.desc->kind == ui::Kind::Option && item.frame == option.frame && shows(item)) group.push_back(&item);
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
            forward([&] { core_->userEditFinished(name); });
            return true;
        }
        return false;
    case 'P':
        if (!control || !core_->reportButton()) return false;
        forward([&] { core_->printReport(); });
        return true;
    default: return false;
    }
}

}  // namespace win32
