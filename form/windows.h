#pragma once
// The windows of the program, by their window names. A window is asked for
// by one of these constants, never by a free string: a name that is not a
// window cannot be written.
#include <array>
#include <optional>
#include <string_view>

namespace form {

class Window {
public:
    static const Window menu;             // form1, the main menu
    static const Window about;            // form2
    static const Window bending;          // form3, the bending sheet
    static const Window shear;            // Form4, the shear sheet
    static const Window uHoopLegend;      // Form5, the shear sheet's U-hoop legend
    static const Window bondingFormLegend;  // Form6, the shear sheet's bonding-form legend
    static const Window column;           // Form7, the column sheet
    static const Window rebarArea;        // Form8, the rebar area calculator
    static const Window anchorage;        // Form9, the anchorage sheet
    static const Window project;          // Form10, the project (工程) and its members

    // Every window, in the order of their names.
    static const std::array<Window, 10>& all();
    // The window of that name, if it is one (for tools and tests that take
    // names from outside).
    static std::optional<Window> named(std::string_view name);

    constexpr const char* name() const { return name_; }
    friend constexpr bool operator==(Window a, Window b) { return std::string_view(a.name_) == b.name_; }

private:
    explicit constexpr Window(const char* name) : name_(name) {}
    const char* name_;
};

inline constexpr Window Window::menu{"form1"};
inline constexpr Window Window::about{"form2"};
inline constexpr Window Window::bending{"form3"};
inline constexpr Window Window::shear{"Form4"};
inline constexpr Window Window::uHoopLegend{"Form5"};
inline constexpr Window Window::bondingFormLegend{"Form6"};
inline constexpr Window Window::column{"Form7"};
inline constexpr Window Window::rebarArea{"Form8"};
inline constexpr Window Window::anchorage{"Form9"};
inline constexpr Window Window::project{"Form10"};

inline const std::array<Window, 10>& Window::all() {
    static constexpr std::array<Window, 10> windows = {menu,   about,     bending,   shear,    uHoopLegend,
                                                      bondingFormLegend, column, rebarArea, anchorage, project};
    return windows;
}

inline std::optional<Window> Window::named(std::string_view name) {
    for (const Window& w : all())
        if (name == w.name()) return w;
    return std::nullopt;
}

}  // namespace form
