/*
 * Finds a link's address in the settings through its key; an empty address means no link, and
 * opening it does nothing.
 */
#include "core/Links.h"

#include "core/Array.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace zendrik {
namespace {

// Indexed by `Link`, so the keys must stand in its order.
constexpr auto Keys = Table<const char*>({"links/chat", "links/privacy", "links/videos", "links/creatorVideos",
                                          "links/photos", "links/forum", "links/paste", "links/solitaireRules"});

} // namespace

bool HasLink(const Platform& platform, Link link)
{
    return !platform.config.Value(Keys[link]).empty();
}

void OpenLink(const Platform& platform, Link link)
{
    if (HasLink(platform, link))
        platform.device.OpenLink(platform.config.Value(Keys[link]));
}

} // namespace zendrik
