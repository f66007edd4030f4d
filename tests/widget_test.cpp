// The real windows under the offscreen platform: pages of the menu, clicks
// where the controls are drawn, the one-instance rule and the lifecycle.
#include <gtest/gtest.h>

#include <filesystem>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

#include "app/look.h"
#include "menu/menu.h"
#include "app/forms.h"
#include "app/qt_services.h"
#include "bending/bending_controls.h"
#include "bending/bending_sheet.h"
#include "report/gbk.h"
#include "report/printable.h"
#include "shear/shear_report.h"
#include "shear/shear_sheet.h"

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Whether Qt's Chinese texts were found (they come with qt6-translations-l10n).
bool chineseQtTexts = false;

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A left click at the centre of where `name` is drawn, delivered to
// whichever widget lies on top there.
void clickWhereDrawn(app::FormWindow* window, const char* name) {
    QWidget* control = window->control(name);
    ASSERT_NE(control, nullptr) << name;
    const QPoint centre = control->mapTo(window, control->rect().center());
    QWidget* target = window->childAt(centre);
    ASSERT_NE(target, nullptr) << name;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, centre));
}

QStringList visibleControls(app::FormWindow* window, const QStringList& names) {
    QStringList shown;
    for (const QString& n : names)
        if (window->control(n)->isVisibleTo(window)) shown << n;
    return shown;
}

// The menu's pages by what they show.
const QStringList menuControls = {"Label2_0", "Label2_1", "Command1", "Command2", "Command3",
                                  "Command4", "Command5", "Command6", "Label3"};
const QStringList menuStartPage = {"Label2_0", "Command4", "Command5", "Label3"};

class Windows : public ::testing::Test {
protected:
    app::QtServices services;
    void SetUp() override { app::registerForms(services); }
    app::FormWindow* open(const char* name) {
        services.openWindow(form::Window::named(name).value());
        settle();
        return services.window(name);
    }
};

// Every window of the program is registered under its own name; a window
// asked for without a registration, or by a name that is no window's, is a
// programming error that fails loudly instead of opening nothing.
TEST_F(Windows, RegistryKnowsEveryWindowByItsOwnName) {
    for (const form::Window w : form::Window::all()) {
        services.openWindow(w);
        settle();
        ASSERT_NE(services.window(w), nullptr) << w.name();
        EXPECT_EQ(services.window(w)->objectName().toStdString(), w.name());
        EXPECT_EQ(services.window(w)->core().name(), w.name());
    }
    EXPECT_THROW(services.window("Form11"), std::logic_error);
    app::QtServices empty;
    EXPECT_THROW(empty.openWindow(form::Window::bending), std::logic_error);
    // A window registered with another window's core.
    empty.catalogue().add(form::Window::about, [](form::Services& s) { return std::make_unique<menu::Menu>(s); });
    EXPECT_THROW(empty.openWindow(form::Window::about), std::logic_error);
}

TEST_F(Windows, MenuPagesByMouse) {
    app::FormWindow* menu = open("form1");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "form1");
    EXPECT_EQ(menu->windowTitle(), "桐岚工作室");
    EXPECT_EQ(menu->size(), QSize(607, 619));
    EXPECT_EQ(visibleControls(menu, menuControls), menuStartPage);
    clickWhereDrawn(menu, "Command4");
    EXPECT_EQ(visibleControls(menu, menuControls),
              (QStringList{"Label2_1", "Command1", "Command2", "Command6", "Label3"}));
    clickWhereDrawn(menu, "Command6");
    EXPECT_EQ(visibleControls(menu, menuControls), menuStartPage);
    EXPECT_EQ(qobject_cast<QPushButton*>(menu->control("Command5"))->text(), "植   筋");
}

TEST_F(Windows, EveryVisibleControlTakesAClickWhereItIsDrawn) {
    for (const char* name : std::initializer_list<const char*>{"form1", "form2", "form3", "Form4", "Form5", "Form6", "Form7", "Form8", "Form9"}) {
        app::FormWindow* window = open(name);
        ASSERT_NE(window, nullptr) << name;
        for (const ui::Control& c : window->core().form().controls) {
            QWidget* w = window->control(QString::fromStdString(c.name()));
            if (!w->isVisibleTo(window) || c.kind == ui::Kind::Frame || c.kind == ui::Kind::Picture) continue;
            if (c.name() == "Option5_0") continue;  // lies under "一层" by design
            const QPoint centre = w->mapTo(window, w->rect().center());
            QWidget* top = window->childAt(centre);
            EXPECT_TRUE(top == w || w->isAncestorOf(top)) << name << ' ' << c.name();
        }
    }
}

// The backgrounds and the icon are drawn into PNGs by the build; a window
// whose size changed without its drawing would show a cut or a gap.
TEST_F(Windows, BackgroundsDrawnAtBuildFitTheirWindows) {
    int backgrounds = 0;
    for (const char* name : std::initializer_list<const char*>{"form1", "form2", "form3", "Form4", "Form5", "Form6", "Form7", "Form8", "Form9"}) {
        app::FormWindow* window = open(name);
        ASSERT_NE(window, nullptr) << name;
        const std::string& background = window->core().form().background;
        if (background.empty()) continue;
        ++backgrounds;
        const QImage image(app::rasterPath(background));
        EXPECT_EQ(image.size(), window->size()) << name;
        // The one for screens of pixel ratio 2, which its name gives.
        const QImage twice(app::rasterPath(background, 2));
        EXPECT_EQ(twice.size(), window->size() * 2) << name;
        EXPECT_EQ(twice.devicePixelRatio(), 2) << name;
    }
    EXPECT_EQ(backgrounds, 7);
    // The menu's background is also kept as raw pixels, for a quicker start:
    // the same picture as its PNG.
    const QImage raw = app::artwork("form1_background", 1).toImage();
    EXPECT_EQ(raw.size(), QSize(607, 619));
    EXPECT_EQ(raw.convertToFormat(QImage::Format_RGB32),
              QImage(app::rasterPath("form1_background")).convertToFormat(QImage::Format_RGB32));
    const QIcon icon = app::iconFor("app_icon");
    for (const int pixels : {16, 32, 48, 256})
        EXPECT_EQ(icon.pixmap(pixels, pixels).size(), QSize(pixels, pixels)) << pixels;
}

// The artwork at a screen's pixel ratio. ctest runs these once more on two
// offscreen screens of ratios 1 and 2, and again with all scaled by 1.5.
class Artwork : public Windows {};

// The pixels of an image, whatever its format and pixel ratio.
QImage pixels(const QImage& image) {
    QImage p = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    p.setDevicePixelRatio(1);
    return p;
}

