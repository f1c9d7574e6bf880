#pragma once

#include "core/Items.h"
#include "progression/Guide.h"

#include <string>
#include <vector>

namespace zendrik {

/// A picture with its words: one station of a page's diagram, or one of its sections.
struct GuideNote {
    const char* picture;
    const char* heading;
    const char* text = "";
};

/// Pictures and words may hold the fields that `InLayer` fills in.
struct GuidePage {
    const char* title;
    const char* picture;
    /// What leads to what.
    std::vector<GuideNote> diagram;
    std::vector<GuideNote> sections;
};

const GuidePage& PageOf(GuideTopic topic);

/// Fills in the layer's names ({item}, {items}), picture folders ({sheet}, {bolt}) and tags ({energy}, {golden}, ...).
std::string InLayer(ContentLayer layer, const char* text);

} // namespace zendrik
