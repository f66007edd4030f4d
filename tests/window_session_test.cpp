// The window behaviour every face takes from below it, with a port that
// only writes down what it was asked to do: the command table, where Tab,
// the arrows, Enter and Escape take the focus and what they press, the
// focus after a change, a dialog's keys and close box, and the services a
// face shares (the refresh before a modal, the folder remembered, the
// printable lines).
#include <gtest/gtest.h>

#include <map>
#include <type_traits>
#include <stdexcept>
#include <string>
#include <vector>

#include "anchorage/anchorage_controls.h"
#include "anchorage/anchorage_sheet.h"
#include "bending/bending_controls.h"
#include "bending/bending_sheet.h"
#include "fake_services.h"
#include "form/face_services.h"
#include "form/project_dialog.h"
#include "form/window_session.h"
#include "menu/menu.h"
#include "menu/menu_controls.h"
#include "program/composition_root.h"

namespace {

using form::Key;
using testing_support::FakeServices;

// A window as a face holds it: what each control shows, and the focus.
class Port final : public form::ControlPort {
public:
    explicit Port(form::FormCore& core)
        : core(core), session(core, *this, [this](const std::function<void()>& event) {
              event();
              session.refresh();
          }) {
        session.refresh();
    }

    std::string focusName() const { return focused_ ? focused_->name() : std::string(); }
    void focusOn(const std::string& name) {
        for (const ui::Control& c : core.form().controls)
            if (c.name() == name) focused_ = &c;
    }
    // A key on the focused control, taken or not.
    bool press(Key key) { return session.key(key); }

    void showText(const ui::Control& c, const std::string& text) override { texts[c.name()] = text; }
    void showChecked(const ui::Control& c, bool on) override { checked[c.name()] = on; }
    void showVisible(const ui::Control& c, bool on) override { visible[c.name()] = on; }
    void showDimmed(const ui::Control& c, bool on) override { dimmed[c.name()] = on; }
    void setFocusTaking(const ui::Control& c, form::FocusTaking t, bool) override { taking[c.name()] = t; }
    void focus(const ui::Control& c) override { focused_ = &c; }
    const ui::Control* focused() const override { return focused_; }
    void finishEditLater() override { ++finishesAsked; }
    void showRows(const ui::Control& c, const form::FormCore::Rows& shown) override { rows[c.name()] = shown; }
    void showSelectedRow(const ui::Control& c, int row) override { selected[c.name()] = row; }
    void showTitle(const std::string& shown) override { title = shown; }

