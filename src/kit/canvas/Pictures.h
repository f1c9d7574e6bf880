#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QString>
#include <QThreadPool>
#include <functional>
#include <memory>

class QSvgRenderer;

namespace zendrik {

/// The game's pictures by name: "flasksheet/3" is `assets/sprites/flasksheet/3.svg`. Names are in lower case.
class Pictures {
public:
    static constexpr QRgb NoTint = 0xffffffff;

    Pictures();
    ~Pictures();

    /// Empty for a picture that does not exist, which is logged the first time.
    QSizeF NaturalSize(const QString& name);
    /// The picture covering an image of this size, centred, its colours multiplied by the tint.
    QImage Render(const QString& name, QSize size, QRgb tint);
    /// The part within `area` of what `Render` makes, which is not kept.
    QImage RenderPart(const QString& name, QSize size, QRgb tint, QRect area);
    /// Makes what `Render` makes, on any thread, with a drawing of its own; nothing is kept.
    std::function<QImage()> Renderer(const QString& name, QSize size, QRgb tint);
    /// Starts rendering on a worker what `Render` will be asked for soon, so that many pictures render at once. Only on
    /// the thread that owns the pictures, while no other uses them.
    void Prepare(const QString& name, QSize size, QRgb tint);

private:
    struct Key {
        QString name;
        QSize size;
        QRgb tint;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed)
        {
            return qHashMulti(seed, key.name, key.size.width(), key.size.height(), key.tint);
        }
    };

    struct Rendering;

    QSvgRenderer& Drawing(const QString& name);
    /// Moves what the workers have finished into the cache.
    void KeepFinished();

    QHash<QString, QSizeF> sizes;
    QCache<QString, QSvgRenderer> drawings;
    QCache<Key, QImage> rasters;
    QHash<Key, std::shared_ptr<Rendering>> pending;
    // Last, so that it waits for its work before the rest goes.
    QThreadPool workers;
};

} // namespace zendrik
