/*
 * Keeps the state of each control of one window in a map by name, changes it only through setters
 * that raise the revision on a real change, and dispatches the user's events to the handlers the
 * sheet bound, checked against the layout when they are bound. An ended edit's finish handler
 * waits for the next click, command, table event or edit of another box. A result moves from None
 * to Fresh to Stale, which greys the tracked fields.
 */
#include "form/form_core.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "form/dialog_texts.h"
#include "numbers/numeric.h"

namespace form {

// Each layout control gets one state, its text starting as the layout's caption. A second control
// with a name already taken gets no state of its own, because emplace keeps the first.
FormCore::FormCore(Services& services, const ui::Form& form) : services_(services), form_(form), title_(form.caption) {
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
    // Every lookup by name comes here, so an unknown name throws rather than creating an empty
    // state.
    if (it == states_.end()) throw std::logic_error("no control " + control + " on " + form_.name);
    return it->second;
}

const FormCore::State& FormCore::state(const std::string& control) const {
    return const_cast<FormCore*>(this)->state(control);
}

const std::string& FormCore::text(ui::Ref control) const { return state(control.name()).text; }
bool FormCore::visible(ui::Ref control) const { return state(control.name()).visible; }
bool FormCore::checked(ui::Ref control) const { return state(control.name()).checked; }
bool FormCore::dimmed(ui::Ref control) const { return state(control.name()).dimmed; }

void FormCore::trackResults(std::initializer_list<ui::Ref> fields, std::initializer_list<ui::OptionArray> keeps) {
    // Each call replaces the fields and kept arrays set by the call before.
    resultFields_.clear();
    for (const ui::Ref& field : fields) {
        const ui::Kind kind = state(field.name()).desc->kind;
        if (kind != ui::Kind::Label && kind != ui::Kind::TextBox)
            throw std::logic_error(field.name() + " on " + form_.name + " shows no result");
        resultFields_.push_back(field.name());
    }
    keeps_.clear();
    for (ui::OptionArray array : keeps) keeps_.emplace_back(array.name);
}

void FormCore::dimResults(bool dim) {
    for (const std::string& field : resultFields_) {
        State& s = state(field);
        if (s.dimmed == dim) continue;
        s.dimmed = dim;
        ++revision_;
    }
}

void FormCore::resultShown() {
    result_ = Result::Fresh;
    dimResults(false);
}

void FormCore::resultStale() {
    if (result_ == Result::None) return;
    result_ = Result::Stale;
    dimResults(true);
}

bool FormCore::resultCurrent() {
    if (result_ != Result::Stale) return true;
    services_.message(dialog::inputsChanged);
    return false;
}

void FormCore::setTextOf(const std::string& control, const std::string& text) {
    State& s = state(control);
    // Setting the same text again does nothing: no revision, no staleness, no change handler.
    if (s.text == text) return;
    s.text = text;
    ++revision_;
    // Only a text box can make a fresh result stale and run a change handler; setting a label's
    // caption does neither. The handler runs after the text is stored, so it reads the new text.
    if (s.desc->kind == ui::Kind::TextBox) {
        // A result field is no input.
        if (result_ == Result::Fresh &&
            std::find(resultFields_.begin(), resultFields_.end(), control) == resultFields_.end())
            resultStale();
        auto it = change_.find(control);
        if (it != change_.end()) it->second();
    }
}

const FormCore::Rows& FormCore::rows(ui::Ref table) const { return state(table.name()).rows; }
int FormCore::selectedRow(ui::Ref table) const { return state(table.name()).selected; }

void FormCore::setTitle(std::string title) {
    if (title_ == title) return;
    title_ = std::move(title);
    ++revision_;
}

void FormCore::setRows(ui::Table table, Rows rows) {
    State& s = stateOf(table, ui::Kind::Table);
    if (s.rows == rows) return;
    s.rows = std::move(rows);
    // The chosen row is clamped to the last row: row 5 of a table now holding 3 rows becomes row
    // 2, and an empty table gives -1. A selection of -1 stays -1.
    if (s.selected >= static_cast<int>(s.rows.size())) s.selected = s.rows.empty() ? -1 : static_cast<int>(s.rows.size()) - 1;
    ++revision_;
}

void FormCore::selectRow(ui::Table table, int row) {
    State& s = stateOf(table, ui::Kind::Table);
    // Anything out of range, such as row 7 of 3 rows, means no row (-1) rather than an error.
    if (row < -1 || row >= static_cast<int>(s.rows.size())) row = -1;
    if (s.selected == row) return;
    s.selected = row;
    ++revision_;
}

void FormCore::onRowOpened(ui::Table table, std::function<void(int)> handler) {
    stateOf(table, ui::Kind::Table);
    rowOpened_[table] = std::move(handler);
}

void FormCore::onColumnClicked(ui::Table table, std::function<void(int)> handler) {
    stateOf(table, ui::Kind::Table);
    columnClicked_[table] = std::move(handler);
}

void FormCore::userSelectedRow(ui::Ref table, int row) {
    // A waiting edit's finish handler runs before the selection changes.
    finishEdit();
    selectRow(ui::Table{stateOf(table.name(), ui::Kind::Table).desc->array.c_str()}, row);
}

void FormCore::userOpenedRow(ui::Ref table, int row) {
    finishEdit();
    const State& s = stateOf(table.name(), ui::Kind::Table);
    // A row outside the table is ignored. Otherwise the row is selected before the opened handler
    // runs, so the handler sees it as the chosen row.
    if (row < 0 || row >= static_cast<int>(s.rows.size())) return;
    selectRow(ui::Table{s.desc->array.c_str()}, row);
    if (auto it = rowOpened_.find(table.name()); it != rowOpened_.end()) it->second(row);
}

void FormCore::userClickedColumn(ui::Ref table, int column) {
    finishEdit();
    const State& s = stateOf(table.name(), ui::Kind::Table);
    if (column < 0 || column >= static_cast<int>(s.desc->columns.size())) return;
    if (auto it = columnClicked_.find(table.name()); it != columnClicked_.end()) it->second(column);
}

void FormCore::setVisible(ui::Ref control, bool visible) {
    State& s = state(control.name());
    if (s.visible == visible) return;
    s.visible = visible;
    ++revision_;
}

void FormCore::selectNamed(const std::string& control) {
    State& s = state(control);
    if (s.desc->kind != ui::Kind::Option) throw std::logic_error(control + " is not an option");
    // Picking an option that is not yet checked makes a fresh result stale, unless its array is
    // one of the kept ones; picking the option already checked does not.
    if (!s.checked && result_ == Result::Fresh &&
        std::find(keeps_.begin(), keeps_.end(), s.desc->array) == keeps_.end())
        resultStale();
    // The group is all options sharing a parent, not an array: every other checked option in the
    // same frame is cleared.
    for (auto& [name, other] : states_) {
        if (&other != &s && other.desc->kind == ui::Kind::Option && other.desc->parent == s.desc->parent &&
            other.checked) {
            other.checked = false;
        }
    }
    s.checked = true;
    ++revision_;
    // The click handler runs even when the option was already checked; userClicked filters out
    // that case before calling here.
    runClick(s);
}

bool FormCore::refused(const std::optional<Refusal>& refusal) {
    if (!refusal) return false;
    services_.message(refusal->message);
    // The message is shown first; the focus is only a request that the window carries out
    // afterwards.
    if (refusal->box) focus(*refusal->box);
    return true;
}

void FormCore::focus(ui::Ref control) {
    state(control.name());  // a control of this window
    focusRequest_ = control.name();
    // The count grows on every request, so asking twice for the same box still moves the focus.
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
    // An option member whose array has a handler gets that handler with its index. Otherwise the
    // click handler bound under the control's own name runs, if there is one.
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

void FormCore::userTextEdited(ui::Ref control, const std::string& text) {
    if (state(control.name()).desc->kind != ui::Kind::TextBox) return;
    // Typing in another box first finishes the former box's edit, if that edit had ended.
    if (editing_ != control.name()) finishEdit();
    editing_ = control.name();
    editEnded_ = false;
    setTextOf(control.name(), text);
}

void FormCore::userEndedEdit(ui::Ref control) {
    if (control.name() == editing_) editEnded_ = true;
}

void FormCore::finishEdit() {
    if (!editEnded_) return;
    // The waiting edit is cleared before its handler runs, so a finishEdit reached from inside the
    // handler does not run the handler a second time.
    const std::string box = std::exchange(editing_, {});
    editEnded_ = false;
    if (auto it = editFinished_.find(box); it != editFinished_.end()) it->second();
}

void FormCore::userClicked(ui::Ref control) {
    State& s = state(control.name());
    finishEdit();
    // A waiting edit is finished even when the click then falls on a hidden control and is
    // dropped.
    if (!s.visible) return;
    if (s.desc->kind == ui::Kind::Option) {
        if (!s.checked) selectNamed(control.name());
        return;
    }
    runClick(s);
}

void FormCore::userCommand(const Command& command) {
    finishEdit();
    command.action();
}

void FormCore::userEditFinished(ui::Ref control) {
    // Running the handler now also drops this box's waiting finish, so the handler does not run
    // again later.
    if (control.name() == editing_) {
        editing_.clear();
        editEnded_ = false;
    }
    auto it = editFinished_.find(control.name());
    if (it != editFinished_.end()) it->second();
}

FormCore::State& FormCore::stateOf(const std::string& control, ui::Kind kind) {
    State& s = state(control);
    if (s.desc->kind != kind) throw std::logic_error(control + " on " + form_.name + " is not of the kind bound");
    return s;
}

void FormCore::onChange(ui::TextBox box, std::function<void()> handler) {
    stateOf(box, ui::Kind::TextBox);
    change_[box] = std::move(handler);
}

void FormCore::onEditFinished(ui::TextBox box, std::function<void()> handler) {
    stateOf(box, ui::Kind::TextBox);
    editFinished_[box] = std::move(handler);
}

void FormCore::onClick(ui::Button button, std::function<void()> handler) {
    stateOf(button, ui::Kind::Button);
    click_[button] = std::move(handler);
}

void FormCore::onClick(ui::Label label, std::function<void()> handler) {
    if (!stateOf(label, ui::Kind::Label).desc->clickable)
        throw std::logic_error(std::string(label) + " on " + form_.name + " takes no clicks");
    click_[label] = std::move(handler);
}

void FormCore::onOptionClick(ui::OptionArray array, std::function<void(int)> handler) {
    bool found = false;
    for (const ui::Control& c : form_.controls) found = found || (c.kind == ui::Kind::Option && c.array == array.name);
    if (!found) throw std::logic_error(std::string("no option array ") + array.name + " on " + form_.name);
    optionClick_[array] = std::move(handler);
}

void FormCore::select(ui::OptionArray array, std::string_view caption) {
    for (const ui::Control& c : form_.controls) {
        // Matches the layout's caption, not the text shown now, and takes the first such member in
        // layout order.
        if (c.kind == ui::Kind::Option && c.array == array.name && c.caption == caption) {
            selectNamed(c.name());
            return;
        }
    }
    throw std::logic_error(std::string("no option ") + std::string(caption) + " in " + array.name);
}

int FormCore::selectedIndex(ui::OptionArray array) const {
    for (const ui::Control& c : form_.controls)
        if (c.kind == ui::Kind::Option && c.array == array.name && checked(c)) return c.index;
    return -1;
}

std::string FormCore::selectedCaption(ui::OptionArray array) const {
    const int index = selectedIndex(array);
    // Gives the member's present text, which starts as its layout caption.
    return index < 0 ? std::string() : text(array.member(index));
}

}  // namespace form