    form::FormCore& core;
    std::map<std::string, form::FormCore::Rows> rows;
    std::map<std::string, int> selected;
    std::string title;
    form::WindowSession session;
    std::map<std::string, std::string> texts;
    std::map<std::string, bool> checked, visible, dimmed;
    std::map<std::string, form::FocusTaking> taking;
    int finishesAsked = 0;

private:
    const ui::Control* focused_ = nullptr;
};

// A control is named by its typed id: a text goes to a box or a label,
// never to a button, and no free string names a control.
struct KindProbe : form::FormCore {
    template <class Id> static constexpr bool takesText = requires(KindProbe& p, Id id) { p.setText(id, ""); };
};
static_assert(KindProbe::takesText<ui::TextBox> && KindProbe::takesText<ui::Label>);
static_assert(!KindProbe::takesText<ui::Button> && !KindProbe::takesText<ui::Option>);
static_assert(!KindProbe::takesText<const char*> && !KindProbe::takesText<std::string>);
static_assert(!std::is_convertible_v<const char*, ui::Ref> && !std::is_convertible_v<std::string, ui::Ref>);
static_assert(std::is_convertible_v<ui::Button, ui::Ref> && std::is_convertible_v<ui::Option, ui::Ref>);

TEST(Commands, EachSheetListsItsCommandsOnTheirKeysAndMenus) {
    FakeServices services;
    bending::BendingSheet bending(services);
    anchorage::AnchorageSheet anchorage(services);
    const form::CommandTable& b = bending.commands();
    ASSERT_TRUE(b.onKey({'P'}) && b.onKey({'E'}));
    EXPECT_EQ(b.onKey({'P'})->id, "printReport");
    EXPECT_EQ(b.onKey({'E'})->caption, "导出计算书(Word)…");
    std::vector<std::string> menu;
    for (const form::Command* c : b.menuOf(bending::ctl::writeReport.name)) menu.push_back(c->id);
    EXPECT_EQ(menu, (std::vector<std::string>{"printReport", "exportBook"}));
    EXPECT_TRUE(b.menuOf(bending::ctl::calculate.name).empty());
    EXPECT_TRUE(b.named("calculate") && !b.named("calculate")->key);
    // The anchorage sheet writes a book from its calculate button, and no
    // report to print.
    EXPECT_EQ(anchorage.commands().onKey({'P'}), nullptr);
    ASSERT_EQ(anchorage.commands().menuOf(anchorage::ctl::calculate.name).size(), 1u);
    EXPECT_EQ(form::shortcutText({'E'}), "Ctrl+E");
    // Two commands on one key are a programming error.
    form::CommandTable table;
    table.add({"a", "A", form::Shortcut{'P'}, std::nullopt, [] {}});
    EXPECT_THROW(table.add({"b", "B", form::Shortcut{'P'}, std::nullopt, [] {}}), std::logic_error);
}

TEST(Commands, AKeyRunsItsCommand) {
    FakeServices services;
    bending::BendingSheet sheet(services);
    sheet.load();
    Port port(sheet);
    EXPECT_FALSE(port.session.shortcut('Q'));
    // Before a calculation the print command says why it prints nothing.
    EXPECT_TRUE(port.session.shortcut('P'));
    EXPECT_EQ(services.messages, std::vector<std::string>{"请先按“计算”完成计算，再生成计算书"});
}

// Tab, Shift+Tab and the arrows from a control, on the bending sheet as it
// opens: the shared tab chain, option groups entered at their selection,
// the arrows stopping at a group's ends.
TEST(WindowSession, TabAndTheArrowsGoWhereTheRulesSay) {
    FakeServices services;
    bending::BendingSheet sheet(services);
    sheet.load();
    Port port(sheet);
    const struct {
        const char* from;
        Key key;
        const char* to;
        bool taken = true;
    } cases[] = {
        {"Text2", Key::Tab, "Option1_9"},       {"Option1_9", Key::Tab, "Option2_5"},
        {"Option2_5", Key::BackTab, "Option1_9"}, {"Text6", Key::Tab, "Option3_2"},
        {"Option5_1", Key::Down, "Option5_3"},  {"Option5_1", Key::Up, "Option5_1"},
        {"Option5_4", Key::Down, "Option5_4"},  {"Text1", Key::Left, "Text1", false},
    };
    for (const auto& c : cases) {
        port.focusOn(c.from);
        EXPECT_EQ(port.press(c.key), c.taken) << c.from;
        EXPECT_EQ(port.focusName(), c.to) << c.from;
    }
    // An arrow selects where it lands.
    port.focusOn("Option5_1");
    port.press(Key::Down);
    EXPECT_TRUE(sheet.checked(bending::ctl::layers.member(3)));
    EXPECT_TRUE(port.checked["Option5_3"]);
    // The option lying under 一层 never takes the focus.
    EXPECT_EQ(port.taking["Option5_0"], form::FocusTaking::None);
}

// Enter and Space press a focused button; Enter in a box ends its edit,
// whose finish waits for the face.
TEST(WindowSession, EnterAndSpacePressAndEnterEndsAnEdit) {
    FakeServices services;
    bending::BendingSheet sheet(services);
    sheet.load();
    Port port(sheet);
    port.session.clicked(*[&] {
        for (const ui::Control& c : sheet.form().controls)
            if (c.name() == "Option7_1") return &c;
        return static_cast<const ui::Control*>(nullptr);
    }());
    port.focusOn(bending::ctl::calculate.name);
    EXPECT_TRUE(port.press(Key::Space));
    EXPECT_EQ(port.texts[bending::ctl::widthResult.name], "206.2mm");

    port.focusOn(bending::ctl::momentAfter.name);
    port.session.edited(*port.focused(), "280");
    EXPECT_TRUE(port.dimmed[bending::ctl::widthResult.name]);  // the result no longer stands
    EXPECT_TRUE(port.press(Key::Enter));
    EXPECT_EQ(port.finishesAsked, 1);
    EXPECT_TRUE(port.session.finishWaits());
    port.session.finishEdit();
    EXPECT_FALSE(port.session.finishWaits());
    // Escape belongs to dialogs.
    EXPECT_FALSE(port.press(Key::Escape));
}

// What held the focus and is hidden hands it to the control in its place,
// else to the window's first stop.
TEST(WindowSession, TheFocusAfterAChange) {
    FakeServices services;
    menu::Menu menu(services);
    menu.load();
    Port port(menu);
    port.focusOn(menu::ctl::carbonFibre.name);
    EXPECT_TRUE(port.press(Key::Enter));
    EXPECT_EQ(port.focusName(), menu::ctl::bending.name);
    port.focusOn(menu::ctl::back.name);
    EXPECT_TRUE(port.press(Key::Enter));
    EXPECT_EQ(port.focusName(), menu::ctl::carbonFibre.name);

    anchorage::AnchorageSheet sheet(services);
    sheet.load();
    Port anchoragePort(sheet);
    anchoragePort.focusOn(anchorage::ctl::showDiagram.name);
    anchoragePort.press(Key::Enter);
    EXPECT_EQ(anchoragePort.focusName(), anchorage::ctl::hideDiagram.name);
    anchoragePort.press(Key::Space);
    EXPECT_EQ(anchoragePort.focusName(), anchorage::ctl::showDiagram.name);
}

// A dialog: Enter in a box presses its default button; Escape and the close
// box cancel it.
TEST(DialogSession, EnterPressesTheDefaultEscapeAndTheCloseBoxCancel) {
    FakeServices services;
    const struct {
        const char* gesture;
        bool accepted;
    } cases[] = {{"Enter", true}, {"Escape", false}, {"close box", false}};
    for (const auto& c : cases) {
        form::ProjectDialog dialog(services, {});
        dialog.load();
        Port port(dialog);
        port.session.focusFirst();
        EXPECT_EQ(port.focusName(), form::project_ctl::project.name) << c.gesture;
        port.session.edited(*port.focused(), "某工程");
        const std::string gesture = c.gesture;
        if (gesture == "close box") {
            port.session.closeRequested();
        } else {
            EXPECT_TRUE(port.press(gesture == "Enter" ? Key::Enter : Key::Escape));
        }
        EXPECT_TRUE(dialog.finished()) << c.gesture;
        EXPECT_EQ(dialog.accepted(), c.accepted) << c.gesture;
        if (c.accepted) {
            EXPECT_EQ(dialog.info().project, "某工程");
        }
    }
}

// A face over the shared services: each modal comes after every window
// shows its state; the save dialog and a printed file open in the folder of
// the last file written; a report prints as its printable lines.
class Face final : public form::FaceServices {
public:
    struct View final : form::WindowView {
        explicit View(int& refreshes) : refreshes(refreshes) {}
        void show() override {}
        void raise() override {}
        void close() override {}
        void refresh() override { ++refreshes; }
        int& refreshes;
    };
    Face() { program::addProgramWindows(catalogue()); }

