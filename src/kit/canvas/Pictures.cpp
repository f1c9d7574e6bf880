#include "kit/canvas/Pictures.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <atomic>
#include <future>
#include <span>
#include <utility>

namespace zendrik {
namespace {

constexpr int KeptDrawings = 32;
constexpr int KeptRasterBytes = 12 << 20;
// Each keeps a heap of its own, and a few give most of the speed.
constexpr int Workers = 4;

QString PathOf(const QString& name)
{
    return ":/assets/sprites/" + name + ".svg";
}

/// The size in the view box of the drawing's root, read without building the drawing; empty if it gives none.
QSizeF ViewBoxSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    if (!reader.readNextStartElement() || reader.name() != u"svg")
        return {};
    static const QRegularExpression separators("[\\s,]+");
    const QStringList box =
        reader.attributes().value(QLatin1StringView("viewBox")).toString().split(separators, Qt::SkipEmptyParts);
    bool widthRead = false;
    bool heightRead = false;
    const QSizeF size = box.size() == 4 ? QSizeF(box[2].toDouble(&widthRead), box[3].toDouble(&heightRead)) : QSizeF();
    return widthRead && heightRead ? size : QSizeF();
}

void Multiply(QImage& image, QRgb tint)
{
    const QRgb by = qPremultiply(tint);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255, qBlue(pixel) * qBlue(by) / 255,
                      qAlpha(pixel) * qAlpha(by) / 255);
    }
}

/// The part within `area` of the drawing covering an image of this size, centred, its colours multiplied by the tint.
QImage Draw(QSvgRenderer& drawing, QSizeF natural, QSize size, QRgb tint, QRect area)
{
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!natural.isEmpty() && !image.isNull()) {
        QRectF cover({}, natural.scaled(size, Qt::KeepAspectRatioByExpanding));
        cover.moveCenter(QRectF(QRect({}, size)).center());
        // Through a second image over the same pixels, which takes the painter's engine with it: the kept image
        // would hold it for its life.
        QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
        QPainter painter(&canvas);
        painter.translate(-area.topLeft());
        drawing.render(&painter, cover);
    }
    if (tint != Pictures::NoTint)
        Multiply(image, tint);
    return image;
}

/// The whole of `Draw`, from a drawing of its own: the kept ones belong to the thread of the pictures.
QImage DrawFile(const QString& path, QSizeF natural, QSize size, QRgb tint)
{
    QSvgRenderer drawing(path);
    return Draw(drawing, natural, size, tint, QRect({}, size));
}

} // namespace

/// A picture rendered once, by a worker or by the first to need it.
struct Pictures::Rendering {
    Rendering(QString path, QSizeF natural, QSize size, QRgb tint)
        : path(std::move(path)), natural(natural), size(size), tint(tint)
    {
    }

    QString path;
    QSizeF natural;
    QSize size;
    QRgb tint;
    std::atomic_flag claimed;
    std::promise<QImage> promise;
    std::shared_future<QImage> image = promise.get_future().share();

    void Run()
    {
        if (claimed.test_and_set())
            return;
        promise.set_value(DrawFile(path, natural, size, tint));
    }
};

Pictures::Pictures() : drawings(KeptDrawings), rasters(KeptRasterBytes)
{
    workers.setMaxThreadCount(Workers);
}

Pictures::~Pictures() = default;

QSizeF Pictures::NaturalSize(const QString& name)
{
    if (const auto known = sizes.constFind(name); known != sizes.cend())
        return *known;

    // Many pictures are measured that are never drawn, or only once the drawing has left the cache: building a drawing
    // costs about as much as rendering a small one.
    QSizeF size;
    if (const QString path = PathOf(name); QFile::exists(path)) {
        size = ViewBoxSize(path);
        if (size.isEmpty())
            size = Drawing(name).viewBoxF().size();
    }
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

    QImage image;
    if (const std::shared_ptr<Rendering> started = pending.take(key)) {
        started->Run();
        image = started->image.get();
    } else {
        image = Draw(Drawing(name), NaturalSize(name), size, tint, QRect({}, size));
    }
    rasters.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

void Pictures::Prepare(const QString& name, QSize size, QRgb tint)
{
    KeepFinished();
    const Key key{name, size, tint};
    if (rasters.contains(key) || pending.contains(key))
        return;
    const QSizeF natural = NaturalSize(name);
    if (natural.isEmpty())
        return;

    auto rendering = std::make_shared<Rendering>(PathOf(name), natural, size, tint);
    pending.insert(key, rendering);
    workers.start([rendering] { rendering->Run(); });
}

void Pictures::KeepFinished()
{
    for (auto started = pending.begin(); started != pending.end();) {
        const std::shared_future<QImage>& image = (*started)->image;
        if (image.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++started;
            continue;
        }
        rasters.insert(started.key(), new QImage(image.get()), image.get().sizeInBytes());
        started = pending.erase(started);
    }
}

QImage Pictures::RenderPart(const QString& name, QSize size, QRgb tint, QRect area)
{
    return Draw(Drawing(name), NaturalSize(name), size, tint, area);
}

std::function<QImage()> Pictures::Renderer(const QString& name, QSize size, QRgb tint)
{
    return
        [path = PathOf(name), natural = NaturalSize(name), size, tint] { return DrawFile(path, natural, size, tint); };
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