// Each pixel of a drawing doubled: how a 1x bitmap shows at ratio 2.
QImage doubled(const QPixmap& oneX) {
    return oneX.toImage().scaled(oneX.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

TEST_F(Artwork, DrawnFromTheSvgForEachRatioNotScaled) {
    // A background drawn at build time, a legend and a button's picture.
    for (const char* name : std::initializer_list<const char*>{"form1_background", "form5_legend", "calc_button"}) {
        const QPixmap oneX = app::artwork(name, 1);
        ASSERT_FALSE(oneX.isNull()) << name;
        for (const qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
            const QPixmap drawn = app::artwork(name, ratio);
            EXPECT_EQ(drawn.devicePixelRatio(), ratio) << name << ' ' << ratio;
            EXPECT_EQ(drawn.size(), (QSizeF(oneX.size()) * ratio).toSize()) << name << ' ' << ratio;
            // Drawn once for each ratio.
            EXPECT_EQ(app::artwork(name, ratio).cacheKey(), drawn.cacheKey()) << name << ' ' << ratio;
        }
        EXPECT_NE(pixels(app::artwork(name, 2).toImage()), pixels(doubled(oneX))) << name;
    }
    // The icon: the PNGs at their sizes, the SVG at the others.
    const QIcon icon = app::iconFor("app_icon");
    const QImage png32(app::rasterPath("app_icon_32"));
    EXPECT_EQ(pixels(icon.pixmap(QSize(16, 16), 2).toImage()), pixels(png32));
    const QPixmap atOneAndAHalf = icon.pixmap(QSize(16, 16), 1.5);
    EXPECT_EQ(atOneAndAHalf.size(), QSize(24, 24));
    EXPECT_EQ(atOneAndAHalf.devicePixelRatio(), 1.5);
    EXPECT_NE(pixels(atOneAndAHalf.toImage()),
              pixels(png32.scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// Whether `shown` holds `drawing` (laid over black) with its top-left corner
// at `at`, over `area`; all in device pixels of `shown`.
bool shows(const QImage& shown, QImage drawing, QPoint at, const QRect& area) {
    drawing.setDevicePixelRatio(1);  // pixel for pixel
    QImage laid(area.size(), QImage::Format_RGB32);
    laid.fill(Qt::black);
    QPainter painter(&laid);
    painter.drawImage(at - area.topLeft(), drawing);
    painter.end();
    QImage seen = shown.copy(area).convertToFormat(QImage::Format_RGB32);
    seen.setDevicePixelRatio(1);
    return seen == laid;
}

QRect inDevicePixels(const QRect& r, qreal ratio) {
    return QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio).toAlignedRect();
}

TEST_F(Artwork, WindowsDrawItForTheScreenTheyShowOn) {
    app::FormWindow* sheet = open("Form4");
    app::FormWindow* legend = open("Form5");
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(legend, nullptr);
    const std::string background = sheet->core().form().background;
    auto* picture = qobject_cast<QLabel*>(legend->control("Picture1"));
    QWidget* button = sheet->control("Command1");  // its face: "calc_button"
    for (QScreen* screen : QGuiApplication::screens()) {
        for (app::FormWindow* window : {sheet, legend}) {
            window->setScreen(screen);
            window->move(screen->geometry().topLeft() + QPoint(20, 20));
        }
        settle();
        const qreal ratio = screen->devicePixelRatio();
        SCOPED_TRACE(ratio);
        ASSERT_EQ(sheet->devicePixelRatio(), ratio);
        // The picture box took the drawing for its new screen.
        EXPECT_EQ(picture->pixmap().devicePixelRatio(), ratio);
        const QImage shownSheet = sheet->grab().toImage();
        const QImage shownLegend = legend->grab().toImage();

        // The background, wherever no control covers it (a pixel away from
        // the controls: at a fractional ratio their edges share pixels).
        QRegion bare(sheet->rect());
        for (QWidget* child : sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible()) bare -= child->geometry().adjusted(-2, -2, 2, 2);
        ASSERT_GT(bare.rectCount(), 10);
        const auto bareShows = [&](const QImage& drawing) {
            for (const QRect& r : bare)
                if (!shows(shownSheet, drawing, {}, inDevicePixels(r, ratio) & shownSheet.rect())) return false;
            return true;
        };
        EXPECT_TRUE(bareShows(app::artwork(background, ratio).toImage()));

        // The legend, from the top-left corner of the window.
        const QRect legendArea = inDevicePixels(QRect(0, 0, 506, 280), ratio);
        EXPECT_TRUE(shows(shownLegend, app::artwork("form5_legend", ratio).toImage(), {}, legendArea));

        // The button's picture, inside its border and left of its caption
        // (the picture is the button's size: it lies at its corner).
        const QRect face = inDevicePixels(QRect(button->pos() + QPoint(3, 3), QSize(14, button->height() - 6)), ratio);
        const QPoint corner = inDevicePixels(button->geometry(), ratio).topLeft();
        EXPECT_TRUE(shows(shownSheet, app::artwork("calc_button", ratio).toImage(), corner, face));

        if (ratio == 2) {
            // Not the 1x bitmaps with every pixel doubled.
            EXPECT_FALSE(bareShows(doubled(app::artwork(background, 1))));
            EXPECT_FALSE(shows(shownLegend, doubled(app::artwork("form5_legend", 1)), {}, legendArea));
            EXPECT_FALSE(shows(shownSheet, doubled(app::artwork("calc_button", 1)), corner, face));
        }
    }
}

TEST_F(Windows, BendingSheetOpensWithDefaultsAndStaysOneInstance) {
    app::FormWindow* menu = open("form1");
    clickWhereDrawn(menu, "Command4");
    clickWhereDrawn(menu, "Command1");
    settle();
    EXPECT_EQ(services.window("form1"), nullptr);
    app::FormWindow* sheet = services.window("form3");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), "受弯加固计算");
    auto box = [&](const char* n) { return qobject_cast<QLineEdit*>(sheet->control(n)); };
    EXPECT_EQ(box("Text1")->text(), "250");
    EXPECT_EQ(box("Text7")->text(), "150");
    EXPECT_TRUE(qobject_cast<QRadioButton*>(sheet->control("Option1_9"))->isChecked());
    EXPECT_TRUE(qobject_cast<QRadioButton*>(sheet->control("Option5_1"))->isChecked());
    EXPECT_FALSE(qobject_cast<QLabel*>(sheet->control("Label28"))->text().isEmpty());

    // Typing and an option click reach the core.
    box("Text1")->selectAll();
    QTest::keyClicks(box("Text1"), "300mm");
    clickWhereDrawn(sheet, "Option5_3");
    auto& core = static_cast<form::FormCore&>(sheet->core());
    EXPECT_EQ(core.text(bending::ctl::beamWidth), "300mm");
    EXPECT_TRUE(core.checked(bending::ctl::layers.member(3)));
    EXPECT_FALSE(qobject_cast<QRadioButton*>(sheet->control("Option5_1"))->isChecked());

    // Opening it again only brings it to the front, inputs kept.
    services.openWindow(form::Window::bending);
    settle();
    EXPECT_EQ(services.window("form3"), sheet);
    EXPECT_EQ(box("Text1")->text(), "300mm");

    // Closed and opened again, it starts from its defaults.
    sheet->close();
    settle();
    EXPECT_EQ(services.window("form3"), nullptr);
    sheet = open("form3");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(sheet->control("Text1"))->text(), "250");
    EXPECT_TRUE(qobject_cast<QRadioButton*>(sheet->control("Option5_1"))->isChecked());
}

// Closes `window` in the event loop, as the user does, and once the loop has
// had its turn the menu, if it came back. What that menu showed (nothing: it
// did not come back), and whether the loop ended then, as the program does
// when its last window closes, and only then.
struct BackToTheMenu {
    QStringList menuShowed;
    bool endedWithTheMenu = false;
};
BackToTheMenu closeAndThenTheMenu(app::QtServices& services, QWidget* window) {
    BackToTheMenu result;
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    QObject timers;  // ends the timers with this call
    bool menuClosed = false, timedOut = false;
    QTimer::singleShot(0, &timers, [window] { window->close(); });
    QTimer::singleShot(50, &timers, [&] {
        if (app::FormWindow* menu = services.window("form1")) {
            result.menuShowed = visibleControls(menu, menuControls);
            menuClosed = true;
            menu->close();
        }
    });
    QTimer::singleShot(5000, &timers, [&] {
        timedOut = true;
        QApplication::quit();
    });
    QApplication::exec();
    result.endedWithTheMenu = menuClosed && !timedOut && lastClosed.count() == 1;
    return result;
}

TEST_F(Windows, BannerOpensAboutAndClosingItBringsBackTheMenu) {
    app::FormWindow* menu = open("form1");
    clickWhereDrawn(menu, "Label3");
    settle();
    EXPECT_EQ(services.window("form1"), nullptr);
    app::FormWindow* about = services.window("form2");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "主信息");
    EXPECT_EQ(qobject_cast<QLabel*>(about->control("Label1"))->text(),
              "作者:桐岚特种结构工作室\n QQ:未公开 tel:未公开\n地址：未公开");
    const BackToTheMenu closed = closeAndThenTheMenu(services, about);
    EXPECT_EQ(closed.menuShowed, menuStartPage);
    EXPECT_TRUE(closed.endedWithTheMenu);
}

