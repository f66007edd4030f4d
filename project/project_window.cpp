/*
 * Builds the project window on a ProjectSession: the head block, the member table and buttons that
 * each call one session operation and then redraw. showProject is the single redraw path, and the
 * session's listener calls it too, so changes made from sheets also show. order_ maps each shown
 * row to a member's place in the project after filtering and sorting, and chosen and choose
 * convert between rows and places. showing_ keeps the head boxes' change handlers quiet while the
 * window fills them.
 */
#include "project/project_window.h"

#include <algorithm>

#include "form/commands.h"
#include "form/dialog_texts.h"
#include "project/project_controls.h"
#include "project/project_texts.h"

namespace project {

namespace {

// A missing input gives an empty text, so a row can still be built.
std::string field(const Member& m, const char* key) {
    const std::string* v = form::valueOf(m.inputs, key);
    return v ? *v : std::string();
}

// Example: a bending member with b=250, h=500 and M=120 shows "b×h=250×500 M=120". Anchorage
// members, and any kind not listed, fall through to the d and steel form.
std::string mainInputs(const Member& m) {
    switch (m.kind) {
    case Kind::Bending: return "b×h=" + field(m, "b") + "×" + field(m, "h") + " M=" + field(m, "M");
    case Kind::Shear: return "b×h=" + field(m, "b") + "×" + field(m, "h") + " V=" + field(m, "V");
    case Kind::Anchorage: break;
    }
    return "d=" + field(m, "d") + " " + field(m, "steel");
}

// Texts compared with their numbers as numbers: KL-2 before KL-10.
bool naturalLess(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && digit(a[ei])) ++ei;
            while (ej < b.size() && digit(b[ej])) ++ej;
            std::string na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
            // Leading zeros are dropped, and an all-zero run becomes empty because npos is clamped
            // to the size. So "07" and "7" compare equal and the walk goes on.
            na.erase(0, std::min(na.find_first_not_of('0'), na.size()));
            nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size()));
            // A longer digit run is the larger number: "2" against "10" has sizes 1 and 2, so KL-2
            // comes before KL-10. For runs of the same length, text order matches number order.
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ei;
            j = ej;
        } else {
            // Bytes compare unsigned, so bytes above 127 sort after ASCII ones.
            if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
            ++i;
            ++j;
        }
    }
    // When one text runs out, the one with less left is smaller, so a prefix comes first. Texts
    // that are equal in this sense give false both ways, which keeps the ordering strict for
    // stable_sort.
    return a.size() - i < b.size() - j;
}

}  // namespace

// Figures are joined with " / ". With no result, figures and verdict stay empty.
std::vector<std::string> rowOf(const Member& m) {
    std::string figures;
    std::string verdict;
    const char* state = text::notCalculated;
    if (m.result) {
        for (const std::string& f : m.result->figures) figures += (figures.empty() ? "" : " / ") + f;
        verdict = m.result->verdict;
        state = m.changed ? text::modified : text::calculated;
    }
    return {m.id, captionOf(m.kind), mainInputs(m), figures, verdict, state};
}

// Each handler that changes the project calls showProject, because the table and title are only
// redrawn there.
ProjectWindow::ProjectWindow(form::Services& services, ProjectSession& session)
    : FormCore(services, projectForm()), session_(session) {
    onClick(ctl::newProject, [this] {
        session_.newProject();
        showProject();
    });
    onClick(ctl::openProject, [this] {
        // Asking before the file dialog means 取消 shows no dialog at all.
        if (!session_.mayDiscard()) return;
        const std::optional<std::string> path =
            this->services().openFileDialog(form::dialog::projectFileType, form::dialog::projectFiles);
        if (path) session_.open(*path);
        showProject();
    });
    onClick(ctl::recent, [this] {
        session_.openRecent();
        showProject();
    });
    onClick(ctl::save, [this] {
        session_.save();
        showProject();
    });
    onClick(ctl::saveAs, [this] {
        session_.saveAs();
        showProject();
    });
    addCommand({"saveProject", "保存工程", form::Shortcut{'S'}, std::nullopt, [this] {
                    session_.save();
                    showProject();
                }});
    for (ui::TextBox box : {ctl::name, ctl::unit, ctl::number, ctl::designer, ctl::checker, ctl::approver})
        onChange(box, [this] { readHead(); });
    // choose runs after showProject, because the redraw rebuilds order_. If the filter hides the
    // new member, no row ends up chosen.
    onClick(ctl::add, [this] {
        const std::size_t added = session_.add(kindChosen());
        showProject();
        choose(added);
    });
    // Shared by the button and a double-click, and both act on the selected row.
    const auto openChosen = [this] {
        if (const std::optional<std::size_t> m = chosen()) session_.openMember(*m);
        showProject();
    };
    onClick(ctl::open, openChosen);
    onRowOpened(ctl::members, [openChosen](int) { openChosen(); });
    onClick(ctl::copy, [this] {
        const std::optional<std::size_t> m = chosen();
        if (!m) return;
        const std::size_t copied = session_.copy(*m);
        showProject();
        choose(copied);
    });
    onClick(ctl::remove, [this] {
        if (const std::optional<std::size_t> m = chosen()) session_.remove(*m);
        showProject();
    });
    for (auto [button, by] : {std::pair{ctl::up, -1}, std::pair{ctl::down, 1}}) {
        // `by = by` copies the structured binding, since C++17 lambdas cannot capture one
        // directly.
        onClick(button, [this, by = by] {
            const std::optional<std::size_t> m = chosen();
            if (!m) return;
            // Moving is in the project's own order.
            sortColumn_ = -1;
            const std::size_t moved = session_.move(*m, by);
            showProject();
            choose(moved);
        });
    }
    onClick(ctl::calculateAll, [this] {
        session_.calculateAll();
        showProject();
    });
    onOptionClick(ctl::filter, [this](int) { showProject(); });
    onColumnClicked(ctl::members, [this](int column) { sortBy(column); });
    onClick(ctl::importTable, [this] {
        session_.importTable(kindChosen());
        showProject();
    });
    // Exporting leaves the project unchanged, so nothing is redrawn.
    onClick(ctl::exportTable, [this] { session_.exportTable(kindChosen()); });
    onClick(ctl::exportBook, [this] { session_.exportBook(); });
    onClick(ctl::pasteRows, [this] {
        session_.pasteRows(kindChosen());
        showProject();
    });
    // The lambda captures this, so the destructor clears the listener.
    session_.listen([this] { showProject(); });
}

