#pragma once
// The state and handlers of one window, in plain C++. The core holds what
// every control shows (texts, captions, visibility, selection); the window
// layer forwards the user's edits and clicks by control name and shows what
// the core set. A text set by the core runs the same change handler as the
// user's keystroke would.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/form_model.h"
#include "common/services.h"

namespace common {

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

    // --- events from the window (the user) ---
    // The user changed the text of a text box.
    void userTextEdited(const std::string& control, const std::string& text);
    // The user clicked a button, a clickable label, or an option (an option
    // that is selected already does nothing).
    void userClicked(const std::string& control);
    // The user finished editing a text box (Enter, or the focus left it).
    void userEditFinished(const std::string& control);

    // --- what the window shows ---
    const std::string& text(const std::string& control) const;
    bool visible(const std::string& control) const;
    bool checked(const std::string& control) const;
    bool hasControl(const std::string& control) const;
    // Grows by one at every change of any control's state.
    std::uint64_t revision() const { return revision_; }

protected:
    virtual void formLoad() = 0;

    Services& services() { return services_; }

    // Sets a text box's text (running its change handler when the text
    // differs) or a label's, button's or option's caption.
    void setText(const std::string& control, const std::string& text);
    void setVisible(const std::string& control, bool visible);
    void show(const std::string& control) { setVisible(control, true); }
    void hide(const std::string& control) { setVisible(control, false); }
    // Selects an option: the other options of its group are cleared and its
    // click handler runs.
    void select(const std::string& control);
    // Closes this window (it goes when the running handler has ended).
    void closeSelf();

    // Handlers by control name. For an option array, onOptionClick takes the
    // array's name and receives the member's index.
    void onChange(const std::string& control, std::function<void()> handler);
    void onClick(const std::string& control, std::function<void()> handler);
    void onOptionClick(const std::string& array, std::function<void(int)> handler);
    void onEditFinished(const std::string& control, std::function<void()> handler);

private:
    struct State {
        const ui::Control* desc = nullptr;
        std::string text;
        bool visible = true;
        bool checked = false;
    };
    State& state(const std::string& control);
    const State& state(const std::string& control) const;
    void runClick(const State& s);

    Services& services_;
    const ui::Form& form_;
    std::map<std::string, State> states_;
    std::map<std::string, std::function<void()>> change_, click_, editFinished_;
    std::map<std::string, std::function<void(int)>> optionClick_;
    std::uint64_t revision_ = 0;
};

}  // namespace common
