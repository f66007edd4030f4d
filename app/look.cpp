#include "app/look.h"

#include <QApplication>
#include <QCache>
#include <QFile>
#include <QIconEngine>
#include <QPaintEngine>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace app {

QFont fontFor(const ui::Font& font, const ui::Font& fallback) {
    const ui::Font& f = font.points > 0 ? font : fallback;
    QFont q;
    // 宋体 and 新宋体 are Song (serif) faces, 黑体 a Hei (sans) face. No clerical
    // script face is installed for 隶书: the heavy serif stands in for it.
    const std::string& family = f.family;
    if (family == "黑体") {
        q.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
    } else {
        q.setFamilies({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                       QStringLiteral("WenQuanYi Zen Hei")});
    }
    if (family == "隶书") q.setWeight(QFont::Black);
    const double points = f.points > 0 ? f.points : 9;
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    if (f.bold) q.setWeight(family == "隶书" ? QFont::Black : QFont::Bold);
    return q;
}

QColor colour(ui::Rgb rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QString assetPath(const std::string& name) {
    return QStringLiteral(":/assets/") + QString::fromStdString(name) + QStringLiteral(".svg");
}

QString rasterPath(const std::string& name, int ratio) {
    return QStringLiteral(":/raster/") + QString::fromStdString(name) +
           (ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio)) + QStringLiteral(".png");
}

namespace {

// Raw pixels stored by the build (raster_asset's ".raw" form), shown where
// they lie in the program's resources; a null image when there are none.
QImage rawArtwork(const std::string& name) {
    const QResource raw(QStringLiteral(":/raster/") + QString::fromStdString(name) + QStringLiteral(".raw"));
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression || raw.size() < 16) return {};
    std::uint32_t header[4];
    std::memcpy(header, raw.data(), sizeof header);
    const qint64 width = header[1], height = header[2];
    const auto format = static_cast<QImage::Format>(header[3]);
    if (header[0] != 0x5741524A || raw.size() != 16 + width * height * 4 ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied))
        return {};
    const uchar* pixels = raw.data() + 16;
    const QImage image(pixels, int(width), int(height), int(width * 4), format);
    // Pixels off a 4-byte boundary are copied first.
    return reinterpret_cast<std::uintptr_t>(pixels) % 4 == 0 ? image : image.copy();
}

// An SVG drawn into `pixels` device pixels at `ratio`: `size` is the area it
// fills in device-independent pixels.
QPixmap drawn(QSvgRenderer& renderer, QSizeF size, QSize pixels, qreal ratio) {
    QPixmap pixmap(pixels);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return pixmap;
}

// The artwork drawn so far, as much as 64 MiB of it: a window opened again,
// or moved back to a screen, finds its drawings here.
template <class Draw> QPixmap kept(const QString& key, Draw draw) {
    static QCache<QString, QPixmap> cache(64 * 1024);  // in KiB
    static const bool cleared = [] {
        qAddPostRoutine([] { cache.clear(); });  // the pixmaps go before the application
        return true;
    }();
    (void)cleared;
    if (const QPixmap* found = cache.object(key)) return *found;
    const QPixmap pixmap = draw();
    const qint64 kib = qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8 / 1024;
    cache.insert(key, new QPixmap(pixmap), std::max<qint64>(1, kib));
    return pixmap;
}

// The window icon's sizes drawn into PNGs at build time.
constexpr int builtIconSizes[] = {16, 32, 48, 256};

// Serves the build-time PNGs at their own sizes and draws the SVG at any
// other size, so that a window's icon is sharp at every screen ratio. The
// sizes it offers are the PNGs': a window system that takes the icon at
// every offered size gets bitmaps and no drawing.
class ArtworkIconEngine final : public QIconEngine {
public:
    explicit ArtworkIconEngine(std::string name) : name_(std::move(name)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap pixmap = atSize(size);
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = ratioOf(*painter);
        QPixmap shown = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), shown);
    }
    // The sizes a window system takes for a window's title bar and task
    // list. X11 takes every size offered when the window is created; the
    // 256-pixel one (for launchers, through the installed SVG) would cost the
    // menu a tenth of its start there, so it is served when asked for but not
    // offered.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int pixels : builtIconSizes)
            if (pixels <= 48) sizes.append(QSize(pixels, pixels));
        return sizes;
    }
    QString key() const override { return QStringLiteral("jiagu-artwork"); }
    QIconEngine* clone() const override { return new ArtworkIconEngine(name_); }
    bool isNull() override { return false; }

private:
    QPixmap atSize(const QSize& size) const {
        if (size.isEmpty()) return {};
        if (size.width() == size.height())
            for (const int pixels : builtIconSizes)
                if (size.width() == pixels) {
                    const std::string built = name_ + "_" + std::to_string(pixels);
                    if (QImage raw = rawArtwork(built); !raw.isNull()) return QPixmap::fromImage(std::move(raw));
                    return QPixmap(rasterPath(built));
                }
        const QString key =
            QStringLiteral("%1:%2x%3").arg(QString::fromStdString(name_)).arg(size.width()).arg(size.height());
        return kept(key, [&] {
            QSvgRenderer renderer(assetPath(name_));
            return drawn(renderer, size, size, 1);
        });
    }

    std::string name_;
};

}  // namespace

QIcon iconFor(const std::string& name) {
    if (name.empty()) return QIcon();
    return QIcon(new ArtworkIconEngine(name));
}

namespace {

QPixmap drawnArtwork(const std::string& name, qreal ratio) {
    if (ratio == 1)
        if (QImage raw = rawArtwork(name); !raw.isNull()) return QPixmap::fromImage(std::move(raw));
    // Drawn when the program was built: a PNG decode instead of a drawing.
    for (const int built : {1, 2}) {
        if (ratio != built) continue;
        const QString path = rasterPath(name, built);
        if (!QFile::exists(path)) break;
        QImage image(path);
        image.setDevicePixelRatio(ratio);  // as its "@2x" name says already
        return QPixmap::fromImage(std::move(image));
    }
    QSvgRenderer renderer(assetPath(name));
    const QSize size = renderer.defaultSize();
    return drawn(renderer, size, (QSizeF(size) * ratio).toSize(), ratio);
}

}  // namespace

QPixmap artwork(const std::string& name, qreal ratio) {
    const QString key = QString::fromStdString(name) + QLatin1Char('@') + QString::number(ratio);
    return kept(key, [&] { return drawnArtwork(name, ratio); });
}

qreal ratioOf(const QPainter& painter) {
    // The engine's device is what is drawn on: the backing store of the
    // window, or the pixmap a widget is grabbed or rendered into (a widget's
    // painter itself names the widget).
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    return device ? device->devicePixelRatio() : 1.0;
}

bool ratioMayHaveChanged(const QEvent* event) {
    switch (event->type()) {
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        return true;
    default:
        return false;
    }
}

}  // namespace app
