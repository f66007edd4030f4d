#pragma once
// One window of the program on Windows: native controls built from the
// window's layout table, placed at the window's DPI; what the user does goes
// to the core by control name through the window host, and the controls
// show the core's state. Which control takes the focus, and in which order,
// comes from form/focus_rules.h; when the window opens and goes, from
// form::WindowHost.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "form/focus_rules.h"
#include "form/form_core.h"
#include "form/window_host.h"
#include "win32/artwork.h"

namespace win32 {

class Win32Services;

class FormWindow final : public form::WindowView {
public:
    FormWindow(Win32Services& host, form::FormCore& core);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    static void registerClass(HINSTANCE instance);

    HWND hwnd() const { return hwnd_; }
    form::FormCore& core() { return core_; }

    // form::WindowView
    void show() override;
    void raise() override;
    // Hides the window at once; it goes when the host discards it.
    void close() override;
    // Makes every control show the core's present state, and gives the
    // controls the focus rules of that state.
    void refresh() override;

    // Keys of the window before the control sees them: Tab and Shift+Tab in
    // the window's tab order, the arrows within an option group, Enter on a
    // button or a text box, Ctrl+P. True when the key was taken.
    bool takeKey(const MSG& msg);

private:
    struct Item {
        const ui::Control* desc = nullptr;
        HWND hwnd = nullptr;
        int frame = -1;  // the item of the group box holding it, or -1
        bool dimmed = false;  // drawn greyed: a stale result
    };

    static LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK frameProc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR self);
    // A control that takes the focus: one lying under another hands it on.
    static LRESULT CALLBACK focusableProc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                          DWORD_PTR self);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);

    void build();
    HWND createControl(const ui::Control& c, HWND parent, int id);
    void addTooltip(HWND control, const std::string& text);
    // Places the window and its controls, fonts and artwork at `dpi`.
    void layout(UINT dpi);
    void composeBackground();
    void paintBackground(HDC dc, HWND child);
    void copyBackground(HDC dc, POINT offset, int x, int y, int width, int height);
    HBRUSH backgroundBrush();
    LRESULT colours(HDC dc, HWND child, bool edit);
    void drawItem(const DRAWITEMSTRUCT& d);
    void drawOption(NMCUSTOMDRAW& cd, const Item& item);
    // The control's caption in the control's font within `client`, as
    // win32/captions.h sets it.
    void drawCaptionOf(HDC dc, const Item& item, const RECT& client, bool centre);
    LRESULT customDraw(NMCUSTOMDRAW& cd);
    void command(int id, int code);
    void contextMenu(HWND control, POINT at);
    // The edit of a box has ended: the core learns it at once and finishes
    // it once no mouse button is held.
    void editEnded(const std::string& name);
    void finishEdit();
    // Runs a forwarded event through the host, which then shows its effect.
    void forward(const std::function<void()>& event);
    void applyFocusRequest();

    // keyboard.cpp: the shared focus rules on the native controls.
    // Takes the rules of the core's present state; `focused` held the focus
    // before the controls changed.
    void arrangeFocus(HWND focused);
    form::FocusTaking taking(const Item& item) const;
    void focusControl(const Item& item);
    bool tab(bool backwards);
    bool arrow(const Item& option, bool backwards);
    const Item* itemOf(HWND hwnd) const;
    const Item* itemNamed(const std::string& name) const;
    bool shows(const Item& item) const;

    Win32Services& host_;
    form::FormCore& core_;
    HWND hwnd_ = nullptr;
    HWND tooltip_ = nullptr;
    HWND lastFocus_ = nullptr;  // the control that last held the focus
    UINT dpi_ = 96;
    std::vector<Item> items_;  // in the layout table's order
    std::map<HWND, size_t> byHwnd_;
    std::map<std::string, form::ControlFocus> rules_;  // by control name
    HBITMAP background_ = nullptr;  // the client area under the controls
    Pixels backgroundPixels_;       // or, when it has them, the picture's own pixels
    HBRUSH backgroundBrush_ = nullptr;  // the background as a brush, made when first asked for
    HICON icons_[2] = {nullptr, nullptr};
    bool finishWaits_ = false;  // an edit ended while a mouse button was held
    std::uint64_t shownRevision_ = ~std::uint64_t{0};
    std::uint64_t shownFocusRequests_ = 0;
    bool updating_ = false;  // the controls are being set from the core
    bool closing_ = false;
};

}  // namespace win32