// The last sheet to close brings the menu back at its first page, whichever
// page it was left from; the program ends when the menu, its last window,
// closes. The menu closed beside an open sheet stays closed.
TEST_F(Windows, ClosingTheLastSheetBringsBackTheMenuAndClosingTheMenuEndsTheProgram) {
    app::FormWindow* menu = open("form1");
    clickWhereDrawn(menu, "Command4");
    clickWhereDrawn(menu, "Command1");
    settle();
    EXPECT_EQ(services.window("form1"), nullptr);
    app::FormWindow* bending = services.window("form3");
    ASSERT_NE(bending, nullptr);
    BackToTheMenu closed = closeAndThenTheMenu(services, bending);
    EXPECT_EQ(closed.menuShowed, menuStartPage);
    EXPECT_TRUE(closed.endedWithTheMenu);

    // The anchorage sheet opens beside the menu.
    menu = open("form1");
    clickWhereDrawn(menu, "Command5");
    settle();
    app::FormWindow* anchorage = services.window("Form9");
    ASSERT_NE(anchorage, nullptr);
    menu->close();
    settle();
    EXPECT_EQ(services.window("form1"), nullptr);
    closed = closeAndThenTheMenu(services, anchorage);
    EXPECT_EQ(closed.menuShowed, menuStartPage);
    EXPECT_TRUE(closed.endedWithTheMenu);
}

// Answers every message box that opens with OK and records its title and
// text, as a user reading them one after the other.
class ModalWatcher {
public:
    QStringList titles, texts;
    // Runs once a box is up, before it is answered (a mouse button let go
    // while the box shows, say).
    std::function<void()> whileShown;
    ModalWatcher() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            if (whileShown) std::exchange(whileShown, nullptr)();
            titles << box->windowTitle();
            texts << box->text();
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

TEST_F(Windows, CalculationByMouseShowsResultsAndMessages) {
    app::FormWindow* sheet = open("form3");
    ASSERT_NE(sheet, nullptr);
    auto label = [&](const char* n) { return qobject_cast<QLabel*>(sheet->control(n))->text(); };
    clickWhereDrawn(sheet, "Option7_1");  // 一般构件
    clickWhereDrawn(sheet, "Command1");
    EXPECT_EQ(label("Label26"), "206.2mm");
    EXPECT_EQ(label("Label24"), "646.3mm");
    EXPECT_EQ(label("Label17"), "1层");

    auto* width = qobject_cast<QLineEdit*>(sheet->control("Text1"));
    width->selectAll();
    QTest::keyClicks(width, "0");
    ModalWatcher watcher;
    clickWhereDrawn(sheet, "Command1");
    EXPECT_EQ(watcher.titles, QStringList{"加固设计程序"});
    EXPECT_EQ(watcher.texts, QStringList{"数据异常请重新输入梁宽"});
    EXPECT_EQ(label("Label26"), "206.2mm");  // a refused calculation changes nothing
    // The box concerned has the focus, its text selected for typing over.
    EXPECT_EQ(sheet->focusWidget(), width);
    EXPECT_EQ(width->selectedText(), "0");

    // Full-width digits, as a Chinese input method types them, read as typed;
    // a box without a number is named.
    // Text from an input method arrives committed, not as key presses.
    auto commit = [](QLineEdit* box, const QString& text) {
        box->selectAll();
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QApplication::sendEvent(box, &typed);
    };
    commit(width, "２５０");
    auto* before = qobject_cast<QLineEdit*>(sheet->control("Text7"));
    before->selectAll();
    QTest::keyClicks(before, "1,500");
    watcher.texts.clear();
    clickWhereDrawn(sheet, "Command1");
    EXPECT_EQ(watcher.texts, QStringList{"请输入有效的加固前弯矩"});
    EXPECT_EQ(sheet->focusWidget(), before);
    EXPECT_EQ(before->selectedText(), "1,500");
    commit(before, "１５０");
    clickWhereDrawn(sheet, "Command1");
    EXPECT_EQ(watcher.texts.size(), 1);
    EXPECT_EQ(width->text(), "２５０");  // the box keeps the text as typed
    EXPECT_EQ(label("Label26"), "206.2mm");
}

// Writes a sheet's report as `path` through the save dialog, opened by a
// click on `button`; the bytes written.
std::string reportThroughSaveDialog(app::FormWindow* sheet, const char* button, const QString& path) {
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    answer.start();
    clickWhereDrawn(sheet, button);
    QFile file(path + ".doc");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

// Whether GBK bytes hold a UTF-8 text.
bool holds(const std::string& bytes, const std::string& utf8) {
    return bytes.find(report::toGbk(utf8)) != std::string::npos;
}

// The bond length grows with the layers and the width at x = 2a takes the
// thickness reduction, in the result fields and in the report written through
// the save dialog.
TEST_F(Windows, LayersAndTwiceTheCoverReachTheFieldsAndTheReport) {
    const struct {
        const char* option;
        const char* lc;
        const char* lcLine;
    } cases[] = {
        {"Option5_1", "646.3mm", "lc=ff*Af/ffy*bf+200=646.33mm"},
        {"Option5_3", "1092.7mm", "lc=ff*Af/ffy*bf+200=1092.66mm"},
        {"Option5_2", "1539.0mm", "lc=ff*Af/ffy*bf+200=1538.99mm"},
        {"Option5_4", "1985.3mm", "lc=ff*Af/ffy*bf+200=1985.31mm"},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    app::FormWindow* sheet = open("form3");
    ASSERT_NE(sheet, nullptr);
    auto label = [&](const char* n) { return qobject_cast<QLabel*>(sheet->control(n))->text(); };
    auto type = [&](const char* n, const char* text) {
        auto* box = qobject_cast<QLineEdit*>(sheet->control(n));
        box->selectAll();
        QTest::keyClicks(box, text);
    };
    auto report = [&](const QString& name) { return reportThroughSaveDialog(sheet, "Command2", folder.filePath(name)); };
    clickWhereDrawn(sheet, "Option7_1");  // 一般构件
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        clickWhereDrawn(sheet, c.option);
        clickWhereDrawn(sheet, "Command1");
        EXPECT_EQ(label("Label24"), c.lc);
        const std::string bytes = report(c.option);
        EXPECT_TRUE(holds(bytes, std::string("粘贴长度计算：") + c.lcLine + "\r\n"));
        EXPECT_TRUE(holds(bytes, std::string("粘贴延伸长度:") + c.lc + "\r\n"));
    }

    clickWhereDrawn(sheet, "Option5_1");
    type("Text3", "400");
    type("Text4", "0");
    type("Text7", "50");
    type("Text5", "80");
    clickWhereDrawn(sheet, "Command1");
    EXPECT_EQ(label("Label26"), "139.3mm");
    const std::string bytes = report("twice_the_cover");
    EXPECT_TRUE(holds(bytes, "经过计算：x=2a,碳纤维布宽度=(M - fy * As * (h - 2 * a)) / (wf * εf * ef * (h - a) * nf * tf) / km\r\n"));
    EXPECT_TRUE(holds(bytes, "经过判断计算，碳纤维布的宽度=139.27mm\r\n"));
    EXPECT_TRUE(holds(bytes, "碳纤维布宽度:139.3mm\r\n"));
}

// The results to GB 50367-2013 and GB 50010-2010 through the windows: a
// sheet wider than the beam said in a message and in the report, the shear
// capacity under a concentrated load, the anchorage rules of chapter 15.
// The shear sheet through its window: no report dialog before a
// calculation, and a failed clear spacing said in the width field, with the
// focus on the spacing to change.
TEST_F(Windows, ShearSheetSaysWhatStopsIt) {
    app::FormWindow* shear = open("Form4");
    ASSERT_NE(shear, nullptr);
    {
        ModalWatcher watcher;
        clickWhereDrawn(shear, "Command4");
        EXPECT_EQ(watcher.texts, QStringList{"请先按“计算”完成计算，再生成计算书"});
    }
    auto* force = qobject_cast<QLineEdit*>(shear->control("Text3"));
    force->selectAll();
    QTest::keyClicks(force, "175");
    {
        ModalWatcher watcher;
        clickWhereDrawn(shear, "Command1");
        EXPECT_EQ(watcher.texts, (QStringList{"纤维复合材构造净间距Sfn不满足规范要求",
                                              "不应大于0.25倍的梁高或0.7倍的箍筋间距", "可缩小纤维复合材间距"}));
    }
    EXPECT_EQ(qobject_cast<QLabel*>(shear->control("Label17"))->text(), "条带净间距不满足要求");
    EXPECT_EQ(shear->focusWidget(), shear->control("Text6"));
}

TEST_F(Windows, ResultsToTodaysCodesReachTheReports) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto type = [](app::FormWindow* sheet, const char* n, const char* text) {
        auto* box = qobject_cast<QLineEdit*>(sheet->control(n));
        box->selectAll();
        QTest::keyClicks(box, text);
    };

    app::FormWindow* bending = open("form3");
    ASSERT_NE(bending, nullptr);
    clickWhereDrawn(bending, "Option7_1");  // 一般构件
    type(bending, "Text5", "230");
    {
        ModalWatcher watcher;
        clickWhereDrawn(bending, "Command1");
        EXPECT_EQ(watcher.texts, QStringList{"碳纤维布宽度大于梁宽，请增加层数或厚度"});
    }
    EXPECT_EQ(qobject_cast<QLabel*>(bending->control("Label26"))->text(), "350.2mm");
    const std::string bendingReport = reportThroughSaveDialog(bending, "Command2", folder.filePath("wide"));
    EXPECT_TRUE(holds(bendingReport, "经过判断计算，碳纤维布的宽度=350.18mm\r\n碳纤维布宽度大于梁宽，请增加层数或厚度\r\n"));
    // A changed box makes the result stale: greyed, and no book or report
    // beside it until 计算 runs again.
    auto* width = bending->control("Label26");
    EXPECT_FALSE(width->property("dimmed").toBool());
    type(bending, "Text5", "240");
    EXPECT_TRUE(width->property("dimmed").toBool());
    bending->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(bending));
    {
        ModalWatcher watcher;
        QTest::keyClick(bending, Qt::Key_E, Qt::ControlModifier);
        clickWhereDrawn(bending, "Command2");
        EXPECT_EQ(watcher.texts, (QStringList{"输入已修改，请先按“计算”重新计算，再生成计算书",
                                              "输入已修改，请先按“计算”重新计算，再生成计算书"}));
    }
    {
        ModalWatcher watcher;
        clickWhereDrawn(bending, "Command1");
    }
    EXPECT_FALSE(width->property("dimmed").toBool());

