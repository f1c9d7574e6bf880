#pragma once

class QQmlEngine;

namespace zendrik {

/// Offers the canvas items, Pressable and Locator to QML as `Zendrik.Canvas`, and lets `engine`'s views `import Kit`.
/// Needs the application object.
void PrepareKit(QQmlEngine& engine);

} // namespace zendrik
