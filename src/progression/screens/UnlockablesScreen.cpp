/*
 * Lists the goals of one layer, the farthest first, each with its picture, a progress bar and a
 * lock. The constructor settles which layer's table is used: the active one if it has a table,
 * otherwise the one that RecordLayer gives. Each row then fetches its progress from the unlock
 * engine in Refresh and decides whether it is shown, and the screen counts the shown rows
 * afterwards.
 */
#include "progression/screens/UnlockablesScreen.h"

#include "core/Strings.h"
#include "progression/UnlockEngine.h"

namespace zendrik {
namespace {

// What a goal is counted in. It picks the words after the amounts, and Golden also keeps a row
// hidden until PrestigeUnlocked is set.
enum class Unit { Energy, Golden, RedItem, TimesResearched, SkillShard };

// One row's fixed data. The unit does not choose what is measured, since progress and threshold
// are looked up by id; the two have to be kept in agreement by hand.
struct Listing {
    const char* name;
    UnlockId id;
    Unit unit;
    const char* icon;
};

// The screen's constructor walks every index from 11 down to 0 in whichever table it uses, so both
// have to be filled to this length.
constexpr int ListingCount = 12;

// clang-format off
constexpr auto Listings = Table<Array<Listing, ListingCount>>({
    // Flasks
    Table<Listing>({
        {.name = "Prestige",                   .id = UnlockId::Prestige,       .unit = Unit::Energy,          .icon = "flasksheet/9"},
        {.name = "Fire Flasks",                .id = UnlockId::Fire,           .unit = Unit::TimesResearched, .icon = "flasksheet/12"},
        {.name = "Flask Mastery",              .id = UnlockId::Mastery,        .unit = Unit::Golden,          .icon = "flasksheet/10"},
        {.name = "Daily Solitaire! :D",        .id = UnlockId::DailySolitaire, .unit = Unit::Energy,          .icon = "icons/solitaire"},
        {.name = "Diamond Shop",               .id = UnlockId::DiamondShop,    .unit = Unit::Energy,          .icon = "icons/diamondshop"},
        {.name = "Flask Booster Accelerators", .id = UnlockId::Booster,        .unit = Unit::Golden,          .icon = "energyaccelerator/0"},
        {.name = "Assembly",                   .id = UnlockId::Assembly,       .unit = Unit::Energy,          .icon = "icons/assembly"},
        {.name = "Flask Accelerators",         .id = UnlockId::Item,           .unit = Unit::RedItem,         .icon = "unlockables/flaskaccelerator"},
        {.name = "Ice Flasks",                 .id = UnlockId::Ice,            .unit = Unit::Energy,          .icon = "flasksheet/14"},
        {.name = "The Map",                    .id = UnlockId::Map,            .unit = Unit::Golden,          .icon = "icons/map"},
        {.name = "Tubes",                      .id = UnlockId::Tubes,          .unit = Unit::Golden,          .icon = "presets/1"},
        {.name = "Dark Flasks",                .id = UnlockId::Dark,           .unit = Unit::Energy,          .icon = "flasksheet/29"},
    }),
    // Tubes
    Table<Listing>({
        {.name = "Adventure",                 .id = UnlockId::Adventure,   .unit = Unit::RedItem,    .icon = "icons/adventure"},
        {.name = "Potions",                   .id = UnlockId::Potions,     .unit = Unit::RedItem,    .icon = "icons/potions"},
        {.name = "Skilling",                  .id = UnlockId::Skilling,    .unit = Unit::SkillShard, .icon = "icons/skilling"},
        {.name = "Simulations",               .id = UnlockId::Simulations, .unit = Unit::Energy,     .icon = "icons/simulations"},
        {.name = "Prestige",                  .id = UnlockId::Prestige,    .unit = Unit::Energy,     .icon = "tubesheet/9"},
        {.name = "Fire Tubes",                .id = UnlockId::Fire,        .unit = Unit::Energy,     .icon = "tubesheet/12"},
        {.name = "Tube Mastery",              .id = UnlockId::Mastery,     .unit = Unit::Golden,     .icon = "tubesheet/10"},
        {.name = "Tube Booster Accelerators", .id = UnlockId::Booster,     .unit = Unit::Energy,     .icon = "blueenergyaccelerator/0"},
        {.name = "Tube Accelerators",         .id = UnlockId::Item,        .unit = Unit::RedItem,    .icon = "unlockables/tubeaccelerator"},
        {.name = "Ice Tubes",                 .id = UnlockId::Ice,         .unit = Unit::Energy,     .icon = "tubesheet/14"},
        {.name = "Cylinders",                 .id = UnlockId::Cylinders,   .unit = Unit::Golden,     .icon = "presets/2"},
        {.name = "Dark Tubes",                .id = UnlockId::Dark,        .unit = Unit::Energy,     .icon = "tubesheet/29"},
    }),
});
// clang-format on

constexpr Color Green{0.075F, 0.5F, 0, 0.25F};
// Marks a completed goal, at the same quarter opacity as Green, which marks one still under way.
constexpr Color Blue{0, 0.75F, 1, 0.25F};

} // namespace

// The row of one goal. It remembers the layer whose table it came from, which can differ from the
// active layer, and keeps its last progress between calls of Refresh.
class Unlockable : public FeatureScreen {
    Q_OBJECT

public:
    // The Goal is set already here, because Refresh compares it with the active layer's threshold
    // to find out whether the two layers share the goal.
    Unlockable(Game& game, const Listing& listing, ContentLayer listed)
        : FeatureScreen(game), listing(listing), listed(listed), progress{.Goal = UnlockThreshold(listing.id, listed)}
    {
        Title.SetText(listing.name);
        Icon.SetPicture(listing.icon);
    }