    app::FormWindow* shear = open("Form4");
    ASSERT_NE(shear, nullptr);
    {
        QTimer answer;
        answer.setInterval(5);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            dialog->setTextValue("2000");
            dialog->accept();
        });
        answer.start();
        clickWhereDrawn(shear, "Option5_1");
    }
    clickWhereDrawn(shear, "Command1");
    EXPECT_EQ(qobject_cast<QLabel*>(shear->control("Label17"))->text(), "条带过宽，请改变厚度或层数");
    const std::string shearReport = reportThroughSaveDialog(shear, "Command4", folder.filePath("concentrated"));
    EXPECT_TRUE(holds(shearReport, "Vcs = αcv * ft * b * ho + fyv * n * Asv * ho / s\r\n"
                                   "αcv:截面混凝土受剪承载力系数，集中荷载或其它荷载取1.75/(λ+1)=.4375\r\n"));
    EXPECT_TRUE(holds(shearReport, "原梁设计承受剪力极限值:Vcs=124KN"));

    app::FormWindow* anchorage = open("Form9");
    ASSERT_NE(anchorage, nullptr);
    clickWhereDrawn(anchorage, "Option1_0");
    {
        ModalWatcher watcher;
        clickWhereDrawn(anchorage, "Command3");
        EXPECT_EQ(watcher.texts, QStringList{"植筋应采用带肋钢筋，请选用二级、三级钢或HRB500"});
    }
    clickWhereDrawn(anchorage, "Option1_2");
    clickWhereDrawn(anchorage, "Option6_1");
    clickWhereDrawn(anchorage, "Command3");
    EXPECT_EQ(qobject_cast<QLineEdit*>(anchorage->control("Text10"))->text(), "501mm");
    EXPECT_EQ(qobject_cast<QLineEdit*>(anchorage->control("Text11"))->text(), "553mm");
}

// Every box of the calculating sheets, and every result field, says what it
// means (symbol, unit, use) to the mouse and to a screen reader alike.
TEST_F(Windows, EveryBoxAndResultFieldSaysWhatItMeans) {
    const std::map<std::string, QStringList> resultFields = {
        {"form3", {"Label13", "Label15", "Label17", "Label19", "Label24", "Label26"}},
        {"Form4", {"Label17", "Label19", "Label24", "Label27", "Label29", "Label31"}},
        {"Form8", {}},
        {"Form9", {}},
    };
    for (const auto& [name, results] : resultFields) {
        app::FormWindow* window = open(name.c_str());
        ASSERT_NE(window, nullptr) << name;
        QStringList described = results;
        for (const ui::Control& c : window->core().form().controls)
            if (c.kind == ui::Kind::TextBox) described << QString::fromStdString(c.name());
        for (const QString& control : described) {
            QWidget* w = window->control(control);
            EXPECT_FALSE(w->accessibleDescription().isEmpty()) << name << ' ' << control.toStdString();
            EXPECT_TRUE(w->toolTip().contains(w->accessibleDescription().toHtmlEscaped()))
                << name << ' ' << control.toStdString();
        }
    }
    EXPECT_TRUE(services.window("form3")->control("Text6")->toolTip().contains("不是净保护层厚度"));
}

TEST_F(Windows, RebarAreaCalculatorOpensOnceBesideTheSheet) {
    app::FormWindow* sheet = open("form3");
    clickWhereDrawn(sheet, "Command3");
    settle();
    app::FormWindow* calculator = services.window("Form8");
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(calculator->windowTitle(), "钢筋面积计算器");
    clickWhereDrawn(calculator, "Command1");
    EXPECT_EQ(qobject_cast<QLineEdit*>(calculator->control("Text5"))->text(), "508.92");
    clickWhereDrawn(sheet, "Command3");
    settle();
    EXPECT_EQ(services.window("Form8"), calculator);
    EXPECT_EQ(qobject_cast<QLineEdit*>(calculator->control("Text5"))->text(), "508.92");
    EXPECT_EQ(qobject_cast<QLineEdit*>(sheet->control("Text1"))->text(), "250");
    EXPECT_TRUE(services.window("form3")->isVisible());
}

TEST_F(Windows, DiameterMessageDoesNotSwallowTheClickThatEndsTheEdit) {
    app::FormWindow* sheet = open("Form4");
    ASSERT_NE(sheet, nullptr);
    sheet->activateWindow();
    auto* diameter = qobject_cast<QLineEdit*>(sheet->control("Text10"));
    diameter->setFocus();
    diameter->selectAll();
    QTest::keyClicks(diameter, "1");  // on the way to 12: no message while typing
    ModalWatcher watcher;
    QApplication::processEvents();
    EXPECT_TRUE(watcher.texts.isEmpty());
    // The user presses "计  算", which takes the focus from the box, and lets
    // the button go at once; a message that opened on the press is already
    // showing by then and takes that release.
    QWidget* button = sheet->control("Command1");
    const QPoint centre = button->rect().center();
    bool released = false;
    watcher.whileShown = [&] {
        QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
        released = true;
    };
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    if (!released) {
        watcher.whileShown = nullptr;
        QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
    }
    auto* results = qobject_cast<QLabel*>(sheet->control("Label17"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watcher.texts.isEmpty() && !results->text().isEmpty(); }, 5000));
    EXPECT_EQ(watcher.texts, QStringList{"数据不正确，请重新输入"});
    EXPECT_EQ(diameter->text(), "6");
    // The press went on: the calculation ran with the corrected diameter.
    EXPECT_FALSE(qobject_cast<QLabel*>(sheet->control("Label17"))->text().isEmpty());
    EXPECT_NE(static_cast<shear::ShearSheet&>(sheet->core()).sections()[shear::section::basicInfo].find("一级钢6@200"), std::string::npos);
}

