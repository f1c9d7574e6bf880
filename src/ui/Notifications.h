#pragma once

#include "core/Feature.h"

#include <string>
#include <vector>

namespace zendrik {

enum class BannerColor { Plain, Blue, Red };

struct Notification {
    /// Unique in the scene, so that a press closes the banner that the player saw.
    int id;
    BannerColor color;
    std::string text;
    /// Only achievement banners have one.
    std::string picture;
};

/// The banners: each stays until the player closes it.
class Notifications : public Feature {
public:
    using Feature::Feature;

    /// Posts nothing while the player has banners switched off.
    void AddNotification(BannerColor color, std::string text);
    void AddNotificationForce(BannerColor color, std::string text);
    void NotifyAchievement(std::string text, std::string picture);

    void Close(int id);
    /// Closes the newest.
    void CloseNotification();
    void CloseAllNotifications() { banners.clear(); }

    /// Oldest first.
    const std::vector<Notification>& Banners() const { return banners; }

private:
    std::vector<Notification> banners;
    int nextId = 0;
};

} // namespace zendrik
