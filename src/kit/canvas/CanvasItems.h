#pragma once

namespace zendrik {

/// Loads the embedded typeface and offers Surface, RichText, Artwork and Box to QML as `Zendrik.Canvas`.
/// Needs the application object; calling it again does nothing.
void RegisterCanvasItems();

} // namespace zendrik
