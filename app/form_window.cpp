#include "app/form_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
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
#include "form/dialog_texts.h"
#include "form/focus_rules.h"

namespace app {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Captions keep CR LF line ends; a label breaks its lines at LF.
QString shown(const std::string& s) { return qs(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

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
    const bool captioned = c.kind == ui::Kind::Option || c.kind == ui::Kind::Button || c.kind == ui::Kind::Label;
    return captioned ? c.caption : std::string();
}

// Shows a button's selection without a click: an exclusive button cannot
// simply be cleared.
void showChecked(QAbstractButton* button, bool on) {
    if (on && !button->isChecked()) {
        button->setChecked(true);
    } else if (!on && button->isChecked()) {
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(exclusive);
    }
}

}  // namespace

FormWindow::FormWindow(form::FormCore& core, Deliver deliver, QWidget* parent)
    : QWidget(parent), core_(core), deliver_(std::move(deliver)) {
    const ui::Form& form = core_.form();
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
    // Ctrl+P prints the report, Ctrl+E exports the calculation book in
    // Word; each is also in the context menu of its button.
    if (const std::optional<ui::Button> button = core_.reportButton())
        addButtonCommand("printReport", form::dialog::printCommand, QKeySequence::Print, qs(*button),
                         &form::FormCore::printReport);
    if (const std::optional<ui::Button> button = core_.bookButton())
        addButtonCommand("exportBook", form::dialog::exportBookCommand, QKeySequence(Qt::CTRL | Qt::Key_E),
                         qs(*button), &form::FormCore::exportBook);
    applyTabOrder();
    refresh();
}

FormWindow::~FormWindow() {
    if (awaitingRelease_) qApp->removeEventFilter(this);
    // The controls go after the window: nothing they report may reach the
    // core now.
    for (QWidget* w : std::as_const(controls_)) w->disconnect(this);
}

void FormWindow::build() {
    for (const ui::Control& c : core_.form().controls) {
        QWidget* parent = this;
        if (!c.parent.empty()) parent = controls_.value(qs(c.parent), this);
        QWidget* w = buildControl(c, parent);
        w->setObjectName(qs(c.name()));
        w->setGeometry(ui::pixels(c.left), ui::pixels(c.top), ui::pixels(c.width), ui::pixels(c.height));
        w->setFont(fontFor(c.font, core_.form().font));
        w->setHidden(!c.visible);
        if (const std::string name = spokenName(c); !name.empty()) w->setAccessibleName(qs(name));
        if (!c.description.empty()) {
            // As a paragraph, so that a long description wraps.
            w->setToolTip(QStringLiteral("<p>") + qs(c.description).toHtmlEscaped() + QStringLiteral("</p>"));
            w->setAccessibleDescription(qs(c.description));
        }
        controls_.insert(qs(c.name()), w);
    }
}

QWidget* FormWindow::buildControl(const ui::Control& c, QWidget* parent) {
    const std::string name = c.name();
    auto click = [this, name] { forward([&] { core_.userClicked(name); }); };
    switch (c.kind) {
    case ui::Kind::Label: return makeLabel(c, parent, c.clickable ? std::function<void()>(click) : nullptr);
    case ui::Kind::TextBox: return buildTextBox(name, parent);
    case ui::Kind::Button: {
        QPushButton* button = makeButton(c, parent);
        connect(button, &QPushButton::clicked, this, click);
        return button;
    }
    case ui::Kind::Option: {
        QAbstractButton* option = makeOption(c, parent);
        connect(option, &QAbstractButton::toggled, this, [click](bool on) {
            if (on) click();
        });
        return option;
    }
    case ui::Kind::Frame: return makeFrame(c, parent);
    case ui::Kind::Picture: return makePicture(c, parent);
    }
    return new QWidget(parent);
}

QWidget* FormWindow::buildTextBox(const std::string& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) {
        forward([&] { core_.userTextEdited(name, text.toStdString()); });
    });
    connect(edit, &QLineEdit::editingFinished, this, [this, name] { editEnded(name); });
    edit->installEventFilter(this);
    return edit;
}

void FormWindow::addButtonCommand(const char* objectName, const char* text, const QKeySequence& keys,
                                  const QString& button, void (form::FormCore::*command)()) {
    auto* action = new QAction(QString::fromUtf8(text), this);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, [this, command] { forward([this, command] { (core_.*command)(); }); });
    if (QWidget* w = control(button)) {
        w->setContextMenuPolicy(Qt::ActionsContextMenu);
        w->addAction(action);
    }
}

void FormWindow::applyTabOrder() {
    QWidget* previous = nullptr;
    for (const std::string& name : form::tabChain(core_.form())) {
        QWidget* next = controls_.value(qs(name));
        if (!next) continue;
        if (previous) setTabOrder(previous, next);
        previous = next;
    }
}

