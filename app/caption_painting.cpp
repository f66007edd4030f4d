// The widgets that draw the controls of a window.
#include "app/caption_painting.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFrame>
#include <QGlyphRun>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/look.h"

namespace app {

namespace {

QString css(ui::Rgb rgb) { return colour(rgb).name(); }

// How far below the top of a line one em high the baseline lies: the face's
// square em box (its typographic ascender and descender, which CJK faces set
// to the square the ideographs are drawn in) fills the line, as the cell of
// a Song face does. Without those figures a full-body ideograph is centred.
qreal baselineInEm(const QFont& font) {
    static QHash<QString, qreal> known;  // per em of the font
    const QString key = font.key();
    if (auto it = known.constFind(key); it != known.constEnd()) return *it;
    qreal share = -1;
    const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::SimplifiedChinese);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    if (os2.size() >= 72 && raw.unitsPerEm() > 0) {
        auto at = [&os2](int i) { return static_cast<qint16>((uchar(os2[i]) << 8) | uchar(os2[i + 1])); };
        const qreal ascender = at(68), descender = at(70);
        const qreal box = (ascender - descender) / raw.unitsPerEm();
        if (box > 0.8 && box < 1.2) share = (1 - box) / 2 + ascender / raw.unitsPerEm();
    }
    const qreal em = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    qreal baseline;
    if (share > 0) {
        baseline = share * em;
    } else {
        const QRectF ideograph = QFontMetricsF(font).tightBoundingRect(QStringLiteral("\u56FD"));
        baseline = (em - ideograph.height()) / 2 - ideograph.top();
    }
    known.insert(key, baseline);
    return baseline;
}

// Where the glyphs' outlines of a laid-out caption reach: each line's left
// and right, the caption's top and bottom.
struct Ink {
    std::vector<std::pair<qreal, qreal>> across;
    qreal top, bottom;
};
Ink inkOf(const QTextLayout& layout, int lines) {
    constexpr qreal none = std::numeric_limits<qreal>::max();
    Ink ink{std::vector<std::pair<qreal, qreal>>(lines, {none, -none}), none, -none};
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        for (const QGlyphRun& run : layout.glyphRuns(line.textStart(), line.textLength())) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> at = run.positions();
            for (qsizetype g = 0; g < std::min(glyphs.size(), at.size()); ++g) {
                const QRectF glyph = run.rawFont().pathForGlyph(glyphs[g]).boundingRect().translated(at[g]);
                if (glyph.isEmpty()) continue;
                ink.across[i] = {std::min(ink.across[i].first, glyph.left()), std::max(ink.across[i].second, glyph.right())};
                ink.top = std::min(ink.top, glyph.top());
                ink.bottom = std::max(ink.bottom, glyph.bottom());
            }
        }
    }
    return ink;
}

// Captions set as the windows were laid out for: lines one em apart (the
// installed CJK faces carry much larger line gaps than a Song face), each
// line's em box as above, a caption broken between any two characters where
// the box is high enough for another line. Ink that would reach past an
// edge of the box moves inside it; as a last resort, ink wider or taller
// than the box is squeezed to fit.

// Lays a caption out in lines one em apart within the width of `area`,
// broken where the box is high enough for another line; a box too low for
// two lines keeps it on one line, and so does a caption that would need
// more lines than its box holds. The number of lines.
int layCaption(QTextLayout& layout, const QRectF& area, qreal em, qreal baseline) {
    const int room = std::max(1, static_cast<int>(area.height() / em));
    auto lay = [&](bool wrap) {
        QTextOption option;
        option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, lines * em + baseline - line.ascent()));
            ++lines;
        }
        layout.endLayout();
        return lines;
    };
    const int lines = lay(room > 1);
    return lines > room && room > 1 ? lay(false) : lines;
}

// Glyphs are set on whole pixels of the screen: ink fitted to the box keeps
// half a pixel clear of its edges, and a pixel where there is room.
constexpr qreal inkEdge = 0.5;

