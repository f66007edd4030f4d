#pragma once
// One generic window for every form: builds the Qt widgets from the form's
// description, forwards the user's edits and clicks to the core by control
// name, and shows what the core set.
#include <QHash>
#include <QPointer>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/form_core.h"

namespace app {

class FormWindow final : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(std::unique_ptr<common::FormCore> core, QWidget* parent = nullptr);
    ~FormWindow() override;

    common::FormCore& core() { return *core_; }
    QWidget* control(const QString& name) const { return controls_.value(name); }

    // True once the window has been closed; it is deleted soon after.
    bool isClosed() const { return closed_; }

    // Makes every widget show the core's present state.
    void refresh();

    // Ctrl+P, and the context menu of the report button, run `print`.
    void enablePrinting(const QString& reportButton, std::function<void()> print);

signals:
    // The window is closing: it still shows, and goes once this has run.
    void closing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    QWidget* buildControl(const ui::Control& c, QWidget* parent);
    void applyTabOrder();
    // Which controls Tab and the arrows reach, after a change of what shows;
    // `focused` held the focus before it, at `focusCentre`.
    void updateFocus(QWidget* focused, QPoint focusCentre);
    // Reports the end of an edit once no mouse button is held: at once, or
    // when the last button held goes up (an application-wide event filter
    // watches for that release while an edit waits).
    void finishEditLater(const std::string& name);
    void finishWaitingEdits();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Runs a forwarded event, then shows its effect.
    template <class F> void forward(F&& event);

    std::unique_ptr<common::FormCore> core_;
    QHash<QString, QWidget*> controls_;
    QPixmap background_;  // at the device pixel ratio last painted
    bool closed_ = false;
    std::vector<std::string> waitingEdits_;  // ended while a mouse button was held
    std::uint64_t shownRevision_ = ~std::uint64_t{0};
    std::uint64_t shownFocusRequests_ = 0;  // the core's focus requests carried out
};

}  // namespace app