TEST_F(Windows, LegendsOpenOnceAndOutliveTheShearSheet) {
    app::FormWindow* sheet = open("Form4");
    clickWhereDrawn(sheet, "Command2");
    settle();
    app::FormWindow* uHoop = services.window("Form5");
    ASSERT_NE(uHoop, nullptr);
    EXPECT_EQ(uHoop->windowTitle(), "图例");
    clickWhereDrawn(sheet, "Command5");
    clickWhereDrawn(sheet, "Command3");
    settle();
    EXPECT_EQ(services.window("Form5"), uHoop);
    app::FormWindow* bonding = services.window("Form6");
    ASSERT_NE(bonding, nullptr);
    // Both titled and marked as the program's own.
    EXPECT_EQ(bonding->windowTitle(), "图例");
    const QImage icon = pixels(app::iconFor("app_icon").pixmap(32, 32).toImage());
    for (app::FormWindow* legend : {uHoop, bonding})
        EXPECT_EQ(pixels(legend->windowIcon().pixmap(32, 32).toImage()), icon) << legend->objectName().toStdString();
    EXPECT_EQ(bonding->control("Picture1")->geometry(), QRect(-16, 0, 769, 289));
    sheet->close();
    settle();
    EXPECT_NE(services.window("Form5"), nullptr);
    EXPECT_NE(services.window("Form6"), nullptr);
}

TEST_F(Windows, AnchorageSheetBesideTheMenu) {
    app::FormWindow* menu = open("form1");
    clickWhereDrawn(menu, "Command5");
    settle();
    app::FormWindow* sheet = services.window("Form9");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), "植筋计算程序");
    auto* diameter = qobject_cast<QLineEdit*>(sheet->control("Text1"));
    diameter->selectAll();
    QTest::keyClicks(diameter, "25");
    clickWhereDrawn(menu, "Command5");
    settle();
    EXPECT_EQ(services.window("Form9"), sheet);
    EXPECT_EQ(diameter->text(), "25");
    EXPECT_NE(services.window("form1"), nullptr);
    EXPECT_TRUE(menu->control("Command4")->isVisibleTo(menu));

    // Tension or compression, by the push-button options.
    auto shown = [&](const char* n) { return sheet->control(n)->isVisibleTo(sheet); };
    clickWhereDrawn(sheet, "Option6_1");
    EXPECT_TRUE(shown("Text10"));
    EXPECT_FALSE(shown("Text6"));
    EXPECT_FALSE(shown("Text5"));
    clickWhereDrawn(sheet, "Option6_0");
    EXPECT_FALSE(shown("Text10"));
    EXPECT_TRUE(shown("Text6"));

    // The site classes under 六度区.
    clickWhereDrawn(sheet, "Option3_0");
    EXPECT_FALSE(shown("Option4_2"));
    EXPECT_FALSE(shown("Option4_3"));
    clickWhereDrawn(sheet, "Option3_2");
    EXPECT_TRUE(shown("Option4_3"));

    // The legend: "关闭" lies over "图例" while the diagram shows.
    clickWhereDrawn(sheet, "Command1");
    EXPECT_TRUE(shown("Picture1"));
    EXPECT_TRUE(shown("Command2"));
    clickWhereDrawn(sheet, "Command2");
    EXPECT_FALSE(shown("Picture1"));
    EXPECT_FALSE(shown("Command2"));
    clickWhereDrawn(sheet, "Command1");
    EXPECT_TRUE(shown("Picture1"));

    clickWhereDrawn(sheet, "Command3");
    EXPECT_EQ(qobject_cast<QLineEdit*>(sheet->control("Text5"))->text(), "176.7KN");
}

TEST_F(Windows, ColumnSheetShapeSwitch) {
    // Only a test reaches the column sheet: its menu button never shows.
    app::FormWindow* sheet = open("Form7");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), "碳纤维加固柱");
    auto shown = [&](const char* n) { return sheet->control(n)->isVisibleTo(sheet); };
    auto box = [&](const char* n) { return qobject_cast<QLineEdit*>(sheet->control(n)); };
    EXPECT_TRUE(shown("Text1"));
    EXPECT_EQ(box("Text1")->text(), "500");
    EXPECT_EQ(box("Text2")->text(), "500");
    EXPECT_FALSE(shown("Text3"));
    clickWhereDrawn(sheet, "Option1_1");
    EXPECT_TRUE(shown("Text3"));
    EXPECT_FALSE(shown("Text1"));
    EXPECT_EQ(box("Text3")->text(), "600");
    EXPECT_EQ(sheet->control("Text3")->geometry(), sheet->control("Text1")->geometry());
}

TEST_F(Windows, TabOrderAndAccessibleNames) {
    for (const char* name : std::initializer_list<const char*>{"form1", "form3", "Form4", "Form7", "Form8", "Form9"}) {
        app::FormWindow* window = open(name);
        ASSERT_NE(window, nullptr) << name;
        const ui::Form& form = window->core().form();
        // The tab order as listed, a group standing for its options.
        QList<QWidget*> expected;
        for (const std::string& entry : form.tabOrder) {
            bool group = false;
            for (const ui::Control& c : form.controls)
                if (c.parent == entry) {
                    expected << window->control(QString::fromStdString(c.name()));
                    group = true;
                }
            if (!group) expected << window->control(QString::fromStdString(entry));
        }
        QList<QWidget*> chain;
        QWidget* w = expected.first();
        do {
            if (expected.contains(w) && !chain.contains(w)) chain << w;
            w = w->nextInFocusChain();
        } while (w != expected.first() && chain.size() < expected.size());
        EXPECT_EQ(chain, expected) << name;

        for (const ui::Control& c : form.controls) {
            if (c.kind != ui::Kind::TextBox && c.kind != ui::Kind::Option) continue;
            EXPECT_FALSE(window->control(QString::fromStdString(c.name()))->accessibleName().isEmpty())
                << name << ' ' << c.name();
        }
    }
    EXPECT_EQ(services.window("form3")->control("Text1")->accessibleName(), "梁宽");
    EXPECT_EQ(services.window("form3")->control("Label26")->accessibleName(), "碳纤维布宽度");
    EXPECT_EQ(services.window("Form9")->control("Text6")->accessibleName(), "受拉钢筋锚固长度");
    EXPECT_EQ(services.window("Form4")->control("Option6_2")->accessibleName(), "加织物压条的一般U形箍");
}

// The keyboard: where Tab stops, the option groups, Enter and Space.
class Keyboard : public Windows {
protected:
    app::FormWindow* window = nullptr;
    app::FormWindow* openActive(const char* name) {
        window = open(name);
        if (!window) return nullptr;
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << name;
        return window;
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    QString focusName() const { return focus() ? focus()->objectName() : QString(); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(focus() ? focus() : static_cast<QWidget*>(window), k, modifiers);
    }
    // Focuses `name` as a click would and returns it.
    QWidget* focusOn(const char* name) {
        QWidget* w = window->control(name);
        w->setFocus(Qt::MouseFocusReason);
        return w;
    }
};

// Tab, all the way round each window in each of its states, stops only on
// controls that show and lie on top where they are drawn.
TEST_F(Keyboard, TabStopsOnlyOnWhatShows) {
    const struct {
        const char* window;
        std::vector<const char*> clicks;  // brings the window into the state
    } cases[] = {
        {"form1", {}},         {"form1", {"Command4"}}, {"form3", {}},           {"Form4", {}},
        {"Form7", {}},         {"Form7", {"Option1_1"}}, {"Form8", {}},          {"Form9", {}},
        {"Form9", {"Option6_1", "Option3_0", "Command1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_NE(openActive(c.window), nullptr);
        for (const char* click : c.clicks) clickWhereDrawn(window, click);
        QStringList stops;
        for (int i = 0; i < 60; ++i) {
            key(Qt::Key_Tab);
            QWidget* w = focus();
            ASSERT_NE(w, nullptr);
            ASSERT_EQ(w->window(), window);
            stops << w->objectName();
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
            QWidget* top = window->childAt(w->mapTo(window, w->rect().center()));
            EXPECT_TRUE(top == w || w->isAncestorOf(top)) << w->objectName().toStdString();
        }
        EXPECT_FALSE(stops.contains("Option5_0"));
        window->close();
        settle();
    }
}

TEST_F(Keyboard, TabEntersOptionGroupsAtTheSelectedMemberAndArrowsMoveTheSelection) {
    ASSERT_NE(openActive("form3"), nullptr);
    auto& core = window->core();
    // Rows from the top, each from the left: the first row's boxes and
    // groups, the rebar-area button at its right end, then the next rows.
    focusOn("Text2");
    QStringList stops;
    for (int i = 0; i < 10; ++i) {
        key(Qt::Key_Tab);
        stops << focusName();
    }
    EXPECT_EQ(stops, (QStringList{"Option1_9", "Option2_5", "Text3", "Text4", "Command3", "Text7", "Text5", "Text6",
                                  "Option3_2", "Option5_1"}));
    // The layer group, from "一层" down and back; the member under "一层"
    // is never reached.
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "Option5_3");
    EXPECT_TRUE(core.checked(bending::ctl::layers.member(3)));
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "Option5_1");
    EXPECT_TRUE(core.checked(bending::ctl::layers.member(1)));
    EXPECT_FALSE(core.checked(bending::ctl::layers.member(0)));
    // Backtab comes back to the group at its new selection.
    key(Qt::Key_Down);
    key(Qt::Key_Tab);
    key(Qt::Key_Backtab);
    EXPECT_EQ(focusName(), "Option5_3");
    clickWhereDrawn(window, "Command1");
    EXPECT_EQ(qobject_cast<QLabel*>(window->control("Label17"))->text(), "2层");

    // The push-button options of the anchorage sheet: tension or compression.
    window->close();
    ASSERT_NE(openActive("Form9"), nullptr);
    focusOn("Text7");
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "Option6_0");
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "Option6_1");
    EXPECT_TRUE(window->control("Text10")->isVisible());
    EXPECT_FALSE(window->control("Text6")->isVisible());
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "Option1_2");  // 三级, selected at the start
}

