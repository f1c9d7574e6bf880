/*
 * Keeps the open banners in the order they were posted, each under a fresh id; while banners are
 * switched off, only the forced kind gets in.
 */
#include "ui/Notifications.h"

#include <utility>

namespace zendrik {

void Notifications::AddNotification(BannerColor color, std::string text)
{
    if (globalData().Notifications)
        AddNotificationForce(color, std::move(text));
}

void Notifications::AddNotificationForce(BannerColor color, std::string text)
{
    banners.push_back({.id = nextId++, .color = color, .text = std::move(text)});
}

void Notifications::NotifyAchievement(std::string text, std::string picture)
{
    if (globalData().Notifications)
        banners.push_back({nextId++, BannerColor::Plain, std::move(text), std::move(picture)});
}

void Notifications::Close(int id)
{
    // An id whose banner has already gone matches nothing, and the list stays as it is.
    std::erase_if(banners, [id](const Notification& banner) { return banner.id == id; });
}

void Notifications::CloseNotification()
{
    if (!banners.empty())
        banners.pop_back();
}

} // namespace zendrik
