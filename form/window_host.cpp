/*
 * Owns each open window as an entry that pairs a core from the catalogue with the view the face
 * makes for it, and runs user events through handling, which counts events nested inside one
 * another. After an event, a view refreshes only when its core's revision has moved past the one
 * it last showed. A closed entry waits in closed_ and is destroyed by a task queued with the
 * face's later, and only once no event is being handled.
 */
#include "form/window_host.h"

#include <algorithm>
#include <utility>

namespace form {

WindowHost::WindowHost(Services& services, WindowFace& face) : services_(services), face_(face) {}

WindowHost::~WindowHost() {
    // Each view before its core, and nothing a view does as it goes can
    // reach the lists.
    std::vector<Entry> open = std::move(open_), closed = std::move(closed_);
    open.clear();
    closed.clear();
}

const WindowHost::Entry* WindowHost::find(Window window) const {
    const auto it = std::find_if(open_.begin(), open_.end(), [window](const Entry& e) { return e.window == window; });
    return it == open_.end() ? nullptr : &*it;
}

FormCore* WindowHost::core(Window window) const {
    const Entry* e = find(window);
    return e ? e->core.get() : nullptr;
}

WindowView* WindowHost::view(Window window) const {
    const Entry* e = find(window);
    return e ? e->view.get() : nullptr;
}

std::vector<Window> WindowHost::openWindows() const {
    std::vector<Window> windows;
    for (const Entry& e : open_) windows.push_back(e.window);
    return windows;
}

void WindowHost::open(Window window) {
    if (WindowView* shown = view(window)) {
        shown->raise();
        return;
    }
    // The entry joins open_ before load runs, so code that load runs already finds this window
    // open.
    std::unique_ptr<FormCore> core = catalogue_.make(window, services_);
    std::unique_ptr<WindowView> view = face_.createView(*core);
    // The references are taken before the pointers move; the objects stay where they are even when
    // open_ grows.
    FormCore& loaded = *core;
    WindowView& shown = *view;
    open_.push_back({window, std::move(core), std::move(view)});
    handling([&loaded] { loaded.load(); });
    // The entry is found again by its view, since windows opened during load can reallocate open_.
    for (Entry& e : open_)
        if (e.view.get() == &shown) e.shown = loaded.revision();
    // Refreshed before show, so the window first appears in its loaded state.
    shown.refresh();
    shown.show();
}

void WindowHost::close(Window window) {
    const auto it = std::find_if(open_.begin(), open_.end(), [window](const Entry& e) { return e.window == window; });
    if (it == open_.end()) return;
    // The entry is kept rather than destroyed, because close may be running inside a handler of
    // this very core.
    closed_.push_back(std::move(*it));
    open_.erase(it);
    WindowView& view = *closed_.back().view;
    view.close();
    discardClosedLater();
    // Closing the menu itself never reopens it.
    if (window != Window::menu && open_.empty()) open(Window::menu);
}

void WindowHost::refreshAll() {
    for (Entry& e : open_) show(e);
    for (const auto& [core, view] : modal_) view->refresh();
}

void WindowHost::beginModal(FormCore& dialog, WindowView& view) { modal_.emplace_back(&dialog, &view); }

void WindowHost::endModal(FormCore& dialog) {
    std::erase_if(modal_, [&dialog](const auto& entry) { return entry.first == &dialog; });
}

void WindowHost::show(Entry& e) {
    e.shown = e.core->revision();
    e.view->refresh();
}

void WindowHost::deliver(FormCore& core, const std::function<void()>& event) {
    handling(event);
    for (Entry& e : open_)
        if (e.core.get() == &core || e.core->revision() != e.shown) show(e);
    // A modal dialog refreshes only when it was the event's target.
    for (const auto& [dialog, view] : modal_)
        if (dialog == &core) view->refresh();
}

void WindowHost::handling(const std::function<void()>& event) {
    ++handling_;
    try {
        event();
    } catch (...) {
        // The count is restored on a throw, or every later discard would wait forever.
        --handling_;
        throw;
    }
    if (--handling_ == 0 && !closed_.empty()) discardClosedLater();
}

void WindowHost::discardClosedLater() {
    // At most one discard task is queued at a time.
    if (discardAsked_) return;
    discardAsked_ = true;
    face_.later([this] { discardClosed(); });
}

void WindowHost::discardClosed() {
    discardAsked_ = false;
    // A modal box of a handler runs the face's events within that handler:
    // its window stays until the handler has ended, which asks again.
    if (handling_ > 0) return;
    std::vector<Entry> closed = std::move(closed_);
    closed_.clear();
}

}  // namespace form
