/*
 * Plays the game at random from several saves: taps, keys, drags, odd typing, resizing, absences
 * and journeys. Act() draws one deed by its weight, and the deed draws its target from the same
 * dice, so a run can be repeated from its seed. The test stops at the first act that makes Qt
 * warn, then looks for errors in the log and starts the game again from the save that was left
 * behind.
 */
#include "drive/ItemSearch.h"
#include "kit/Pressable.h"
#include "progression/TheMap.h"
#include "support/PlayTest.h"
#include "ui/Navigation.h"

#include <QFile>
#include <random>

namespace zendrik {
namespace {

constexpr int Acts = 250;

constexpr std::array Keys{"Up", "Down", "Left",  "Right", "W",   "A",      "S",       "D",      "Q",
                          "E",  "O",    "Space", "Tab",   "Esc", "Return", "Shift+E", "Shift+Q"};
constexpr std::array Typings{"0", "-1", "1e999", "NaN", "50%", "<b><sprite=99>", "1,2,3,4,5,6,7,8,9,10"};
// In seconds. The list holds a clock that went backwards, no time at all, and 4e8, which is more
// than twelve years.
constexpr std::array Absences{-3600.0, 0.0, 45.0, 7200.0, 4e8};
// The first shape is also the size that the window starts with.
constexpr std::array Shapes{QSize{800, 360}, QSize{800, 450}, QSize{640, 480}};

struct Mistreatment {
    const char* name;
    const char* save;
};

// GoogleTest finds this by its name and signature, and PrintToStringParamName() makes the test's
// name of what it writes. The names must therefore be unique and free of hyphens, unlike those of
// the saves.
void PrintTo(const Mistreatment& mistreatment, std::ostream* out)
{
    *out << mistreatment.name;
}

/// Every run does the same; `--gtest_random_seed=N` makes it do something else.
class Mistreated : public PlayTest, public testing::WithParamInterface<Mistreatment> {
protected:
    void Act()
    {
        using Deed = void (Mistreated::*)();
        struct Habit {
            int percent;
            Deed deed;
        };
        // The percentages must add up to 100, or some rolls would end the loop without a deed.
        constexpr auto Habits = std::to_array<Habit>({
            {.percent = 50, .deed = &Mistreated::TapAControl},
            {.percent = 14, .deed = &Mistreated::OpenAPage},
            {.percent = 10, .deed = &Mistreated::TapAnywhere},
            {.percent = 10, .deed = &Mistreated::PressAKey},
            {.percent = 7, .deed = &Mistreated::Drag},
            {.percent = 3, .deed = &Mistreated::Type},
            {.percent = 3, .deed = &Mistreated::GoAway},
            {.percent = 2, .deed = &Mistreated::SwitchLayer},
            {.percent = 1, .deed = &Mistreated::Resize},
        });

        // The roll is lowered by each weight until it falls below zero. A roll of 63 becomes 13
        // after the first habit and -1 after the second, so a page is opened.
        int roll = Below(100);
        for (const Habit& habit : Habits) {
            roll -= habit.percent;
            if (roll < 0)
                return (this->*habit.deed)();
        }
    }

    QStringList LoggedErrors() const
    {
        QFile log(folder.filePath("Player.log"));
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        return QString(log.readAll()).split('\n').filter("Error: ");
    }

    std::mt19937 dice;

private:
    // The count is the divisor, so it has to be at least one.
    int Below(auto count) { return static_cast<int>(dice() % static_cast<unsigned>(count)); }
    auto AnyOf(const auto& choices) { return choices[Below(choices.size())]; }
    QPoint AnyPoint() { return {Below(driver->window.width()), Below(driver->window.height())}; }
    bool IsInGame() const { return driver->app.IsActive(Scene::SampleScene); }

