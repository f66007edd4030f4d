/*
 * ProjectSession holds the open project, its file path, the unknown keys kept from its file and
 * whether it has changed, and it links the project window to the sheet windows attached to it.
 * Each edit goes through touched(), which marks the project changed, marks a recovery copy as due,
 * and calls shown() to raise the revision and notify the listener. keepRecovery writes that copy
 * when it is due, and dropRecovery deletes it after a save or a reset. New, open and close first
 * pass through mayDiscard. sheets_ maps each attached sheet's window name to the member it shows
 * and the fields as shown, so mayLeave and store can detect edits and write them back.
 */
#include "project/project_session.h"

#include <algorithm>
#include <cctype>

#include "form/dialog_texts.h"
#include "project/project_book.h"
#include "project/project_file.h"
#include "report/book.h"
#include "project/project_texts.h"
#include "project/recent_dialog.h"
#include "project/table.h"

namespace project {

namespace {

// Bending and shear share one prefix, so nextId numbers them in a single sequence; anchorage has a
// sequence of its own.
const char* prefixOf(Kind kind) { return kind == Kind::Anchorage ? "ZJ-" : "KL-"; }

// Only the characters of s are lowered, so the match ignores case only when `end` is all
// lowercase: "A.JGPROJ" ends with ".jgproj".
bool endsWith(const std::string& s, const std::string& end) {
    if (s.size() < end.size()) return false;
    return std::equal(end.rbegin(), end.rend(), s.rbegin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Accepts either kind of slash; a path with no slash is returned whole.
std::string fileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr const char* recentFile = "recent.json";
constexpr std::size_t recentCount = 8;

}  // namespace

// Any value other than bending and shear, including Anchorage, maps to the anchorage sheet.
form::Window windowOf(Kind kind) {
    switch (kind) {
    case Kind::Bending: return form::Window::bending;
    case Kind::Shear: return form::Window::shear;
    case Kind::Anchorage: break;
    }
    return form::Window::anchorage;
}

// Inverts windowOf by trying each kind; a window that is not one of the sheets, such as the
// project window, gives nullopt.
std::optional<Kind> kindOf(form::Window window) {
    for (Kind kind : {Kind::Bending, Kind::Shear, Kind::Anchorage})
        if (windowOf(kind) == window) return kind;
    return std::nullopt;
}

// The next id is the largest numeric suffix among ids with this prefix, plus 1. Ids that are only
// the prefix, contain a non-digit, or have more than 9 digits are skipped; the 9-digit limit keeps
// stol in range. For example, KL-2, KL-010 and KL-x give KL-11.
std::string nextId(const Project& project, Kind kind) {
    const std::string prefix = prefixOf(kind);
    long largest = 0;
    for (const Member& m : project.members) {
        if (m.id.size() <= prefix.size() || m.id.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = m.id.substr(prefix.size());
        if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        largest = std::max(largest, std::stol(digits));
    }
    return prefix + std::to_string(largest + 1);
}

ProjectSession::ProjectSession(form::Services& services, std::string dataFolder)
    : services_(services), data_(std::move(dataFolder)) {}

// Without a data folder there is no recent list; a missing or unreadable file also gives an empty
// list.
std::vector<std::string> ProjectSession::recent() const {
    if (data_.empty()) return {};
    const std::optional<std::string> text = services_.files().read(data_ + "/" + recentFile);
    return text ? pathsFrom(*text) : std::vector<std::string>{};
}

// Moves the path to the front, removes exact duplicates and keeps at most recentCount entries. A
// failed write is ignored.
void ProjectSession::remember(const std::string& path) {
    if (data_.empty()) return;
    std::vector<std::string> list = recent();
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    list.insert(list.begin(), path);
    if (list.size() > recentCount) list.resize(recentCount);
    services_.files().replace(data_ + "/" + recentFile, pathsText(list));
}

void ProjectSession::openRecent() {
    RecentDialog dialog(services_, recent());
    dialog.load();
    services_.runDialog(dialog);
    if (const std::optional<std::string> chosen = dialog.chosen()) open(*chosen);
}

// The untitled project's copy lives in the data folder. Without a data folder the result is empty,
// and keepRecovery and offerRecovery then skip it.
std::string ProjectSession::untitledCopy() const {
    return data_.empty() ? std::string() : data_ + "/" + text::untitled + text::projectSuffix + text::recoverySuffix;
}

// A saved project's copy sits next to its file, with the recovery suffix added.
std::string ProjectSession::recoveryPath() const {
    if (!path_.empty()) return path_ + text::recoverySuffix;
    return untitledCopy();
}

// When the write fails, recoveryDue_ stays set, so a later call writes again. recoveryWritten_
// keeps the path actually written, so dropRecovery removes that file even if path_ changes
// afterwards.
void ProjectSession::keepRecovery() {
    if (!recoveryDue_) return;
    const std::string copy = recoveryPath();
    if (copy.empty()) return;
    if (!services_.files().replace(copy, toFile(project_, kept_))) return;  // tried again in a minute
    recoveryDue_ = false;
    recoveryWritten_ = copy;
}

void ProjectSession::dropRecovery() {
    recoveryDue_ = false;
    if (!recoveryWritten_.empty()) services_.files().remove(recoveryWritten_);
    recoveryWritten_.clear();
}

// The contents come from `file` but the project takes `path` as its own. The two differ when a
// recovery copy is loaded: it is read from the copy, and saves still go to the original file.
bool ProjectSession::load(const std::string& file, const std::string& path) {
    Opened opened = project::open(services_.files(), file);
    if (!opened.project) {
        services_.message(opened.refusal);
        return false;
    }
    project_ = std::move(*opened.project);
    kept_ = std::move(opened.kept);
    path_ = path;
    changed_ = false;
    return true;
}

// The recovered project is marked changed and due for a new copy, because it differs from the
// saved file. recoveryWritten_ points at the copy so that a save or reset deletes it.
bool ProjectSession::recover(const std::string& copy, const std::string& path) {
    if (!load(copy, path)) return false;
    recoveryWritten_ = copy;
    recoveryDue_ = false;
    touched();
    return true;
}

// Yes loads the copy. No deletes it. Cancel keeps the copy but loads nothing. Any outcome other
// than a successful recovery returns false, and the caller then goes on as if there were no copy.
bool ProjectSession::offer(const std::string& copy, const std::string& path) {
    if (!services_.files().exists(copy)) return false;
    const std::string name = path.empty() ? text::untitled : fileName(path);
    switch (services_.askYesNoCancel(text::askRecover(name))) {
    case form::Services::Answer::Yes: return recover(copy, path);
    case form::Services::Answer::No: services_.files().remove(copy); break;
    case form::Services::Answer::Cancel: break;
    }
    return false;
}

// The untitled copy is offered first, then each recent file's copy in list order; the first
// recovery that succeeds ends the search.
bool ProjectSession::offerRecovery() {
    if (!data_.empty() && offer(untitledCopy(), {})) return true;
    for (const std::string& path : recent())
        if (offer(path + text::recoverySuffix, path)) return true;
    return false;
}

// The pointer points into members, so it is valid only until the members vector is next inserted
// into or erased from.
Member* ProjectSession::member(const std::string& id) {
    for (Member& m : project_.members)
        if (m.id == id) return &m;
    return nullptr;
}

void ProjectSession::touched() {
    changed_ = true;
    recoveryDue_ = true;
    shown();
}

void ProjectSession::shown() {
    ++revision_;
    if (listener_) listener_();
}

void ProjectSession::setHead(const Head& head) {
    if (project_.head == head) return;
    project_.head = head;
    touched();
}

// An unchanged project may be dropped without asking. The prompt names the file when the head has
// no project name but a path exists. Yes saves, and may go through the save-as dialog; a failed or
// cancelled save returns false.
bool ProjectSession::mayDiscard() {
    if (!changed_) return true;
    const std::string name = project_.head.project.empty() && !path_.empty() ? fileName(path_)
                                                                              : text::shownName(project_.head.project);
    switch (services_.askYesNoCancel(text::askSaveProject(name))) {
    case form::Services::Answer::Yes: return save();
    case form::Services::Answer::No: return true;
    case form::Services::Answer::Cancel: break;
    }
    return false;
}

// With all set, every sheet lets go of its member. Otherwise only sheets whose member is no longer
// in the project let go, as after a removal.
void ProjectSession::release(bool all) {
    for (auto& [window, shown] : sheets_) {
        if (shown.id.empty() || (!all && member(shown.id))) continue;
        shown.id.clear();
        if (shown.view) shown.view->releaseMember();
    }
}

// shown() is used here instead of touched(), so the empty project is neither marked changed nor
// due for recovery.
void ProjectSession::reset() {
    dropRecovery();
    project_ = {};
    path_.clear();
    kept_.clear();
    changed_ = false;
    shown();
    release(true);
}

void ProjectSession::newProject() {
    if (mayDiscard()) reset();
}

// givenUp is captured before offer and load, because both can overwrite recoveryWritten_. The old
// copy is deleted only once the new project is open, and only if it is not the copy just
// recovered. If the load fails after mayDiscard, the current project stays as it was.
bool ProjectSession::open(const std::string& path) {
    if (!mayDiscard()) return false;
    // The recovery copy of the project given up goes once another opens.
    const std::string givenUp = recoveryWritten_;
    if (!offer(path + text::recoverySuffix, path)) {
        if (!load(path, path)) return false;
        recoveryWritten_.clear();
        recoveryDue_ = false;
        shown();
    }
    if (!givenUp.empty() && givenUp != recoveryWritten_) services_.files().remove(givenUp);
    remember(path);
    // A sheet showing a member of the project given up shows none now.
    release(true);
    return true;
}

// Without a path this goes to saveAs, which sets path_ and calls back here. The recovery copy is
// dropped only after a successful write.
bool ProjectSession::save() {
    if (path_.empty()) return saveAs();
    if (const std::optional<std::string> failed = project::save(services_.files(), path_, project_, kept_)) {
        services_.message(*failed);
        return false;
    }
    dropRecovery();
    remember(path_);
    changed_ = false;
    shown();
    return true;
}

// path_ is switched so that save() writes to the chosen file, and restored on failure, so a failed
// save-as keeps the previous path.
bool ProjectSession::saveAs() {
    const std::string proposed =
        path_.empty() ? text::shownName(project_.head.project) + text::projectSuffix
                      : fileName(path_);
    std::optional<std::string> chosen =
        services_.saveFileDialog(proposed, form::dialog::projectFileType, form::dialog::projectFiles);
    if (!chosen) return false;
    if (!endsWith(*chosen, text::projectSuffix)) *chosen += text::projectSuffix;
    const std::string before = path_;
    path_ = *chosen;
    if (save()) return true;
    path_ = before;
    return false;
}

// The new member takes default inputs and the next id, and its sheet opens at once; touched() runs
// first so the list already shows the member.
std::size_t ProjectSession::add(Kind kind) {
    Member m;
    m.id = nextId(project_, kind);
    m.kind = kind;
    m.inputs = defaultInputs(kind);
    project_.members.push_back(std::move(m));
    touched();
    const std::size_t index = project_.members.size() - 1;
    openMember(index);
    return index;
}

// The copy keeps the original's inputs, result and changed flag, takes a new id, and is inserted
// right after the original. An index out of range is returned unchanged.
std::size_t ProjectSession::copy(std::size_t index) {
    if (index >= project_.members.size()) return index;
    Member m = project_.members[index];
    m.id = nextId(project_, m.kind);
    project_.members.insert(project_.members.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(m));
    touched();
    return index + 1;
}

// release(false) runs after the erase so that any sheet showing the removed member lets it go.
bool ProjectSession::remove(std::size_t index) {
    if (index >= project_.members.size()) return false;
    if (services_.askYesNoCancel(text::askDelete(project_.members[index].id)) != form::Services::Answer::Yes)
        return false;
    project_.members.erase(project_.members.begin() + static_cast<std::ptrdiff_t>(index));
    touched();
    release(false);
    return true;
}

// by is signed; for example, index 0 with by -1 gives -1, which is out of range, so 0 is returned
// and nothing moves.
std::size_t ProjectSession::move(std::size_t index, int by) {
    const long to = static_cast<long>(index) + by;
    if (index >= project_.members.size() || to < 0 || to >= static_cast<long>(project_.members.size())) return index;
    std::swap(project_.members[index], project_.members[static_cast<std::size_t>(to)]);
    touched();
    return static_cast<std::size_t>(to);
}

// Only the project name and the three signatures are copied to the shared book settings; the unit
// and number are not.
void ProjectSession::toBook() {
    form::ProjectInfo& book = services_.bookProject();
    book.project = project_.head.project;
    book.designer = project_.head.designer;
    book.checker = project_.head.checker;
    book.approver = project_.head.approver;
}

// A sheet counts as changed only while it shows a member and its current fields differ from those
// recorded when the member was shown or stored.
bool ProjectSession::sheetChanged(const Shown& shown) const {
    return shown.view && !shown.id.empty() && shown.view->memberFields() != shown.asShown;
}

// The member is copied because mayLeave can call store, which may push_back into members and
// invalidate references. The entry is looked up again after openWindow because opening can attach
// the sheet. When showMember fails, the sheet's Shown entry keeps its earlier member.
void ProjectSession::openMember(std::size_t index) {
    if (index >= project_.members.size()) return;
    const Member chosen = project_.members[index];
    const form::Window window = windowOf(chosen.kind);
    auto it = sheets_.find(window.name());
    if (it != sheets_.end() && it->second.id != chosen.id && !mayLeave(window, it->second)) return;
    services_.openWindow(window);
    it = sheets_.find(window.name());
    if (it == sheets_.end() || !it->second.view) return;
    Shown& shown = it->second;
    std::string why;
    if (!shown.view->showMember(chosen.id, chosen.inputs, why)) {
        services_.message(text::memberNotShown(chosen.id, why));
        return;
    }
    shown.id = chosen.id;
    shown.asShown = shown.view->memberFields();
    toBook();
    services_.bookProject().member = chosen.id;
}

// touched() follows because calculateAll stores results and clears flags on the members.
void ProjectSession::calculateAll() {
    project::calculateAll(project_);
    touched();
}

// The proposed name is the project name, a dash, the kind caption and the table suffix.
void ProjectSession::exportTable(Kind kind) {
    const std::string base = text::shownName(project_.head.project);
    std::optional<std::string> chosen = services_.saveFileDialog(base + "-" + captionOf(kind) + text::tableSuffix,
                                                                 form::dialog::tableFileType, form::dialog::tableFiles);
    if (!chosen) return;
    if (!endsWith(*chosen, text::tableSuffix)) *chosen += text::tableSuffix;
    if (!services_.files().replace(*chosen, project::exportTable(project_, kind)))
        services_.message(text::tableNotSaved + *chosen);
}

void ProjectSession::importTable(Kind kind) {
    const std::optional<std::string> chosen =
        services_.openFileDialog(form::dialog::tableFileType, form::dialog::tableFiles);
    if (!chosen) return;
    const std::optional<std::string> bytes = services_.files().read(*chosen);
    if (!bytes) {
        services_.message(text::tableNotRead + *chosen);
        return;
    }
    said(project::importTable(project_, kind, *bytes));
}

// A clipboard holding only spaces, tabs and line breaks counts as empty.
void ProjectSession::pasteRows(Kind kind) {
    const std::optional<std::string> text = services_.clipboardText();
    if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) {
        services_.message(text::nothingToPaste);
        return;
    }
    said(project::pasteRows(project_, kind, *text));
}

// Any refusal is reported as nothing imported, with each refusal on its own line. The project is
// marked changed only when a row was added or updated.
void ProjectSession::said(const Imported& imported) {
    if (!imported.refusals.empty()) {
        std::string told = text::nothingImported;
        for (const std::string& r : imported.refusals) told += "\r\n" + r;
        services_.message(told);
        return;
    }
    if (imported.added + imported.updated > 0) touched();
    services_.message(text::imported(imported.added, imported.updated));
}

// bookPath turns the chosen name into the target file; an existing file is replaced only after a
// Yes. The book is dated with the services' current time.
void ProjectSession::exportBook() {
    const std::optional<std::string> chosen = services_.saveFileDialog(
        proposedProjectBookName(project_), form::dialog::bookFileType, form::dialog::bookFiles);
    if (!chosen) return;
    const std::string target = report::bookPath(*chosen);
    files::FileSystem& files = services_.files();
    if (files.exists(target) && services_.askYesNoCancel(form::dialog::bookExists) != form::Services::Answer::Yes)
        return;
    if (!files.replace(target, projectBook(project_, services_.now())))
        services_.message(form::dialog::bookNotSaved + target);
}

bool ProjectSession::close() {
    if (!mayDiscard()) return false;
    reset();
    return true;
}

// Attaching replaces any earlier entry for that window with one showing no member.
void ProjectSession::attach(form::Window sheet, form::MemberView& view) { sheets_[sheet.name()] = {&view, {}, {}}; }

void ProjectSession::detach(form::Window sheet) { sheets_.erase(sheet.name()); }

// A sheet with no member asks for an id and proposes the next one. Spaces and tabs are trimmed ("
// KL-5 " becomes "KL-5"), and a blank answer takes the proposal. An existing id of another kind is
// refused, and one of the same kind is replaced only after a Yes. A sheet already showing a member
// reuses its id without asking.
bool ProjectSession::store(form::Window sheet, Shown& shown) {
    const std::optional<Kind> kind = kindOf(sheet);
    if (!kind || !shown.view) return false;
    std::string id = shown.id;
    if (id.empty()) {
        const std::string next = nextId(project_, *kind);
        const std::optional<std::string> typed = services_.inputBox(text::idPrompt(next));
        if (!typed) return false;
        id = *typed;
        id.erase(0, id.find_first_not_of(" \t"));
        id.erase(id.find_last_not_of(" \t") + 1);
        if (id.empty()) id = next;
        if (const Member* existing = member(id)) {
            if (existing->kind != *kind) {
                services_.message(text::idOfOtherKind(id, captionOf(existing->kind)));
                return false;
            }
            if (services_.askYesNoCancel(text::askReplace(id)) != form::Services::Answer::Yes) return false;
        }
    }
    Member* stored = member(id);
    if (!stored) {
        // The pointer is taken after push_back, which can move the members.
        project_.members.push_back({id, *kind, {}, std::nullopt, false});
        stored = &project_.members.back();
    }
    stored->inputs = shown.view->memberFields();
    // The result as the sheet's own calculation gives it for these inputs.
    stored->result = calculate(*kind, stored->inputs);
    stored->changed = false;
    shown.id = id;
    shown.asShown = stored->inputs;
    shown.view->nameMember(id);
    toBook();
    services_.bookProject().member = id;
    touched();
    return true;
}

void ProjectSession::saveMember(form::Window sheet) {
    auto it = sheets_.find(sheet.name());
    if (it == sheets_.end()) return;
    if (!store(sheet, it->second)) return;
    // The project shows, the sheet stays in front.
    services_.openWindow(form::Window::project);
    services_.openWindow(sheet);
}

// An unchanged sheet may be left silently. Yes stores the edits and stays on the sheet if storing
// fails. No drops the edits.
bool ProjectSession::mayLeave(form::Window sheet, Shown& shown) {
    if (!sheetChanged(shown)) return true;
    switch (services_.askYesNoCancel(text::askSaveMember(shown.id))) {
    case form::Services::Answer::Yes: return store(sheet, shown);
    case form::Services::Answer::No: return true;
    case form::Services::Answer::Cancel: break;
    }
    return false;
}

// A sheet that is not attached may always close.
bool ProjectSession::mayCloseSheet(form::Window sheet) {
    auto it = sheets_.find(sheet.name());
    return it == sheets_.end() || mayLeave(sheet, it->second);
}

}  // namespace project
