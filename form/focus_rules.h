#pragma once
// Which controls of a window take the keyboard focus, and in which order,
// found from the window's layout and the core's present state as the user
// sees the window: each control in its rectangle (twips; an option group's
// members within their frame), a control created later lying on top of an
// earlier one, a hidden control or group showing nothing. A face gives its
// controls these rules; it finds none of them itself.
#include <optional>
#include <string>
#include <vector>

#include "form/form_core.h"

namespace form {

// Whether the control shows on the screen: it and the group holding it are
// not hidden.
bool showing(const FormCore& core, const ui::Control& control);

// The order Tab takes the window's controls in: the layout's tab order, an
// option group (its frame) standing for all its members in the order they
// were created.
std::vector<std::string> tabChain(const ui::Form& form);

enum class FocusTaking {
    None,   // lies under another control: takes no focus, by Tab, arrow or click
    Click,  // by a click or an arrow key within its group, not by Tab
    Tab,    // by Tab and by a click
};

struct ControlFocus {
    std::string name;
    FocusTaking taking;
    // An option that counts in its group: selecting it clears the others. An
    // option lying under another does not.
    bool inGroup;
};

// How each text box, button and option of the window takes the focus now.
// Tab enters an option group at its selected member, or at its first member
// that shows when none that shows is selected; the arrows move within it.
std::vector<ControlFocus> focusRules(const FormCore& core);

// The control on top at a point of the window, in twips from the top left
// of its client area: nullptr where none shows.
const ui::Control* controlAt(const FormCore& core, int x, int y);

// The control that takes the focus when `lost`, which held it, no longer
// can (it was hidden, or another now lies over it): the one that takes the
// focus where `lost` lies ("关闭" in place of "图例"); nullopt where none
// does (the focus then moves on as Tab would take it).
std::optional<std::string> focusInPlaceOf(const FormCore& core, const std::string& lost);

}  // namespace form