// Where a caption's lines go down its box: the top of the first line, and
// how far the lines are pressed together (1: not at all) where the ink is
// taller than the box.
struct Rows {
    qreal top, press;
};
Rows fitDown(const Ink& ink, int lines, qreal em, const QRectF& area, Qt::Alignment align) {
    qreal top = area.top();
    if (align & Qt::AlignVCenter) top += std::max<qreal>(0, (area.height() - lines * em) / 2);
    if (ink.bottom <= ink.top) return {top, 1.0};
    const qreal press = std::min<qreal>(1.0, std::max<qreal>(1.0, area.height() - 2 * inkEdge) / (ink.bottom - ink.top));
    const qreal clear = std::clamp<qreal>((area.height() - (ink.bottom - ink.top) * press) / 2, 0, 1);
    const qreal highest = area.top() + clear - ink.top * press;
    return {std::clamp(top, highest, std::max(highest, area.top() + area.height() - clear - ink.bottom * press)), press};
}

// Draws one laid-out line of a caption: its ink (`across`: its left and
// right) moved inside the box, squeezed where it is wider than the box.
void drawCaptionLine(QPainter& painter, const QTextLine& line, std::pair<qreal, qreal> across, const QRectF& area,
                     Qt::Alignment align, Rows rows) {
    const auto [inkLeft, inkRight] = across;
    qreal squeeze = 1.0;
    if (inkRight > inkLeft && inkRight - inkLeft > area.width())
        squeeze = std::max<qreal>(1.0, area.width() - 2 * inkEdge) / (inkRight - inkLeft);
    qreal left = area.left();
    if (align & Qt::AlignHCenter) left += (area.width() - line.naturalTextWidth() * squeeze) / 2;
    if (inkRight > inkLeft) {
        const qreal clear = std::clamp<qreal>((area.width() - (inkRight - inkLeft) * squeeze) / 2, 0, inkEdge);
        const qreal lowest = area.left() + clear - inkLeft * squeeze;
        left = std::clamp(left, lowest, std::max(lowest, area.left() + area.width() - clear - inkRight * squeeze));
    }
    painter.save();
    painter.translate(left, rows.top);
    painter.scale(squeeze, rows.press);
    line.draw(&painter, QPointF());
    painter.restore();
}

// Draws `text` into `area` with the painter's pen, set as above.
void drawCaption(QPainter& painter, QString text, const QFont& font, const QRectF& area, Qt::Alignment align) {
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const qreal em = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    QTextLayout layout(text, font);
    const int lines = layCaption(layout, area, em, baselineInEm(font));
    const Ink ink = inkOf(layout, lines);
    const Rows rows = fitDown(ink, lines, em, area, align);
    for (int i = 0; i < lines; ++i) drawCaptionLine(painter, layout.lineAt(i), ink.across[i], area, align, rows);
}

// A label drawn as the sheets want it: its own face and border, its caption
// set as above. It also takes clicks: a press and a release inside it.
class CaptionLabel final : public QLabel {
public:
    CaptionLabel(const ui::Control& c, QWidget* parent) : QLabel(parent), desc_(c) {}
    std::function<void()> clicked;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (desc_.back) painter.fillRect(rect(), colour(*desc_.back));
        QRectF area = rect();
        if (desc_.border) {
            painter.setPen(Qt::black);
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
            // The text keeps clear of the border.
            area.adjust(2, 1, -2, -1);
        }
        // A stale result is drawn greyed.
        painter.setPen(property("dimmed").toBool() ? colour(ui::dimmedText)
                       : desc_.fore                ? colour(*desc_.fore)
                                                   : palette().color(QPalette::WindowText));
        painter.setClipRect(area);
        drawCaption(painter, text(), font(), area,
                    desc_.align == ui::Align::Center ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) pressed_ = true;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool inside = rect().contains(e->position().toPoint());
        if (e->button() == Qt::LeftButton && pressed_ && inside && clicked) {
            pressed_ = false;
            clicked();
            return;
        }
        pressed_ = false;
    }