// A page of the menu turned by the keyboard puts the focus on the first
// button of the new page, as when the menu opens.
TEST_F(Keyboard, AMenuPageTurnedFocusesItsFirstButton) {
    ASSERT_NE(openActive("form1"), nullptr);
    focusOn("Command4");  // 碳纤维加固
    key(Qt::Key_Return);
    EXPECT_EQ(focusName(), "Command1");  // 梁抗弯加固
    focusOn("Command6");  // 返回上级菜单
    key(Qt::Key_Return);
    EXPECT_EQ(focusName(), "Command4");  // 碳纤维加固
}

TEST_F(Keyboard, EnterAndSpacePressTheFocusedButton) {
    const struct {
        const char* name;
        Qt::Key k;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Return", Qt::Key_Return, {}}, {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                {"Space", Qt::Key_Space, {}}};
    for (const auto& [keyName, k, modifiers] : keys) {
        SCOPED_TRACE(keyName);
        ASSERT_NE(openActive("form3"), nullptr);
        clickWhereDrawn(window, "Option7_1");  // 一般构件
        focusOn("Command1");
        key(k, modifiers);
        EXPECT_EQ(qobject_cast<QLabel*>(window->control("Label26"))->text(), "206.2mm");
        window->close();
        settle();

        // A graphical button of the menu turns its page.
        ASSERT_NE(openActive("form1"), nullptr);
        focusOn("Command4");
        key(k, modifiers);
        EXPECT_TRUE(window->control("Command1")->isVisible());
        EXPECT_FALSE(window->control("Command4")->isVisible());
        EXPECT_EQ(focus()->window(), window);
        EXPECT_TRUE(focus()->isVisible());
        window->close();
        settle();
    }

    // "图例" and "关闭" take turns in one place; the focus stays there.
    ASSERT_NE(openActive("Form9"), nullptr);
    focusOn("Command1");
    key(Qt::Key_Return);
    EXPECT_TRUE(window->control("Picture1")->isVisible());
    EXPECT_EQ(focusName(), "Command2");
    key(Qt::Key_Space);
    EXPECT_FALSE(window->control("Picture1")->isVisible());
    EXPECT_EQ(focusName(), "Command1");

    // Enter in a text box still ends its edit, with the message it brings.
    ASSERT_NE(openActive("Form4"), nullptr);
    auto* diameter = qobject_cast<QLineEdit*>(focusOn("Text10"));
    diameter->selectAll();
    QTest::keyClicks(diameter, "1");
    ModalWatcher watcher;
    key(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watcher.texts.isEmpty(); }, 5000));
    EXPECT_EQ(watcher.texts, QStringList{"数据不正确，请重新输入"});
    EXPECT_EQ(diameter->text(), "6");
}

// Message boxes answer in Chinese, with Alt and a letter for the question,
// and are wide enough for their title in a window manager's title bar:
// under openbox the window icon, three frame buttons and the padding take
// 109 pixels beside a title in its bold title-bar face.
TEST_F(Windows, MessageBoxesInChineseWideEnoughForTheirTitle) {
    app::FormWindow* sheet = open("form3");
    ASSERT_NE(sheet, nullptr);
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const int titleNeeds = QFontMetrics(titleFont).horizontalAdvance("加固设计程序") + 109;

    QStringList buttons;
    int width = 0;
    QElapsedTimer shown;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        if (!buttons.isEmpty()) {
            if (shown.elapsed() > 1000) box->reject();  // the keys did not answer
            return;
        }
        shown.start();
        width = box->width();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        if (box->buttons().size() > 1) {
            // A mnemonic answers the window that has the keyboard.
            box->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            QTest::keyClick(box, Qt::Key_N, Qt::AltModifier);
        } else {
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start();
    services.message("短");
    EXPECT_EQ(buttons, QStringList{"确定"});
    EXPECT_GE(width, titleNeeds);
    buttons.clear();
    width = 0;
    EXPECT_EQ(services.askYesNoCancel("文件已存在，是否覆盖？"), form::Services::Answer::No);
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"取消(&C)", "否(&N)", "是(&Y)"}));
    EXPECT_GE(width, titleNeeds);
}

// Runs the save dialog with `fileType` in `folder`; `look` sees it while it
// shows, and it is then cancelled.
void inSaveDialog(app::QtServices& services, const QString& folder, const char* fileType,
                  const std::function<void(QFileDialog*)>& look) {
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        answer.stop();
        look(dialog);
        dialog->reject();
    });
    answer.start();
    EXPECT_EQ(services.saveDialog((folder + "/结构抗弯加固计算书").toStdString(), fileType), std::nullopt);
}

TEST_F(Windows, SaveDialogListsFoldersAndReportsOnly) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir("旧计算书"));
    for (const char* name : std::initializer_list<const char*>{"梁一.doc", "说明.txt"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (const char* fileType : std::initializer_list<const char*>{".doc", "*.doc"}) {
        SCOPED_TRACE(fileType);
        QStringList listed;
        QString type;
        inSaveDialog(services, folder.path(), fileType, [&](QFileDialog* dialog) {
            auto* view = dialog->findChild<QAbstractItemView*>("listView");
            ASSERT_NE(view, nullptr);
            // The folder is read in the background.
            (void)QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) >= 2; }, 3000);
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
            type = dialog->findChild<QComboBox*>("fileTypeCombo")->currentText();
        });
        listed.sort();
        EXPECT_EQ(listed, (QStringList{"旧计算书", "梁一.doc"}));
        EXPECT_EQ(type, fileType);
    }
}

