#pragma once

namespace zendrik {

struct Platform;

/// The outside pages that the game links to. Their addresses are settings.
enum class Link { Chat, Privacy, Videos, CreatorVideos, Photos, Forum, Paste, SolitaireRules };

/// False for a link with no address; its button is disabled.
bool HasLink(const Platform& platform, Link link);
void OpenLink(const Platform& platform, Link link);

} // namespace zendrik