private:
    ui::Control desc_;
    bool pressed_ = false;
};

// The keyboard focus, drawn the same on every face: a frame two pixels wide
// of black dashes on white, `inset` pixels inside the control, which reads
// on dark and light faces alike.
void paintFocusMark(QWidget* w, int inset, QRect shown = {}) {
    QPainter painter(w);
    const qreal edge = inset + 1;  // the middle of the 2-pixel line
    const QRectF frame = QRectF(shown.isNull() ? w->rect() : shown).adjusted(edge, edge, -edge, -edge);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(frame);
    QPen dashes(Qt::black, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    dashes.setDashPattern({1.5, 1.5});
    painter.setPen(dashes);
    painter.drawRect(frame);
}

// Enter presses a focused button as Space does; true when it did.
bool pressedByEnter(QAbstractButton* button, QKeyEvent* e) {
    if ((e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) || e->isAutoRepeat()) return false;
    button->click();
    return true;
}

// The border of a button whose face is a picture: its width and the radius
// of its corners.
constexpr int pictureBorder = 2;
constexpr int pictureRadius = 3;

// A push button, or a push-button-style option, whose caption is set as
// above in the room its style leaves for text. Enter presses it as Space
// does, and the dotted frame shows its focus. A button with a picture for
// its face draws the picture for the ratio of the screen it shows on (a
// style sheet's background image is drawn at one device pixel a pixel, soft
// on a screen of a higher ratio), in the style sheet's order: the face colour
// out to the middle of the border, the picture centred inside the border
// (repeated where the button is larger), then the border and the caption.
class CaptionButton final : public QPushButton {
public:
    explicit CaptionButton(QWidget* parent, std::string picture = {}, QColor face = {})
        : QPushButton(parent), picture_(std::move(picture)), face_(face) {}

protected:
    bool event(QEvent* e) override {
        if (!picture_.empty() && ratioMayHaveChanged(e)) update();
        return QPushButton::event(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (!pressedByEnter(this, e)) QPushButton::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        option.state &= ~QStyle::State_HasFocus;  // the dotted frame shows the focus
        if (picture_.empty()) {
            painter.drawControl(QStyle::CE_PushButton, option);
        } else {
            drawFace(painter);
            painter.drawControl(QStyle::CE_PushButtonBevel, option);
        }
        if (isCheckable() && (isDown() || isChecked())) {
            const int border = picture_.empty() ? 2 : pictureBorder;
            shadeEdges(painter, rect().adjusted(border, border, -border, -border));
        }
        QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        if (option.state & (QStyle::State_On | QStyle::State_Sunken)) area.translate(1, 1);
        painter.setPen(palette().color(QPalette::ButtonText));
        drawCaption(painter, text(), font(), area, Qt::AlignCenter);
        painter.end();
        if (hasFocus()) paintFocusMark(this, 3);
    }

private:
    void drawFace(QPainter& painter) {
        painter.save();
        const qreal half = pictureBorder / 2.0;
        QPainterPath face;
        face.addRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), pictureRadius - half,
                            pictureRadius - half);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(face, face_);
        painter.restore();

        const qreal ratio = ratioOf(painter);
        if (shown_.isNull() || shown_.devicePixelRatio() != ratio) shown_ = artwork(picture_, ratio);
        if (shown_.isNull()) return;
        const QSize size = shown_.deviceIndependentSize().toSize();
        const QRect area = rect().adjusted(pictureBorder, pictureBorder, -pictureBorder, -pictureBorder);
        const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area);
        int left = centred.left();
        while (left > area.left()) left -= size.width();
        int top = centred.top();
        while (top > area.top()) top -= size.height();
        painter.save();
        painter.setClipRect(area);
        for (int y = top; y <= area.bottom(); y += size.height())
            for (int x = left; x <= area.right(); x += size.width()) painter.drawPixmap(x, y, shown_);
        // Selected (or held), the dark picture is lit, as a selected toggle
        // of the classic desktop was: it stands apart from the raised ones
        // at a glance.
        if (isDown() || isChecked()) painter.fillRect(area, QColor(255, 255, 255, 72));
        painter.restore();
    }

    // The face of a selected (or held) button pressed in: shaded along its
    // top and left edges, inside `area`, as under the rim of a hole.
    static void shadeEdges(QPainter& painter, const QRect& area) {
        QLinearGradient top(area.topLeft(), area.topLeft() + QPoint(0, 4));
        top.setColorAt(0, QColor(0, 0, 0, 150));
        top.setColorAt(1, QColor(0, 0, 0, 0));
        painter.fillRect(QRect(area.topLeft(), QSize(area.width(), 4)), top);
        QLinearGradient side(area.topLeft(), area.topLeft() + QPoint(4, 0));
        side.setColorAt(0, QColor(0, 0, 0, 150));
        side.setColorAt(1, QColor(0, 0, 0, 0));
        painter.fillRect(QRect(area.topLeft(), QSize(4, area.height())), side);
    }

    std::string picture_;
    QColor face_;
    QPixmap shown_;  // the picture at the ratio last drawn
};

