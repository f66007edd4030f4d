#include "app/qt_services.h"

#include <QApplication>
#include <QDialog>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "form/dialog_texts.h"
#include "form/project_dialog.h"

namespace app {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(const char* s) { return QString::fromUtf8(s); }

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

// The font of a printed report: 五号 (10.5 points) in the Hei face
// WenQuanYi Zen Hei. Qt's PDF writer gives each glyph, as its text, the
// lowest character the face maps to it; the Noto CJK faces draw the Kangxi
// radicals with the glyphs of the ideographs (面 高 土 长 行 and some 270
// more), so text printed in them copies out of the file as ⾯ ⾼ ⼟ ⻓ ⾏.
// Every glyph of Zen Hei has one character of its own, and the text copies
// out as printed. Noto Sans CJK stands in where Zen Hei is not installed.
// The glyphs are taken straight from the character map: the glyph of a
// shaped run (a digit after a letter, a ligature) would have no character of
// its own in the file, and could not be copied or searched.
QFont reportFont() {
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Noto Serif CJK SC")});
    font.setPointSizeF(10.5);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The format that makes a space half an ideograph wide, as in the report
// file's own face: indents and gaps of spaces keep their width.
QTextCharFormat halfWidthSpace(const QFont& font) {
    const QFontMetricsF metrics(font);
    QTextCharFormat format;
    format.setFontLetterSpacingType(QFont::PercentageSpacing);
    format.setFontLetterSpacing(50 * metrics.horizontalAdvance(QChar(0x4E00)) / metrics.horizontalAdvance(QLatin1Char(' ')));
    return format;
}

// Every run of spaces in `line`, in the format `wide`.
QList<QTextLayout::FormatRange> spaceRuns(const QString& line, const QTextCharFormat& wide) {
    QList<QTextLayout::FormatRange> ranges;
    for (qsizetype i = 0; i < line.size();) {
        if (line[i] != QLatin1Char(' ')) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < line.size() && line[end] == QLatin1Char(' ')) ++end;
        ranges.append({static_cast<int>(i), static_cast<int>(end - i), wide});
        i = end;
    }
    return ranges;
}

// Every line, wrapped to the printer's width, on its page; the layouts
// hold the rows.
std::vector<std::vector<QTextLine>> layPages(QPrinter& printer, const std::vector<std::string>& lines,
                                             std::vector<std::unique_ptr<QTextLayout>>& layouts) {
    const QFont font = reportFont();
    const QTextCharFormat wideSpace = halfWidthSpace(font);
    // The painter's origin is the top left corner within the margins.
    const qreal width = printer.width();
    const qreal height = printer.height();
    const qreal step = QFontMetricsF(font, &printer).lineSpacing();
    std::vector<std::vector<QTextLine>> pages(1);
    qreal y = 0;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const std::string& text : lines) {
        const QString line = qs(text);
        auto& layout = layouts.emplace_back(std::make_unique<QTextLayout>(line, font, &printer));
        layout->setTextOption(option);
        layout->setFormats(spaceRuns(line, wideSpace));
        layout->beginLayout();
        for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
            row.setLineWidth(width);
            if (y > 0 && y + step > height) {
                pages.emplace_back();
                y = 0;
            }
            row.setPosition(QPointF(0, y));
            pages.back().push_back(row);
            y += step;
        }
        layout->endLayout();
    }
    return pages;
}

// The pages of `count` to print, in the order and number of copies the
// print dialog asked for.
QList<int> pageSequence(const QPrinter& printer, int count) {
    int first = 1, last = count;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        if (printer.toPage() > 0) last = std::min(last, printer.toPage());
    }
    QList<int> order;
    for (int page = first; page <= last; ++page) order.append(page - 1);
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::reverse(order.begin(), order.end());
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    QList<int> sequence;
    if (printer.collateCopies()) {
        for (int copy = 0; copy < copies; ++copy) sequence += order;
    } else {
        for (int page : std::as_const(order))
            for (int copy = 0; copy < copies; ++copy) sequence.append(page);
    }
    return sequence;
}

