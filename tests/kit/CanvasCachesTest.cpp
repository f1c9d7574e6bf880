#include "kit/canvas/CanvasItems.h"
#include "kit/canvas/CanvasResources.h"
#include "kit/canvas/Markup.h"

#include <QDirIterator>
#include <QSvgRenderer>
#include <gmock/gmock.h>
#include <malloc.h>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer allocates for itself, out of sight of the C library's heap, and counts what it hands out.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace zendrik {
namespace {

size_t BytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

/// What the heap grew by for each of `count` things that `make` keeps, in bytes.
double KeptBytesEach(int count, const std::function<void(int)>& make)
{
    const size_t before = BytesInUse();
    for (int i = 0; i < count; ++i)
        make(i);
    return static_cast<double>(BytesInUse() - before) / count;
}

/// A painter's engine stays with the image that it drew on, and a glyph or a small picture is much smaller than that,
/// so a cache of them would hold several times what it counts.
TEST(CanvasCaches, KeepLittleMoreThanThePixels)
{
    RegisterCanvasItems();
    CanvasResources& resources = CanvasResources::Get();
    // Glyphs from 8 to 20 pixels high and pictures up to 15 by 7, each of a size new to the cache.
    constexpr int Sizes = 48;
    constexpr double MostBytesEach = 2'000;

    const QString digits = "0123456789";
    TextBlock block{.text = Shape(ParseMarkup(digits, {.size = 16}), resources.typeface), .color = 0xffffffff};
    block.layout = BreakLines(block.text, 0, Wrap::Never);
    block.box = block.layout.extent * 2;
    const double eachGlyph = KeptBytesEach(Sizes, [&](int size) {
        // In quarters of a pixel, as the glyphs are kept.
        block.pixelScale = (8 + size / 4.0) / 16;
        resources.textPainter.Paint(block);
    });
    EXPECT_LT(eachGlyph / digits.size(), MostBytesEach);

    const double eachPicture = KeptBytesEach(Sizes, [&](int size) {
        resources.pictures.Render("glyphs/lock", QSize(4 + size / 4, 4 + size % 4), Pictures::NoTint);
    });
    EXPECT_LT(eachPicture, MostBytesEach);
}

/// A picture is measured from the root of its file, without building the drawing.
TEST(CanvasCaches, KnowTheSizeOfEveryPictureAsItsDrawingGivesIt)
{
    RegisterCanvasItems();
    Pictures pictures;
    const QString folder = ":/assets/sprites/";
    int measured = 0;
    for (QDirIterator files(folder, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();
         ++measured) {
        const QString file = files.next();
        const QString name = file.sliced(folder.size()).chopped(QStringView(u".svg").size());
        EXPECT_EQ(pictures.NaturalSize(name), QSvgRenderer(file).viewBoxF().size()) << name.toStdString();
    }
    EXPECT_GT(measured, 100);
}

/// The largest difference of a channel between two images of the same size.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

TEST(CanvasCaches, MakeAPartOfAPictureAndTheWholeOnAnyThreadAsTheyRenderIt)
{
    RegisterCanvasItems();
    Pictures pictures;
    const QSize size(300, 250);
    const QRgb tint = qRgba(200, 255, 100, 255);
    const QImage whole = pictures.Render("map/chart", size, tint);
    const QRect area(70, 40, 120, 90);

    EXPECT_LE(LargestDifference(pictures.RenderPart("map/chart", size, tint, area), whole.copy(area)), 4);
    QImage elsewhere;
    std::thread([&] { elsewhere = pictures.Renderer("map/chart", size, tint)(); }).join();
    EXPECT_EQ(elsewhere, whole);
}

} // namespace
} // namespace zendrik