// An option button whose caption is set as above, beside its mark, within
// the part of the button its group box shows. It takes a click anywhere on
// it, as its caption may take two lines.
class CaptionOption final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent* e) override {
        if (!pressedByEnter(this, e)) QRadioButton::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const bool focused = option.state & QStyle::State_HasFocus;
        option.text.clear();
        option.state &= ~QStyle::State_HasFocus;
        painter.drawControl(QStyle::CE_RadioButton, option);
        QRect shown = rect();
        if (parentWidget()) shown &= QRect(mapFromParent(QPoint(0, 0)), parentWidget()->size());
        // The caption starts 3 pixels after the mark (the style leaves 6):
        // the narrow group boxes were laid out for that.
        const int left = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this).right() + 4;
        const QRectF area(left, 0, std::max(1, shown.right() + 1 - left), height());
        painter.setPen(palette().color(QPalette::WindowText));
        drawCaption(painter, text(), font(), area, Qt::AlignLeft | Qt::AlignVCenter);
        painter.end();
        // A pixel inside the part shown (the next option of a group covers
        // the last row).
        if (focused) paintFocusMark(this, 1, shown);
    }
};

// The face of a coloured button pressed in, or of a selected push-button
// option: a light face a good deal darker, a dark one lighter, so that the
// selected option of a group stands apart at a glance.
QColor pressedFace(const QColor& face) { return face.lightness() >= 128 ? face.darker(135) : face.lighter(150); }

QString buttonStyle(const ui::Control& c) {
    const QString face = css(*c.back);
    const QString light = colour(*c.back).lighter(135).name();
    const QString dark = colour(*c.back).darker(150).name();
    const QString text = css(c.fore.value_or(0x000000));
    return QStringLiteral(
               "QPushButton { background-color: %1; color: %4; border: 2px solid; border-radius: 4px;"
               " border-top-color: %2; border-left-color: %2; border-bottom-color: %3; border-right-color: %3; }"
               "QPushButton:pressed, QPushButton:checked { border-top-color: %3; border-left-color: %3;"
               " border-bottom-color: %2; border-right-color: %2; background-color: %5; }")
        .arg(face, light, dark, text, pressedFace(colour(*c.back)).name());
}


// A decorative picture as the face of a button, under its caption; a
// pressed or selected button shows a sunken border. The style sheet draws
// the border and the caption; CaptionButton fills the face and draws the
// picture.
QString pictureStyle(const ui::Control& c) {
    return QStringLiteral("QPushButton { background-color: transparent; border: %2px outset #8A96A8;"
                          " border-radius: %3px; color: %1; }"
                          "QPushButton:pressed, QPushButton:checked { border: %2px inset #FFD000; }")
        .arg(css(c.fore.value_or(0x000000)))
        .arg(pictureBorder)
        .arg(pictureRadius);
}


