// Every caption shows whole: each piece of text a control draws lies inside
// the control, inside the boxes that hold it and inside the clip it is drawn
// under, and the control draws all of its caption. Run once per screen scale
// (QT_SCALE_FACTOR, read when the application starts) and platform
// (QT_QPA_PLATFORM); the result fields hold the longest texts the sheets
// write into them. At each scale, too, the push-button options show which of
// them is selected.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextItem>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/forms.h"
#include "app/qt_services.h"

namespace {

// One piece of text as drawn: in the coordinates of the control being
// rendered, its ink and the clip it was drawn under (null: none).
struct DrawnText {
    QString text;
    QRectF ink;
    QRectF clip;
    qreal scale = 1;  // the smaller of the widthwise and heightwise scales
};

// Where a piece of text set at `origin` leaves visible ink: drawn alone and
// unclipped onto the screen's pixels (the control's coordinates times the
// screen's scale), given back in the control's coordinates.
QRectF inkOf(const QTextItem& item, const QPointF& origin, const QTransform& toControl) {
    const qreal scale = qApp->devicePixelRatio();
    const QTransform toScreen = toControl * QTransform::fromScale(scale, scale);
    QPainterPath outline;
    outline.addText(origin, item.font(), item.text());
    const QRectF around = toScreen.mapRect(outline.boundingRect()).adjusted(-4, -4, 4, 4);
    const QPoint corner(static_cast<int>(std::floor(around.left())), static_cast<int>(std::floor(around.top())));
    QImage image(around.size().toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setTransform(toScreen * QTransform::fromTranslate(-corner.x(), -corner.y()));
    painter.setFont(item.font());
    painter.setPen(Qt::black);
    painter.drawText(origin, item.text());
    painter.end();
    // A pixel a third covered reads as part of the glyph.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) < 85) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return QRectF((corner.x() + left) / scale, (corner.y() + top) / scale, (right + 1 - left) / scale,
                  (bottom + 1 - top) / scale);
}

// A paint engine that draws nothing and notes where text goes.
class TextRecorder final : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<DrawnText> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}

    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        QPainter* p = painter();
        const QTransform toDevice = p->deviceTransform();
        DrawnText drawn;
        drawn.text = item.text();
        drawn.ink = inkOf(item, origin, toDevice);
        drawn.scale = std::min(std::abs(toDevice.m11()), std::abs(toDevice.m22()));
        if (p->hasClipping()) drawn.clip = toDevice.mapRect(p->clipBoundingRect());
        texts.push_back(drawn);
    }
};

// A device of a control's size that records what the control draws.
class RecordingDevice final : public QPaintDevice {
public:
    explicit RecordingDevice(const QWidget* control) : control_(control) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    std::vector<DrawnText>& texts() { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return control_->width();
        case PdmHeight: return control_->height();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        case PdmWidthMM: return control_->widthMM();
        case PdmHeightMM: return control_->heightMM();
        case PdmNumColors: return control_->colorCount();
        case PdmDepth: return control_->depth();
        case PdmDpiX: return control_->logicalDpiX();
        case PdmDpiY: return control_->logicalDpiY();
        case PdmPhysicalDpiX: return control_->physicalDpiX();
        case PdmPhysicalDpiY: return control_->physicalDpiY();
        default: return 0;
        }
    }

private:
    const QWidget* control_;
    mutable TextRecorder engine_;
};

// What a control shows of the window: its rect within every box that
// holds it, in its own coordinates.
QRectF shownPart(const QWidget* control, const QWidget* window) {
    QRect part = control->rect();
    for (const QWidget* box = control->parentWidget(); box; box = box->parentWidget()) {
        part &= QRect(control->mapFrom(box, QPoint(0, 0)), box->size());
        if (box == window) break;
    }
    return part;
}

std::string box(const QRectF& r) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1)
        .toStdString();
}

