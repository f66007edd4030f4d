/*
 * Builds one Qt widget per control of the core's form and stands between those widgets and the
 * window session. User input runs through the session as edits, clicks, row and column events,
 * commands and keys, and the session calls back through the ControlPort methods to show the core's
 * state. The constructor's order matters: the window's own look first, then the widgets (looked up
 * later by name in controls_ and by pointer in byWidget_), then the commands and tab order that
 * look those widgets up, and `refresh` last. The end of an edit is held back until no mouse button
 * is down, through an application-wide event filter and a zero-delay timer.
 */
#include "app/form_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "app/caption_painting.h"
#include "app/look.h"
#include "form/focus_rules.h"

namespace app {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Captions keep CR LF line ends; a label breaks its lines at LF.
QString shown(const std::string& s) { return qs(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Tab leaves the switch for the StrongFocus return, so a control in the tab chain takes the focus
// by both Tab and click; any value not listed gets the same.
Qt::FocusPolicy policy(form::FocusTaking taking) {
    switch (taking) {
    case form::FocusTaking::None: return Qt::NoFocus;
    case form::FocusTaking::Click: return Qt::ClickFocus;
    case form::FocusTaking::Tab: break;
    }
    return Qt::StrongFocus;
}

// What a screen reader calls a control: the name it is known by, or the
// caption of an option, a button or a label.
std::string spokenName(const ui::Control& c) {
    if (!c.accessibleName.empty()) return c.accessibleName;
    // Any other kind has no spoken name unless it is given one, and an empty result leaves the
    // widget's accessible name unset.
    const bool captioned = c.kind == ui::Kind::Option || c.kind == ui::Kind::Button || c.kind == ui::Kind::Label;
    return captioned ? c.caption : std::string();
}

// Shows a button's selection without a click: an exclusive button cannot
// simply be cleared.
void showButtonChecked(QAbstractButton* button, bool on) {
    if (on && !button->isChecked()) {
        button->setChecked(true);
    } else if (!on && button->isChecked()) {
        // Qt will not uncheck the checked button of an auto-exclusive group, so exclusivity is
        // switched off just for the uncheck and then put back as it was.
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(exclusive);
    }
}

// The session's name of a key on a control, if it takes that key there.
std::optional<form::Key> sessionKey(const ui::Control& c, const QKeyEvent& event) {
    // The keypad flag is dropped so that keypad Enter and the keypad arrows count as unmodified
    // keys.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const bool pressable = c.kind == ui::Kind::Button || c.kind == ui::Kind::Option;
    switch (event.key()) {
    // Ctrl+Tab and other modified Tabs go on to Qt; Shift+Tab arrives as Backtab with Shift held,
    // so Backtab ignores the modifiers.
    case Qt::Key_Tab: return mods == Qt::NoModifier ? std::optional(form::Key::Tab) : std::nullopt;
    case Qt::Key_Backtab: return form::Key::BackTab;
    case Qt::Key_Left: return form::Key::Left;
    case Qt::Key_Up: return form::Key::Up;
    case Qt::Key_Right: return form::Key::Right;
    case Qt::Key_Down: return form::Key::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return mods == Qt::NoModifier ? std::optional(form::Key::Enter) : std::nullopt;
    case Qt::Key_Space:
        // Space is a press only on buttons and options, and an auto-repeat is refused so that
        // holding Space presses once; in a text box Space is typed as usual.
        return pressable && mods == Qt::NoModifier && !event.isAutoRepeat() ? std::optional(form::Key::Space)
                                                                             : std::nullopt;
    case Qt::Key_Escape: return form::Key::Escape;
    default: return std::nullopt;
    }
}

}  // namespace

// `*this` is the session's control port, so no session call that shows state may come before
// `build` has made the widgets.
FormWindow::FormWindow(form::FormCore& core, Deliver deliver, QWidget* parent)
    : QWidget(parent), session_(core, *this, std::move(deliver)) {
    const ui::Form& form = core.form();
    setObjectName(qs(form.name));
    setWindowTitle(qs(form.caption));
    setWindowIcon(iconFor(form.icon));
    setFixedSize(ui::pixels(form.width), ui::pixels(form.height));
    if (form.back) {
        QPalette p = palette();
        p.setColor(QPalette::Window, colour(*form.back));
        setPalette(p);
        setAutoFillBackground(true);
    }
    setFont(fontFor(form.font, form.font));
    build();
    addCommands();
    applyTabOrder();
    refresh();
}

FormWindow::~FormWindow() {
    // The application-wide filter set by `finishEditLater` must not outlive the window when it is
    // destroyed while a button is still held.
    if (awaitingRelease_) qApp->removeEventFilter(this);
    // The controls go after the window: nothing they report may reach the
    // core now.
    for (QWidget* w : std::as_const(controls_)) w->disconnect(this);
}

void FormWindow::build() {
    const ui::Form& form = core().form();
    for (const ui::Control& c : form.controls) {
        QWidget* parent = this;
        // A parent is found by name among the widgets built so far, so a container must come
        // before its contents in `form.controls`; an unknown or later name leaves the window as
        // the parent, and the geometry is relative to that parent.
        if (!c.parent.empty()) parent = controls_.value(qs(c.parent), this);
        QWidget* w = buildControl(c, parent);
        w->setObjectName(qs(c.name()));
        w->setGeometry(ui::pixels(c.left), ui::pixels(c.top), ui::pixels(c.width), ui::pixels(c.height));
        w->setFont(fontFor(c.font, form.font));
        w->setHidden(!c.visible);
        if (const std::string name = spokenName(c); !name.empty()) w->setAccessibleName(qs(name));
        if (!c.description.empty()) {
            // As a paragraph, so that a long description wraps.
            w->setToolTip(QStringLiteral("<p>") + qs(c.description).toHtmlEscaped() + QStringLiteral("</p>"));
            w->setAccessibleDescription(qs(c.description));
        }
        // Only these kinds are filtered, so only they can hand keys to the session or let a
        // command's Ctrl+letter win over their own.
        if (c.kind == ui::Kind::TextBox || c.kind == ui::Kind::Button || c.kind == ui::Kind::Option ||
            c.kind == ui::Kind::Table)
            w->installEventFilter(this);
        // A repeated name replaces the earlier widget in `controls_`, while `byWidget_` keeps
        // both.
        controls_.insert(qs(c.name()), w);
        byWidget_.insert(w, &c);
    }
}

QWidget* FormWindow::buildControl(const ui::Control& c, QWidget* parent) {
    // `c` is captured by reference: the controls of the core's form must stay in place for as long
    // as the window lives.
    auto click = [this, &c] { session_.clicked(c); };
    switch (c.kind) {
    case ui::Kind::Label: return makeLabel(c, parent, c.clickable ? std::function<void()>(click) : nullptr);
    case ui::Kind::TextBox: {
        auto* edit = new QLineEdit(parent);
        // `textEdited` fires only for the user's typing, never for `setText`, so text the session
        // writes is not reported back as an edit.
        connect(edit, &QLineEdit::textEdited, this,
                [this, &c](const QString& text) { session_.edited(c, text.toStdString()); });
        connect(edit, &QLineEdit::editingFinished, this, [this, &c] { editEnded(c); });
        return edit;
    }
    case ui::Kind::Button: {
        QPushButton* button = makeButton(c, parent);
        connect(button, &QPushButton::clicked, this, click);
        return button;
    }
    case ui::Kind::Option: {
        QAbstractButton* option = makeOption(c, parent);
        // Only the option that turns on reports a click; the one turned off by its group stays
        // silent.
        connect(option, &QAbstractButton::toggled, this, [click](bool on) {
            if (on) click();
        });
        return option;
    }
    case ui::Kind::Frame: return makeFrame(c, parent);
    case ui::Kind::Picture: return makePicture(c, parent);
    case ui::Kind::Table: return makeTable(c, parent);
    }
    // Reached only for a kind value outside the cases above.
    return new QWidget(parent);
}

QWidget* FormWindow::makeTable(const ui::Control& c, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(c.columns.size()), parent);
    QStringList headings;
    for (const ui::Column& column : c.columns) headings << qs(column.caption);
    table->setHorizontalHeaderLabels(headings);
    for (int i = 0; i < static_cast<int>(c.columns.size()); ++i)
        table->setColumnWidth(i, ui::pixels(c.columns[static_cast<std::size_t>(i)].width));
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The rows are read-only and selected whole, one at a time.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->horizontalHeader()->setSectionsClickable(true);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStretchLastSection(true);
    connect(table, &QTableWidget::currentCellChanged, this,
            [this, &c](int row, int, int previous, int) {
                // A move to another cell of the same row is not reported.
                if (row != previous) session_.rowSelected(c, row);
            });
    connect(table, &QTableWidget::cellDoubleClicked, this, [this, &c](int row, int) { session_.rowOpened(c, row); });
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, &c](int column) { session_.columnClicked(c, column); });
    return table;
}

