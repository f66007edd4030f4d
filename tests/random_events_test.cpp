// Seeded random events on every sheet: text edits of every kind, option
// clicks, calculate and report presses against a temporary folder (with
// cancels, overwrite answers and a read-only file among them), the end of
// edits, and closing and reopening the window. After every event no result
// field or report section may hold inf or nan, and every result field must
// read as something the program can produce.
//
// JIAGU_RANDOM_EVENTS sets the number of events per sheet (default 3000)
// and JIAGU_RANDOM_SEED the first seed, for longer runs by hand.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "anchorage/anchorage_sheet.h"
#include "app/menu.h"
#include "bending/bending_sheet.h"
#include "column/column_sheet.h"
#include "fake_services.h"
#include "rebar_area/rebar_area.h"
#include "shear/shear_sheet.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FakeServices;
using Answer = common::Services::Answer;

long setting(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : fallback;
}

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
    std::function<std::unique_ptr<common::FormCore>(common::Services&)> make;
    std::vector<std::string> outputs;  // boxes that only the program writes
    std::map<std::string, Allowed> results;
    std::function<std::vector<std::string>(common::FormCore&)> sections;
};

class Generator {
public:
    explicit Generator(unsigned seed) : rng_(seed) {}
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return below(100) < percent; }

    std::string text() {
        static const std::vector<std::string> pool = {
            "",      "0",      "-0",     "1",       "4",         "5",     "6",      "8",     "10",     "12.5",
            "13.5",  "20",     "25",     "32",      "50",        "80",    "100",    "150",   "200",    "220",
            "250",   "300",    "400",    "500",     "600",       "1000",  "1257",   "32767", "32768",  "-32769",
            "40000", "1e308",  "-1e308", "1e-308",  "1D400",     "1e400", "4.9e-324", "300mm", "1 2",   " 7 ",
            "abc",   "梁宽",   "😀",     "\t",      "1,500",     "0.5",   "-5",     "2.5E2", "1e",     ".",
            "99999999999999999999", "0.0000001", "1.7976931348623157e308"};
        switch (below(6)) {
        case 0: return pool[below(static_cast<int>(pool.size()))];
        case 1: return std::to_string(below(2000) - 100);
        case 2: return std::to_string(below(100000)) + "." + std::to_string(below(1000));
        case 3: {
            std::string s(1000, '9');
            if (chance(50)) s[below(1000)] = '.';
            return s;
        }
        case 4: {
            std::string s;
            const char* pieces[] = {"1", "0", ".", "e", "D", "-", "+", " ", "中", "\xF0\x9F\x98\x80", "x", "\xFF"};
            for (int i = below(12); i >= 0; --i) s += pieces[below(12)];
            return s;
        }
        default: return pool[below(10) + 10];
        }
    }
    std::mt19937& rng() { return rng_; }

private:
    std::mt19937 rng_;
};

class RandomEvents : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("random_events_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A read-only report the overwrite question may meet.
        { std::FILE* f = std::fopen((dir / "locked.doc").c_str(), "wb"); std::fclose(f); }
        ::chmod((dir / "locked.doc").c_str(), 0444);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    void script(FakeServices& services, Generator& gen) {
        services.answers.clear();
        services.inputs.clear();
        services.savePaths.clear();
        const Answer answers[] = {Answer::Yes, Answer::No, Answer::Cancel};
        for (int i = 0; i < 3; ++i) services.answers.push_back(answers[gen.below(3)]);
        for (int i = 0; i < 2; ++i)
            services.inputs.push_back(gen.chance(20) ? std::nullopt : std::optional<std::string>(gen.text()));
        const char* names[] = {"a", "b.doc", "B.DOC", "locked", "no/such/folder/c", "d"};
        for (int i = 0; i < 2; ++i)
            services.savePaths.push_back(gen.chance(20) ? std::nullopt
                                                        : std::optional<std::string>((dir / names[gen.below(6)]).string()));
    }

    void run(const SheetUnderTest& sheet, unsigned seed) {
        const long events = setting("JIAGU_RANDOM_EVENTS", 3000);
        Generator gen(seed);
        FakeServices services;
        auto core = sheet.make(services);
        core->load();
        const ui::Form& form = core->form();
        std::vector<std::string> boxes, clickables;
        for (const ui::Control& c : form.controls) {
            const std::string n = c.name();
            if (c.kind == ui::Kind::TextBox &&
                std::find(sheet.outputs.begin(), sheet.outputs.end(), n) == sheet.outputs.end())
                boxes.push_back(n);
            if (c.kind == ui::Kind::Option || c.kind == ui::Kind::Button) clickables.push_back(n);
        }
        std::map<std::string, bool> reached;  // a field that showed a result at least once
        for (long i = 0; i < events; ++i) {
            script(services, gen);
            std::string event;
            const int kind = gen.below(100);
            if (kind < 55) {
                const std::string& box = boxes[gen.below(static_cast<int>(boxes.size()))];
                const std::string text = gen.text();
                event = "edit " + box + " \"" + text.substr(0, 40) + "\"";
                core->userTextEdited(box, text);
            } else if (kind < 90) {
                const std::string& control = clickables[gen.below(static_cast<int>(clickables.size()))];
                event = "click " + control;
                core->userClicked(control);
            } else if (kind < 97) {
                const std::string& box = boxes[gen.below(static_cast<int>(boxes.size()))];
                event = "end edit " + box;
                core->userEditFinished(box);
            } else {
                event = "close and reopen";
                core = sheet.make(services);
                core->load();
            }
            for (const auto& [field, allowed] : sheet.results) {
                const std::string& text = core->text(field);
                ASSERT_TRUE(allowed.accepts(text))
                    << form.name << " seed " << seed << " event " << i << " (" << event << "): " << field << " reads \""
                    << text << "\"";
                if (!text.empty()) reached[field] = true;
            }
            for (const std::string& section : sheet.sections(*core)) {
                ASSERT_EQ(section.find("inf"), std::string::npos) << form.name << " event " << i << " (" << event << ")";
                ASSERT_EQ(section.find("nan"), std::string::npos) << form.name << " event " << i << " (" << event << ")";
            }
        }
        // The events must reach the results, or the checks above prove little.
        for (const auto& [field, allowed] : sheet.results) EXPECT_TRUE(reached[field]) << form.name << ' ' << field;
    }
    unsigned seed() const { return static_cast<unsigned>(setting("JIAGU_RANDOM_SEED", 20261213)); }
};

