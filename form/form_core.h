#pragma once
// The state and handlers of one window, in plain C++. The core holds what
// every control shows (texts, captions, visibility, selection); the window
// layer forwards the user's edits and clicks by control name and shows what
// the core set. A text set by the core runs the same change handler as the
// user's keystroke would.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "form/commands.h"
#include "form/dialog_texts.h"
#include "form/fields.h"
#include "form/form_model.h"
#include "form/services.h"

namespace form {

class FormCore {
public:
    FormCore(Services& services, const ui::Form& form);
    virtual ~FormCore();
    FormCore(const FormCore&) = delete;
    FormCore& operator=(const FormCore&) = delete;

    const ui::Form& form() const { return form_; }
    const std::string& name() const { return form_.name; }

    // Runs the window's Form_Load. Called once, after creation.
    void load();

    // The window's commands (printing the report, exporting the book,
    // calculating): a face binds their keys and context menus.
    const CommandTable& commands() const { return commands_; }

    // --- events from the window (the user) ---
    // The user changed the text of a text box: the box's edit begins, or
    // goes on.
    void userTextEdited(ui::Ref control, const std::string& text);
    // The user clicked a button, a clickable label, or an option (an option
    // that is selected already does nothing). An edit that has ended
    // (userEndedEdit) is finished first.
    void userClicked(ui::Ref control);
    // The focus left a text box, or Enter was pressed in it: the edit of the
    // box, if it is the box being edited, has ended. Its edit-finished
    // handler runs before the next click or the edit of another box, or when
    // the window asks (finishEdit), whichever comes first: a face reports the
    // end of an edit at once and asks for its finish once the gesture that
    // ended it is over (a mouse button let go), so that a message the
    // handler shows never takes the click that ended the edit.
    void userEndedEdit(ui::Ref control);
    // Runs the edit-finished handler of an edit that has ended, if one waits.
    void finishEdit();
    // Runs the box's edit-finished handler now.
    void userEditFinished(ui::Ref control);
    // The user ran one of the window's commands (its key, or its context
    // menu); an edit that has ended is finished first.
    void userCommand(const Command& command);
    // The user closed the window (its close box): it closes unless
    // mayClose() says otherwise.
    void userClosed() {
        if (mayClose()) closeSelf();
    }
    // A table's row chosen by the user (-1: none), a row opened (a double
    // click, Enter), a column's heading clicked.
    void userSelectedRow(ui::Ref table, int row);
    void userOpenedRow(ui::Ref table, int row);
    void userClickedColumn(ui::Ref table, int column);

    // The layout's entry of the control of that name, for tools and tests
    // that take names from outside (a recorded event, a fuzzer's choice); a
    // name that is no control of this window throws std::logic_error.
    const ui::Control& control(const std::string& name) const { return *state(name).desc; }

    // --- what the window shows ---
    const std::string& text(ui::Ref control) const;
    bool visible(ui::Ref control) const;
    bool checked(ui::Ref control) const;
    // A result field drawn greyed: its calculation no longer stands for the
    // inputs shown.
    bool dimmed(ui::Ref control) const;
    // A table's rows (each a text per column) and its chosen row (-1: none).
    using Rows = std::vector<std::vector<std::string>>;
    const Rows& rows(ui::Ref table) const;
    int selectedRow(ui::Ref table) const;
    // The window's title: the layout's caption unless the core set another.
    const std::string& title() const { return title_; }
    // Grows by one at every change of any control's state.
    std::uint64_t revision() const { return revision_; }
    // The control the sheet last asked to have the focus (a box with its
    // text selected), and how many times it has asked: the window moves the
    // focus when the count grows.
    const std::string& focusRequest() const { return focusRequest_; }
    std::uint64_t focusRequests() const { return focusRequests_; }

protected:
    virtual void formLoad() = 0;
    // Asked when the user closes the window: whether it may close (a window
    // holding unsaved work asks first).
    virtual bool mayClose() { return true; }

