// The lifecycle of the program's windows, as every face gets it from the
// window host, with a face that draws nothing and writes down what it was
// asked to do.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/window_host.h"
#include "program/composition_root.h"
#include "menu/menu_controls.h"

namespace {

using form::Window;
using Log = std::vector<std::string>;

class Program final : public form::Services, public form::WindowFace {
public:
    Log log;
    std::vector<std::function<void()>> tasks;  // asked for later, not run yet

    Program() { program::addProgramWindows(host.catalogue()); }

    void message(const std::string& text) override {
        log.push_back("message " + text);
        // The face goes on with its work while a modal box shows.
        runTasks();
    }
    Answer askYesNoCancel(const std::string&) override { return Answer::Cancel; }
    std::optional<std::string> inputBox(const std::string&) override { return std::nullopt; }
    std::optional<std::string> saveDialog(const std::string&, const std::string&) override { return std::nullopt; }
    bool printReport(const std::string&, const std::string&) override { return false; }
    files::FileSystem& files() override { return files_; }
    numbers::DateTime now() override { return {}; }
    void openWindow(Window window) override { host.open(window); }
    void closeWindow(Window window) override { host.close(window); }

    std::unique_ptr<form::WindowView> createView(form::FormCore& core) override {
        log.push_back("create " + core.name());
        return std::make_unique<View>(log, core.name());
    }
    void later(std::function<void()> task) override { tasks.push_back(std::move(task)); }
    void runTasks() {
        auto now = std::move(tasks);
        tasks.clear();
        for (auto& task : now) task();
    }
    Log open() const {
        Log names;
        for (const Window w : host.openWindows()) names.push_back(w.name());
        return names;
    }
    // Runs a click of the user on an open window.
    void click(Window window, ui::Ref control) {
        form::FormCore& core = *host.core(window);
        host.deliver(core, [&] { core.userClicked(control); });
    }

private:
    class View final : public form::WindowView {
    public:
        View(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
        ~View() override { log_.push_back("destroy " + name_); }
        void show() override { log_.push_back("show " + name_); }
        void raise() override { log_.push_back("raise " + name_); }
        void close() override { log_.push_back("close " + name_); }
        void refresh() override { log_.push_back("refresh " + name_); }

    private:
        Log& log_;
        std::string name_;
    };
    files::LocalFileSystem files_;

public:
    form::WindowHost host{*this, *this};
};

// A window of one box and one button that closes the window, shows a
// message and then reads its box: it says when it loads and when it goes.
const ui::Form& probeForm() {
    static const ui::Form form = [] {
        ui::Form f = ui::makeForm(Window::about.name(), "probe", 3000, 2000, "");
        f.controls = {ui::box("Text1", 100, 100, 1200, 300),
                      ui::make(ui::Kind::Button, "Command1", "关闭", 100, 600, 1200, 400)};
        return f;
    }();
    return form;
}
class Probe final : public form::FormCore {
public:
    Probe(form::Services& services, Log& log) : FormCore(services, probeForm()), log_(log) {
        onClick(ui::Button{"Command1"}, [this] {
            closeSelf();
            this->services().message("closed");
            log_.push_back("read " + text(ui::TextBox{"Text1"}));
        });
    }
    ~Probe() override { log_.push_back("gone " + name()); }

private:
    void formLoad() override { log_.push_back("load " + name()); }
    Log& log_;
};

void addProbe(Program& program) {
    program.host.catalogue().add(Window::about, [&program](form::Services& s) {
        return std::make_unique<Probe>(s, program.log);
    });
}

TEST(WindowHost, OpensAWindowOnceMadeLoadedAndShownInItsState) {
    Program program;
    addProbe(program);
    program.host.open(Window::about);
    EXPECT_EQ(program.log, (Log{"create form2", "load form2", "refresh form2", "show form2"}));

    // Asked for again, the open window only comes to the front, its inputs
    // kept.
    form::FormCore* core = program.host.core(Window::about);
    core->userTextEdited(ui::TextBox{"Text1"}, "300");
    program.log.clear();
    program.host.open(Window::about);
    EXPECT_EQ(program.log, Log{"raise form2"});
    EXPECT_EQ(program.host.core(Window::about), core);
    EXPECT_EQ(core->text(ui::TextBox{"Text1"}), "300");

    // Every open window shows its state before a modal box; an event shows
    // the state of its own window.
    program.host.open(Window::anchorage);
    program.log.clear();
    program.host.refreshAll();
    EXPECT_EQ(program.log, (Log{"refresh form2", "refresh Form9"}));
    program.log.clear();
    program.host.deliver(*core, [] {});
    EXPECT_EQ(program.log, Log{"refresh form2"});
}

TEST(WindowHost, AWindowNeverRegisteredOrRegisteredWithAnotherCoreFailsLoudly) {
    Program program;
    form::WindowCatalogue& catalogue = program.host.catalogue();
    catalogue = {};
    EXPECT_THROW(program.host.open(Window::bending), std::logic_error);
    addProbe(program);
    catalogue.add(Window::column, [&program](form::Services& s) { return std::make_unique<Probe>(s, program.log); });
    EXPECT_THROW(program.host.open(Window::column), std::logic_error);
    EXPECT_TRUE(program.open().empty());
}

TEST(WindowHost, AWindowClosedByItsOwnHandlerGoesOnceTheHandlerHasEnded) {
    Program program;
    addProbe(program);
    program.host.open(Window::about);
    program.host.core(Window::about)->userTextEdited(ui::TextBox{"Text1"}, "300");
    program.log.clear();
    program.click(Window::about, ui::Button{"Command1"});
    // Closed at once, the menu back in its place; the message's box ran
    // the face's work, and the handler still read its box after it.
    EXPECT_EQ(program.log, (Log{"close form2", "create form1", "refresh form1", "show form1", "message closed",
                                "read 300"}));
    EXPECT_EQ(program.open(), Log{"form1"});
    program.log.clear();
    program.runTasks();
    EXPECT_EQ(program.log, (Log{"destroy form2", "gone form2"}));
}

TEST(WindowHost, TheMenuComesBackWhenTheLastOtherWindowCloses) {
    const struct {
        std::vector<Window> open;
        Window closes;
        Log after;
    } cases[] = {
        {{Window::bending}, Window::bending, {"form1"}},
        {{Window::uHoopLegend}, Window::uHoopLegend, {"form1"}},
        {{Window::bending, Window::anchorage}, Window::bending, {"Form9"}},
        {{Window::menu, Window::anchorage}, Window::menu, {"Form9"}},
        {{Window::menu}, Window::menu, {}},
        {{Window::bending}, Window::shear, {"form3"}},  // not open: nothing happens
    };
    for (const auto& c : cases) {
        Program program;
        for (const Window w : c.open) program.host.open(w);
        program.host.close(c.closes);
        EXPECT_EQ(program.open(), c.after) << c.closes.name() << " of " << c.open.size();
    }

    // The menu closes itself as it opens a sheet, and stays closed; the sheet
    // closed, the menu comes back at its first page.
    Program program;
    program.host.open(Window::menu);
    program.click(Window::menu, menu::ctl::carbonFibre);
    program.click(Window::menu, menu::ctl::bending);
    EXPECT_EQ(program.open(), Log{"form3"});
    program.host.close(Window::bending);
    ASSERT_EQ(program.open(), Log{"form1"});
    EXPECT_TRUE(program.host.core(Window::menu)->visible(menu::ctl::carbonFibre));
    EXPECT_FALSE(program.host.core(Window::menu)->visible(menu::ctl::bending));
}

}  // namespace
