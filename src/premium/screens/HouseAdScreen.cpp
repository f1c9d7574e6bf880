/*
 * Draws the advertising card that the platform's built-in service is showing at the moment. The
 * service owns the unit and the countdown; Refresh looks up the matching card and turns the
 * seconds left into a bar and a text. IsWanted has to be asked before the screen is built, because
 * the constructor needs a service that exists.
 */
#include "premium/screens/HouseAdScreen.h"

#include "platform/HouseAds.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace zendrik {
namespace {

struct HouseCard {
    /// Also names its picture.
    std::string_view unit;
    const char* headline;
    const char* tagline;
    Color color;
};

/// The first also stands for any unit that has no card of its own.
constexpr auto Cards = Table<HouseCard>({
    {.unit = "glassware",
     .headline = "Nine colors. One shelf.",
     .tagline = "Zendrik glassware: now with nearly no explosions.",
     .color = {0.68F, 1, 0}},
    {.unit = "fire",
     .headline = "Research makes great kindling.",
     .tagline = "Burn your Fuel. Keep the Fire.",
     .color = {1, 0.35F, 0.12F}},
    {.unit = "ice",
     .headline = "Take a break. Take it frozen.",
     .tagline = "Freeze Mode keeps your run fresh until you are back.",
     .color = {0.62F, 0.9F, 1}},
    {.unit = "army",
     .headline = "The Tubes want you!",
     .tagline = "Seven zones. Five hundred stages each. Bring a friend.",
     .color = {0, 0.82F, 1}},
    {.unit = "potions",
     .headline = "Something is brewing.",
     .tagline = "Twelve recipes, and not one of them is soup.",
     .color = {0.71F, 0.45F, 0.89F}},
    {.unit = "solitaire",
     .headline = "Patience pays.",
     .tagline = "Play the Daily Solitaire, and be paid in diamonds.",
     .color = {0.2F, 0.88F, 0.42F}},
});

const HouseCard& CardOf(std::string_view unit)
{
    // The match is exact. An unknown unit falls back to the glassware card, so the table must
    // never be empty.
    const auto* const card = std::ranges::find(Cards, unit, &HouseCard::unit);
    return card == Cards.end() ? Cards.front() : *card;
}

} // namespace

bool HouseAdScreen::IsWanted(const Game& game)
{
    // House() may give null, which counts as nothing to show.
    const HouseAds* house = game.platform.ads.House();
    return house && house->IsShowing();
}

// Dereferences House() without a test and keeps the reference, so the service must exist now and
// outlive the screen.
HouseAdScreen::HouseAdScreen(Game& game) : FeatureScreen(game), house(*game.platform.ads.House())
{
    CloseAdButton.OnPress([this] { house.Close(); });
}

void HouseAdScreen::Refresh()
{
    const HouseCard& card = CardOf(house.Unit());
    // Uses the card's unit and not the service's, so that a fallback card also gets its own
    // picture.
    Poster.SetPicture(fmt::format("posters/{}", card.unit));
    Headline.SetText(card.headline);
    Tagline.SetText(card.tagline);
    Progress.SetTint(card.color);
    // Grows as time runs out: with a quarter of CardSeconds left, the fill is 0.75.
    Progress.SetFill(1 - house.SecondsLeft() / HouseAds::CardSeconds);
    // Rounded up, so 2.3 seconds read as 3, and 0 appears only once no time is left.
    CountdownText.SetText(fmt::format("Reward in {} s", std::ceil(house.SecondsLeft())));
}

} // namespace zendrik

#include "moc_HouseAdScreen.cpp"