ProjectWindow::~ProjectWindow() { session_.listen(nullptr); }

// Choosing the first kind and filter option before the first redraw gives kindChosen and the
// filter a defined value.
void ProjectWindow::formLoad() {
    select(ctl::kind.member(0));
    select(ctl::filter.member(0));
    showProject();
}

// No selection (negative) counts as option 0, and option order is cast straight to Kind.
Kind ProjectWindow::kindChosen() const { return static_cast<Kind>(std::max(0, selectedIndex(ctl::kind))); }

std::optional<std::size_t> ProjectWindow::chosen() const {
    const int row = selectedRow(ctl::members);
    // No selection, or a row beyond order_, gives nothing.
    if (row < 0 || row >= static_cast<int>(order_.size())) return std::nullopt;
    return order_[static_cast<std::size_t>(row)];
}

void ProjectWindow::choose(std::size_t member) {
    const auto at = std::find(order_.begin(), order_.end(), member);
    selectRow(ctl::members, at == order_.end() ? -1 : static_cast<int>(at - order_.begin()));
}

// Without this guard, showProject's setText calls would send the shown head straight back to
// setHead.
void ProjectWindow::readHead() {
    if (showing_) return;
    // A change of the block comes back through the session's listener.
    session_.setHead({text(ctl::name), text(ctl::unit), text(ctl::number), text(ctl::designer), text(ctl::checker),
                      text(ctl::approver)});
}

void ProjectWindow::sortBy(int column) {
    // Clicking the same column again flips the direction; a new column starts ascending. The
    // chosen member is found again by its place, not its row.
    if (column == sortColumn_) {
        descending_ = !descending_;
    } else {
        sortColumn_ = column;
        descending_ = false;
    }
    const std::optional<std::size_t> was = chosen();
    showProject();
    if (was) choose(*was);
}

void ProjectWindow::showProject() {
    const Project& p = session_.project();
    // Read before order_ is rebuilt, since chosen depends on it.
    const std::optional<std::size_t> was = chosen();
    showing_ = true;
    setText(ctl::name, p.head.project);
    setText(ctl::unit, p.head.unit);
    setText(ctl::number, p.head.number);
    setText(ctl::designer, p.head.designer);
    setText(ctl::checker, p.head.checker);
    setText(ctl::approver, p.head.approver);
    showing_ = false;
    setTitle(text::shownName(p.head.project) + (session_.changed() ? " *" : "") + " - " + text::windowCaption);
    setText(ctl::file, session_.path().empty() ? std::string("（尚未保存到文件）") : session_.path());

    // Filter option 1 keeps only members with a refused result, so uncalculated members are
    // hidden.
    const bool refusedOnly = selectedIndex(ctl::filter) == 1;
    // Texts are indexed by member place, so the comparator can look them up by order_ entries.
    std::vector<std::vector<std::string>> texts(p.members.size());
    order_.clear();
    for (std::size_t i = 0; i < p.members.size(); ++i) {
        texts[i] = rowOf(p.members[i]);
        const std::optional<project::Result>& r = p.members[i].result;
        if (!refusedOnly || (r && r->refused)) order_.push_back(i);
    }
    // sortColumn_ of -1 keeps project order. Stable sorting keeps equal texts in project order.
    if (sortColumn_ >= 0) {
        const auto column = static_cast<std::size_t>(sortColumn_);
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return descending_ ? naturalLess(texts[b][column], texts[a][column])
                               : naturalLess(texts[a][column], texts[b][column]);
        });
    }
    Rows rows;
    rows.reserve(order_.size());
    for (std::size_t i : order_) rows.push_back(texts[i]);
    setRows(ctl::members, std::move(rows));
    if (was) choose(*was);
    // If the earlier member is no longer shown, the first row is chosen.
    if (selectedRow(ctl::members) < 0 && !order_.empty()) selectRow(ctl::members, 0);
    setText(ctl::count, text::count(order_.size(), p.members.size()));
}

}  // namespace project