    int refreshes = 0;
    std::vector<std::string> log;
    std::optional<std::string> chosen;
    std::vector<std::string> printedLines;

    files::FileSystem& files() override { return files_; }
    numbers::DateTime now() override { return {}; }

private:
    std::unique_ptr<form::WindowView> createView(form::FormCore&) override { return std::make_unique<View>(refreshes); }
    void later(std::function<void()> task) override { task(); }
    void showMessage(const std::string& text) override { log.push_back("message " + text + after()); }
    Answer showQuestion(const std::string&) override { return Answer::Cancel; }
    std::optional<std::string> showInputBox(const std::string&) override { return std::nullopt; }
    std::optional<std::string> showSaveDialog(const std::string&, const std::string&, const std::string&,
                                              const std::string& folder) override {
        log.push_back("save in '" + folder + "'" + after());
        return chosen;
    }
    std::optional<std::string> readClipboard() override { return std::nullopt; }
    std::optional<std::string> showOpenDialog(const std::string&, const std::string&,
                                              const std::string& folder) override {
        log.push_back("open in '" + folder + "'" + after());
        return chosen;
    }
    void showDialog(form::DialogCore&) override { log.push_back("dialog" + after()); }
    Printed showPrintDialog(const std::string&, const std::vector<std::string>& lines,
                            const std::string& folder) override {
        log.push_back("print in '" + folder + "'" + after());
        printedLines = lines;
        return {true, folder + "/报告.pdf"};
    }
    // Whether the open windows were refreshed since the last modal.
    std::string after() {
        const bool fresh = refreshes > seen_;
        seen_ = refreshes;
        return fresh ? " after a refresh" : "";
    }
    int seen_ = 0;
    files::LocalFileSystem files_;
};

TEST(FaceServices, RefreshFirstRememberTheFolderPrintTheLines) {
    Face face;
    face.openWindow(form::Window::menu);
    face.message("一");
    face.chosen = "/工程/梁/KL-1计算书.rtf";
    face.saveFileDialog("KL-1计算书.rtf", "Word计算书", "*.rtf");
    face.chosen = std::nullopt;
    face.saveDialog("结构抗弯加固计算书", "计算书");  // cancelled: the folder stays
    face.printReport("结构抗弯加固计算书", "As=1257mm\uE010\r\n");
    form::ProjectDialog dialog(face, {});
    face.runDialog(dialog);
    EXPECT_EQ(face.log, (std::vector<std::string>{
                            "message 一 after a refresh",
                            "save in '' after a refresh",
                            "save in '/工程/梁' after a refresh",
                            "print in '/工程/梁' after a refresh",
                            "dialog after a refresh",
                        }));
    EXPECT_EQ(face.printedLines, (std::vector<std::string>{"As=1257mm²", ""}));
    // A dialog closed some other way than its buttons is cancelled.
    EXPECT_TRUE(dialog.finished());
    EXPECT_FALSE(dialog.accepted());
}

}  // namespace