    /// The side bar's entries are left out: they would take most of the taps.
    void TapAControl()
    {
        QQuickItem& root = *driver->window.rootObject();
        const QQuickItem* sideBar = ItemNamed(root, "sideBar");
        QList<QQuickItem*> controls = ShownItems(root);
        controls.removeIf([&](QQuickItem* item) {
            return !qobject_cast<Pressable*>(item) || (sideBar && sideBar->isAncestorOf(item));
        });

        // A control that cannot be reached even after scrolling is taken out of the list and
        // another is drawn, so the loop ends. With none left, the tap goes to a random point.
        while (!controls.empty()) {
            QQuickItem& control = *controls.takeAt(Below(controls.size()));
            ScrollIntoView(control);
            if (const std::optional<QPoint> point = ReachablePoint(root, control))
                return driver->Click(*point);
        }
        TapAnywhere();
    }

    void OpenAPage()
    {
        // Other scenes have no side bar to choose from, so the act is spent on one of their
        // controls.
        if (!IsInGame())
            return TapAControl();
        const Navigation& navigation = game().navigation;
        std::vector<NavEntry> entries;
        for (const NavEntry entry : Enumerate<NavEntry, NavEntryCount>()) {
            // An entry is a candidate if it has a panel, is neither hidden nor disabled, and does
            // not sit in a hidden group.
            const std::optional<NavEntry> group = NavigationTree[entry].parent;
            if (NavigationTree[entry].panel != Panel::None && !navigation.IsHidden(entry) && navigation.IsEnabled(entry)
                && !(group && navigation.IsHidden(*group)))
                entries.push_back(entry);
        }
        game().navigation.Press(AnyOf(entries));
        driver->Wait(0.1);
    }

    void SwitchLayer()
    {
        if (!IsInGame())
            return;
        game().map.GoToLocation(data().ItemPromotion == ContentLayer::Flasks ? ContentLayer::Tubes
                                                                             : ContentLayer::Flasks);
        driver->Wait(0.1);
    }

    void Drag()
    {
        const QPoint from = AnyPoint();
        driver->Drag(from, AnyPoint());
    }

    void Resize()
    {
        driver->window.resize(AnyOf(Shapes));
        driver->Wait(0.1);
    }

    void TapAnywhere() { driver->Click(AnyPoint()); }
    void PressAKey() { driver->Key(AnyOf(Keys)); }
    void Type() { driver->Type(AnyOf(Typings)); }
    void GoAway() { driver->Away(AnyOf(Absences)); }
};

TEST_P(Mistreated, TheGameNeitherWarnsNorFailsAndItsSaveStillPlays)
{
    const std::string name = GetParam().name;
    // The letters of the name are part of the seed, so Hostile and HostileAgain play the same save
    // in different ways.
    std::vector<int> seeds(name.begin(), name.end());
    seeds.push_back(GTEST_FLAG_GET(random_seed));
    std::seed_seq seed(seeds.begin(), seeds.end());
    dice.seed(seed);
    options.size = Shapes.front();

    Start(GetParam().save);
    for (int act = 0; act < Acts && !driver->app.HasQuit(); ++act) {
        Act();
        // Checked after every act, and fatal, so the message names the act that caused the
        // warning.
        ASSERT_EQ(driver->device.log.QtWarnings(), 0) << "after act " << act;
    }
    // Pending work is finished before the log is read, so errors it reports are not missed.
    driver->app.Pause();
    driver->app.FinishPendingWork();
    EXPECT_EQ(LoggedErrors().join('\n').toStdString(), "");

    Launch().Play();
    EXPECT_EQ(LoggedErrors().join('\n').toStdString(), "");
}

constexpr auto Mistreatments = std::to_array<Mistreatment>({
    {.name = "NewPlayer", .save = "new-player"},
    {.name = "GoldenFlasks", .save = "golden-flasks"},
    {.name = "LateFlasks", .save = "dark-flasks"},
    {.name = "EarlyTubes", .save = "first-skills"},
    {.name = "LateTubes", .save = "late-tubes"},
    {.name = "Hostile", .save = "hostile"},
    {.name = "HostileAgain", .save = "hostile"},
});

INSTANTIATE_TEST_SUITE_P(Saves, Mistreated, testing::ValuesIn(Mistreatments), testing::PrintToStringParamName());

} // namespace
} // namespace zendrik
