#pragma once
// One window of the program on Windows: native controls built from the
// window's layout table, placed at the window's DPI, and the port through
// which the window session (form/window_session.h) shows the core's state
// and moves the focus. What the user does goes to the session; when the
// window opens and goes comes from form::WindowHost.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "form/form_core.h"
#include "form/window_host.h"
#include "form/window_session.h"
#include "win32/artwork.h"

namespace win32 {

class Win32Services;

class FormWindow final : public form::WindowView, private form::ControlPort {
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
    void refresh() override { session_.refresh(); }

    // A key of the window before the control sees it, as the session takes
    // it (keyboard.cpp). True when the key was taken.
    bool takeKey(const MSG& msg);

private:
    struct Item {
        const ui::Control* desc = nullptr;
        HWND hwnd = nullptr;
        int frame = -1;  // the item of the group box holding it, or -1
        bool dimmed = false;  // drawn greyed: a stale result
        form::FocusTaking taking = form::FocusTaking::None;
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
    void finishEdit();

    // form::ControlPort
    void showText(const ui::Control& c, const std::string& text) override;
    void showChecked(const ui::Control& option, bool checked) override;
    void showVisible(const ui::Control& c, bool visible) override;
    void showDimmed(const ui::Control& c, bool dimmed) override;
    void setFocusTaking(const ui::Control& c, form::FocusTaking taking, bool inGroup) override;
    void focus(const ui::Control& c) override;
    const ui::Control* focused() const override;
    void finishEditLater() override;
    void showRows(const ui::Control& table, const form::FormCore::Rows& rows) override;
    void showSelectedRow(const ui::Control& table, int row) override;
    void showTitle(const std::string& title) override;
    // A table's notification: a row chosen, opened, a heading clicked.
    void tableNotice(const Item& item, const NMHDR& header);

    Item& itemFor(const ui::Control& c) { return items_[static_cast<size_t>(&c - core_.form().controls.data())]; }
    const Item* itemOf(HWND hwnd) const;
    bool shows(const Item& item) const;
    form::FocusTaking taking(const Item& item) const { return item.taking; }

    Win32Services& host_;
    form::FormCore& core_;
    form::WindowSession session_;
    DWORD style_;
    HWND hwnd_ = nullptr;
    HWND tooltip_ = nullptr;
    HWND lastFocus_ = nullptr;  // the control that last held the focus
    UINT dpi_ = 96;
    std::vector<Item> items_;  // in the layout table's order
    std::map<HWND, size_t> byHwnd_;
    HBITMAP background_ = nullptr;  // the client area under the controls
    Pixels backgroundPixels_;       // or, when it has them, the picture's own pixels
    HBRUSH backgroundBrush_ = nullptr;  // the background as a brush, made when first asked for
    HICON icons_[2] = {nullptr, nullptr};
    bool updating_ = false;  // the controls are being set from the core
    bool closing_ = false;
};

}  // namespace win32