// A window of this face as the window host sees it.
class QtView final : public form::WindowView {
public:
    explicit QtView(std::unique_ptr<FormWindow> window) : window_(std::move(window)) {}
    FormWindow* window() const { return window_.get(); }

    void show() override {
        window_->show();
        window_->raise();
        window_->activateWindow();
    }
    void raise() override {
        if (window_->isMinimized()) window_->showNormal();
        show();
    }
    void close() override {
        if (!window_->isClosed()) window_->closeForHost();
    }
    void refresh() override { window_->refresh(); }

private:
    std::unique_ptr<FormWindow> window_;
};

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

void printText(QPrinter& printer, const std::vector<std::string>& lines) {
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    const std::vector<std::vector<QTextLine>> pages = layPages(printer, lines, layouts);
    const QList<int> sequence = pageSequence(printer, static_cast<int>(pages.size()));
    if (sequence.isEmpty()) return;
    QPainter painter;
    if (!painter.begin(&printer)) return;
    painter.setPen(Qt::black);
    for (qsizetype i = 0; i < sequence.size(); ++i) {
        if (i > 0) printer.newPage();
        for (const QTextLine& row : pages[sequence[i]]) row.draw(&painter, QPointF(0, 0));
    }
    painter.end();
}

QtServices::QtServices() {
    // Every minute the open project is copied for recovery.
    minutes_.setInterval(60000);
    QObject::connect(&minutes_, &QTimer::timeout, &tasks_, [this] { minutePassed(); });
    minutes_.start();
}

QtServices::~QtServices() = default;

std::unique_ptr<form::WindowView> QtServices::createView(form::FormCore& core) {
    auto window = std::make_unique<FormWindow>(
        core, [this, &core](const std::function<void()>& event) { host().deliver(core, event); });
    // The catalogue made the core for the window of its name.
    const form::Window shown = form::Window::named(core.name()).value();
    QObject::connect(window.get(), &FormWindow::closing, window.get(), [this, shown] { host().close(shown); });
    return std::make_unique<QtView>(std::move(window));
}

void QtServices::later(std::function<void()> task) { QTimer::singleShot(0, &tasks_, std::move(task)); }

FormWindow* QtServices::window(form::Window window) const {
    // Every view of the host is one this face made.
    const auto* view = static_cast<const QtView*>(host().view(window));
    return view ? view->window() : nullptr;
}

FormWindow* QtServices::window(const std::string& name) const {
    const std::optional<form::Window> known = form::Window::named(name);
    if (!known) throw std::logic_error("no window is named " + name);
    return window(*known);
}

QWidget* QtServices::activeParent() const {
    if (QWidget* w = QApplication::activeWindow()) return w;
    for (const form::Window open : host().openWindows())
        if (FormWindow* w = window(open); w->isVisible()) return w;
    return nullptr;
}

void QtServices::showMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, qs(form::appTitle), qs(text), QMessageBox::Ok, activeParent());
    box.setObjectName(QStringLiteral("message"));
    box.button(QMessageBox::Ok)->setText(qs(form::dialog::ok));
    fitTitle(box);
    box.exec();
}

