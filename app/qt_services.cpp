#include "app/qt_services.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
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
#include <QTranslator>
#include <QTextCharFormat>
#include <QTextLayout>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "app/lifecycle.h"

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

void printText(QPrinter& printer, const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    plain.replace(QChar(0xE010), QChar(0x00B2));
    const QFont font = reportFont();
    const QTextCharFormat wideSpace = halfWidthSpace(font);
    // The painter's origin is the top left corner within the margins.
    const qreal width = printer.width();
    const qreal height = printer.height();
    const qreal step = QFontMetricsF(font, &printer).lineSpacing();

    // Every line of the text, wrapped to the width, and its page.
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<std::vector<QTextLine>> pages(1);
    qreal y = 0;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& line : plain.split(QLatin1Char('\n'))) {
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

    // The pages asked for, in the order and number of copies asked for.
    const int count = static_cast<int>(pages.size());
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

QtServices::QtServices() = default;

QtServices::~QtServices() {
    const auto open = windows_.values();
    windows_.clear();
    for (FormWindow* w : open) delete w;
}

void QtServices::registerForm(common::Window window, Factory factory, std::optional<Printing> printing) {
    const std::string name = window.name();
    factories_[name] = std::move(factory);
    if (printing) printing_[name] = std::move(*printing);
}

FormWindow* QtServices::window(common::Window window) const {
    FormWindow* w = windows_.value(qs(window.name()));
    return w && !w->isClosed() ? w : nullptr;
}

FormWindow* QtServices::window(const std::string& name) const {
    const std::optional<common::Window> known = common::Window::named(name);
    if (!known) throw std::logic_error("no window is named " + name);
    return window(*known);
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
    // In the folder of this run's last report, whatever Qt's dialog kept of
    // earlier runs.
    dialog.setDirectory(folder());
    dialog.selectFile(qs(initialName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    folder_ = QFileInfo(chosen).absolutePath();
    return chosen.toStdString();
}

bool QtServices::printReport(const std::string& documentName, const std::string& utf8Text) {
    refreshAll();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(qs(documentName));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    // A PDF file takes the report's name in the folder of the last report;
    // the system's printer stays the one the dialog offers first.
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(QDir(folder()).filePath(qs(documentName) + QStringLiteral(".pdf")));
    printer.setOutputFormat(format);
    QPrintDialog dialog(&printer, activeParent());
    dialog.setObjectName(QStringLiteral("print"));
    dialog.setWindowTitle(QStringLiteral("打印计算书"));
    if (dialog.exec() != QDialog::Accepted) return false;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        folder_ = QFileInfo(printer.outputFileName()).absolutePath();
    printText(printer, qs(utf8Text));
    return true;
}

QString QtServices::folder() const { return folder_.isEmpty() ? QDir::currentPath() : folder_; }

common::DateTime QtServices::now() {
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
            t.time().second()};
}

void QtServices::openWindow(common::Window window) {
    const std::string name = window.name();
    if (FormWindow* open = this->window(window)) {
        if (open->isMinimized()) open->showNormal();
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    auto factory = factories_.find(name);
    if (factory == factories_.end()) throw std::logic_error("window " + name + " was never registered");
    auto core = factory->second(*this);
    if (core->name() != name) throw std::logic_error("window " + name + " was registered with the core of " + core->name());
    common::FormCore* raw = core.get();
    auto* w = new FormWindow(std::move(core));
    if (auto printing = printing_.find(name); printing != printing_.end())
        w->enablePrinting(qs(printing->second.reportButton), [raw, print = printing->second.print] { print(*raw); });
    windows_.insert(qs(name), w);
    QObject::connect(w, &FormWindow::closing, w, [this, window] { closed(window); });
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

void QtServices::closed(common::Window window) {
    std::vector<common::Window> open;
    for (const common::Window w : common::Window::all())
        if (this->window(w)) open.push_back(w);
    if (const std::optional<common::Window> next = openAfterClosing(window, open)) openWindow(*next);
}

void QtServices::closeWindow(common::Window window) {
    if (FormWindow* w = this->window(window)) {
        windows_.remove(qs(window.name()));
        w->close();
    }
}

}  // namespace app
