#pragma once
// What every sheet must show after any event, whatever came before: no
// result field or report section holds inf or nan, and every result field
// reads as something the program can produce; on the menu the column button
// never shows and exactly one page's banner does. The random-event test
// (random_events_test.cpp) and the event-sequence fuzz targets
// (fuzz/*_events_fuzz.cpp) drive the sheets and check the same.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "anchorage/anchorage_sheet.h"
#include "bending/bending_sheet.h"
#include "column/column_sheet.h"
#include "menu/menu_controls.h"
#include "form/form_core.h"
#include "rebar_area/rebar_area_sheet.h"
#include "shear/shear_sheet.h"

namespace testing_support {

// What a result field may read: an exact text or a pattern.
struct Allowed {
    std::vector<std::string> texts;
    std::vector<std::regex> patterns;
    bool accepts(const std::string& s) const {
        for (const auto& t : texts)
            if (s == t) return true;
        for (const auto& p : patterns)
            if (std::regex_match(s, p)) return true;
        return false;
    }
};

struct SheetUnderTest {
    std::function<std::unique_ptr<form::FormCore>(form::Services&)> make;
    std::vector<std::string> outputs;  // boxes that only the program writes
    std::map<std::string, Allowed> results;
    std::function<std::vector<std::string>(form::FormCore&)> sections;
    std::function<void(form::FormCore&)> print;  // Ctrl+P, on the sheets that print
    // The calculation book in Word of the last calculation with a verdict
    // (empty before one), on the sheets that export one.
    std::function<std::string(form::FormCore&)> book;
};

inline const std::regex& numberPattern() {
    static const std::regex number(R"(-?(\d+(\.\d+)?|\.\d+)(E[+-]\d+)?)");
    return number;
}

inline SheetUnderTest bendingSheet() {
    const std::string tooLarge = "弯矩过大，无法加固", notNeeded = "原梁满足，无需加固";
    SheetUnderTest sheet;
    sheet.make = [](form::Services& s) { return std::make_unique<bending::BendingSheet>(s); };
    sheet.results = {
        {"Label13",
         {{"", tooLarge, notNeeded, "高强度I级,面积质量<=300且不得采取预浸法生产的材料",
           "高强度II级,面积质量<=300且不得采取预浸法生产的材料"},
          {}}},
        {"Label15", {{"", tooLarge, "0mm", "0.111mm", "0.167mm", "0.25mm", "0.333mm"}, {}}},
        {"Label17", {{"", tooLarge, "0层", "1层", "2层", "3层", "4层"}, {}}},
        {"Label19", {{"", "宜选用A级胶"}, {}}},
        {"Label24", {{"", tooLarge, notNeeded}, {std::regex(R"(\d+\.\dmm)")}}},
        {"Label26", {{"", tooLarge, notNeeded}, {std::regex(R"(\d+\.\dmm)")}}},
    };
    sheet.sections = [](form::FormCore& c) {
        const auto s = static_cast<bending::BendingSheet&>(c).sections();
        return std::vector<std::string>(s.begin(), s.end());
    };
    sheet.print = [](form::FormCore& c) { static_cast<bending::BendingSheet&>(c).printReport(); };
    sheet.book = [](form::FormCore& c) {
        const auto& data = static_cast<bending::BendingSheet&>(c).bookData();
        return data ? bending::book(*data, {}) : std::string();
    };
    return sheet;
}

inline SheetUnderTest shearSheet() {
    const std::string tooLarge = "剪力过大，无法加固", notNeeded = "原梁满足，无需加固";
    SheetUnderTest sheet;
    sheet.make = [](form::Services& s) { return std::make_unique<shear::ShearSheet>(s); };
    sheet.results = {
        {"Label17",
         {{"", tooLarge, notNeeded, "条带过宽，请改变厚度或层数", "条带净间距不满足要求"}, {std::regex(R"(\d+mm)")}}},
        {"Label27", {{"", "1层", "2层", "3层", "4层"}, {}}},
        {"Label29", {{"", "宜选用A级胶"}, {}}},
        {"Label31", {{"", tooLarge, notNeeded, "需按照规范增设纵向腰压带", "可不设置纵向腰压带"}, {}}},
        {"Label19",
         {{"高强度I级,面积质量<=300且不得采取预浸法生产的材料", "高强度II级,面积质量<=300且不得采取预浸法生产的材料"},
          {}}},
        {"Label24", {{"0.111mm", "0.167mm", "0.250mm", "0.333mm"}, {}}},
    };
    sheet.sections = [](form::FormCore& c) {
        const auto s = static_cast<shear::ShearSheet&>(c).sections();
        return std::vector<std::string>(s.begin(), s.end());
    };
    sheet.print = [](form::FormCore& c) { static_cast<shear::ShearSheet&>(c).printReport(); };
    sheet.book = [](form::FormCore& c) {
        const auto& data = static_cast<shear::ShearSheet&>(c).bookData();
        return data ? shear::book(*data, {}) : std::string();
    };
    return sheet;
}

inline SheetUnderTest anchorageSheet() {
    SheetUnderTest sheet;
    sheet.make = [](form::Services& s) { return std::make_unique<anchorage::AnchorageSheet>(s); };
    sheet.outputs = {"Text5", "Text6", "Text7", "Text10", "Text11"};
    const std::regex length(R"(-?\d+mm)");
    sheet.results = {
        {"Text5", {{""}, {std::regex(R"(\d+\.\dKN)")}}},
        {"Text7", {{"", "A级胶", "A级胶或B级胶"}, {}}},
        {"Text6", {{""}, {length}}},
        {"Text10", {{""}, {length}}},
        {"Text11", {{""}, {length}}},
    };
    sheet.sections = [](form::FormCore&) { return std::vector<std::string>{}; };
    sheet.book = [](form::FormCore& c) {
        const auto& data = static_cast<anchorage::AnchorageSheet&>(c).bookData();
        return data ? anchorage::book(*data, {}) : std::string();
    };
    return sheet;
}

inline SheetUnderTest rebarAreaSheet() {
    SheetUnderTest sheet;
    sheet.make = [](form::Services& s) { return std::make_unique<rebar_area::RebarAreaSheet>(s); };
    sheet.outputs = {"Text5"};
    sheet.results = {{"Text5", {{""}, {numberPattern()}}}};
    sheet.sections = [](form::FormCore&) { return std::vector<std::string>{}; };
    return sheet;
}

inline SheetUnderTest columnSheet() {
    SheetUnderTest sheet;
    sheet.make = [](form::Services& s) { return std::make_unique<column::ColumnSheet>(s); };
    sheet.sections = [](form::FormCore& c) {
        const column::Data data = static_cast<column::ColumnSheet&>(c).data();
        return std::vector<std::string>{std::to_string(data.N), std::to_string(data.As)};
    };
    return sheet;
}

// The boxes the user types into, and the options and buttons he clicks.
inline std::vector<std::string> inputBoxes(const SheetUnderTest& sheet, const form::FormCore& core) {
    std::vector<std::string> boxes;
    for (const ui::Control& c : core.form().controls) {
        const std::string n = c.name();
        if (c.kind == ui::Kind::TextBox &&
            std::find(sheet.outputs.begin(), sheet.outputs.end(), n) == sheet.outputs.end())
            boxes.push_back(n);
    }
    return boxes;
}
inline std::vector<std::string> clickables(const form::FormCore& core) {
    std::vector<std::string> found;
    for (const ui::Control& c : core.form().controls)
        if (c.kind == ui::Kind::Option || c.kind == ui::Kind::Button) found.push_back(c.name());
    return found;
}

// After any event: every result field reads as the sheet can produce, and
// no report section or calculation book holds inf or nan (the book's
// figures are ASCII in its RTF, its Chinese escaped as digits). The first
// failure, or an empty text.
inline std::string checkAfterEvent(const SheetUnderTest& sheet, form::FormCore& core) {
    for (const auto& [field, allowed] : sheet.results) {
        const std::string& text = core.text(core.control(field));
        if (!allowed.accepts(text)) return field + " reads \"" + text + "\"";
    }
    for (const std::string& section : sheet.sections(core)) {
        if (section.find("inf") != std::string::npos) return "a section reads inf: " + section;
        if (section.find("nan") != std::string::npos) return "a section reads nan: " + section;
    }
    if (sheet.book) {
        const std::string book = sheet.book(core);
        if (book.find("inf") != std::string::npos || book.find("nan") != std::string::npos)
            return "the calculation book reads inf or nan";
    }
    return {};
}

// The menu's buttons: the column sheet's is never shown, and exactly one
// of the two pages' banners shows.
inline const std::vector<std::string>& menuButtons() {
    static const std::vector<std::string> buttons = {"Command1", "Command2", "Command3", "Command4",
                                                     "Command5", "Command6", "Label3"};
    return buttons;
}
inline std::string checkMenu(const form::FormCore& menu) {
    if (menu.visible(menu::ctl::column)) return "the column button shows";
    if (menu.visible(menu::ctl::titles.member(0)) == menu.visible(menu::ctl::titles.member(1))) return "both or neither page banner shows";
    return {};
}

// Texts of every kind for the boxes: numbers of every size, forms the
// leading-number rule reads in part, CJK, emoji, blanks, and a byte that is
// no UTF-8.
inline const std::vector<std::string>& textPool() {
    // clang-format off
    static const std::vector<std::string> pool = {
        "",      "0",      "-0",     "1",       "4",         "5",     "6",      "8",     "10",     "12.5",
        "13.5",  "20",     "25",     "32",      "50",        "80",    "100",    "150",   "200",    "220",
        "250",   "300",    "400",    "500",     "600",       "1000",  "1257",   "32767", "32768",  "-32769",
        "40000", "1e308",  "-1e308", "1e-308",  "1D400",     "1e400", "4.9e-324", "300mm", "1 2",   " 7 ",
        "abc",   "梁宽",   "😀",     "\t",      "1,500",     "0.5",   "-5",     "2.5E2", "1e",     ".",
        "99999999999999999999", "0.0000001", "1.7976931348623157e308"};
    // clang-format on
    return pool;
}

}  // namespace testing_support