form::Services::Answer QtServices::showQuestion(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, qs(form::appTitle), qs(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, activeParent());
    box.setObjectName(QStringLiteral("question"));
    box.button(QMessageBox::Yes)->setText(qs(form::dialog::yes));
    box.button(QMessageBox::No)->setText(qs(form::dialog::no));
    box.button(QMessageBox::Cancel)->setText(qs(form::dialog::cancelAnswer));
    fitTitle(box);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

std::optional<std::string> QtServices::showInputBox(const std::string& prompt) {
    QInputDialog dialog(activeParent());
    dialog.setObjectName(QStringLiteral("input"));
    dialog.setWindowTitle(qs(form::appTitle));
    dialog.setLabelText(qs(prompt));
    dialog.setTextValue(QString());
    dialog.setOkButtonText(qs(form::dialog::ok));
    dialog.setCancelButtonText(qs(form::dialog::cancel));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

std::optional<std::string> QtServices::showSaveDialog(const std::string& initialName, const std::string& fileType,
                                                      const std::string& pattern, const std::string& folder) {
    QFileDialog dialog(activeParent(), qs(form::dialog::saveTitle));
    dialog.setObjectName(QStringLiteral("save"));
    // Qt's own dialog on every desktop: it speaks the program's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The report writer asks about an existing file itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Folders and reports show; the type reads as the sheet gives it.
    dialog.setNameFilter(qs(fileType) + QStringLiteral(" (") + qs(pattern) + QStringLiteral(")"));
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    // In the folder of this run's last report, whatever Qt's dialog kept of
    // earlier runs.
    dialog.setDirectory(folder.empty() ? QDir::currentPath() : qs(folder));
    dialog.selectFile(qs(initialName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

std::optional<std::string> QtServices::readClipboard() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) return std::nullopt;
    return text.toStdString();
}

std::optional<std::string> QtServices::showOpenDialog(const std::string& fileType, const std::string& pattern,
                                                      const std::string& folder) {
    QFileDialog dialog(activeParent(), qs(form::dialog::openTitle));
    dialog.setObjectName(QStringLiteral("open"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(qs(fileType) + QStringLiteral(" (") + qs(pattern) + QStringLiteral(")"));
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setDirectory(folder.empty() ? QDir::currentPath() : qs(folder));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

void QtServices::showDialog(form::DialogCore& core) {
    QDialog dialog(activeParent());
    dialog.setObjectName(qs(core.name()));
    dialog.setWindowTitle(qs(core.form().caption));
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Each event of the user runs on the core through the host; the dialog
    // ends once the core has finished.
    auto* window = new FormWindow(core, [this, &core, &dialog](const std::function<void()>& event) {
        host().deliver(core, event);
        if (core.finished()) dialog.done(core.accepted() ? QDialog::Accepted : QDialog::Rejected);
    });
    layout->addWidget(window);
    struct ModalView final : form::WindowView {
        explicit ModalView(FormWindow& w) : window(w) {}
        void show() override {}
        void raise() override {}
        void close() override {}
        void refresh() override { window.refresh(); }
        FormWindow& window;
    } view(*window);
    host().beginModal(core, view);
    // The default button is drawn as such; the session presses it on Enter.
    for (const ui::Control& c : core.form().controls)
        if (auto* button = qobject_cast<QPushButton*>(window->control(qs(c.name())))) button->setAutoDefault(false);
    if (const std::optional<ui::Button> ok = core.defaultButton())
        if (auto* button = qobject_cast<QPushButton*>(window->control(qs(ok->name)))) button->setDefault(true);
    window->session().focusFirst();
    dialog.exec();
    host().endModal(core);
}

QtServices::Printed QtServices::showPrintDialog(const std::string& documentName, const std::vector<std::string>& lines,
                                                const std::string& folder) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(qs(documentName));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    // A PDF file takes the report's name in the folder of the last report;
    // the system's printer stays the one the dialog offers first.
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(QDir(folder.empty() ? QDir::currentPath() : qs(folder))
                                  .filePath(qs(documentName) + QStringLiteral(".pdf")));
    printer.setOutputFormat(format);
    QPrintDialog dialog(&printer, activeParent());
    dialog.setObjectName(QStringLiteral("print"));
    dialog.setWindowTitle(qs(form::dialog::printTitle));
    if (dialog.exec() != QDialog::Accepted) return {};
    Printed printed{true, {}};
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        printed.file = QFileInfo(printer.outputFileName()).absoluteFilePath().toStdString();
    printText(printer, lines);
    return printed;
}

numbers::DateTime QtServices::now() { return numbers::localNow(); }

}  // namespace app