// A picture box: its drawing at its own size from the top-left corner, not
// scaled, drawn for the ratio of the screen it shows on.
class PictureLabel final : public QLabel {
public:
    PictureLabel(std::string picture, QWidget* parent) : QLabel(parent), picture_(std::move(picture)) {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setPixmap(artwork(picture_, devicePixelRatio()));
    }

protected:
    bool event(QEvent* e) override {
        if (ratioMayHaveChanged(e) && pixmap().devicePixelRatio() != devicePixelRatio())
            setPixmap(artwork(picture_, devicePixelRatio()));
        return QLabel::event(e);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const qreal ratio = ratioOf(painter);
        QPixmap shown = pixmap();
        if (shown.devicePixelRatio() != ratio) shown = artwork(picture_, ratio);
        painter.drawPixmap(contentsRect().topLeft(), shown);
    }

private:
    std::string picture_;
};

// The face of a graphical button or push-button option: its picture, or
// else its colour; none for a button that has neither.
QString faceStyle(const ui::Control& c) {
    if (!c.picture.empty()) return pictureStyle(c);
    return c.back ? buttonStyle(c) : QString();
}

// A push button, or one with a picture for its face.
QPushButton* pushButton(const ui::Control& c, QWidget* parent) {
    if (c.picture.empty()) return new CaptionButton(parent);
    return new CaptionButton(parent, c.picture, colour(c.back.value_or(0xE0E0E0)));
}

}  // namespace

QLabel* makeLabel(const ui::Control& c, QWidget* parent, std::function<void()> clicked) {
    auto* label = new CaptionLabel(c, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (clicked) {
        label->setCursor(Qt::PointingHandCursor);
        label->clicked = std::move(clicked);
    }
    return label;
}

QPushButton* makeButton(const ui::Control& c, QWidget* parent) {
    QPushButton* button = pushButton(c, parent);
    if (c.graphical || !c.picture.empty()) button->setStyleSheet(faceStyle(c));
    return button;
}

QAbstractButton* makeOption(const ui::Control& c, QWidget* parent) {
    if (c.graphical) {
        QPushButton* push = pushButton(c, parent);
        push->setCheckable(true);
        push->setAutoExclusive(true);
        push->setStyleSheet(faceStyle(c));
        return push;
    }
    auto* radio = new CaptionOption(parent);
    QPalette p = radio->palette();
    if (c.back) {
        p.setColor(QPalette::Window, colour(*c.back));
        radio->setBackgroundRole(QPalette::Window);
        radio->setAutoFillBackground(true);
    }
    if (c.fore) p.setColor(QPalette::WindowText, colour(*c.fore));
    radio->setPalette(p);
    return radio;
}

QWidget* makeFrame(const ui::Control& c, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::NoFrame);
    if (c.back) {
        QPalette p = frame->palette();
        p.setColor(QPalette::Window, colour(*c.back));
        frame->setPalette(p);
        frame->setAutoFillBackground(true);
    }
    return frame;
}

QWidget* makePicture(const ui::Control& c, QWidget* parent) {
    if (!c.picture.empty()) return new PictureLabel(c.picture, parent);
    auto* picture = new QLabel(parent);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

void fitToBox(QLineEdit* edit, const QFont& font) {
    // A line edit keeps 2 pixels each side inside its frame, and a cursor.
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins margins = edit->textMargins();
    const qreal room = edit->width() - 2 * frame - margins.left() - margins.right() - 2 * 2 - 1;
    const QString text = edit->text();
    QFont fitted = font;
    const qreal needed = QFontMetricsF(font).horizontalAdvance(text);
    if (needed > room && room > 0 && font.pixelSize() > 0) {
        // Half the squeeze from the size, the rest from the width.
        fitted.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * std::sqrt(room / needed))));
        for (int stretch = 100; stretch > 50 && QFontMetricsF(fitted).horizontalAdvance(text) > room; stretch -= 2)
            fitted.setStretch(stretch - 2);
    }
    if (!(edit->font() == fitted)) edit->setFont(fitted);
}

}  // namespace app