const std::regex number(R"(-?(\d+(\.\d+)?|\.\d+)(E[+-]\d+)?)");

TEST_F(RandomEvents, BendingSheet) {
    const std::string tooLarge = "弯矩过大，无法加固", notNeeded = "原梁满足，无需加固";
    SheetUnderTest sheet;
    sheet.make = [](common::Services& s) { return std::make_unique<bending::BendingSheet>(s); };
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
    sheet.sections = [](common::FormCore& c) {
        const auto s = static_cast<bending::BendingSheet&>(c).sections();
        return std::vector<std::string>(s.begin(), s.end());
    };
    run(sheet, seed());
}

TEST_F(RandomEvents, ShearSheet) {
    const std::string tooLarge = "剪力过大，无法加固", notNeeded = "原梁满足，无需加固";
    SheetUnderTest sheet;
    sheet.make = [](common::Services& s) { return std::make_unique<shear::ShearSheet>(s); };
    sheet.results = {
        {"Label17", {{"", tooLarge, notNeeded, "条带过宽，请改变厚度或层数"}, {std::regex(R"(\d+mm)")}}},
        {"Label27", {{"", "1层", "2层", "3层", "4层"}, {}}},
        {"Label29", {{"", "宜选用A级胶"}, {}}},
        {"Label31", {{"", tooLarge, notNeeded, "需按照规范增设纵向腰压带", "可不设置纵向腰压带"}, {}}},
        {"Label19",
         {{"高强度I级,面积质量<=300且不得采取预浸法生产的材料", "高强度II级,面积质量<=300且不得采取预浸法生产的材料"},
          {}}},
        {"Label24", {{"0.111mm", "0.167mm", "0.250mm", "0.333mm"}, {}}},
    };
    sheet.sections = [](common::FormCore& c) {
        const auto s = static_cast<shear::ShearSheet&>(c).sections();
        return std::vector<std::string>(s.begin(), s.end());
    };
    run(sheet, seed() + 1);
}

TEST_F(RandomEvents, AnchorageSheet) {
    SheetUnderTest sheet;
    sheet.make = [](common::Services& s) { return std::make_unique<anchorage::AnchorageSheet>(s); };
    sheet.outputs = {"Text5", "Text6", "Text7", "Text10", "Text11"};
    const std::regex length(R"(-?\d+mm)");
    sheet.results = {
        {"Text5", {{""}, {std::regex(R"(\d+\.\dKN)")}}},
        {"Text7", {{"", "A级胶", "A级胶或B级胶"}, {}}},
        {"Text6", {{""}, {length}}},
        {"Text10", {{""}, {length}}},
        {"Text11", {{""}, {length}}},
    };
    sheet.sections = [](common::FormCore&) { return std::vector<std::string>{}; };
    run(sheet, seed() + 2);
}

TEST_F(RandomEvents, RebarAreaCalculator) {
    SheetUnderTest sheet;
    sheet.make = [](common::Services& s) { return std::make_unique<rebar_area::RebarArea>(s); };
    sheet.outputs = {"Text5"};
    sheet.results = {{"Text5", {{""}, {number}}}};
    sheet.sections = [](common::FormCore&) { return std::vector<std::string>{}; };
    run(sheet, seed() + 3);
}

TEST_F(RandomEvents, ColumnSheetAndMenu) {
    SheetUnderTest column;
    column.make = [](common::Services& s) { return std::make_unique<column::ColumnSheet>(s); };
    column.sections = [](common::FormCore& c) {
        auto& sheet = static_cast<column::ColumnSheet&>(c);
        return std::vector<std::string>{std::to_string(sheet.N), std::to_string(sheet.As)};
    };
    run(column, seed() + 4);

    // The menu has no boxes of its own; its buttons are clicked at random.
    FakeServices services;
    app::Menu menu(services);
    menu.load();
    Generator gen(seed() + 5);
    const char* buttons[] = {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Label3"};
    for (int i = 0; i < 500; ++i) {
        menu.userClicked(buttons[gen.below(7)]);
        ASSERT_FALSE(menu.visible("Command3"));
        ASSERT_NE(menu.visible("Label2_0"), menu.visible("Label2_1"));
    }
}

}  // namespace
