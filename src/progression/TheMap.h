#pragma once

#include "core/Feature.h"

namespace zendrik {

/// The way from one layer to the other.
class TheMap : public Feature {
public:
    using Feature::Feature;

    /// Saves, makes that layer the active one and credits it for the time since it was left. The Cylinders layer keeps
    /// the record that was active, for it has none of its own.
    void GoToLocation(ContentLayer id);

    void Zoom() { Zoomed = !Zoomed; }

    /// The player has stepped back to see the whole map.
    bool Zoomed = false;
};

} // namespace zendrik
