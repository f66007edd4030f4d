// Build-time tool: draws an SVG of assets/ into a PNG, so that a window's
// background and the icon cost a PNG decode at start-up instead of an SVG
// drawing (the menu's background alone takes some 20-30 ms to draw).
//
//   raster_asset <in.svg> <out.png>           at the drawing's own size
//   raster_asset <in.svg> <out.png> <ratio>x  at that many device pixels a pixel
//                                             (name it "<name>@<ratio>x.png")
//   raster_asset <in.svg> <out.png> <pixels>  square, for the icon
//   raster_asset <in.svg> <out.raw> [<pixels>] as raw pixels, which the
//                                             program shows with no decoding
//                                             (see app/look.cpp)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QFile>
#include <QSvgRenderer>
#include <cstdint>
#include <cstdio>

namespace {

// The size asked for: "<ratio>x" scales the drawing's own size, "<pixels>"
// makes it square. False for a size that is neither.
bool readSize(const QByteArray& arg, QSize& size, double& ratio) {
    bool ok = false;
    if (arg.endsWith('x')) {
        ratio = arg.chopped(1).toDouble(&ok);
        return ok && ratio > 0;
    }
    const int pixels = arg.toInt(&ok);
    size = QSize(pixels, pixels);
    return ok && pixels > 0;
}

// As the program draws an SVG for a screen of that ratio (app::artwork); an
// opaque drawing without its alpha channel: smaller, and drawn without
// blending.
QImage draw(QSvgRenderer& renderer, QSize size, double ratio) {
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    return opaque.convertToFormat(QImage::Format_ARGB32_Premultiplied) == image ? opaque : image;
}

// A header of four 32-bit words (the mark "JRAW", width, height and the
// QImage::Format of the pixels), then the rows of 32-bit pixels.
bool writeRaw(const QImage& image, const QString& out) {
    QFile file(out);
    const std::uint32_t header[4] = {0x5741524A, std::uint32_t(image.width()), std::uint32_t(image.height()),
                                     std::uint32_t(image.format())};
    bool ok = file.open(QIODevice::WriteOnly) &&
              file.write(reinterpret_cast<const char*>(header), sizeof header) == qint64(sizeof header);
    for (int y = 0; ok && y < image.height(); ++y)
        ok = file.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4) == image.width() * 4;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: raster_asset <in.svg> <out.png> [<ratio>x | <pixels>]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "raster_asset: %s is not a drawing\n", argv[1]);
        return 1;
    }
    QSize size = renderer.defaultSize();
    double ratio = 1;
    if (argc == 4 && !readSize(argv[3], size, ratio)) {
        std::fprintf(stderr, "raster_asset: bad size %s\n", argv[3]);
        return 2;
    }
    const QImage image = draw(renderer, size, ratio);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const bool written = out.endsWith(QLatin1String(".raw")) ? writeRaw(image, out) : image.save(out, "PNG", 50);
    if (!written) {
        std::fprintf(stderr, "raster_asset: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
