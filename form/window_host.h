#pragma once
// The program's windows as the user meets them, whatever face draws them:
// - a window is open at most once: opening an open window brings it to the
//   front, its inputs kept;
// - a window opens as its core is made, loaded and shown in its state, and
//   only then appears;
// - every open window shows its present state before a modal box appears;
// - a window closed from one of its own handlers (or from the handler of
//   another window) goes once the outermost event being handled has ended;
// - when a window other than the main menu closes and leaves none of the
//   program's windows open, the menu comes back at its first page; the
//   program ends when its last window, then the menu, closes.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "form/form_core.h"
#include "form/window_catalogue.h"

namespace form {

// A window on the screen showing one core, as a face draws it.
class WindowView {
public:
    virtual ~WindowView() = default;  // the window goes from the screen with it
    // Shows the window for the first time, in front and active.
    virtual void show() = 0;
    // Brings the window to the front, restored if it was minimised, active.
    virtual void raise() = 0;
    // Closes the window on the screen; nothing when it is closing already
    // (the user closed it, and the face reported it to WindowHost::close).
    virtual void close() = 0;
    // Shows the core's present state.
    virtual void refresh() = 0;
};

// What a face does for the host.
class WindowFace {
public:
    virtual ~WindowFace() = default;
    // A window showing `core`, not shown yet; the core outlives it.
    virtual std::unique_ptr<WindowView> createView(FormCore& core) = 0;
    // Runs `task` once the face has finished with the event it is handling
    // now; never when the face has gone.
    virtual void later(std::function<void()> task) = 0;
};

class WindowHost {
public:
    WindowHost(Services& services, WindowFace& face);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // The factories of the windows that can be opened.
    WindowCatalogue& catalogue() { return catalogue_; }

    // Opens the window, or brings it to the front when it is open already.
    void open(Window window);
    // Closes the window if it is open: from a core (Services::closeWindow),
    // or from the face when the user closed it.
    void close(Window window);

    // The open window's core and view, or nullptr.
    FormCore* core(Window window) const;
    WindowView* view(Window window) const;
    // The open windows, in the order they opened.
    std::vector<Window> openWindows() const;

    // Makes every open window show its present state (before a modal box),
    // the modal dialogs' too.
    void refreshAll();
    // A dialog shown modally over the windows, while it runs: its events
    // are delivered as a window's are.
    void beginModal(FormCore& dialog, WindowView& view);
    void endModal(FormCore& dialog);
    // Runs an event the user gave the window of `core` (the face forwards
    // every edit, click and key through here), then shows its state, and
    // the state of any other window the event changed (a sheet saved to
    // the project changes the project's table).
    void deliver(FormCore& core, const std::function<void()>& event);

private:
    struct Entry {
        Window window;
        std::unique_ptr<FormCore> core;
        std::unique_ptr<WindowView> view;  // goes before its core
        std::uint64_t shown = 0;           // the core's revision it last showed
    };
    static void show(Entry& e);
    const Entry* find(Window window) const;
    // Runs `event` as one handled event: windows closed meanwhile wait.
    void handling(const std::function<void()>& event);
    void discardClosedLater();
    void discardClosed();

    Services& services_;
    WindowFace& face_;
    WindowCatalogue catalogue_;
    std::vector<Entry> open_;
    std::vector<Entry> closed_;  // closed, to be discarded
    std::vector<std::pair<FormCore*, WindowView*>> modal_;  // the dialogs running, innermost last
    int handling_ = 0;           // events being handled, nested
    bool discardAsked_ = false;
};

}  // namespace form
