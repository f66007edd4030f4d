#pragma once
// The program's open project (工程) as the windows share it: the project
// window shows and edits it, the sheets show its members and save to it.
// It is never without a project: an empty, unnamed one at the start and
// after the project window closes.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "form/project_port.h"
#include "form/services.h"
#include "project/project.h"
#include "project/table.h"

namespace project {

// The sheet's window of a kind, and the kind of a sheet's window.
form::Window windowOf(Kind kind);
std::optional<Kind> kindOf(form::Window window);

// The 编号 a new member of the kind is given: the prefix of the kind (KL-
// for beams, ZJ- for anchorages) and one more than the largest number of
// the project's members with that prefix: "KL-2".
std::string nextId(const Project& project, Kind kind);

class ProjectSession final : public form::ProjectPort {
public:
    // `dataFolder` keeps the list of recent files and the recovery copy of
    // a project not saved yet; empty: neither is kept.
    explicit ProjectSession(form::Services& services, std::string dataFolder = {});

    const Project& project() const { return project_; }
    // The file the project was opened from or last saved to; empty before.
    const std::string& path() const { return path_; }
    // Whether the project changed since it was opened or saved.
    bool changed() const { return changed_; }
    // Grows by one at every change of the project, for the window to show.
    unsigned revision() const { return revision_; }

    // Called at every change of the project (the project window showing
    // it); nullptr: none.
    void listen(std::function<void()> changed) { listener_ = std::move(changed); }

    // --- what the project window does ---
    // The project block.
    void setHead(const Head& head);
    // Asks 保存 / 不保存 / 取消 when the project changed: whether to go on.
    bool mayDiscard();
    // An empty project (the changed one asked first).
    void newProject();
    // Opens the project of `path` (the changed one asked first); a refusal
    // is said and the open project stays. A recovery copy left beside it by
    // a run that did not end is offered first.
    bool open(const std::string& path);
    // The project files opened or saved last, newest first (at most 8).
    std::vector<std::string> recent() const;
    // 最近打开: the list, then the file chosen opened.
    void openRecent();
    // At the start of a run: a recovery copy a run that did not end left
    // (of a recent file, or of a project never saved) is offered; whether
    // one was opened.
    bool offerRecovery();
    // Saves to the project's file, or asks for one; whether it was saved.
    bool save();
    bool saveAs();
    // Adds a member of the kind with the sheet's defaults and the next 编号
    // and opens its sheet; its place in the project.
    std::size_t add(Kind kind);
    // A copy of the member under the next 编号 of its kind, after it.
    std::size_t copy(std::size_t index);
    // Deletes the member, after asking.
    bool remove(std::size_t index);
    // Moves the member one place up (-1) or down (+1); its new place.
    std::size_t move(std::size_t index, int by);
    // Opens the member's sheet showing it (a sheet showing another member
    // with unsaved inputs asks first).
    void openMember(std::size_t index);
    // Calculates every member without a window.
    void calculateAll();
    // Writes the members of the kind as CSV, or reads them in; says what it
    // did or refused.
    void exportTable(Kind kind);
    void importTable(Kind kind);
    // Rows copied from a spreadsheet (the clipboard's text), read as a table.
    void pasteRows(Kind kind);
    // Writes the project's book (导出工程计算书) where the save dialog says.
    void exportBook();
    // The project window closes: the changed project asked first; then the
    // sheets show no member and the project is empty again.
    bool close();

    // --- form::ProjectPort ---
    void attach(form::Window sheet, form::MemberView& view) override;
    void detach(form::Window sheet) override;
    void saveMember(form::Window sheet) override;
    bool mayCloseSheet(form::Window sheet) override;
    // Writes the recovery copy of a project changed since the last one:
    // beside its file, or in the data folder when it has none (the faces
    // call this every minute).
    void keepRecovery() override;
    // Where the recovery copy of the open project goes; empty: nowhere.
    std::string recoveryPath() const;

private:
    struct Shown {
        form::MemberView* view = nullptr;
        std::string id;             // the member it shows; empty: none
        form::Fields asShown;       // its inputs as the sheet showed them
    };
    Member* member(const std::string& id);
    // The project changed (touched), or only what shows of it (opened, saved).
    void touched();
    void shown();
    // Fills the book's project block from the project's.
    void toBook();
    bool sheetChanged(const Shown& shown) const;
    bool store(form::Window sheet, Shown& shown);
    // The sheet's member has unsaved inputs: asks 保存 / 不保存 / 取消;
    // whether the sheet may go on to something else.
    bool mayLeave(form::Window sheet, Shown& shown);
    // The recovery copy of a project never saved; empty: none is kept.
    std::string untitledCopy() const;
    // The sheets showing a member no longer in the project (all: every
    // sheet) show none.
    void release(bool all);
    // An empty project, nothing of the last one kept.
    void reset();
    // Reads the project from `file` as the project of `path`, unchanged;
    // a refusal is said.
    bool load(const std::string& file, const std::string& path);
    // Says what an import did, or every row it refused.
    void said(const Imported& imported);
    void remember(const std::string& path);
    // The recovery copy is no longer needed (the project saved or given up).
    void dropRecovery();
    // Opens the recovery copy at `copy` as the project of `path` (empty: a
    // project not saved), changed; whether it opened.
    bool recover(const std::string& copy, const std::string& path);
    // Asks whether to open the recovery copy at `copy`: Yes opens it, No
    // deletes it; whether it opened.
    bool offer(const std::string& copy, const std::string& path);

    form::Services& services_;
    Project project_;
    std::string path_;
    std::string kept_;  // keys of a newer minor version, written back
    bool changed_ = false;
    unsigned revision_ = 0;
    std::map<std::string, Shown> sheets_;  // by window name
    std::function<void()> listener_;
    std::string data_;
    bool recoveryDue_ = false;
    std::string recoveryWritten_;  // the copy written for the open project
};

}  // namespace project