TEST_F(Windows, SaveDialogSpeaksChinese) {
    if (!chineseQtTexts) GTEST_SKIP() << "Qt's Chinese texts (qt6-translations-l10n) are not installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList texts;
    inSaveDialog(services, folder.path(), ".doc", [&](QFileDialog* dialog) {
        texts << dialog->windowTitle();
        for (const char* label : std::initializer_list<const char*>{"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            texts << dialog->findChild<QLabel*>(label)->text();
        auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
        for (QAbstractButton* b : buttons->buttons()) texts << b->text();
    });
    EXPECT_EQ(texts, (QStringList{"另存为", "查找范围：", "文件名称(&N)：", "文件类型：", "保存(&S)", "取消"}));
}

// What pdftotext reads in a PDF file, as a user copying the text out would
// get it: line by line as laid out on the pages, or (boxes) the words with
// their boxes.
QString pdfText(const QString& pdf, bool boxes = false) {
    QProcess process;
    QStringList arguments{"-enc", "UTF-8"};
    arguments << (boxes ? "-bbox" : "-layout");
    process.start("pdftotext", arguments << pdf << "-");
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString withoutWhitespace(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

// A report as printed: the area mark as a superscript two.
QString printed(const std::string& report) {
    return QString::fromStdString(report).replace(QChar(0xE010), QChar(0x00B2));
}

bool havePdfToText() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

// Answers the print dialog as a user printing to a PDF file would, and picks
// the print entry of a context menu that opens.
class PrintToPdf {
public:
    QStringList dialogs;  // the window title of each print dialog answered
    explicit PrintToPdf(QString path) : path_(std::move(path)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // Clicked outside this handler: the dialog that the click
                // opens must find the timer free.
                if (menu == menu_) return;
                menu_ = menu;
                for (QAction* action : menu->actions())
                    if (action->objectName() == "printReport")
                        QTimer::singleShot(0, menu, [menu, action] {
                            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                        });
                return;
            }
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            dialogs << dialog->windowTitle();
            dialog->printer()->setOutputFileName(path_);
            dialog->done(QDialog::Accepted);
        });
        timer_.start();
    }

private:
    QString path_;
    QPointer<QMenu> menu_;
    QTimer timer_;
};

// The report prints through the print dialog from Ctrl+P and from the report
// button's context menu: the text of the report file, with the area mark as
// a superscript two, and it copies out of the PDF file as it was written, 面
// 高 土 长 and all (not as the Kangxi radicals ⾯ ⾼ ⼟ ⻓ whose glyphs the CJK
// faces share); line and page breaks aside.
TEST_F(Windows, ReportPrintsFromCtrlPAndTheReportButtonsMenu) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    app::FormWindow* bending = open("form3");
    ASSERT_NE(bending, nullptr);
    clickWhereDrawn(bending, "Option7_1");  // 一般构件
    clickWhereDrawn(bending, "Command1");
    bending->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(bending));
    {
        PrintToPdf answer(folder.filePath("bending.pdf"));
        QTest::keyClick(bending, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(answer.dialogs, QStringList{"打印计算书"});
    }
    const QString bendingReport = printed(static_cast<bending::BendingSheet&>(bending->core()).assembledReport());
    EXPECT_TRUE(bendingReport.contains(QStringLiteral("受拉钢筋面积:1257mm²")));
    EXPECT_TRUE(bendingReport.contains(QStringLiteral("长")));
    EXPECT_EQ(withoutWhitespace(pdfText(folder.filePath("bending.pdf"))), withoutWhitespace(bendingReport));
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.doc"}).isEmpty());  // nothing written

    app::FormWindow* shear = open("Form4");
    ASSERT_NE(shear, nullptr);
    clickWhereDrawn(shear, "Command1");
    {
        PrintToPdf answer(folder.filePath("shear.pdf"));
        // A right click on the button, as the window system reports it.
        QWidget* button = shear->control("Command4");
        const QPoint centre = button->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, centre, button->mapToGlobal(centre));
        QApplication::sendEvent(button, &rightClick);
        EXPECT_EQ(answer.dialogs, QStringList{"打印计算书"});
    }
    const QString shearReport = printed(static_cast<shear::ShearSheet&>(shear->core()).assembledReport());
    EXPECT_TRUE(shearReport.contains(QStringLiteral("判断结果：梁抗剪能力不足，需要加固")));
    EXPECT_EQ(withoutWhitespace(pdfText(folder.filePath("shear.pdf"))), withoutWhitespace(shearReport));
}

// The calculation book in Word through the real windows: Ctrl+E and the
// context menu of the report button (the anchorage sheet: its calculate
// button) offer it and the tooltips say so; before a verdict it is only
// said why not; then the project dialog (typed into, Enter for OK, its
// answers back next time), the save dialog with the .rtf filter proposing
// the member's name, and the file.
TEST_F(Windows, BookExportsThroughTheProjectAndSaveDialogs) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& [name, button] : std::initializer_list<std::pair<const char*, const char*>>{
             {"form3", "Command2"}, {"Form4", "Command4"}, {"Form9", "Command3"}}) {
        app::FormWindow* sheet = open(name);
        ASSERT_NE(sheet, nullptr) << name;
        QWidget* w = sheet->control(button);
        QStringList menu;
        for (QAction* action : w->actions()) menu << action->text();
        EXPECT_TRUE(menu.contains(QStringLiteral("导出计算书(Word)…"))) << name;
        EXPECT_EQ(w->contextMenuPolicy(), Qt::ActionsContextMenu) << name;
        EXPECT_TRUE(w->toolTip().contains(QStringLiteral("导出计算书(Word)…"))) << name;
        EXPECT_TRUE(w->toolTip().contains(QStringLiteral("Ctrl+E"))) << name;
    }

    app::FormWindow* sheet = services.window("form3");
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    {
        ModalWatcher watcher;
        QTest::keyClick(sheet, Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(watcher.texts, QStringList{"请先按“计算”完成计算，再生成计算书"});
    }
    clickWhereDrawn(sheet, "Option7_1");  // 一般构件
    clickWhereDrawn(sheet, "Command1");

    QStringList seen;  // what each dialog showed
    const QString path = folder.filePath("梁一");
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || seen.size() > 8) return;
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            seen << files->nameFilters().join(";") << files->findChild<QLineEdit*>("fileNameEdit")->text();
            files->selectFile(path);
            QMetaObject::invokeMethod(files, "accept");
        } else if (modal->objectName() == "FormBook") {
            auto* project = modal->findChild<QLineEdit*>("Text1");
            seen << modal->windowTitle() << project->text();
            if (project->text().isEmpty()) {
                // Chinese comes committed by an input method.
                auto commit = [](QLineEdit* box, const QString& text) {
                    QInputMethodEvent typed;
                    typed.setCommitString(text);
                    QApplication::sendEvent(box, &typed);
                };
                commit(project, QStringLiteral("滨江花园"));
                QTest::keyClicks(modal->findChild<QLineEdit*>("Text2"), QStringLiteral("KL-1"));
                commit(modal->findChild<QLineEdit*>("Text3"), QStringLiteral("张工"));
                QTest::keyClick(modal->findChild<QLineEdit*>("Text3"), Qt::Key_Return);
            } else if (seen.size() <= 2) {
                QTest::mouseClick(modal->findChild<QPushButton*>("Command2"), Qt::LeftButton);  // 取消
            } else {
                QTest::keyClick(modal, Qt::Key_Escape);
            }
        }
    });
    answer.start();
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    // Typed in a box, whose own Ctrl+E (to the end of the line) gives way.
    auto* width = qobject_cast<QLineEdit*>(sheet->control("Text1"));
    width->setFocus();
    QTest::keyClick(width, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(seen, (QStringList{"计算书信息", "", "Word计算书 (*.rtf)", "KL-1计算书.rtf"}));
    QFile file(path + ".rtf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string book = file.readAll().toStdString();
    EXPECT_EQ(book.rfind("{\\rtf1", 0), 0u);
    // 滨江花园 (花 = U+82B1 in its signed form) and the width the sheet shows.
    EXPECT_NE(book.find("\\u28392?\\u27743?\\u-32079?\\u22253?"), std::string::npos);
    EXPECT_NE(book.find("206.2mm"), std::string::npos);

    // The context menu of the report button, and the project remembered:
    // the dialog opens with it, and 取消 ends the export.
    seen.clear();
    file.close();
    QFile::remove(path + ".rtf");
    QWidget* report = sheet->control("Command2");
    const QPoint centre = report->rect().center();
    QTimer pick;
    pick.setInterval(5);
    QObject::connect(&pick, &QTimer::timeout, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup) return;
        pick.stop();
        for (QAction* action : popup->actions())
            if (action->objectName() == "exportBook")
                QTimer::singleShot(0, popup, [popup, action] {
                    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
                });
    });
    pick.start();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, centre, report->mapToGlobal(centre));
    QApplication::sendEvent(report, &rightClick);
    EXPECT_EQ(seen, (QStringList{"计算书信息", "滨江花园"}));
    EXPECT_FALSE(QFile::exists(path + ".rtf"));
    // Escape closes the dialog as 取消 does.
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    QTest::keyClick(sheet, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(seen, (QStringList{"计算书信息", "滨江花园", "计算书信息", "滨江花园"}));
    EXPECT_FALSE(QFile::exists(path + ".rtf"));
    EXPECT_TRUE(sheet->isVisible());
}

