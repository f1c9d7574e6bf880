#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QString>
#include <functional>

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

    QSvgRenderer& Drawing(const QString& name);

    QHash<QString, QSizeF> sizes;
    QCache<QString, QSvgRenderer> drawings;
    QCache<Key, QImage> rasters;
};

} // namespace zendrik
