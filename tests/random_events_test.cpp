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
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "menu/menu.h"
#include "fake_services.h"
#include "sheet_checks.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FakeServices;
using testing_support::SheetUnderTest;
using Answer = form::Services::Answer;

long setting(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : fallback;
}

class Generator {
public:
    explicit Generator(unsigned seed) : rng_(seed) {}
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return below(100) < percent; }

    std::string text() {
        const std::vector<std::string>& pool = testing_support::textPool();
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
        std::ofstream(dir / "locked.doc").close();
        fs::permissions(dir / "locked.doc", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir / "locked.doc", fs::perms::owner_all, ec);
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
        const std::vector<std::string> boxes = testing_support::inputBoxes(sheet, *core);
        const std::vector<std::string> clickables = testing_support::clickables(*core);
        std::map<std::string, bool> reached;  // a field that showed a result at least once
        for (long i = 0; i < events; ++i) {
            script(services, gen);
            std::string event;
            const int kind = gen.below(100);
            if (kind < 55) {
                const std::string& box = boxes[gen.below(static_cast<int>(boxes.size()))];
                const std::string text = gen.text();
                event = "edit " + box + " \"" + text.substr(0, 40) + "\"";
                core->userTextEdited(core->control(box), text);
            } else if (kind < 90) {
                const std::string& control = clickables[gen.below(static_cast<int>(clickables.size()))];
                event = "click " + control;
                core->userClicked(core->control(control));
            } else if (kind < 97) {
                const std::string& box = boxes[gen.below(static_cast<int>(boxes.size()))];
                event = "end edit " + box;
                core->userEditFinished(core->control(box));
            } else {
                event = "close and reopen";
                core = sheet.make(services);
                core->load();
            }
            const std::string failure = testing_support::checkAfterEvent(sheet, *core);
            ASSERT_EQ(failure, "") << form.name << " seed " << seed << " event " << i << " (" << event << ")";
            for (const auto& [field, allowed] : sheet.results)
                if (!core->text(core->control(field)).empty()) reached[field] = true;
        }
        // The events must reach the results, or the checks above prove little.
        for (const auto& [field, allowed] : sheet.results) EXPECT_TRUE(reached[field]) << form.name << ' ' << field;
    }
    unsigned seed() const { return static_cast<unsigned>(setting("JIAGU_RANDOM_SEED", 20261213)); }
};

TEST_F(RandomEvents, BendingSheet) { run(testing_support::bendingSheet(), seed()); }
TEST_F(RandomEvents, ShearSheet) { run(testing_support::shearSheet(), seed() + 1); }
TEST_F(RandomEvents, AnchorageSheet) { run(testing_support::anchorageSheet(), seed() + 2); }
TEST_F(RandomEvents, RebarAreaCalculator) { run(testing_support::rebarAreaSheet(), seed() + 3); }

TEST_F(RandomEvents, ColumnSheetAndMenu) {
    run(testing_support::columnSheet(), seed() + 4);

    // The menu has no boxes of its own; its buttons are clicked at random.
    FakeServices services;
    menu::Menu menu(services);
    menu.load();
    Generator gen(seed() + 5);
    const std::vector<std::string>& buttons = testing_support::menuButtons();
    for (int i = 0; i < 500; ++i) {
        menu.userClicked(menu.control(buttons[gen.below(static_cast<int>(buttons.size()))]));
        ASSERT_EQ(testing_support::checkMenu(menu), "");
    }
}

}  // namespace
