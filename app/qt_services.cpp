#include "app/qt_services.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTranslator>

namespace app {

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }

// The least width of a message box titled `title`, for a window manager's
// title bar to show the title whole: the title in a bold title-bar face, and
// room for the window icon and three frame buttons (squares about one and a
// half lines high) with their padding, eight lines in all. Under openbox a
// six-ideograph title needs the title's width plus 109 pixels; this gives 112
// and more with a larger face.
int messageBoxMinimumWidth(const QString& title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

// Widens a message box to hold its title (the box sizes itself from its
// layout when it shows).
void fitTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const int width = messageBoxMinimumWidth(box.windowTitle());
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}
}  // namespace

bool loadQtTranslation() {
    static QTranslator* loaded = nullptr;  // owned by the application
    if (loaded) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    loaded = translator;
    return true;
}

QtServices::QtServices() = default;

QtServices::~QtServices() {
    const auto open = windows_.values();
    windows_.clear();
    for (FormWindow* w : open) delete w;
}

void QtServices::registerForm(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

FormWindow* QtServices::window(const std::string& name) const {
    FormWindow* w = windows_.value(qs(name));
    return w && !w->isClosed() ? w : nullptr;
}

QWidget* QtServices::activeParent() const {
    if (QWidget* w = QApplication::activeWindow()) return w;
    for (FormWindow* w : windows_)
        if (!w->isClosed() && w->isVisible()) return w;
    return nullptr;
}

void QtServices::refreshAll() {
    for (FormWindow* w : windows_)
        if (!w->isClosed()) w->refresh();
}

void QtServices::message(const std::string& text) {
    refreshAll();
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(common::appTitle), qs(text), QMessageBox::Ok,
                    activeParent());
    box.setObjectName(QStringLiteral("message"));
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    fitTitle(box);
    box.exec();
}

common::Services::Answer QtServices::askYesNoCancel(const std::string& text) {
    refreshAll();
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(common::appTitle), qs(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, activeParent());
    box.setObjectName(QStringLiteral("question"));
    // Alt and the letter answers, as in Qt's own translation.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消(&C)"));
    fitTitle(box);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

std::optional<std::string> QtServices::inputBox(const std::string& prompt) {
    refreshAll();
    QInputDialog dialog(activeParent());
    dialog.setObjectName(QStringLiteral("input"));
    dialog.setWindowTitle(QString::fromUtf8(common::appTitle));
    dialog.setLabelText(qs(prompt));
    dialog.setTextValue(QString());
    dialog.setOkButtonText(QStringLiteral("确定"));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

std::optional<std::string> QtServices::saveDialog(const std::string& initialName, const std::string& fileType) {
    refreshAll();
    QFileDialog dialog(activeParent(), QStringLiteral("另存为"));
    dialog.setObjectName(QStringLiteral("save"));
    // Qt's own dialog on every desktop: it speaks the program's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The report writer asks about an existing file itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Folders and reports show; the type reads as the sheet gives it.
    dialog.setNameFilter(qs(fileType) + QStringLiteral(" (*.doc)"));
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.selectFile(qs(initialName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

common::DateTime QtServices::now() {
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
            t.time().second()};
}

void QtServices::openWindow(const std::string& name) {
    if (FormWindow* open = window(name)) {
        if (open->isMinimized()) open->showNormal();
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    auto factory = factories_.find(name);
    if (factory == factories_.end()) return;
    auto core = factory->second(*this);
    common::FormCore* raw = core.get();
    auto* w = new FormWindow(std::move(core));
    windows_.insert(qs(name), w);
    QObject::connect(w, &QObject::destroyed, w, [this, key = qs(name), w] {
        auto it = windows_.find(key);
        if (it != windows_.end() && it.value() == w) windows_.erase(it);
    });
    raw->load();
    w->refresh();
    w->show();
    w->raise();
    w->activateWindow();
}

void QtServices::closeWindow(const std::string& name) {
    if (FormWindow* w = window(name)) {
        windows_.remove(qs(name));
        w->close();
    }
}

}  // namespace app