void FormWindow::editEnded(const std::string& name) {
    core_.userEndedEdit(name);
    // A message the end brings must not open inside the mouse press that
    // moved the focus away: it would take the release, and the click with it.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        finishEditSoon();
    } else if (!awaitingRelease_) {
        awaitingRelease_ = true;
        qApp->installEventFilter(this);
    }
}

void FormWindow::finishEditSoon() {
    QTimer::singleShot(0, this, [this] { forward([this] { core_.finishEdit(); }); });
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    // A box's own Ctrl+E (to the end of the line, on X11) gives way to the
    // window's calculation book.
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched) &&
        isAncestorOf(static_cast<QWidget*>(watched)) && core_.bookButton() &&
        static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_E))
        return true;
    if (awaitingRelease_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        awaitingRelease_ = false;
        qApp->removeEventFilter(this);
        // After the release has reached its widget (a button's click first).
        finishEditSoon();
    }
    return QWidget::eventFilter(watched, event);
}

template <class F> void FormWindow::forward(F&& event) {
    deliver_(std::function<void()>(std::forward<F>(event)));
}

void FormWindow::refresh() {
    if (shownRevision_ == core_.revision()) return;
    // What Tab reaches changes with what shows and what is selected.
    bool arranged = shownRevision_ == ~std::uint64_t{0};
    shownRevision_ = core_.revision();
    QWidget* focused = focusWidget();
    for (const ui::Control& c : core_.form().controls) {
        const std::string name = c.name();
        QWidget* w = controls_.value(qs(name));
        if (!w) continue;
        const QSignalBlocker block(w);
        const QString text = shown(core_.text(name));
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (c.kind == ui::Kind::Label && label->text() != text) label->setText(text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (edit->text() != text) {
                edit->setText(text);
                fitToBox(edit, fontFor(c.font, core_.form().font));
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text() != text) button->setText(text);
            if (button->isCheckable() || c.kind == ui::Kind::Option) {
                if (core_.checked(name) != button->isChecked()) arranged = true;
                showChecked(button, core_.checked(name));
            }
        }
        if (w->isHidden() == core_.visible(name)) {
            w->setHidden(!core_.visible(name));
            arranged = true;
        }
        if (const bool dim = core_.dimmed(name); w->property("dimmed").toBool() != dim) {
            w->setProperty("dimmed", dim);
            if (qobject_cast<QLineEdit*>(w)) {
                QPalette p = w->palette();
                p.setColor(QPalette::Text, dim ? colour(ui::dimmedText) : palette().color(QPalette::Text));
                w->setPalette(p);
            }
            w->update();
        }
    }
    if (arranged) updateFocus(focused);
    // The control a check's message concerns, its text selected.
    if (shownFocusRequests_ != core_.focusRequests()) {
        shownFocusRequests_ = core_.focusRequests();
        if (QWidget* w = controls_.value(qs(core_.focusRequest())); w && w->isVisibleTo(this)) {
            w->setFocus(Qt::OtherFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
        }
    }
}

void FormWindow::updateFocus(QWidget* focused) {
    for (const form::ControlFocus& rule : form::focusRules(core_)) {
        QWidget* w = controls_.value(qs(rule.name));
        if (!w) continue;
        w->setFocusPolicy(policy(rule.taking));
        // Only options are checkable here.
        if (auto* option = qobject_cast<QAbstractButton*>(w); option && option->isCheckable())
            option->setAutoExclusive(rule.inGroup);
    }
    // The focus stays where it was when what held it gave way to another
    // control in the same place ("图例" and "关闭").
    if (focused && (!focused->isVisibleTo(this) || focused->focusPolicy() == Qt::NoFocus)) {
        const std::optional<std::string> next = form::focusInPlaceOf(core_, focused->objectName().toStdString());
        if (QWidget* w = next ? controls_.value(qs(*next)) : nullptr) {
            w->setFocus(Qt::OtherFocusReason);
        } else if (focused->hasFocus()) {
            focusNextChild();
        }
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    closed_ = true;
    QWidget::closeEvent(event);
    emit closing();
}

void FormWindow::paintEvent(QPaintEvent*) {
    const std::string& name = core_.form().background;
    if (name.empty()) return;
    QPainter painter(this);
    // Drawn for the ratio of the pixels painted: it changes when the window
    // moves to a screen of another ratio, and a grab may ask for another.
    const qreal ratio = ratioOf(painter);
    if (background_.isNull() || background_.devicePixelRatio() != ratio) background_ = artwork(name, ratio);
    painter.drawPixmap(0, 0, background_);
}

}  // namespace app
