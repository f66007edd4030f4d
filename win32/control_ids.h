#pragma once
// The child-window id of each control: 1000 plus its place in the layout
// table. A program that drives the windows from outside finds a control by
// the same rule from the same table.
#include <windows.h>

#include <string_view>
#include <utility>

#include "form/form_model.h"

namespace win32 {

inline constexpr int firstControlId = 1000;

inline int controlId(const ui::Form& form, std::string_view name) {
    for (size_t i = 0; i < form.controls.size(); ++i)
        if (form.controls[i].name() == name) return firstControlId + static_cast<int>(i);
    return -1;
}

// The window of the control of that name among the window's children and
// the members of its group boxes; nullptr where there is none.
inline HWND controlWindow(HWND window, const ui::Form& form, std::string_view name) {
    std::pair<int, HWND> wanted{controlId(form, name), nullptr};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) {
            auto* f = reinterpret_cast<std::pair<int, HWND>*>(found);
            if (GetDlgCtrlID(child) != f->first) return TRUE;
            f->second = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&wanted));
    return wanted.second;
}

}  // namespace win32