void FormWindow::showRows(const ui::Control& c, const form::FormCore::Rows& rows) {
    auto* table = qobject_cast<QTableWidget*>(controls_.value(qs(c.name())));
    if (!table) return;
    // Blocked so that refilling the table is not reported as the user choosing a row.
    const QSignalBlocker block(table);
    table->clearSelection();
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const std::vector<std::string>& row = rows[static_cast<std::size_t>(r)];
        // Missing values show as empty cells and extra values are dropped: the row {"a","b"} in a
        // three-column table shows "a", "b" and "".
        for (int col = 0; col < table->columnCount(); ++col) {
            const QString cell = col < static_cast<int>(row.size()) ? qs(row[static_cast<std::size_t>(col)]) : QString();
            QTableWidgetItem* item = table->item(r, col);
            // Items are reused, and one is made only for a cell that has none yet.
            if (!item) table->setItem(r, col, item = new QTableWidgetItem);
            if (item->text() != cell) {
                item->setText(cell);
                // A text longer than its cell reads whole under the mouse.
                item->setToolTip(cell);
            }
        }
    }
}

void FormWindow::showSelectedRow(const ui::Control& c, int row) {
    auto* table = qobject_cast<QTableWidget*>(controls_.value(qs(c.name())));
    if (!table) return;
    const QSignalBlocker block(table);
    // A negative row clears both the selection and the current cell.
    if (row < 0) {
        table->clearSelection();
        table->setCurrentCell(-1, -1);
        return;
    }
    table->setCurrentCell(row, 0);
    table->selectRow(row);
    // Keeps the chosen row in view.
    table->scrollToItem(table->item(row, 0));
}

