#include "kit/canvas/Pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <span>

namespace zendrik {
namespace {

constexpr int KeptDrawings = 32;
constexpr int KeptRasterBytes = 12 << 20;

QString PathOf(const QString& name)
{
    return ":/assets/sprites/" + name + ".svg";
}

void Multiply(QImage& image, QRgb tint)
{
    const QRgb by = qPremultiply(tint);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255, qBlue(pixel) * qBlue(by) / 255,
                      qAlpha(pixel) * qAlpha(by) / 255);
    }
}

} // namespace

Pictures::Pictures() : drawings(KeptDrawings), rasters(KeptRasterBytes) {}

Pictures::~Pictures() = default;

QSizeF Pictures::NaturalSize(const QString& name)
{
    if (const auto known = sizes.constFind(name); known != sizes.cend())
        return *known;

    const QSizeF size = QFile::exists(PathOf(name)) ? Drawing(name).viewBoxF().size() : QSizeF();
    if (size.isEmpty())
        qWarning("There is no picture \"%s\"", qUtf8Printable(name));
    sizes.insert(name, size);
    return size;
}

QImage Pictures::Render(const QString& name, QSize size, QRgb tint)
{
    const Key key{name, size, tint};
    if (const QImage* kept = rasters.object(key))
        return *kept;

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (const QSizeF natural = NaturalSize(name); !natural.isEmpty() && !image.isNull()) {
        QRectF cover({}, natural.scaled(size, Qt::KeepAspectRatioByExpanding));
        cover.moveCenter(QRectF(image.rect()).center());
        // Through a second image over the same pixels, which takes the painter's engine with it: the kept image
        // would hold it for its life.
        QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
        QPainter painter(&canvas);
        Drawing(name).render(&painter, cover);
    }
    if (tint != NoTint)
        Multiply(image, tint);
    rasters.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QSvgRenderer& Pictures::Drawing(const QString& name)
{
    if (!drawings.contains(name)) {
        auto* drawing = new QSvgRenderer(PathOf(name));
        // It may be made on the render thread, and outlive it.
        drawing->moveToThread(nullptr);
        drawings.insert(name, drawing);
    }
    return *drawings.object(name);
}

} // namespace zendrik
