/*
 * Holds the runtime state of one window's controls, keyed by name and seeded from the form's
 * descriptions, and routes user events to the handlers the sheet registers. setText, setVisible,
 * select and focus bump revision_ when they change something. setText also fires a text box's
 * change handler, and select unchecks the other options under the same parent before it runs the
 * click handler. Every lookup goes through state(), which throws logic_error for a name the form
 * lacks.
 */
#include "common/form_core.h"

#include <stdexcept>

#include "common/numeric.h"

namespace common {

FormCore::FormCore(Services& services, const ui::Form& form) : services_(services), form_(form) {
    for (const ui::Control& c : form_.controls) {
        State s;
        s.desc = &c;
        s.text = c.caption;
        s.visible = c.visible;
        states_.emplace(c.name(), std::move(s));
    }
}

FormCore::~FormCore() = default;

void FormCore::load() { formLoad(); }

FormCore::State& FormCore::state(const std::string& control) {
    auto it = states_.find(control);
    if (it == states_.end()) throw std::logic_error("no control " + control + " on " + form_.name);
    return it->second;
}

// The const overload reuses the non-const lookup, so both throw for an unknown name.
const FormCore::State& FormCore::state(const std::string& control) const {
    return const_cast<FormCore*>(this)->state(control);
}

const std::string& FormCore::text(const std::string& control) const { return state(control).text; }
bool FormCore::visible(const std::string& control) const { return state(control).visible; }
bool FormCore::checked(const std::string& control) const { return state(control).checked; }

void FormCore::setText(const std::string& control, const std::string& text) {
    State& s = state(control);
    // Unchanged text returns early, with no revision bump and no change handler. Setting the same
    // text twice therefore fires the handler only once.
    if (s.text == text) return;
    s.text = text;
    ++revision_;
    if (s.desc->kind == ui::Kind::TextBox) {
        auto it = change_.find(control);
        if (it != change_.end()) it->second();
    }
}

void FormCore::setVisible(const std::string& control, bool visible) {
    State& s = state(control);
    if (s.visible == visible) return;
    s.visible = visible;
    ++revision_;
}

void FormCore::select(const std::string& control) {
    State& s = state(control);
    if (s.desc->kind != ui::Kind::Option) throw std::logic_error(control + " is not an option");
    // Only options with the same parent are cleared, so separate frames each keep their own
    // checked option.
    for (auto& [name, other] : states_) {
        if (&other != &s && other.desc->kind == ui::Kind::Option && other.desc->parent == s.desc->parent &&
            other.checked) {
            other.checked = false;
        }
    }
    s.checked = true;
    ++revision_;
    runClick(s);
}

bool FormCore::passes(std::initializer_list<Check> checks) {
    // The first failing check wins: its message is shown, its box is focused if it has one, and
    // later checks are not looked at.
    for (const Check& check : checks) {
        if (check.fails) {
            services_.message(check.message);
            if (check.box) focus(check.box);
            return false;
        }
    }
    return true;
}

bool FormCore::holdNumbers(std::initializer_list<NumberBox> boxes) {
    for (const NumberBox& b : boxes) {
        if (!holdsNumber(text(b.box))) {
            services_.message(std::string("请输入有效的") + b.caption);
            focus(b.box);
            return false;
        }
    }
    return true;
}

void FormCore::focus(const std::string& control) {
    state(control);  // a control of this window
    focusRequest_ = control;
    ++focusRequests_;
    ++revision_;
}

void FormCore::closeSelf() {
    // Every core is the core of one of the program's windows.
    const std::optional<Window> self = Window::named(form_.name);
    if (!self) throw std::logic_error("no window is named " + form_.name);
    services_.closeWindow(*self);
}

void FormCore::runClick(const State& s) {
    // An array member with an array handler goes to that handler with its index, and any per-name
    // click handler is skipped.
    if (s.desc->index >= 0) {
        auto it = optionClick_.find(s.desc->array);
        if (it != optionClick_.end()) {
            it->second(s.desc->index);
            return;
        }
    }
    auto it = click_.find(s.desc->name());
    if (it != click_.end()) it->second();
}

void FormCore::userTextEdited(const std::string& control, const std::string& text) {
    if (state(control).desc->kind != ui::Kind::TextBox) return;
    setText(control, text);
}

void FormCore::userClicked(const std::string& control) {
    State& s = state(control);
    // A hidden control ignores clicks, and clicking an option that is already checked runs
    // nothing.
    if (!s.visible) return;
    if (s.desc->kind == ui::Kind::Option) {
        if (!s.checked) select(control);
        return;
    }
    runClick(s);
}

void FormCore::userEditFinished(const std::string& control) {
    auto it = editFinished_.find(control);
    if (it != editFinished_.end()) it->second();
}

void FormCore::onChange(const std::string& control, std::function<void()> handler) {
    state(control);
    change_[control] = std::move(handler);
}

void FormCore::onClick(const std::string& control, std::function<void()> handler) {
    state(control);
    click_[control] = std::move(handler);
}

void FormCore::onOptionClick(const std::string& array, std::function<void(int)> handler) {
    // Array names are not control names, so this is not checked through state().
    optionClick_[array] = std::move(handler);
}

void FormCore::onEditFinished(const std::string& control, std::function<void()> handler) {
    state(control);
    editFinished_[control] = std::move(handler);
}

}  // namespace common
