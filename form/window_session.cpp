/*
 * Mirrors a FormCore onto a face's native controls through ControlPort, and keeps in shown_ the
 * last value sent for each control, so a refresh sends only what differs; the first refresh sends
 * everything. The face reports gestures here, and each becomes a closure passed to deliver_, which
 * runs it on the core. Focus rules are worked out again only on the first show or when a
 * visibility or option check changes. Tab, the arrows, Enter, Space and Escape are resolved
 * against those rules and the tab chain. An ended edit waits for the face to call finishEdit
 * before the core's finish runs.
 */
#include "form/window_session.h"

#include "form/project_dialog.h"

namespace form {

// shown_ is indexed by each control's position, so the form's control list must keep this size.
WindowSession::WindowSession(FormCore& core, ControlPort& port, Deliver deliver)
    : core_(core), port_(port), deliver_(std::move(deliver)), shown_(core.form().controls.size()) {}

// Linear search; the first control with that name wins.
const ui::Control* WindowSession::named(const std::string& name) const {
    for (const ui::Control& c : core_.form().controls)
        if (c.name() == name) return &c;
    return nullptr;
}

// Shows, and takes the focus (by Tab, or at all).
bool WindowSession::takes(const ui::Control& control, bool byTab) const {
    // A hidden control, or one without a rule, never takes the focus; rules_ stays empty until the
    // first arrangeFocus.
    if (!showing(core_, control)) return false;
    for (const ControlFocus& rule : rules_)
        if (rule.name == control.name())
            return byTab ? rule.taking == FocusTaking::Tab : rule.taking != FocusTaking::None;
    return false;
}

void WindowSession::refresh() {
    const bool changed = !shownOnce_ || shownRevision_ != core_.revision();
    // Nothing to do when neither the revision nor the count of focus requests has moved.
    if (!changed && shownFocusRequests_ == core_.focusRequests()) return;
    // Read before anything changes, so arrangeFocus knows what held the focus.
    const ui::Control* before = port_.focused();
    bool arranged = !shownOnce_;
    if (changed) {
        const std::vector<ui::Control>& controls = core_.form().controls;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const ui::Control& c = controls[i];
            Shown& shown = shown_[i];
            if (c.kind == ui::Kind::Table) {
                if (!shownOnce_ || shown.rows != core_.rows(c)) {
                    shown.rows = core_.rows(c);
                    port_.showRows(c, shown.rows);
                    // -2 differs from every row and from -1, so the selection below is always sent
                    // again.
                    shown.selected = -2;  // the face's selection went with the rows
                }
                if (shown.selected != core_.selectedRow(c)) {
                    shown.selected = core_.selectedRow(c);
                    port_.showSelectedRow(c, shown.selected);
                }
            } else if (c.kind != ui::Kind::Frame && c.kind != ui::Kind::Picture &&
                (!shownOnce_ || shown.text != core_.text(c))) {
                shown.text = core_.text(c);
                port_.showText(c, shown.text);
            }
            // A check or visibility change can change which controls may take the focus, so it
            // sets arranged.
            if (c.kind == ui::Kind::Option && (!shownOnce_ || shown.checked != core_.checked(c))) {
                shown.checked = core_.checked(c);
                port_.showChecked(c, shown.checked);
                arranged = true;
            }
            if (!shownOnce_ || shown.visible != core_.visible(c)) {
                shown.visible = core_.visible(c);
                port_.showVisible(c, shown.visible);
                arranged = true;
            }
            if (!shownOnce_ || shown.dimmed != core_.dimmed(c)) {
                shown.dimmed = core_.dimmed(c);
                port_.showDimmed(c, shown.dimmed);
            }
        }
        if (!shownOnce_ || shownTitle_ != core_.title()) {
            shownTitle_ = core_.title();
            port_.showTitle(shownTitle_);
        }
        // Set only after the loop, so on the first pass every control is sent in full.
        shownOnce_ = true;
        shownRevision_ = core_.revision();
    }
    if (arranged) arrangeFocus(before);
    // The control a check's message concerns, its text selected.
    if (shownFocusRequests_ != core_.focusRequests()) {
        shownFocusRequests_ = core_.focusRequests();
        // Each request is acted on once, and only if the control can take the focus at all.
        if (const ui::Control* c = named(core_.focusRequest()); c && takes(*c, false)) port_.focus(*c);
    }
}