void FormWindow::showTitle(const std::string& title) {
    if (windowTitle() != qs(title)) setWindowTitle(qs(title));
}

void FormWindow::addCommands() {
    for (const form::Command& command : core().commands().all()) {
        // A command with neither a key nor a menu gets no action at all.
        if (!command.key && !command.menuOf) continue;
        auto* action = new QAction(qs(command.caption), this);
        action->setObjectName(qs(command.id));
        if (command.key) {
            // Qt::Key_A to Key_Z have the codes of 'A' to 'Z', so an upper-case letter maps
            // straight to its key; the shortcut works anywhere in this window.
            action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(command.key->letter)));
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action);
        }
        connect(action, &QAction::triggered, this, [this, &command] { session_.command(command); });
        // A command whose menu names no widget works only from its key.
        if (QWidget* w = command.menuOf ? control(qs(command.menuOf->name)) : nullptr) {
            w->setContextMenuPolicy(Qt::ActionsContextMenu);
            w->addAction(action);
        }
    }
}

void FormWindow::applyTabOrder() {
    QWidget* previous = nullptr;
    // Names without a widget are skipped, and the chain goes on from the last widget found.
    for (const std::string& name : form::tabChain(core().form())) {
        QWidget* next = controls_.value(qs(name));
        if (!next) continue;
        if (previous) setTabOrder(previous, next);
        previous = next;
    }
}

void FormWindow::editEnded(const ui::Control& c) {
    // Enter ends the edit through the session, which eats the key.
    session_.editEnded(c);
}

void FormWindow::finishEditLater() {
    // A message the finish brings must not open inside the mouse press that
    // moved the focus away: it would take the release, and the click with it.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        finishEditSoon();
    } else if (!awaitingRelease_) {
        awaitingRelease_ = true;
        qApp->installEventFilter(this);
    }
}

void FormWindow::finishEditSoon() {
    // With `this` as the timer's context, the finish is dropped if the window is destroyed before
    // it runs.
    QTimer::singleShot(0, this, [this] { session_.finishEdit(); });
}

bool FormWindow::takeKey(const ui::Control& c, QKeyEvent* event) {
    const std::optional<form::Key> key = sessionKey(c, *event);
    // An unknown key, or one the session declines, goes on to the widget.
    return key && session_.key(*key);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    // The application-wide filter also brings other objects' events here; only the filtered
    // controls go through the key handling.
    if (auto* w = qobject_cast<QWidget*>(watched); w && byWidget_.contains(w)) {
        const ui::Control& c = *byWidget_.value(w);
        // A box's own Ctrl+letter (Ctrl+E, to the end of the line on X11)
        // gives way to the window's command on that key.
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Eating the override keeps the box from claiming the key, so the window's shortcut
            // fires; this happens only when a command is bound to that letter.
            if (key->modifiers() == Qt::ControlModifier && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z &&
                core().commands().onKey(form::Shortcut{static_cast<char>(key->key())}))
                return true;
        }
        if (event->type() == QEvent::KeyPress && takeKey(c, static_cast<QKeyEvent*>(event))) return true;
    }
    // Waits for the last button: with left and right held, letting go of the left still leaves the
    // right in `buttons()`, so the wait goes on.
    if (awaitingRelease_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        awaitingRelease_ = false;
        qApp->removeEventFilter(this);
        // After the release has reached its widget (a button's click first).
        finishEditSoon();
    }
    return QWidget::eventFilter(watched, event);
}