// Where the save dialog for a report opens, and which PDF file the print
// dialog proposes for it: each dialog is looked at while it shows, then
// cancelled.
QString saveDialogFolder(app::QtServices& services) {
    QString folder;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        folder = dialog->directory().absolutePath();
        dialog->reject();
    });
    answer.start();
    services.saveDialog("结构抗弯加固计算书", ".doc");
    return folder;
}
QString proposedPdf(app::QtServices& services) {
    QString file;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        auto* name = dialog->findChild<QLineEdit*>("filename");
        file = name ? name->text() : QStringLiteral("(no file name field)");
        dialog->reject();
    });
    answer.start();
    services.printReport("结构抗弯加固计算书", "计算书");
    return file;
}

QString canonical(const QString& folder) { return QFileInfo(folder).canonicalFilePath(); }

// Within a run the save dialog opens in the folder of the last report saved
// or printed to a file, and the print dialog proposes a PDF file of the
// report's name there. A new run starts in the working folder again,
// whatever Qt's own dialog kept.
TEST_F(Windows, DialogsOpenInTheFolderOfTheLastReport) {
    QTemporaryDir saved, printedTo;
    ASSERT_TRUE(saved.isValid() && printedTo.isValid());
    auto expectIn = [](app::QtServices& run, const QString& folder) {
        EXPECT_EQ(canonical(saveDialogFolder(run)), canonical(folder));
        const QFileInfo pdf(proposedPdf(run));
        EXPECT_EQ(canonical(pdf.absolutePath()), canonical(folder)) << pdf.filePath().toStdString();
        EXPECT_EQ(pdf.fileName(), "结构抗弯加固计算书.pdf");
    };
    expectIn(services, QDir::currentPath());

    app::FormWindow* sheet = open("form3");
    ASSERT_NE(sheet, nullptr);
    clickWhereDrawn(sheet, "Option7_1");  // 一般构件
    clickWhereDrawn(sheet, "Command1");
    reportThroughSaveDialog(sheet, "Command2", saved.filePath("梁一"));
    expectIn(services, saved.path());

    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    {
        PrintToPdf answer(printedTo.filePath("梁一.pdf"));
        QTest::keyClick(sheet, Qt::Key_P, Qt::ControlModifier);
    }
    EXPECT_TRUE(QFileInfo::exists(printedTo.filePath("梁一.pdf")));
    expectIn(services, printedTo.path());

    app::QtServices nextRun;
    app::registerForms(nextRun);
    expectIn(nextRun, QDir::currentPath());
}

// A long text: every line printed, long lines wrapped within the margins,
// as many pages as it takes, and a space half an ideograph wide.
TEST(Printing, LongTextWrapsWithinTheMarginsOverSeveralPages) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath("long.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const double marginMm = 20;
    printer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
    QString text = QString(10, QLatin1Char(' ')) + QStringLiteral("标\r\n");
    for (int i = 1; i <= 120; ++i) text += QStringLiteral("第%1行\r\n").arg(i);
    text += QString(200, QChar(0x52A0)) + QStringLiteral("\r\n");  // 加 × 200
    text += QStringLiteral("y=") + QString(300, QLatin1Char('x'));
    app::printText(printer, report::printableLines(text.toStdString()));

    const QString plain = pdfText(pdf);
    EXPECT_TRUE(plain.contains(QStringLiteral("第1行")));
    EXPECT_TRUE(plain.contains(QStringLiteral("第120行")));
    EXPECT_EQ(plain.count(QChar(0x52A0)), 200);
    EXPECT_EQ(plain.count(QLatin1Char('x')), 300);

    const QString boxes = pdfText(pdf, true);
    const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">)re");
    auto pages = page.globalMatch(boxes);
    int pageCount = 0;
    double width = 0, height = 0;
    while (pages.hasNext()) {
        const auto m = pages.next();
        width = m.captured(1).toDouble();
        height = m.captured(2).toDouble();
        ++pageCount;
    }
    EXPECT_GE(pageCount, 3);
    const double margin = marginMm / 25.4 * 72 - 1;  // in points, less a point for rounding
    int words = 0;
    for (auto it = word.globalMatch(boxes); it.hasNext(); ++words) {
        const auto m = it.next();
        EXPECT_GE(m.captured(1).toDouble(), margin) << m.captured(0).toStdString();
        EXPECT_LE(m.captured(3).toDouble(), width - margin) << m.captured(0).toStdString();
        EXPECT_GE(m.captured(2).toDouble(), margin) << m.captured(0).toStdString();
        EXPECT_LE(m.captured(4).toDouble(), height - margin) << m.captured(0).toStdString();
    }
    EXPECT_GT(words, 120);

    // Ten spaces take five ideographs' width (10.5 points each).
    const auto indented = QRegularExpression(R"re(<word xMin="([\d.]+)"[^>]*>标</word>)re").match(boxes);
    ASSERT_TRUE(indented.hasMatch());
    EXPECT_NEAR(indented.captured(1).toDouble(), marginMm / 25.4 * 72 + 5 * 10.5, 0.5);
}

// The project window: 添加构件 opens the sheet on the new member, the table
// lists the members, a double click opens one, a heading's click sorts;
// the close box of a sheet whose member changed asks before it closes.
TEST_F(Windows, TheProjectWindowListsOpensAndSortsItsMembers) {
    app::FormWindow* window = open("Form10");
    ASSERT_NE(window, nullptr);
    auto* table = qobject_cast<QTableWidget*>(window->control("Table1"));
    ASSERT_NE(table, nullptr);
    clickWhereDrawn(window, "Command5");
    settle();
    clickWhereDrawn(window, "Command5");
    settle();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(1, 0)->text(), "KL-2");
    EXPECT_EQ(table->item(1, 5)->text(), "未计算");
    app::FormWindow* sheet = services.window("form3");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), "KL-2 - 受弯加固计算");
    EXPECT_EQ(window->windowTitle(), "未命名工程 * - 工程");

    // A row chosen by a click, then opened by a double click.
    const QPoint first = table->visualItemRect(table->item(0, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, first);
    settle();
    EXPECT_EQ(sheet->windowTitle(), "KL-2 - 受弯加固计算");
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, first);
    settle();
    EXPECT_EQ(sheet->windowTitle(), "KL-1 - 受弯加固计算");
    QHeaderView* header = table->horizontalHeader();
    const QPoint heading(header->sectionViewportPosition(0) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, heading);
    settle();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, heading);
    settle();
    EXPECT_EQ(table->item(0, 0)->text(), "KL-2");

    // Changed, the sheet asks: closing the box keeps it open, 否 lets it go.
    auto* width = qobject_cast<QLineEdit*>(sheet->control("Text1"));
    ASSERT_NE(width, nullptr);
    width->selectAll();
    QTest::keyClicks(width, "300");
    QStringList asked;
    QString answer = "";
    QTimer answering;
    answering.setInterval(5);
    QObject::connect(&answering, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        asked << box->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == answer) {
                b->click();
                return;
            }
        box->reject();
    });
    answering.start();
    sheet->close();
    settle();
    EXPECT_EQ(asked, QStringList{"构件 KL-1 的输入已修改，是否保存到工程？"});
    ASSERT_EQ(services.window("form3"), sheet);
    EXPECT_TRUE(sheet->isVisible());
    answer = "否(&N)";
    sheet->close();
    settle();
    EXPECT_EQ(services.window("form3"), nullptr);
    EXPECT_EQ(asked.size(), 2);
    answering.stop();
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen; ctest may name offscreen screens of its own.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own files (recent projects, recovery copies) go to a
    // folder of the tests', not the user's.
    const std::string data = (std::filesystem::temp_directory_path() / "jiagu-widget-test-data").string();
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data));
    QApplication application(argc, argv);
    chineseQtTexts = app::loadQtTranslation();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
