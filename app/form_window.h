#pragma once
// One generic window for every form: builds the Qt widgets from the form's
// description, forwards the user's edits, clicks and the ends of edits to
// the core by control name, and shows what the core set, with the focus
// rules the core's state gives.
#include <QHash>
#include <QKeySequence>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <string>

#include "form/form_core.h"

namespace app {

class FormWindow final : public QWidget {
    Q_OBJECT
public:
    // Runs an event of the user on the core, then shows its effect
    // (form::WindowHost::deliver).
    using Deliver = std::function<void(const std::function<void()>&)>;

    FormWindow(form::FormCore& core, Deliver deliver, QWidget* parent = nullptr);
    ~FormWindow() override;

    form::FormCore& core() { return core_; }
    QWidget* control(const QString& name) const { return controls_.value(name); }

    // True once the window has been closed.
    bool isClosed() const { return closed_; }

    // Makes every widget show the core's present state.
    void refresh();

signals:
    // The window is closing: it still shows, and hides once this has run.
    void closing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    QWidget* buildControl(const ui::Control& c, QWidget* parent);
    QWidget* buildTextBox(const std::string& name, QWidget* parent);
    // A command of the sheet on a shortcut of the window and in the context
    // menu of `button`.
    void addButtonCommand(const char* objectName, const char* text, const QKeySequence& keys, const QString& button,
                          void (form::FormCore::*command)());
    void applyTabOrder();
    // Which controls Tab and the arrows reach, after a change of what shows;
    // `focused` held the focus before it.
    void updateFocus(QWidget* focused);
    // The focus left a box, or Enter was pressed in it: the core learns it
    // at once, and finishes the edit before the next click; the window asks
    // it to finish once no mouse button is held (at once, or when the last
    // button held goes up: an application-wide event filter watches for
    // that release meanwhile).
    void editEnded(const std::string& name);
    void finishEditSoon();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Runs a forwarded event, then shows its effect.
    template <class F> void forward(F&& event);

    form::FormCore& core_;
    Deliver deliver_;
    QHash<QString, QWidget*> controls_;
    QPixmap background_;  // at the device pixel ratio last painted
    bool closed_ = false;
    bool awaitingRelease_ = false;  // an edit ended while a mouse button was held
    std::uint64_t shownRevision_ = ~std::uint64_t{0};
    std::uint64_t shownFocusRequests_ = 0;  // the core's focus requests carried out
};

}  // namespace app
