/*
 * Fills the page with one row for each entry of a table. Texts and links are fixed when the rows
 * are built, so nothing is left to refresh.
 */
#include "ui/screens/SocialsScreen.h"

#include "core/Links.h"

namespace zendrik {
namespace {

struct Destination {
    Link link;
    const char* title;
    const char* detail;
    const char* picture;
};

// The rows appear in this order; a further link needs an entry here to be listed.
constexpr auto Destinations = Table<Destination>({
    {.link = Link::Chat, .title = "Chat", .detail = "Talk with other players", .picture = "icons/socials"},
    {.link = Link::Forum, .title = "Forum", .detail = "Tips, questions and news", .picture = "socials/forum"},
    {.link = Link::Photos, .title = "Pictures", .detail = "Glimpses of what is next", .picture = "socials/photos"},
    {.link = Link::Videos, .title = "Our Videos", .detail = "Streams from the makers", .picture = "socials/videos"},
    {.link = Link::CreatorVideos,
     .title = "Creator Videos",
     .detail = "Watch someone else play",
     .picture = "socials/creator"},
    {.link = Link::Privacy,
     .title = "Privacy Policy",
     .detail = "What happens with your data",
     .picture = "socials/privacy"},
});

} // namespace

// Being a Q_OBJECT class within a source file, it needs the include of SocialsScreen.moc at the
// end.
class LinkRow : public Screen {
    Q_OBJECT

public:
    LinkRow(const Platform& platform, const Destination& destination)
    {
        Open.SetText(destination.title);
        Open.SetPicture(destination.picture);
        // A link that this platform lacks keeps its row, but the row cannot be pressed.
        Open.SetEnabled(HasLink(platform, destination.link));
        // The link is copied, while the platform is held by reference and must outlive the row.
        Open.OnPress([&platform, link = destination.link] { OpenLink(platform, link); });
        DetailText.SetText(destination.detail);
    }

    void Refresh() override {}

    WIDGET(Button, Open)
    WIDGET(Label, DetailText)
};

SocialsScreen::SocialsScreen(Game& game) : FeatureScreen(game)
{
    for (const Destination& destination : Destinations)
        Links.Add<LinkRow>(game.platform, destination);
}

} // namespace zendrik

#include "SocialsScreen.moc"
#include "moc_SocialsScreen.cpp"
