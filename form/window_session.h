#pragma once
// A window's behaviour as the user meets it, whatever face draws it: what
// each control shows, where the focus goes after a change, the next Tab
// stop, the next option of a group under the arrows, Enter and Space, the
// end of an edit and its finish, the window's commands on their keys and
// context menus, and a dialog's Enter, Escape and close box. A face gives
// the session a port onto its native controls and reports the user's
// gestures to it; it decides none of this itself.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "form/commands.h"
#include "form/focus_rules.h"
#include "form/form_core.h"

namespace form {

// What a face does to one control of its window, named by the control's
// entry in the layout.
class ControlPort {
public:
    virtual ~ControlPort() = default;
    // A text box's text, or a label's, button's or option's caption.
    virtual void showText(const ui::Control& control, const std::string& text) = 0;
    virtual void showChecked(const ui::Control& option, bool checked) = 0;
    virtual void showVisible(const ui::Control& control, bool visible) = 0;
    // A result field drawn greyed (ui::dimmedText), or in its own colour.
    virtual void showDimmed(const ui::Control& control, bool dimmed) = 0;
    // Whether Tab, a click or nothing gives the control the focus, and
    // whether an option counts in its group (selecting it clears the others).
    virtual void setFocusTaking(const ui::Control& control, FocusTaking taking, bool inGroup) = 0;
    // Gives the control the focus, a text box's text selected.
    virtual void focus(const ui::Control& control) = 0;
    // A table's rows, none chosen; then the chosen row (-1: none).
    virtual void showRows(const ui::Control& table, const FormCore::Rows& rows) = 0;
    virtual void showSelectedRow(const ui::Control& table, int row) = 0;
    // The window's title.
    virtual void showTitle(const std::string& title) = 0;
    // The control of this window that holds the focus while the window is
    // active, or nullptr.
    virtual const ui::Control* focused() const = 0;
    // An edit has ended: the face calls WindowSession::finishEdit once the
    // gesture that ended it is over (no mouse button held).
    virtual void finishEditLater() = 0;
};

enum class Key { Tab, BackTab, Left, Up, Right, Down, Enter, Space, Escape };

class WindowSession {
public:
    // Runs an event of the user on the core, then shows its effect (the
    // window host's delivery).
    using Deliver = std::function<void(const std::function<void()>&)>;

    WindowSession(FormCore& core, ControlPort& port, Deliver deliver);

    FormCore& core() const { return core_; }

    // Shows what changed in the core since the last refresh (everything the
    // first time). When what shows or what is selected changed, the controls
    // take the focus by the new rules, and a control that held the focus and
    // no longer can hands it to the one in its place, else to the window's
    // first Tab stop. A control the core asked to focus then takes it.
    void refresh();
    // The first Tab stop that shows takes the focus (the window opens).
    void focusFirst();

    // --- the user's gestures, as the face reports them ---
    void edited(const ui::Control& box, const std::string& text);
    void clicked(const ui::Control& control);
    // A table's row chosen (-1: none), opened (a double click), a column's
    // heading clicked. Enter on a table opens its chosen row.
    void rowSelected(const ui::Control& table, int row);
    void rowOpened(const ui::Control& table, int row);
    void columnClicked(const ui::Control& table, int column);
    // The focus left a text box, or Enter was pressed in it: its edit has
    // ended. Its finish waits until the face calls finishEdit, once the
    // gesture that ended it is over (no mouse button held), so that a
    // message the finish shows never takes the click that moved the focus.
    void editEnded(const ui::Control& box);
    // Whether an ended edit waits for its finish.
    bool finishWaits() const { return finishWaits_; }
    void finishEdit();
    // A key on the focused control (or the window): whether the session took
    // it. Tab and Shift+Tab go round the window's tab chain; the arrows move
    // within an option group and select; Enter and Space press a button or
    // an option; Enter in a text box ends its edit, or in a dialog presses
    // its default button; Escape cancels a dialog.
    bool key(Key key);
    // Ctrl and a letter: whether a command of the window took it.
    bool shortcut(char letter);
    // A command chosen from a context menu.
    void command(const Command& command);
    // What the context menu of `control` lists: the caption, the key.
    std::vector<const Command*> contextMenu(const ui::Control& control) const;
    // The window's close box: a dialog is cancelled, another window closes.
    void closeRequested();

private:
    struct Shown {
        std::string text;
        bool checked = false, visible = false, dimmed = false;
        FormCore::Rows rows;
        int selected = -2;
    };
    bool takes(const ui::Control& control, bool byTab) const;
    const ui::Control* named(const std::string& name) const;
    bool tab(bool backwards);
    bool arrow(const ui::Control& option, bool backwards);
    void arrangeFocus(const ui::Control* before);

    FormCore& core_;
    ControlPort& port_;
    Deliver deliver_;
    std::vector<Shown> shown_;  // by the control's place in the layout
    bool shownOnce_ = false;
    std::string shownTitle_;
    std::uint64_t shownRevision_ = 0;
    std::uint64_t shownFocusRequests_ = 0;
    std::vector<ControlFocus> rules_;  // in the layout's order of the controls that take the focus
    bool finishWaits_ = false;
};

}  // namespace form