void WindowSession::arrangeFocus(const ui::Control* before) {
    // Recomputed in layout order; arrow relies on that order for its group.
    rules_ = focusRules(core_);
    for (const ControlFocus& rule : rules_)
        if (const ui::Control* c = named(rule.name)) port_.setFocusTaking(*c, rule.taking, rule.inGroup);
    // The focus stays where it was when what held it gave way to another
    // control in the same place ("图例" and "关闭"); else it goes to the
    // window's first stop, as when the window opened.
    if (!before || takes(*before, false)) return;
    // When no control stands in its place, or that one cannot take the focus, the focus goes to
    // the first Tab stop.
    const std::optional<std::string> next = focusInPlaceOf(core_, before->name());
    if (const ui::Control* in = next ? named(*next) : nullptr; in && takes(*in, false)) {
        port_.focus(*in);
    } else {
        focusFirst();
    }
}

void WindowSession::focusFirst() {
    // When no control in the chain takes Tab, the focus stays where it is.
    for (const std::string& name : tabChain(core_.form())) {
        if (const ui::Control* c = named(name); c && takes(*c, true)) {
            port_.focus(*c);
            return;
        }
    }
}

void WindowSession::edited(const ui::Control& box, const std::string& text) {
    // The closure captures its arguments by reference, so deliver_ must run it before this
    // returns.
    deliver_([&] { core_.userTextEdited(box, text); });
}

void WindowSession::clicked(const ui::Control& control) {
    deliver_([&] { core_.userClicked(control); });
}

void WindowSession::rowSelected(const ui::Control& table, int row) {
    // What the face shows is what the user chose.
    for (std::size_t i = 0; i < core_.form().controls.size(); ++i)
        if (&core_.form().controls[i] == &table) shown_[i].selected = row;
    deliver_([&] { core_.userSelectedRow(table, row); });
}

void WindowSession::rowOpened(const ui::Control& table, int row) {
    deliver_([&] { core_.userOpenedRow(table, row); });
}

void WindowSession::columnClicked(const ui::Control& table, int column) {
    deliver_([&] { core_.userClickedColumn(table, column); });
}

void WindowSession::editEnded(const ui::Control& box) {
    deliver_([&] { core_.userEndedEdit(box); });
    // Raised after the delivery; finishEdit consumes it, so a second call delivers nothing.
    finishWaits_ = true;
    port_.finishEditLater();
}

void WindowSession::finishEdit() {
    if (!finishWaits_) return;
    finishWaits_ = false;
    deliver_([&] { core_.finishEdit(); });
}

// The next control of the tab chain that Tab takes, after the one holding
// the focus (from the chain's end when none does).
bool WindowSession::tab(bool backwards) {
    const std::vector<std::string> chain = tabChain(core_.form());
    const int count = static_cast<int>(chain.size());
    if (count == 0) return false;
    // The last index whose name matches the focused control, or -1 when none does.
    int start = -1;
    if (const ui::Control* focused = port_.focused())
        for (int i = 0; i < count; ++i)
            if (chain[static_cast<std::size_t>(i)] == focused->name()) start = i;
    for (int step = 1; step <= count; ++step) {
        // With count 4 and nothing focused, forward step 1 gives 0 and backward step 1 gives 3.
        // With start 1, backward step 2 gives -1, which the next line wraps to 3.
        int i = start < 0 ? (backwards ? count - step : step - 1) : start + (backwards ? -step : step);
        i = ((i % count) + count) % count;
        if (const ui::Control* c = named(chain[static_cast<std::size_t>(i)]); c && takes(*c, true)) {
            port_.focus(*c);
            return true;
        }
    }
    // The key counts as taken even when no control could take Tab.
    return true;
}

