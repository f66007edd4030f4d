// The project window and the sheets that show its members, without a
// face: members added, opened, saved from their sheets, copied, moved,
// deleted, sorted and filtered; the questions before anything is lost; the
// project saved and opened again.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "anchorage/anchorage_controls.h"
#include "bending/bending_controls.h"
#include "files/file_system.h"
#include "fake_services.h"
#include "form/face_services.h"
#include "program/composition_root.h"
#include "project/project_controls.h"
#include "project/project_window.h"
#include "project/recent_dialog.h"

namespace {

using form::Window;
using testing_support::take;
using Answer = form::Services::Answer;
namespace ctl = project::ctl;

// A face that shows nothing and answers as scripted; it says what it was
// asked, in order.
class Desk final : public form::FaceServices {
public:
    // `data`: where the recent files and recovery copies go; empty: nowhere.
    explicit Desk(const std::string& data = {}) {
        // The desk itself is the session's face, so every question, dialog and file access the
        // session makes comes back to this desk's scripted queues and record.
        adoptProject(std::make_unique<project::ProjectSession>(*this, data));
        program::addProgramWindows(catalogue());
    }
    // What the user does in a dialog's window, when it shows.
    std::function<void(form::DialogCore&)> inDialog;

    // Each show method below takes from its own queue: answers for questions, inputs for the input
    // box, savePaths and openPaths for the file dialogs; a test fills them before the action that
    // asks.
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> inputs, savePaths, openPaths;
    // readClipboard returns this without clearing it, so each paste reads the same text until the
    // test sets another.
    std::optional<std::string> clipboard;  // what a spreadsheet copied
    // Every message, question, input prompt, save name and open pattern, prefixed with its kind
    // and in the order asked; tests compare whole lists, so an unexpected question fails them.
    std::vector<std::string> said;

    // A real local file system, so saves and recovery copies land on disk in the test's temporary
    // folder.
    files::FileSystem& files() override { return files_; }
    numbers::DateTime now() override { return {}; }