QString withoutSpaces(QString s) {
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

// Renders one control and reports every piece of its text that does not
// show whole, and a caption that is not drawn in full.
void expectWhole(app::FormWindow* window, QWidget* control, const QString& caption) {
    RecordingDevice device(control);
    control->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    const QRectF shown = shownPart(control, window);
    auto inside = [](const QRectF& ink, const QRectF& area) {
        const qreal slack = 0.01;  // rounding of the scale
        return ink.left() >= area.left() - slack && ink.top() >= area.top() - slack &&
               ink.right() <= area.right() + slack && ink.bottom() <= area.bottom() + slack;
    };
    auto where = [&] {
        return window->objectName().toStdString() + ' ' + control->objectName().toStdString() + " \"" +
               caption.toStdString() + "\" at scale " + qgetenv("QT_SCALE_FACTOR").toStdString() + " (" +
               QGuiApplication::platformName().toStdString() + ")";
    };
    QString drawn;
    for (const DrawnText& piece : device.texts()) {
        drawn += piece.text;
        if (piece.ink.isNull()) continue;
        const std::string what = where() + ": \"" + piece.text.toStdString() + "\" ink " + box(piece.ink);
        EXPECT_TRUE(inside(piece.ink, shown)) << what << " outside the shown part " << box(shown);
        if (!piece.clip.isNull()) {
            EXPECT_TRUE(inside(piece.ink, piece.clip)) << what << " outside its clip " << box(piece.clip);
        }
        // Fitting a caption to its box is a last resort, and by a little.
        EXPECT_GE(piece.scale, 0.9) << what << " squeezed to " << piece.scale;
    }
    EXPECT_EQ(withoutSpaces(drawn), withoutSpaces(caption)) << where() << ": caption not drawn in full";
}

// Puts a result into its field as the program does: a label takes the text
// as it stands; a box's text goes through the core, and the window writes
// it into the box as it writes every text the program sets.
void showResult(app::FormWindow* window, QWidget* field, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(field)) label->setText(text);
    if (qobject_cast<QLineEdit*>(field)) {
        window->core().userTextEdited(window->core().control(field->objectName().toStdString()), text.toStdString());
        window->refresh();
    }
}

// The longest texts the sheets write into their result fields: every
// verdict, and numbers as wide as a real member gives.
struct Outcomes {
    const char* window;
    const char* control;
    std::vector<const char*> texts;
};
const Outcomes outcomes[] = {
    {"form3", "Label13",
     {"高强度I级,面积质量<=300且不得采取预浸法生产的材料", "高强度II级,面积质量<=300且不得采取预浸法生产的材料",
      "弯矩过大，无法加固", "原梁满足，无需加固"}},
    {"form3", "Label15", {"0.333mm", "0mm", "弯矩过大，无法加固"}},
    {"form3", "Label17", {"4层", "0层", "弯矩过大，无法加固"}},
    {"form3", "Label19", {"宜选用A级胶"}},
    {"form3", "Label24", {"7859.0mm", "弯矩过大，无法加固", "原梁满足，无需加固"}},
    {"form3", "Label26", {"98765.4mm", "弯矩过大，无法加固", "原梁满足，无需加固"}},
    {"Form4", "Label19",
     {"高强度I级,面积质量<=300且不得采取预浸法生产的材料", "高强度II级,面积质量<=300且不得采取预浸法生产的材料"}},
    {"Form4", "Label24", {"0.333mm"}},
    {"Form4", "Label27", {"4层"}},
    {"Form4", "Label29", {"宜选用A级胶"}},
    {"Form4", "Label31", {"需按照规范增设纵向腰压带", "可不设置纵向腰压带", "剪力过大，无法加固", "原梁满足，无需加固"}},
    {"Form4", "Label17", {"条带过宽，请改变厚度或层数", "98765mm", "剪力过大，无法加固", "原梁满足，无需加固"}},
    {"Form8", "Text5", {"24127.43"}},
    {"Form9", "Text5", {"289.5KN"}},
    {"Form9", "Text6", {"12345mm"}},
    {"Form9", "Text7", {"A级胶", "A级胶或B级胶"}},
    {"Form9", "Text10", {"12345mm"}},
    {"Form9", "Text11", {"12345mm"}},
};