    void Refresh() override
    {
        // Golden items are a secret until the first prestige is in sight.
        if (!SetShown(listing.unit != Unit::Golden || data().PrestigeUnlocked))
            return;
        // A layer without a list of its own follows the goals that it shares, and leaves the others as they stand.
        if (listed == layer() || UnlockThreshold(listing.id, layer()) == progress.Goal)
            progress = game.unlockEngine.ProgressOf(listing.id);
        // This point is also reached when the progress was not fetched anew, and then the row is
        // drawn from the values it already holds.
        Lock.SetShown(!progress.Completed);
        Fill.SetFill(progress.Share());
        Fill.SetTint(progress.Completed ? Blue : Green);
        // Only the goal asks to be rounded up, so that its shortened form does not read lower than
        // the amount really needed.
        Progress.SetText(progress.Completed ? "Unlocked!"
                                            : NotateHeld(progress.Current, progress.Goal) + "/"
                                                  + Notate(progress.Goal, {.roundUp = true}) + UnitText());
    }

    WIDGET(Label, Title)
    WIDGET(Label, Progress)
    WIDGET(Image, Icon)
    WIDGET(Image, Fill)
    WIDGET(Group, Lock)

private:
    // Words the unit for the listed layer, not the active one, so that the text fits the table the
    // row came from. It is joined directly to the number, which is why the text for research
    // brings its own leading space, as in "5/10 Times Researched Total".
    std::string UnitText() const
    {
        switch (listing.unit) {
        case Unit::Energy:
            return Strings::Energy(listed);
        case Unit::Golden:
            return Strings::Item(listed, ItemPicture::Golden);
        case Unit::RedItem:
            return Strings::Item(listed, ItemTier::Red);
        case Unit::TimesResearched:
            return " Times Researched Total";
        case Unit::SkillShard:
            return Strings::SkillShard;
        }
        // Each Unit returns above, so this serves only to give every path a value. A new unit
        // without a case would show its amounts bare.
        return "";
    }

    // A reference into the constant table, which lasts as long as the program. A temporary Listing
    // must not be passed in.
    const Listing& listing;
    const ContentLayer listed;
    GoalProgress progress;
};

UnlockablesScreen::UnlockablesScreen(Game& game) : FeatureScreen(game)
{
    // Chosen once: the rows are built from this table and stay with it for the life of the screen.
    const ContentLayer listed = Listings.Has(layer()) ? layer() : game.controller.RecordLayer();
    // The farthest goal stands at the top.
    for (int position = ListingCount - 1; position >= 0; --position)
        UnlockablesList.Add<Unlockable>(game, Listings[listed][position], listed);
}

void UnlockablesScreen::Refresh()
{
    // Has to come before the count, because each row decides in its own Refresh whether it is
    // shown.
    UnlockablesList.Refresh();
    // While PrestigeUnlocked is false, the Flasks table loses its four Golden rows and gives 8,
    // and the Tubes table loses two and gives 10.
    int rows = 0;
    for (int position = 0; position < UnlockablesList.Count(); ++position)
        rows += UnlockablesList.At<Unlockable>(position).IsShown();
    RowsShown.SetValue(rows);
}

} // namespace zendrik

#include "UnlockablesScreen.moc"
#include "moc_UnlockablesScreen.cpp"
