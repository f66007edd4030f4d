#include "form/form_model.h"

#include <algorithm>
#include <map>

namespace ui {

std::vector<std::string> readingOrder(const Form& form) {
    struct Stop {
        std::string name;
        int left, top, height;
        std::size_t created;
    };
    std::map<std::string, const Control*> frames;
    for (const Control& c : form.controls)
        if (c.kind == Kind::Frame) frames[c.name()] = &c;
    std::vector<Stop> stops;
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const Control& c = form.controls[i];
        // An option group is one stop, at its frame; its members are not.
        if (c.kind != Kind::TextBox && c.kind != Kind::Button && c.kind != Kind::Frame && c.kind != Kind::Table) continue;
        int left = c.left, top = c.top;
        if (auto it = frames.find(c.parent); it != frames.end()) {
            left += it->second->left;
            top += it->second->top;
        }
        stops.push_back({c.name(), left, top, c.height, i});
    }
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    // A row: the topmost stop left, and every stop that begins above its
    // middle; within a row, left to right.
    std::vector<std::string> order;
    for (std::size_t first = 0; first < stops.size();) {
        const Stop& anchor = stops[first];
        std::size_t end = first + 1;
        while (end < stops.size() && stops[end].top < anchor.top + anchor.height / 2) ++end;
        std::stable_sort(stops.begin() + static_cast<std::ptrdiff_t>(first), stops.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Stop& a, const Stop& b) { return a.left < b.left; });
        for (std::size_t i = first; i < end; ++i) order.push_back(stops[i].name);
        first = end;
    }
    return order;
}

}  // namespace ui