// The next (or previous) option of the group, in the order the layout
// made them, that shows and counts in it takes the focus and is selected;
// the arrows stop at the group's ends.
bool WindowSession::arrow(const ui::Control& option, bool backwards) {
    std::vector<const ui::Control*> group;
    for (const ControlFocus& rule : rules_) {
        const ui::Control* c = named(rule.name);
        // The group holds options under the same parent that count in it and can take the focus,
        // in rules_ order.
        if (c && c->kind == ui::Kind::Option && c->parent == option.parent && rule.inGroup && takes(*c, false))
            group.push_back(c);
    }
    const int count = static_cast<int>(group.size());
    for (int i = 0; i < count; ++i) {
        if (group[static_cast<std::size_t>(i)] != &option) continue;
        // At either end of the group the selection stays.
        const int to = i + (backwards ? -1 : 1);
        // At either end the key is still taken, so the face does not move the focus itself.
        if (to < 0 || to >= count) return true;
        const ui::Control* next = group[static_cast<std::size_t>(to)];
        port_.focus(*next);
        // Moving within the group also clicks the option, which selects it.
        clicked(*next);
        return true;
    }
    // An option outside the group leaves the key to the face.
    return false;
}

bool WindowSession::key(Key key) {
    // Only a DialogCore gives Escape and a default button any effect.
    auto* dialog = dynamic_cast<DialogCore*>(&core_);
    const ui::Control* focused = port_.focused();
    switch (key) {
    case Key::Tab:
    case Key::BackTab: return tab(key == Key::BackTab);
    case Key::Left:
    case Key::Up:
    case Key::Right:
    case Key::Down:
        if (!focused || focused->kind != ui::Kind::Option) return false;
        return arrow(*focused, key == Key::Left || key == Key::Up);
    case Key::Escape:
        if (!dialog) return false;
        deliver_([dialog] { dialog->dismiss(); });
        return true;
    case Key::Enter:
    case Key::Space:
        if (!focused) return false;
        if (key == Key::Enter && focused->kind == ui::Kind::Table) {
            // Passes the core's selected row, -1 when none is chosen.
            rowOpened(*focused, core_.selectedRow(*focused));
            return true;
        }
        if (focused->kind == ui::Kind::Button || focused->kind == ui::Kind::Option) {
            clicked(*focused);
            return true;
        }
        if (key == Key::Enter && focused->kind == ui::Kind::TextBox) {
            // With a default button, Enter clicks it instead of ending the edit; the key is taken
            // even when no control has that name.
            if (const std::optional<ui::Button> ok = dialog ? dialog->defaultButton() : std::nullopt) {
                if (const ui::Control* button = named(ok->name)) clicked(*button);
                return true;
            }
            editEnded(*focused);
            return true;
        }
        // Space in a text box, and Enter or Space on any other kind of control, are left to the
        // face.
        return false;
    }
    return false;
}

bool WindowSession::shortcut(char letter) {
    const Command* found = core_.commands().onKey(Shortcut{letter});
    if (!found) return false;
    command(*found);
    return true;
}

void WindowSession::command(const Command& command) {
    deliver_([&] { core_.userCommand(command); });
}

std::vector<const Command*> WindowSession::contextMenu(const ui::Control& control) const {
    return core_.commands().menuOf(control.name());
}

void WindowSession::closeRequested() {
    // The close box of a dialog dismisses it as Escape does.
    if (auto* dialog = dynamic_cast<DialogCore*>(&core_)) {
        deliver_([dialog] { dialog->dismiss(); });
        return;
    }
    deliver_([this] { core_.userClosed(); });
}

}  // namespace form