    void setTitle(std::string title);
    // Shows the rows of a table; the chosen row is kept when it still is one.
    void setRows(ui::Table table, Rows rows);
    void selectRow(ui::Table table, int row);
    void onRowOpened(ui::Table table, std::function<void(int)> handler);
    void onColumnClicked(ui::Table table, std::function<void(int)> handler);

    Services& services() { return services_; }

    // Sets a text box's text (running its change handler when the text
    // differs) or a label's caption; a button's or an option's caption is
    // the layout's.
    void setText(ui::TextBox box, const std::string& text) { setTextOf(box.name, text); }
    void setText(ui::Label label, const std::string& text) { setTextOf(label.name, text); }
    void setText(ui::MemberId<ui::Kind::Label> label, const std::string& text) { setTextOf(label.name(), text); }
    void setVisible(ui::Ref control, bool visible);
    void show(ui::Ref control) { setVisible(control, true); }
    void hide(ui::Ref control) { setVisible(control, false); }
    // Selects an option: the other options of its group are cleared and its
    // click handler runs.
    void select(ui::Option option) { selectNamed(option.name()); }
    // Closes this window (it goes when the running handler has ended).
    void closeSelf();
    // Asks for the focus on a control, a text box's text selected, once the
    // running handler has ended (after any message it shows).
    void focus(ui::Ref control);

    // Adds a command of the window.
    void addCommand(Command command) { commands_.add(std::move(command)); }
    // The commands a sheet with a report or a book has: print the report
    // (Ctrl+P), export the book in Word (Ctrl+E), each in the context menu
    // of `button`; and calculate, without a key of its own.
    template <class Sheet> void addPrintCommand(ui::Button button, void (Sheet::*print)()) {
        addCommand({"printReport", dialog::printCommand, Shortcut{'P'}, button,
                    [this, print] { (static_cast<Sheet*>(this)->*print)(); }});
    }
    template <class Sheet> void addBookCommand(ui::Button button, void (Sheet::*book)()) {
        addCommand({"exportBook", dialog::exportBookCommand, Shortcut{'E'}, button,
                    [this, book] { (static_cast<Sheet*>(this)->*book)(); }});
    }
    template <class Sheet> void addCalculateCommand(void (Sheet::*calculate)()) {
        addCommand({"calculate", dialog::calculateCommand, std::nullopt, std::nullopt,
                    [this, calculate] { (static_cast<Sheet*>(this)->*calculate)(); }});
    }

    // Handlers, by typed control id. A name that is not a control of that
    // kind in this window throws std::logic_error: a handler never goes
    // nowhere unnoticed.
    void onChange(ui::TextBox box, std::function<void()> handler);
    void onEditFinished(ui::TextBox box, std::function<void()> handler);
    void onClick(ui::Button button, std::function<void()> handler);
    void onClick(ui::Label label, std::function<void()> handler);  // a clickable label
    // For an option array the handler receives the member's index.
    void onOptionClick(ui::OptionArray array, std::function<void(int)> handler);

    // The same for a member function of the sheet: onClick(ctl::calculate,
    // &BendingSheet::calculate).
    template <class Sheet, class Id> void onChange(Id box, void (Sheet::*handler)()) {
        onChange(box, std::function<void()>([this, handler] { (static_cast<Sheet*>(this)->*handler)(); }));
    }
    template <class Sheet, class Id> void onClick(Id control, void (Sheet::*handler)()) {
        onClick(control, std::function<void()>([this, handler] { (static_cast<Sheet*>(this)->*handler)(); }));
    }
    template <class Sheet> void onOptionClick(ui::OptionArray array, void (Sheet::*handler)(int)) {
        onOptionClick(array, std::function<void(int)>(
                                 [this, handler](int index) { (static_cast<Sheet*>(this)->*handler)(index); }));
    }
    template <class Sheet> void onEditFinished(ui::TextBox box, void (Sheet::*handler)()) {
        onEditFinished(box, std::function<void()>([this, handler] { (static_cast<Sheet*>(this)->*handler)(); }));
    }

