#pragma once
// The child-window id of each control: 1000 plus its place in the layout
// table. A program that drives the windows from outside finds a control by
// the same rule from the same table.
#include <string_view>

#include "common/form_model.h"

namespace win32 {

inline constexpr int firstControlId = 1000;

inline int controlId(const ui::Form& form, std::string_view name) {
    for (size_t i = 0; i < form.controls.size(); ++i)
        if (form.controls[i].name() == name) return firstControlId + static_cast<int>(i);
    return -1;
}

}  // namespace win32