// Qt's own tab chain is bypassed: the session moves the focus, and its answer tells Qt whether the
// move was handled.
bool FormWindow::focusNextPrevChild(bool next) { return session_.key(next ? form::Key::Tab : form::Key::BackTab); }

void FormWindow::showText(const ui::Control& c, const std::string& text) {
    QWidget* w = controls_.value(qs(c.name()));
    const QSignalBlocker block(w);
    const QString caption = shown(text);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // A QLabel made for another kind keeps what it shows.
        if (c.kind == ui::Kind::Label && label->text() != caption) label->setText(caption);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->text() != caption) {
            edit->setText(caption);
            // Only text the program writes is fitted; the user's typing never comes through here.
            fitToBox(edit, fontFor(c.font, core().form().font));
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text() != caption) button->setText(caption);
    }
}

void FormWindow::showChecked(const ui::Control& option, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(controls_.value(qs(option.name())))) {
        const QSignalBlocker block(button);
        // Blocked so that setting the check from the program does not fire the option's click.
        showButtonChecked(button, checked);
    }
}

void FormWindow::showVisible(const ui::Control& c, bool visible) {
    // The widget is changed only when its hidden state disagrees: a hidden widget asked to show
    // becomes `setHidden(false)`.
    if (QWidget* w = controls_.value(qs(c.name())); w->isHidden() == visible) w->setHidden(!visible);
}

void FormWindow::showDimmed(const ui::Control& c, bool dimmed) {
    QWidget* w = controls_.value(qs(c.name()));
    // An unset property reads false, so undimming a control never dimmed is a no-op.
    if (w->property("dimmed").toBool() == dimmed) return;
    w->setProperty("dimmed", dimmed);
    if (qobject_cast<QLineEdit*>(w)) {
        QPalette p = w->palette();
        // Undimming returns to the window's own text colour, not to any colour the box had before.
        p.setColor(QPalette::Text, dimmed ? colour(ui::dimmedText) : palette().color(QPalette::Text));
        w->setPalette(p);
    }
    w->update();
}

void FormWindow::setFocusTaking(const ui::Control& c, form::FocusTaking taking, bool inGroup) {
    QWidget* w = controls_.value(qs(c.name()));
    w->setFocusPolicy(policy(taking));
    // Only options are checkable here.
    if (auto* option = qobject_cast<QAbstractButton*>(w); option && option->isCheckable())
        option->setAutoExclusive(inGroup);
}

void FormWindow::focus(const ui::Control& c) {
    QWidget* w = controls_.value(qs(c.name()));
    // `isVisibleTo` looks at the ancestors up to the window, so a control in a hidden frame is not
    // focused, even before the window is shown.
    if (!w->isVisibleTo(this)) return;
    w->setFocus(Qt::OtherFocusReason);
    // Selecting all lets typing replace the whole text.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
}

// A focus widget that is not one of the controls gives null.
const ui::Control* FormWindow::focused() const { return byWidget_.value(focusWidget(), nullptr); }

void FormWindow::closeEvent(QCloseEvent* event) {
    // The user's close box: the core decides, and the host closes the
    // window if it may.
    if (!closingForHost_ && !closed_) {
        // Once `closed_` is set, or the host closes the window, later closes go through at once.
        event->ignore();
        session_.closeRequested();
        return;
    }
    closed_ = true;
    QWidget::closeEvent(event);
    emit closing();
}

void FormWindow::paintEvent(QPaintEvent*) {
    const std::string& name = core().form().background;
    // With no background picture, only the palette fill set up in the constructor shows.
    if (name.empty()) return;
    QPainter painter(this);
    // Drawn for the ratio of the pixels painted: it changes when the window
    // moves to a screen of another ratio, and a grab may ask for another.
    const qreal ratio = ratioOf(painter);
    // Loaded at the first paint and reloaded only when the painter's pixel ratio changes.
    if (background_.isNull() || background_.devicePixelRatio() != ratio) background_ = artwork(name, ratio);
    painter.drawPixmap(0, 0, background_);
}

}  // namespace app