    // An option array whose captions name rows of a table (materials::concrete
    // finds the concrete of "C30"): a click on a member hands `use` the row
    // its caption names; a member whose caption names none does nothing.
    template <class Row>
    void onOptionRow(ui::OptionArray array, const Row* (*byCaption)(const std::string&),
                     std::type_identity_t<std::function<void(const Row&)>> use) {
        onOptionClick(array, std::function<void(int)>([this, array, byCaption, use = std::move(use)](int index) {
                          if (const Row* row = byCaption(text(array.member(index)))) use(*row);
                      }));
    }
    // The same, copying the row into `chosen`.
    template <class Row>
    void onOptionRow(ui::OptionArray array, const Row* (*byCaption)(const std::string&), Row& chosen) {
        onOptionRow(array, byCaption, std::function<void(const Row&)>([&chosen](const Row& row) { chosen = row; }));
    }

    // Selects the member of an option array captioned `caption` ("C30");
    // throws std::logic_error if none is.
    void select(ui::OptionArray array, std::string_view caption);
    // The caption of the selected member of an option array; empty if none
    // is selected.
    std::string selectedCaption(ui::OptionArray array) const;
    // The index of the selected member, or -1.
    int selectedIndex(ui::OptionArray array) const;

    // Shows the message of a refused check and gives its box the focus;
    // whether there was one.
    bool refused(const std::optional<Refusal>& refusal);

    // The fields that show the result of a calculation. Once a calculation
    // has shown its result, a change of any box or option (but the option
    // arrays in `keeps`, which only choose what is shown) makes that result
    // stale: the fields are drawn greyed and resultCurrent() refuses to
    // write a report from it until the next calculation shows its own.
    // The fields are labels or read-only text boxes (typed ids).
    void trackResults(std::initializer_list<ui::Ref> fields, std::initializer_list<ui::OptionArray> keeps = {});
    // A calculation has shown its result for the inputs as they stand.
    void resultShown();
    // The last result no longer stands for the inputs (also a calculation
    // refused by a check): its fields are greyed.
    void resultStale();
    // Whether a report may be written from the last result: not when it is
    // stale, which is then said. Before any result, true: the report
    // writers say themselves that nothing is calculated yet.
    bool resultCurrent();


private:
    struct State {
        const ui::Control* desc = nullptr;
        std::string text;
        bool visible = true;
        bool checked = false;
        bool dimmed = false;
        Rows rows;         // a table's
        int selected = -1;  // a table's chosen row
    };
    enum class Result { None, Fresh, Stale };
    void dimResults(bool dim);
    State& state(const std::string& control);
    const State& state(const std::string& control) const;
    // The state of a control of the given kind; throws std::logic_error if
    // there is none.
    State& stateOf(const std::string& control, ui::Kind kind);
    void runClick(const State& s);
    void setTextOf(const std::string& control, const std::string& text);
    void selectNamed(const std::string& control);

    Services& services_;
    const ui::Form& form_;
    std::map<std::string, State> states_;
    std::map<std::string, std::function<void()>> change_, click_, editFinished_;
    std::map<std::string, std::function<void(int)>> optionClick_, rowOpened_, columnClicked_;
    std::string title_;
    std::uint64_t revision_ = 0;
    Result result_ = Result::None;
    std::vector<std::string> resultFields_;
    std::vector<std::string> keeps_;  // option arrays that leave the result standing
    CommandTable commands_;
    std::string focusRequest_;
    std::uint64_t focusRequests_ = 0;
    std::string editing_;     // the box last typed into, while its edit lasts
    bool editEnded_ = false;  // its edit has ended; the finish waits
};

}  // namespace form