class Captions : public ::testing::Test {
protected:
    app::QtServices services;
    void SetUp() override { app::registerForms(services); }
    app::FormWindow* open(const char* name) {
        services.openWindow(form::Window::named(name).value());
        QCoreApplication::processEvents();
        return services.window(name);
    }
};

TEST_F(Captions, EveryCaptionShowsWhole) {
    for (const char* name : std::initializer_list<const char*>{"form1", "form2", "form3", "Form4", "Form5", "Form6", "Form7", "Form8", "Form9"}) {
        app::FormWindow* window = open(name);
        ASSERT_NE(window, nullptr) << name;
        // Hidden controls too: each shows at some point.
        for (const ui::Control& c : window->core().form().controls) {
            if (c.kind == ui::Kind::TextBox || c.kind == ui::Kind::Picture || c.kind == ui::Kind::Frame) continue;
            QWidget* w = window->control(QString::fromStdString(c.name()));
            ASSERT_NE(w, nullptr) << name << ' ' << c.name();
            expectWhole(window, w, QString::fromStdString(window->core().text(c)));
        }
    }
}

TEST_F(Captions, LongestResultsShowWhole) {
    for (const Outcomes& field : outcomes) {
        app::FormWindow* window = open(field.window);
        ASSERT_NE(window, nullptr) << field.window;
        QWidget* w = window->control(field.control);
        ASSERT_NE(w, nullptr) << field.window << ' ' << field.control;
        for (const char* text : field.texts) {
            showResult(window, w, QString::fromUtf8(text));
            expectWhole(window, w, QString::fromUtf8(text));
        }
    }
}

// How a push-button option looks: the middle luminance of its face (inside
// its border, the caption a small part of it), and the mean luminance of
// the middle third of its top and bottom borders, in the pixels of the
// screen.
struct Look {
    int face;
    double top, bottom;
};
Look lookOf(QWidget* button) {
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    const int border = static_cast<int>(std::ceil(2 * ratio));
    std::vector<int> face;
    for (int y = border + 1; y < image.height() - border - 1; ++y)
        for (int x = border + 1; x < image.width() - border - 1; ++x) face.push_back(qGray(image.pixel(x, y)));
    std::nth_element(face.begin(), face.begin() + face.size() / 2, face.end());
    auto row = [&](int y) {
        double sum = 0;
        const int from = image.width() / 3, to = 2 * image.width() / 3;
        for (int x = from; x < to; ++x) sum += qGray(image.pixel(x, y));
        return sum / (to - from);
    };
    const int edge = static_cast<int>(ratio / 2);  // the middle of the border's outer pixel
    return {face[face.size() / 2], row(edge), row(image.height() - 1 - edge)};
}

// The anchorage sheet's push-button options, 受拉钢筋/受压钢筋 and 受力植筋/构造植筋:
// the selected one pressed in (its border dark above, light below) with a
// face set clearly apart; the other raised. Either way round.
TEST_F(Captions, PushButtonOptionsShowWhichIsSelected) {
    app::FormWindow* window = open("Form9");
    ASSERT_NE(window, nullptr);
    for (const char* group : std::initializer_list<const char*>{"Option6", "Option7"}) {
        for (const int selected : {1, 0}) {
            const QString on = QStringLiteral("%1_%2").arg(group).arg(selected);
            const QString off = QStringLiteral("%1_%2").arg(group).arg(1 - selected);
            SCOPED_TRACE(on.toStdString() + " selected, at scale " + qgetenv("QT_SCALE_FACTOR").toStdString() + " (" +
                         QGuiApplication::platformName().toStdString() + ")");
            window->core().userClicked(window->core().control(on.toStdString()));
            window->refresh();
            ASSERT_TRUE(qobject_cast<QAbstractButton*>(window->control(on))->isChecked());
            const Look pressed = lookOf(window->control(on));
            const Look raised = lookOf(window->control(off));
            EXPECT_LT(pressed.top, pressed.bottom);
            EXPECT_GT(raised.top, raised.bottom);
            EXPECT_GE(std::abs(pressed.face - raised.face), 40) << pressed.face << " against " << raised.face;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
