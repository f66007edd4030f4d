/*
 * Works out from a window's layout and its core's present state which control lies on top at a
 * point, whether a control shows or is covered, the Tab order, and how each focusable control
 * takes the focus. All geometry goes through topIn, which tests points in half twips; covered,
 * focusRules and focusInPlaceOf each test a control's centre with it.
 */
#include "form/focus_rules.h"

#include <map>

namespace form {

namespace {

// Points are in half twips, so that every control has a whole centre.
struct Point {
    // Doubling makes a centre, 2*left + width, a whole number: left 100 and width 51 twips give
    // 251 half twips, that is 125.5 twips.
    long x, y;
};

bool takesFocus(const ui::Control& c) {
    return c.kind == ui::Kind::TextBox || c.kind == ui::Kind::Button || c.kind == ui::Kind::Option ||
           c.kind == ui::Kind::Table;
}

const ui::Control* named(const ui::Form& form, const std::string& name) {
    for (const ui::Control& c : form.controls)
        if (c.name() == name) return &c;
    return nullptr;
}

// The top left corner of the client area or group box holding `c`.
Point origin(const ui::Form& form, const ui::Control& c) {
    // Adds the offsets of each enclosing group up the parent chain; a parent name that names no
    // control counts as the client area, at 0,0.
    const ui::Control* group = c.parent.empty() ? nullptr : named(form, c.parent);
    if (!group) return {0, 0};
    const Point outer = origin(form, *group);
    return {outer.x + 2L * group->left, outer.y + 2L * group->top};
}

Point centre(const ui::Form& form, const ui::Control& c) {
    const Point at = origin(form, c);
    return {at.x + 2L * c.left + c.width, at.y + 2L * c.top + c.height};
}

// The control on top at `p` (relative to the container) among the controls
// of `container` ("" for the client area), or within the group it hits.
const ui::Control* topIn(const FormCore& core, const std::string& container, Point p) {
    const std::vector<ui::Control>& controls = core.form().controls;
    // Walks backwards because the control created last lies on top, so it is the first one found.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        const ui::Control& c = *it;
        // Only visible controls of this container count, so the members of a hidden group are
        // never reached.
        if (c.parent != container || !core.visible(c)) continue;
        const bool inside = 2L * c.left <= p.x && p.x < 2L * (c.left + c.width) && 2L * c.top <= p.y &&
                            p.y < 2L * (c.top + c.height);
        if (!inside) continue;
        // A hit on a group returns the member under the point, with the point shifted into the
        // group's coordinates; where no member is hit, the group itself is on top.
        if (c.kind == ui::Kind::Frame)
            if (const ui::Control* member = topIn(core, c.name(), {p.x - 2L * c.left, p.y - 2L * c.top})) return member;
        return &c;
    }
    return nullptr;
}

// Shows, but another control lies over its centre.
bool covered(const FormCore& core, const ui::Control& c) {
    // A control that does not show counts as uncovered.
    if (!showing(core, c)) return false;
    const ui::Control* top = topIn(core, "", centre(core.form(), c));
    return top && top != &c;
}

}  // namespace

bool showing(const FormCore& core, const ui::Control& c) {
    if (!core.visible(c)) return false;
    if (c.parent.empty()) return true;
    const ui::Control* group = named(core.form(), c.parent);
    return !group || showing(core, *group);
}

std::vector<std::string> tabChain(const ui::Form& form) {
    std::vector<std::string> chain;
    // Names that are no control are dropped. A frame is replaced by all of its members, of any
    // kind, in the order of the layout's controls.
    for (const std::string& entry : form.tabOrder) {
        const ui::Control* c = named(form, entry);
        if (!c) continue;
        if (c->kind != ui::Kind::Frame) {
            chain.push_back(entry);
            continue;
        }
        for (const ui::Control& member : form.controls)
            if (member.parent == entry) chain.push_back(member.name());
    }
    return chain;
}

std::vector<ControlFocus> focusRules(const FormCore& core) {
    std::vector<ControlFocus> rules;
    std::map<std::string, std::size_t> entries;  // group -> the rule of the member Tab stops at
    for (const ui::Control& c : core.form().controls) {
        if (!takesFocus(c)) continue;
        const bool under = covered(core, c);
        // A covered control of any kind takes no focus and is out of its group; any other control
        // that is not an option takes Tab.
        if (c.kind != ui::Kind::Option || under) {
            rules.push_back({c.name(), under ? FocusTaking::None : FocusTaking::Tab, !under});
            continue;
        }
        rules.push_back({c.name(), FocusTaking::Click, true});
        // A hidden option still gets Click and counts in its group, but it can never be the option
        // that Tab enters at.
        if (!showing(core, c)) continue;
        // Groups are keyed by parent name, so all options without a parent share the key "". Each
        // group enters at its first showing, uncovered option. The entry moves to a later option
        // only when that option is checked and the current entry is not: with A, B and C where B
        // is checked, Tab enters at B.
        const auto [entry, first] = entries.try_emplace(c.parent, rules.size() - 1);
        if (!first && core.checked(c) && !core.checked(*named(core.form(), rules[entry->second].name)))
            entry->second = rules.size() - 1;
    }
    for (const auto& [group, rule] : entries) rules[rule].taking = FocusTaking::Tab;
    return rules;
}

// Doubles twips into half twips, the unit topIn works in.
const ui::Control* controlAt(const FormCore& core, int x, int y) { return topIn(core, "", {2L * x, 2L * y}); }

std::optional<std::string> focusInPlaceOf(const FormCore& core, const std::string& lost) {
    const ui::Control* held = named(core.form(), lost);
    if (!held) return std::nullopt;
    const ui::Control* top = topIn(core, "", centre(core.form(), *held));
    // There is no replacement where nothing lies at the centre, where the control on top takes no
    // focus, or where that control is itself covered.
    if (!top || !takesFocus(*top) || covered(core, *top)) return std::nullopt;
    return top->name();
}

}  // namespace form