    // Tests compare this with nullptr to tell whether a window is open.
    form::FormCore* core(Window w) { return host().core(w); }
    // A reference dynamic_cast throws std::bad_cast rather than returning null, so the project
    // window must be open first.
    project::ProjectWindow& projectWindow() { return dynamic_cast<project::ProjectWindow&>(*core(Window::project)); }
    project::ProjectSession& session() { return dynamic_cast<project::ProjectSession&>(*project()); }
    // The table's rows' first column, as shown.
    std::vector<std::string> ids() {
        // The rows as displayed, so the order follows sorting and filtering rather than the
        // project's own order.
        std::vector<std::string> shown;
        for (const auto& row : projectWindow().rows(ctl::members)) shown.push_back(row.at(0));
        return shown;
    }
    void click(Window w, ui::Ref control) {
        form::FormCore& c = *core(w);
        // Each user action goes through host().deliver with the window's core, the way a face's
        // event would, rather than calling the core directly.
        host().deliver(c, [&] { c.userClicked(control); });
    }
    void type(Window w, ui::TextBox box, const std::string& text) {
        form::FormCore& c = *core(w);
        host().deliver(c, [&] { c.userTextEdited(box, text); });
    }
    void ctrl(Window w, char letter) {
        form::FormCore& c = *core(w);
        // The letter is looked up in the window's command table and the command found is run; 'S'
        // is the save command of both the sheets and the project window.
        host().deliver(c, [&] { c.userCommand(*c.commands().onKey(form::Shortcut{letter})); });
    }
    void closeBox(Window w) {
        form::FormCore& c = *core(w);
        host().deliver(c, [&] { c.userClosed(); });
    }
    void chooseRow(const std::string& id) {
        // The index handed to userSelectedRow is the displayed row, hence the search over ids();
        // an ASSERT in a helper returns only from the helper, so the test goes on.
        const std::vector<std::string> shown = ids();
        const auto at = std::find(shown.begin(), shown.end(), id);
        ASSERT_NE(at, shown.end()) << id;
        projectWindow().userSelectedRow(ctl::members, static_cast<int>(at - shown.begin()));
    }

private:
    // Views that draw nothing: the cores are tested alone.
    struct View final : form::WindowView {
        void show() override {}
        void raise() override {}
        void close() override {}
        void refresh() override {}
    };
    std::unique_ptr<form::WindowView> createView(form::FormCore&) override { return std::make_unique<View>(); }
    // Deferred work runs at once, so whatever an action schedules has finished when the action
    // returns.
    void later(std::function<void()> task) override { task(); }
    void showMessage(const std::string& text) override { said.push_back("message " + text); }
    Answer showQuestion(const std::string& text) override {
        // Recorded before answering, so the question is in said even when the answer ends the
        // action.
        said.push_back("question " + text);
        return take(answers, Answer::Cancel);
    }
    std::optional<std::string> showInputBox(const std::string& prompt) override {
        said.push_back("input " + prompt);
        // With no input queued the empty optional comes back, which a sheet's save takes as
        // cancelled.
        return take(inputs, std::optional<std::string>{});
    }
    std::optional<std::string> showSaveDialog(const std::string& name, const std::string&, const std::string&,
                                              const std::string&) override {
        // Only the suggested file name is recorded; the path the test queues is what is returned.
        said.push_back("save " + name);
        return take(savePaths, std::optional<std::string>{});
    }
    std::optional<std::string> readClipboard() override { return clipboard; }
    std::optional<std::string> showOpenDialog(const std::string&, const std::string& pattern,
                                              const std::string&) override {
        said.push_back("open " + pattern);
        return take(openPaths, std::optional<std::string>{});
    }
    void showDialog(form::DialogCore& dialog) override {
        // The scripted dialog work runs inside the click that opened the dialog.
        if (inDialog) inDialog(dialog);
    }
    Printed showPrintDialog(const std::string&, const std::vector<std::string>&, const std::string&) override {
        return {};
    }
    files::LocalFileSystem files_;
};

std::string temporaryFolder() {
    // The random seed and the test's name keep each test's folder apart, and the folder is emptied
    // first so files from an earlier run cannot change the outcome.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("jiagu-project-window-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

// Whether a file of that UTF-8 path is there (the program's paths are UTF-8
// on every system).
bool there(const std::string& utf8) {
    // The path is built from a u8string so that Chinese names are read as UTF-8 on every system.
    return std::filesystem::exists(std::filesystem::path(std::u8string(utf8.begin(), utf8.end())));
}

TEST(ProjectWindow, AMemberAddedEditedSavedToTheProjectAndTheProjectReopened) {
    const std::string folder = temporaryFolder();
    Desk desk;
    desk.openWindow(Window::project);
    // No kind is clicked, so the member takes the kind chosen when the window opens and the first
    // free number.
    desk.click(Window::project, ctl::add);  // 受弯, chosen when the window opens
    ASSERT_NE(desk.core(Window::bending), nullptr);
    EXPECT_EQ(desk.core(Window::bending)->title(), "KL-1 - 受弯加固计算");
    EXPECT_EQ(desk.bookProject().member, "KL-1");
    // Column 5 is the state: 未计算 until the member's sheet is saved.
    EXPECT_EQ(desk.projectWindow().rows(ctl::members).at(0).at(5), "未计算");

    desk.type(Window::bending, bending::ctl::beamWidth, "300");
    // Saving the sheet stores its inputs in the project and calculates: the row shows b×h=300×…,
    // 已计算, and the project's title gains " *" for an unsaved project.
    desk.ctrl(Window::bending, 'S');
    const std::vector<std::string> row = desk.projectWindow().rows(ctl::members).at(0);
    EXPECT_EQ(row.at(0), "KL-1");
    EXPECT_EQ(row.at(1), "受弯");
    EXPECT_NE(row.at(2).find("b×h=300×"), std::string::npos) << row.at(2);
    EXPECT_FALSE(row.at(3).empty());
    EXPECT_EQ(row.at(5), "已计算");
    EXPECT_EQ(desk.projectWindow().title(), "未命名工程 * - 工程");
    EXPECT_TRUE(desk.said.empty()) << desk.said.front();

    // A second member: the sheet, its inputs saved, shows it without asking.
    desk.click(Window::project, ctl::add);
    EXPECT_EQ(desk.core(Window::bending)->title(), "KL-2 - 受弯加固计算");
    EXPECT_TRUE(desk.said.empty());

    desk.type(Window::project, ctl::name, "教学楼加固");
    // The queued path has no extension: the session adds ".jgproj" (folder/教学楼 →
    // folder/教学楼.jgproj), while the dialog's suggested name comes from the project's name, 教学楼加固.
    desk.savePaths.push_back(folder + "/教学楼");
    desk.ctrl(Window::project, 'S');
    EXPECT_EQ(desk.said, std::vector<std::string>{"save 教学楼加固.jgproj"});
    EXPECT_EQ(desk.session().path(), folder + "/教学楼.jgproj");
    EXPECT_EQ(desk.projectWindow().title(), "教学楼加固 - 工程");

    // A second desk with no data folder reads the saved file fresh; its project must equal the one
    // saved.
    Desk again;
    again.openWindow(Window::project);
    again.openPaths.push_back(folder + "/教学楼.jgproj");
    again.click(Window::project, ctl::openProject);
    EXPECT_EQ(again.ids(), (std::vector<std::string>{"KL-1", "KL-2"}));
    EXPECT_EQ(again.session().project(), desk.session().project());
    EXPECT_EQ(again.projectWindow().text(ctl::name), "教学楼加固");
    // A file that is no project is refused, and the open project stays.
    again.files().replace(folder + "/其他.jgproj", "{\"format\":\"other\"}");
    again.openPaths.push_back(folder + "/其他.jgproj");
    again.click(Window::project, ctl::openProject);
    // Three entries: the two open dialogs and then the refusal message.
    ASSERT_EQ(again.said.size(), 3u);
    EXPECT_NE(again.said.back().find("不是工程文件"), std::string::npos) << again.said.back();
    EXPECT_EQ(again.ids(), (std::vector<std::string>{"KL-1", "KL-2"}));
    std::filesystem::remove_all(folder);
}

TEST(ProjectWindow, NothingIsLostWithoutAQuestion) {
    Desk desk;
    desk.openWindow(Window::project);
    desk.click(Window::project, ctl::add);
    desk.type(Window::bending, bending::ctl::beamWidth, "320");
    const std::string asked = "question 构件 KL-1 的输入已修改，是否保存到工程？";

    // Cancel keeps the sheet open with its edit.
    desk.answers = {Answer::Cancel};
    desk.closeBox(Window::bending);
    EXPECT_EQ(desk.said, std::vector<std::string>{asked});
    ASSERT_NE(desk.core(Window::bending), nullptr);

    // No closes the sheet without saving: the member keeps its default inputs.
    desk.answers = {Answer::No};
    desk.closeBox(Window::bending);
    EXPECT_EQ(desk.core(Window::bending), nullptr);
    EXPECT_EQ(desk.session().project().members.at(0).inputs, project::defaultInputs(project::Kind::Bending));

    // Another member asked for while the sheet's changes are unsaved.
    desk.chooseRow("KL-1");
    desk.click(Window::project, ctl::open);
    desk.type(Window::bending, bending::ctl::beamWidth, "320");
    desk.said.clear();
    // Yes saves the edit (b becomes 320) before the sheet moves to the new member KL-2.
    desk.answers = {Answer::Yes};
    desk.click(Window::project, ctl::add);
    EXPECT_EQ(desk.said, std::vector<std::string>{asked});
    EXPECT_EQ(*form::valueOf(desk.session().project().members.at(0).inputs, "b"), "320");
    EXPECT_EQ(desk.core(Window::bending)->title(), "KL-2 - 受弯加固计算");

    // The changed project.
    desk.said.clear();
    desk.answers = {Answer::Cancel};
    desk.closeBox(Window::project);
    EXPECT_EQ(desk.said, std::vector<std::string>{"question 工程“未命名工程”已修改，是否保存？"});
    ASSERT_NE(desk.core(Window::project), nullptr);
    // No discards the changed project: the window closes and the session's project is left with no
    // members.
    desk.answers = {Answer::No};
    desk.closeBox(Window::project);
    EXPECT_EQ(desk.core(Window::project), nullptr);
    EXPECT_TRUE(desk.session().project().members.empty());
    // The sheet stays, showing no member.
    EXPECT_EQ(desk.core(Window::bending)->title(), "受弯加固计算");
}

TEST(ProjectWindow, ASheetOpenedFromTheMenuJoinsTheProjectUnderTheNumberAsked) {
    Desk desk;
    desk.openWindow(Window::anchorage);
    // A sheet opened on its own joins the project on save, under the number typed; the prompt
    // offers ZJ-1 as the default, and the project window opens showing the new member.
    desk.inputs = {std::string("ZJ-5")};
    desk.ctrl(Window::anchorage, 'S');
    EXPECT_EQ(desk.said, std::vector<std::string>{"input 构件编号（不填则为 ZJ-1）："});
    EXPECT_EQ(desk.core(Window::anchorage)->title(), "ZJ-5 - 植筋计算程序");
    ASSERT_NE(desk.core(Window::project), nullptr);
    EXPECT_EQ(desk.ids(), std::vector<std::string>{"ZJ-5"});

    desk.said.clear();
    desk.openWindow(Window::bending);
    // Surrounding spaces are trimmed, so " ZJ-5 " is the anchorage member already there and the
    // bending sheet is refused.
    desk.inputs = {std::string(" ZJ-5 ")};
    desk.ctrl(Window::bending, 'S');
    EXPECT_EQ(desk.said.back(), "message 构件编号 ZJ-5 已是植筋构件，请另取编号");
    // An empty answer takes the default number of the bending kind, KL-1.
    desk.inputs = {std::string("")};
    desk.ctrl(Window::bending, 'S');
    EXPECT_EQ(desk.ids(), (std::vector<std::string>{"ZJ-5", "KL-1"}));
    // Cancelled: nothing saved.
    desk.openWindow(Window::shear);
    // No input queued: the save is cancelled and the project stays at two members.
    desk.ctrl(Window::shear, 'S');
    EXPECT_EQ(desk.ids().size(), 2u);
}

TEST(ProjectWindow, MembersCopiedMovedDeletedSortedAndFiltered) {
    Desk desk;
    desk.openWindow(Window::project);
    auto& window = desk.projectWindow();
    desk.click(Window::project, ctl::add);
    // Numbers are counted across kinds that share the KL prefix, so this member becomes KL-2; the
    // third kind numbers ZJ.
    desk.click(Window::project, ctl::kind.member(1));
    desk.click(Window::project, ctl::add);
    desk.click(Window::project, ctl::kind.member(2));
    desk.click(Window::project, ctl::add);
    EXPECT_EQ(desk.ids(), (std::vector<std::string>{"KL-1", "KL-2", "ZJ-1"}));
    desk.chooseRow("KL-1");
    // The copy goes right after the original under the next free number, KL-3, and is selected
    // (row 1).
    desk.click(Window::project, ctl::copy);
    EXPECT_EQ(desk.ids(), (std::vector<std::string>{"KL-1", "KL-3", "KL-2", "ZJ-1"}));
    EXPECT_EQ(window.selectedRow(ctl::members), 1);

    // The first click on column 0 sorts ascending; the selection follows the member, so KL-3 moves
    // from row 1 to row 2. A second click reverses the order.
    window.userClickedColumn(ctl::members, 0);
    EXPECT_EQ(desk.ids(), (std::vector<std::string>{"KL-1", "KL-2", "KL-3", "ZJ-1"}));
    EXPECT_EQ(window.selectedRow(ctl::members), 2) << "the chosen member stays chosen";
    window.userClickedColumn(ctl::members, 0);
    EXPECT_EQ(desk.ids(), (std::vector<std::string>{"ZJ-1", "KL-3", "KL-2", "KL-1"}));
    // Moving goes by the project's own order.
    desk.chooseRow("KL-2");
    // Up moves in the project's order KL-1, KL-3, KL-2, ZJ-1, giving KL-1, KL-2, KL-3, ZJ-1; the
    // table then shows that order, the sort dropped. Two downs then take KL-2 to the end.
    desk.click(Window::project, ctl::up);
    EXPECT_EQ(desk.ids(), (std::vector<std::string>{"KL-1", "KL-2", "KL-3", "ZJ-1"}));
    EXPECT_EQ(window.selectedRow(ctl::members), 1);
    desk.click(Window::project, ctl::down);
    desk.click(Window::project, ctl::down);
    EXPECT_EQ(desk.ids(), (std::vector<std::string>{"KL-1", "KL-3", "ZJ-1", "KL-2"}));

    // A member whose inputs are refused.
    desk.chooseRow("ZJ-1");
    desk.click(Window::project, ctl::open);
    // A bar diameter of 0 is refused by the sheet, yet the member still counts as calculated, with
    // the refusal in column 4.
    desk.type(Window::anchorage, anchorage::ctl::barDiameter, "0");
    desk.ctrl(Window::anchorage, 'S');
    desk.click(Window::project, ctl::calculateAll);
    for (const auto& row : window.rows(ctl::members)) EXPECT_EQ(row.at(5), "已计算") << row.at(0);
    // Filter option 1 shows only the refused member, and the count shows both the shown and the
    // total number.
    desk.click(Window::project, ctl::filter.member(1));
    EXPECT_EQ(desk.ids(), std::vector<std::string>{"ZJ-1"});
    EXPECT_FALSE(window.rows(ctl::members).at(0).at(4).empty());
    EXPECT_EQ(window.text(ctl::count), "显示 1 个，共 4 个构件");
    desk.click(Window::project, ctl::filter.member(0));

    desk.chooseRow("KL-3");
    // Removing asks first; No keeps all four members.
    desk.answers = {Answer::No};
    desk.click(Window::project, ctl::remove);
    EXPECT_EQ(desk.ids().size(), 4u);
    desk.answers = {Answer::Yes};
    desk.click(Window::project, ctl::remove);
    EXPECT_EQ(desk.ids(), (std::vector<std::string>{"KL-1", "ZJ-1", "KL-2"}));
    EXPECT_EQ(desk.said.back(), "question 确实要删除构件 KL-3 吗？");

    // Rows copied from a spreadsheet, without their header: in the columns
    // of the kind's table. A refused row imports nothing.
    desk.click(Window::project, ctl::kind.member(2));
    // Rows without a header, in the order of the anchorage table's columns; the second row's 九级 is
    // refused, so neither row is imported.
    desk.clipboard = "ZJ-7\t25\t25\t150\t75\t1.1\t1\t三级\tC30\t七度区\t二类\t重要非悬挑构件\t受拉钢筋\t受力植筋\r\n"
                     "ZJ-8\t25\t25\t150\t75\t1.1\t1\t九级\r\n";
    desk.click(Window::project, ctl::pasteRows);
    EXPECT_EQ(desk.ids().size(), 3u);
    EXPECT_EQ(desk.said.back().rfind("message 未导入任何构件：", 0), 0u) << desk.said.back();
    desk.clipboard = "ZJ-7\t25\t25\t150\t75\t1.1\t1\t三级\tC30\t七度区\t二类\t重要非悬挑构件\t受拉钢筋\t受力植筋\r\n";
    desk.click(Window::project, ctl::pasteRows);
    EXPECT_EQ(desk.said.back(), "message 导入完成：新增 1 个构件，更新 0 个构件");
    EXPECT_EQ(desk.ids(), (std::vector<std::string>{"KL-1", "ZJ-1", "KL-2", "ZJ-7"}));
    EXPECT_EQ(*form::valueOf(desk.session().project().members.back().inputs, "d"), "25");
}

TEST(ProjectWindow, ARecoveryCopyEveryMinuteOfferedAtTheNextStartAndTheRecentFiles) {
    const std::string folder = temporaryFolder();
    const std::string data = folder + "/data";
    std::filesystem::create_directories(data);
    const std::string untitledCopy = data + "/未命名工程.jgproj.recovery";
    const std::string asked = "question 发现工程“未命名工程”的恢复副本（程序上次未正常退出时保存），是否打开恢复副本？\r\n"
                              "选“否”将删除该恢复副本。";
    {
        Desk desk(data);
        desk.openWindow(Window::project);
        // The project is unchanged, so a passing minute writes no copy; once a member is added,
        // the copy is written into the data folder under the project's name.
        desk.minutePassed();
        EXPECT_FALSE(there(untitledCopy)) << "nothing changed, nothing copied";
        desk.click(Window::project, ctl::add);
        desk.minutePassed();
        EXPECT_TRUE(there(untitledCopy));
    }  // the run ends without a word: as if it crashed
    const std::string path = folder + "/甲.jgproj";
    {
        Desk desk(data);
        desk.answers = {Answer::Yes};
        // At start the copy is offered; Yes opens it, still marked changed.
        program::openFirstWindow(desk, {});
        EXPECT_EQ(desk.said, std::vector<std::string>{asked});
        ASSERT_NE(desk.core(Window::project), nullptr);
        EXPECT_EQ(desk.ids(), std::vector<std::string>{"KL-1"});
        EXPECT_EQ(desk.projectWindow().title(), "未命名工程 * - 工程");
        // Saving deletes the untitled copy and puts the file first among the recent files.
        desk.savePaths = {path};
        desk.ctrl(Window::project, 'S');
        EXPECT_FALSE(there(untitledCopy)) << "saved, the copy goes";
        EXPECT_EQ(desk.session().recent(), std::vector<std::string>{path});
        desk.type(Window::project, ctl::name, "甲楼");
        // Once the project has a file, its copy is that file's path with ".recovery" added.
        desk.minutePassed();
        EXPECT_TRUE(there(path + ".recovery"));
    }
    {
        // Offered again at the next start, this time for the recent file: No
        // deletes the copy.
        Desk desk(data);
        // No deletes the copy and opens no project window.
        desk.answers = {Answer::No};
        program::openFirstWindow(desk, {});
        ASSERT_EQ(desk.said.size(), 1u);
        EXPECT_NE(desk.said[0].find("甲.jgproj"), std::string::npos) << desk.said[0];
        EXPECT_FALSE(there(path + ".recovery"));
        EXPECT_EQ(desk.core(Window::project), nullptr);

        // 最近打开 lists it; 打开 opens it as saved.
        desk.openWindow(Window::project);
        // The scripted dialog finds the one recent file and clicks 打开; the name box is empty
        // because the name 甲楼 was typed after the last save.
        desk.inDialog = [](form::DialogCore& dialog) {
            EXPECT_EQ(dialog.rows(project::recent_ctl::files).size(), 1u);
            dialog.userClicked(project::recent_ctl::open);
        };
        desk.click(Window::project, ctl::recent);
        EXPECT_EQ(desk.session().path(), path);
        EXPECT_EQ(desk.projectWindow().text(ctl::name), "");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
