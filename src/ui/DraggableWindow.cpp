#include "ui/DraggableWindow.h"

#include <algorithm>

namespace zendrik {
namespace {

constexpr Vector2 Margin{.x = 20, .y = 10};
constexpr Vector2 SmallestSize{.x = 250, .y = 100};
constexpr Vector2 LargestSize{.x = 600, .y = 300};

} // namespace

void DraggableWindow::OnResize(Vector2 movement)
{
    const Vector2 wanted = size + movement / scaleFactor;
    size = {std::clamp(wanted.x, SmallestSize.x, LargestSize.x), std::clamp(wanted.y, SmallestSize.y, LargestSize.y)};
    PositionValidator();
}

void DraggableWindow::PositionValidator(Vector2 offset)
{
    const Vector2 wanted = position + offset;
    const Vector2 farthest = area - Margin - size;
    position = {std::max(std::min(wanted.x, farthest.x), Margin.x), std::max(std::min(wanted.y, farthest.y), Margin.y)};
}

} // namespace zendrik
