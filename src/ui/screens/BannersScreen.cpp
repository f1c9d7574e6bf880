/*
 * Keeps one row per open banner and fits their number at each refresh. A row stands for an age,
 * not for a banner: it looks up whichever banner has that age now.
 */
#include "ui/screens/BannersScreen.h"

#include "core/Array.h"
#include "ui/Notifications.h"

namespace zendrik {

class BannerRow : public FeatureScreen {
    Q_OBJECT

public:
    BannerRow(Game& game, int age) : FeatureScreen(game), age(age)
    {
        // Reads the id at the press, as the row may have moved on to another banner since it was
        // built.
        CloseButton.OnPress([this] { this->game.notifications.Close(id); });
    }

    void Refresh() override
    {
        constexpr auto Tints = Table<Color>({Colors::White, {0, 0.71F, 1}, Colors::Red});

        // Counted from the back, so age 0 is the last banner in the list; the age must stay below
        // their number.
        const Notification& banner = game.notifications.Banners().rbegin()[age];
        id = banner.id;
        CloseButton.SetText(banner.text);
        CloseButton.SetPicture(banner.picture);
        // The color is an index into the three tints, so it must be 0 to 2.
        CloseButton.SetTint(Tints[banner.color]);
    }

    WIDGET(Button, CloseButton)

private:
    const int age;
    int id = 0;
};

BannersScreen::BannersScreen(Game& game) : FeatureScreen(game)
{
    CloseAllNotificationsButton.OnPress([&game] { game.notifications.CloseAllNotifications(); });
}

void BannersScreen::Refresh()
{
    const int count = static_cast<int>(game.notifications.Banners().size());
    Banners.Resize<BannerRow>(count, game);
    Banners.Refresh();
    if (CloseAllNotificationsButton.SetShown(count > 1))
        CloseAllNotificationsButton.SetText("Close All (" + std::to_string(count) + ")");
}

} // namespace zendrik

#include "BannersScreen.moc"
#include "moc_BannersScreen.cpp"
