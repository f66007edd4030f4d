#pragma once
// One generic window for every form: builds the Qt widgets from the form's
// description and is the port through which the window session
// (form/window_session.h) shows the core's state and moves the focus; it
// reports the user's edits, clicks, keys and the ends of edits to the
// session.
#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <string>

#include "form/form_core.h"
#include "form/window_session.h"

namespace app {

class FormWindow final : public QWidget, private form::ControlPort {
    Q_OBJECT
public:
    // Runs an event of the user on the core, then shows its effect
    // (form::WindowHost::deliver).
    using Deliver = form::WindowSession::Deliver;

    FormWindow(form::FormCore& core, Deliver deliver, QWidget* parent = nullptr);
    ~FormWindow() override;

    form::FormCore& core() { return session_.core(); }
    form::WindowSession& session() { return session_; }
    QWidget* control(const QString& name) const { return controls_.value(name); }

    // True once the window has been closed.
    bool isClosed() const { return closed_; }
    // Closes the window for the host (the close box asks the core first).
    void closeForHost() {
        closingForHost_ = true;
        close();
    }

    // Makes every widget show the core's present state.
    void refresh() { session_.refresh(); }

signals:
    // The window is closing: it still shows, and hides once this has run.
    void closing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // form::ControlPort
    void showText(const ui::Control& c, const std::string& text) override;
    void showChecked(const ui::Control& option, bool checked) override;
    void showVisible(const ui::Control& c, bool visible) override;
    void showDimmed(const ui::Control& c, bool dimmed) override;
    void setFocusTaking(const ui::Control& c, form::FocusTaking taking, bool inGroup) override;
    void focus(const ui::Control& c) override;
    const ui::Control* focused() const override;
    void finishEditLater() override;
    void showRows(const ui::Control& table, const form::FormCore::Rows& rows) override;
    void showSelectedRow(const ui::Control& table, int row) override;
    void showTitle(const std::string& title) override;

    void build();
    QWidget* buildControl(const ui::Control& c, QWidget* parent);
    QWidget* makeTable(const ui::Control& c, QWidget* parent);
    // The window's commands on their keys and in their buttons' context
    // menus.
    void addCommands();
    void applyTabOrder();
    // The focus left a box: the session learns it at once and finishes the
    // edit once no mouse button is held (at once, or when the last button
    // held goes up: an application-wide event filter watches for that
    // release meanwhile).
    void editEnded(const ui::Control& c);
    void finishEditSoon();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A key on a control, as the session takes it.
    bool takeKey(const ui::Control& c, QKeyEvent* event);

    form::WindowSession session_;
    QHash<QString, QWidget*> controls_;
    QHash<QWidget*, const ui::Control*> byWidget_;
    QPixmap background_;  // at the device pixel ratio last painted
    bool closed_ = false;
    bool closingForHost_ = false;
    bool awaitingRelease_ = false;  // an edit ended while a mouse button was held
};

}  // namespace app
