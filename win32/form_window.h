#pragma once
// One window of the program on Windows: native controls built from the
// window's layout table, placed at the window's DPI; what the user does goes
// to the core by control name, and the controls show the core's state.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/form_core.h"

namespace win32 {

class Win32Services;

class FormWindow {
public:
    FormWindow(Win32Services& host, std::unique_ptr<common::FormCore> core);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    static void registerClass(HINSTANCE instance);

    HWND hwnd() const { return hwnd_; }
    common::FormCore& core() { return *core_; }

    // Makes every control show the core's present state.
    void refresh();
    // Shows the window in front.
    void show();
    // Hides the window at once; the host discards it once no handler of its
    // own is running.
    void requestClose();
    bool closing() const { return closing_; }

    // Keys of the window before the control sees them: Tab and Shift+Tab in
    // the window's tab order, the arrows within an option group, Enter on a
    // button or a text box, Ctrl+P. True when the key was taken.
    bool takeKey(const MSG& msg);

private:
    struct Item {
        const ui::Control* desc = nullptr;
        HWND hwnd = nullptr;
        int frame = -1;  // the item of the group box holding it, or -1
    };

    static LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK frameProc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR self);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);

    void build();
    HWND createControl(const ui::Control& c, HWND parent, int id);
    void addTooltip(HWND control, const std::string& text);
    // Places the window and its controls, fonts and artwork at `dpi`.
    void layout(UINT dpi);
    void composeBackground();
    void paintBackground(HDC dc, HWND child);
    LRESULT colours(HDC dc, HWND child, bool edit);
    void drawPicture(const DRAWITEMSTRUCT& d);
    LRESULT customDraw(NMCUSTOMDRAW& cd);
    void command(int id, int code);
    void contextMenu(HWND control, POINT at);
    void finishEdits();
    // Runs a forwarded event, then shows its effect.
    void forward(const std::function<void()>& event);
    void applyFocusRequest();

    // keyboard.cpp
    void focusControl(const Item& item);
    bool tab(bool backwards);
    bool arrow(const Item& option, bool backwards);
    const Item* stopItem(const std::string& stop) const;
    const Item* itemOf(HWND hwnd) const;
    bool shows(const Item& item) const;

    Win32Services& host_;
    std::unique_ptr<common::FormCore> core_;
    HWND hwnd_ = nullptr;
    HWND tooltip_ = nullptr;
    UINT dpi_ = 96;
    std::vector<Item> items_;  // in the layout table's order
    std::map<HWND, size_t> byHwnd_;
    HBITMAP background_ = nullptr;  // the client area under the controls
    HBRUSH backgroundBrush_ = nullptr;
    HICON icons_[2] = {nullptr, nullptr};
    std::vector<std::string> waitingEdits_;  // edits ended while a mouse button was held
    std::uint64_t shownRevision_ = ~std::uint64_t{0};
    std::uint64_t shownFocusRequests_ = 0;
    int busy_ = 0;           // handlers of this window running
    bool updating_ = false;  // the controls are being set from the core
    bool closing_ = false;
};

}  // namespace win32
