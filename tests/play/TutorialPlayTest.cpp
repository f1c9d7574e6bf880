#include "core/Maths.h"
#include "drive/ItemSearch.h"
#include "production/AcceleratorCatalogue.h"
#include "production/Crafting.h"
#include "progression/Tutorial.h"
#include "progression/TutorialSteps.h"
#include "progression/screens/GuidePages.h"
#include "support/PlayTest.h"
#include "ui/screens/SideBarRow.h"

#include <QFile>
#include <fmt/core.h>
#include <map>

namespace zendrik {
namespace {

using testing::Not;

SavedGame Newcomer(ContentLayer layer)
{
    SavedGame save = ReadTestSave("new-player");
    save.player.CurrentItem = layer;
    (layer == ContentLayer::Tubes ? save.player.Tubes : save.player.Flasks).tutorial = 0;
    // The waits are long, and need not be played in small steps.
    save.player.Shared.fpsTarget = 5;
    return save;
}

bool IsPicture(const std::string& name)
{
    return QFile::exists(QString::fromStdString(":/assets/sprites/" + name + ".svg"));
}

struct Shape {
    const char* name;
    QSize size;
    bool sideBarOnRight = false;
};

class TutorialWalk : public PlayTest, public testing::WithParamInterface<Shape> {
protected:
    /// What the player does at the steps that ask for more than OK.
    using Deeds = std::map<int, std::function<void()>>;

    Driver& Begin(ContentLayer layer)
    {
        SavedGame save = Newcomer(layer);
        save.player.Shared.SwitchNavigationSizes = GetParam().sideBarOnRight;
        options.size = GetParam().size;
        return Start(save);
    }

    void Follow(const Deeds& deeds)
    {
        while (game().tutorial.IsRunning()) {
            const int step = data().tutorial;
            SCOPED_TRACE("step " + std::to_string(step));
            CheckLayout();
            if (const std::string pictures = qgetenv("ZENDRIK_PICTURES").toStdString(); !pictures.empty())
                driver->Shot(
                    fmt::format("{}/{}-{}-{:02}.png", pictures, GetParam().name, game().tutorial.Script().name, step));
            if (const auto deed = deeds.find(step); deed != deeds.end())
                deed->second();
            else
                driver->Tap("OK");
            ASSERT_GT(data().tutorial, step);
        }
        EXPECT_THAT(driver->Texts(), Not(Shows("Tutorial")));
    }

    /// Presses the first control of that name, of which the window may cover no part.
    void Press(const std::string& name)
    {
        QQuickItem* control = Find(name);
        ASSERT_TRUE(control) << name;
        EXPECT_FALSE(Place(*control).intersects(Place("TutorialPanel"))) << name;
        driver->Click(Place(*control).center().toPoint());
    }

    /// Presses whatever the slide's ring is around.
    void PressPointed() { driver->Click(Place("TutorialRing").center().toPoint()); }

    void WaitUntil(const std::function<bool()>& holds)
    {
        constexpr int Stretch = 10;
        constexpr int Patience = 2 * 60 * 60;
        for (int waited = 0; waited < Patience && !holds(); waited += Stretch)
            driver->Wait(Stretch);
        driver->Wait(0.2);
    }

    void WaitForNextStep()
    {
        WaitUntil([this, step = data().tutorial] { return data().tutorial > step; });
    }

protected:
    QQuickItem* Find(const std::string& name) const
    {
        return FirstItemNamed(*driver->window.rootObject(), name.c_str());
    }
    QRectF Place(const QQuickItem& item) const { return PartInSight(item, *driver->window.rootObject()); }
    QRectF Place(const std::string& name) const { return Find(name) ? Place(*Find(name)) : QRectF(); }

    /// The item that the slide points at: the first of its controls that is shown, or else the side-bar entry.
    const QQuickItem* Pointed(const TutorialStep& step) const
    {
        for (const char* name : step.slide) {
            if (name && Find(name))
                return Find(name);
        }
        for (std::optional<NavEntry> entry = step.entry; entry; entry = NavigationTree[*entry].parent) {
            if (const QQuickItem* row = Find(SideBarRow::ControlName(*entry).toStdString()))
                return row;
        }
        return nullptr;
    }

    /// Where a control, a part of one such as a slider's bar, or a badge's dot lies, the letters of words, or the drawn
    /// part of a picture: of a soft light, a faint shadow of a picture or the ground of a scene, nothing.
    static QRectF TakenPart(QQuickItem& item)
    {
        QRectF part;
        if (item.inherits("zendrik::RichText") && !item.property("text").toString().isEmpty())
            QMetaObject::invokeMethod(&item, "WordsPlace", Q_RETURN_ARG(QRectF, part));
        if (item.inherits("zendrik::Pressable") || item.property("controlPart").toBool()
            || item.property("landmark").toBool())
            part = item.boundingRect();
        qreal opacity = 1;
        for (const QQuickItem* above = &item; above; above = above->parentItem())
            opacity *= above->opacity();
        const QString picture = item.property("picture").toString();
        if (item.inherits("zendrik::Artwork") && opacity > 0.1 && !picture.startsWith("effects/")
            && !item.property("stretch").toBool())
            QMetaObject::invokeMethod(&item, "PicturePlace", Q_RETURN_ARG(QRectF, part));
        return part;
    }

    /// Of the controls, pictures and words on the screen, not those of the tutorial itself, nor the target and what
    /// holds it.
    void ExpectNothingElseUnder(const QQuickItem& arrow, const QQuickItem* target) const
    {
        QQuickItem& root = *driver->window.rootObject();
        const QQuickItem* tutorial = Find("TutorialPanel")->parentItem();
        const QRectF place = Place(arrow).adjusted(1, 1, -1, -1);
        for (QQuickItem* item : ShownItems(root)) {
            const bool holdsTarget = target && (item == target || item->isAncestorOf(target));
            if (tutorial->isAncestorOf(item) || (holdsTarget && !item->inherits("zendrik::RichText")))
                continue;
            const QRectF taken = Place(*item) & item->mapRectToItem(&root, TakenPart(*item));
            EXPECT_FALSE(taken.intersects(place))
                << "the arrow lies on " << item->metaObject()->className() << " " << item->objectName().toStdString()
                << " " << item->property("text").toString().toStdString()
                << item->property("picture").toString().toStdString();
        }
    }

    /// Beside the ring or within it, the arrow points into the ring, and not past it: the target goes on for an
    /// arrow's length ahead of it.
    void ExpectPointingIntoRing(const QQuickItem& arrow) const
    {
        static const std::map<QString, QPointF> Directions{{"tutorial/left", {-1, 0}},
                                                           {"tutorial/right", {1, 0}},
                                                           {"tutorial/up", {0, -1}},
                                                           {"tutorial/down", {0, 1}}};
        const QPointF direction = Directions.at(arrow.property("picture").toString());
        const QRectF place = Place(arrow);
        const QPointF ahead = place.center() + QPointF(direction.x() * place.width(), direction.y() * place.height());
        EXPECT_TRUE(Place("TutorialRing").contains(ahead))
            << "the arrow at " << place.x() << "," << place.y() << " points past the ring";
    }

    /// What a step speaks of, besides what it names: a research under way, or to be started, shows its bar, its
    /// countdown, what it requires and what comes after it; a count to reach is in the list of what is held; the
    /// buttons that choose a crafter's item show the choice in its cost; and a step about the selected crafter, its
    /// item or its cost speaks of every crafter at work, as the player is to tell them apart and select another.
    static QStringList SpokenOf(const TutorialStep& step)
    {
        const auto names = [](const TutorialStep::Controls& controls, const char* name) {
            return std::ranges::any_of(controls, [name](const char* shown) { return shown && !strcmp(shown, name); });
        };
        const auto slides = [&](const char* name) { return names(step.slide, name); };
        QStringList spoken;
        if (step.progress == ResearchProgress || slides("StartButton"))
            spoken << "ResearchFill"
                   << "CurrentTimeText"
                   << "ResearchRequirement"
                   << "NextPanel";
        if (step.progress)
            spoken << "HeldItems";
        if (slides("ItemChooser"))
            spoken << "CostBox";
        if (names(step.keepClear, "SelectedPlatform") || slides("ItemChooser") || slides("CostBox"))
            spoken << "CraftersInUse";
        return spoken;
    }

    void CheckLayout() const
    {
        const TutorialStep& step = game().tutorial.Step();
        EXPECT_FALSE(game().tutorial.IsAstray());
        EXPECT_TRUE(IsPicture(step.picture));
        EXPECT_FALSE(Find("TutorialText")->property("overflowing").toBool());
        for (const char* kept : {"TutorialRing", "sideBarPanel", "banners"})
            EXPECT_FALSE(Place("TutorialPanel").intersects(Place(kept))) << kept;
        // What the step talks about stays in view, if the step is where it is to be.
        QStringList kept = SpokenOf(step);
        for (const char* name : step.keepClear) {
            if (name)
                kept << name;
        }
        for (const QString& name : kept) {
            if (!game().tutorial.IsAstray()) {
                EXPECT_FALSE(Place("TutorialPanel").intersects(Place(name.toStdString()))) << name.toStdString();
            }
        }
        EXPECT_TRUE(ReachablePoint(*driver->window.rootObject(), *Find("SkipTutorialButton")));

        // The arrow looks for a place where it lies on nothing but its target once the screen has settled, a shorter
        // one where a whole one finds none, as beside the arena's kill bar on a small screen; the window keeps off it.
        if (Find("TutorialArrow")) {
            driver->Wait(1.2);
            const QQuickItem& arrow = *Find("TutorialArrow");
            EXPECT_FALSE(Place("TutorialPanel").intersects(Place(arrow)));
            const auto* finder = arrow.parentItem()->property("finder").value<QObject*>();
            EXPECT_GE(finder->property("clearLane").toInt(), 0);
            ExpectNothingElseUnder(arrow, Pointed(step));
            ExpectPointingIntoRing(arrow);
        }

        if (step.reveals) {
            // The entry shows up, and the side bar then scrolls, in the frames after the step begins.
            driver->Wait(0.5);
            const QQuickItem& entry = *Find(SideBarRow::ControlName(*step.reveals).toStdString());
            EXPECT_GT(Place(entry).height(), entry.height() - 0.5)
                << "the side bar hides " << entry.objectName().toStdString();
        }

        EXPECT_EQ(Find("TutorialRing") != nullptr, step.entry || step.slide.front());
        const auto shown = std::ranges::find_if(step.slide, [this](const char* name) { return name && Find(name); });
        if (shown != step.slide.end()) {
            EXPECT_TRUE(Place("TutorialRing").contains(Place(*shown))) << *shown;
        }
    }
};

TEST_P(TutorialWalk, TheFlasksTutorialIsFollowedToItsEnd)
{
    Driver& player = Begin(ContentLayer::Flasks);
    const auto pressPointed = [&] { PressPointed(); };
    const auto wait = [&] { WaitForNextStep(); };
    const auto saveUp = [&](int energy) { WaitUntil([&] { return data().Energy >= energy; }); };
    const auto buyPointed = [&](int price) {
        return [&, price] {
            saveUp(price);
            PressPointed();
        };
    };

    Follow({
        {4, pressPointed},
        {5, wait},
        {10, pressPointed},
        {13, wait},
        {15, buyPointed(100)},
        {17, wait},
        {18, pressPointed},
        {20, buyPointed(1'000)},
        {22,
         [&] {
             PressPointed();
             player.Tap("OK");
         }},
        {23,
         [&] {
             // A hair short of the goal, the step still asks for it and its bar is not full.
             LargeNumber& spent = data().Normal[AcceleratorId::CraftingSpeed].Energy;
             const LargeNumber before = std::exchange(spent, 1'000 * (1 - 1e-9));
             player.Wait(0.1);
             EXPECT_EQ(data().tutorial, FlasksStep::FeedAccelerator);
             EXPECT_THAT(player.Texts(), Shows("Spend at least 1,000 Energy"));
             EXPECT_LE(Find("TutorialFill")->property("fill").toFloat(), Methods::AlmostFull);
             spent = before;
             saveUp(2'500);
             Press("SpendButton");
         }},
        {25, pressPointed},
        {26, wait},
        {28, pressPointed},
        {29, pressPointed},
        {30, wait},
        {35, pressPointed},
        {36,
         [&] {
             Press("NextButton");
             player.Tap("OK");
         }},
        {39,
         [&] {
             // The other crafter can be selected while the window waits for the flasks.
             Press("PlatformImage");
             EXPECT_EQ(game().crafting.SlotSelected(), 1);
             wait();
         }},
        {42,
         [&] {
             // The ring is round the whole list, not round one of its rows.
             for (QQuickItem* row : ShownItems(*player.window.rootObject())) {
                 if (row->objectName() == "CraftButton") {
                     EXPECT_TRUE(Place("TutorialRing").contains(Place(*row)));
                 }
             }
             player.Tap("OK");
         }},
        {44,
         [&] {
             // Prestige opens at a trillion, written as the player writes numbers.
             EXPECT_THAT(player.Texts(), Shows("1.000</mspace>T Energy to unlock Prestige!"));
             globalData().notation = static_cast<int>(Notation::Scientific);
             player.Wait(0.1);
             EXPECT_THAT(player.Texts(), Shows("reach <mspace=0.6em>1.000e12</mspace> Energy"));
             player.Tap("OK");
         }},
    });
    EXPECT_EQ(data().tutorial, FlasksStep::Finished);
    EXPECT_GE(data().Items[ItemTier::Orange], 5);
}

TEST_P(TutorialWalk, TheTubesTutorialIsFollowedToItsEnd)
{
    Driver& player = Begin(ContentLayer::Tubes);
    const auto pressPointed = [&] { PressPointed(); };
    const auto wait = [&] { WaitForNextStep(); };
    const auto saveUpTubes = [&](int tubes) { WaitUntil([&] { return data().Items[ItemTier::Red] >= tubes; }); };
    const auto restAndFight = [&] {
        Press("RestingButton");
        player.Wait(25);
        Press("NextButton");
        WaitForNextStep();
    };
    const auto reinforce = [&] {
        saveUpTubes(15);
        Press("DeployButton");
    };

    Follow({
        {3,
         [&] {
             Press("StartButton");
             wait();
         }},
        {5, wait},
        {7,
         [&] {
             PressPointed();
             PressPointed();
         }},
        {11, pressPointed},
        {14, pressPointed},
        {36, pressPointed},
        {39, pressPointed},
        {41, pressPointed},
        {43,
         [&] {
             EXPECT_THAT(player.Texts(), Shows("Turn Auto Advance off"));
             Press("AutoMoveButton");
             restAndFight();
         }},
        {44,
         [&] {
             reinforce();
             PressPointed();
         }},
        {48, restAndFight},
        {50, pressPointed},
        {52,
         [&] {
             WaitUntil([&] { return data().SkillShards >= 6; });
             Press("Unlock");
         }},
        {56, [&] { Press("SkillAssignButton"); }},
        {57, wait},
        {59, wait},
        {61, pressPointed},
        {64,
         [&] {
             saveUpTubes(200);
             Press("BrewButton");
             wait();
         }},
    });
    EXPECT_EQ(data().tutorial, TubesStep::Finished);
    EXPECT_EQ(data().Potions.front(), 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialWalk,
                         testing::Values(Shape{"Phone", {800, 360}}, Shape{"LargePhone", {1600, 720}},
                                         Shape{"Wide", {800, 450}}, Shape{"Tablet", {1024, 768}},
                                         Shape{"PhoneMirrored", {800, 360}, true}),
                         [](const auto& shape) { return shape.param.name; });

using TutorialPlay = PlayTest;

TEST_F(TutorialPlay, TheWindowMovesAndResizesAndTheBackdropBlocksUntilItIsSkipped)
{
    Driver& player = Start(Newcomer(ContentLayer::Flasks));
    EXPECT_THAT(player.Texts(), Shows("[0/51] Basic Tutorial"));
    const QRect first = player.PlaceOf("TutorialPanel");
    const QPoint way(-120, -80);
    player.Drag(first.center(), first.center() + way);
    const QPoint grip = player.PlaceOf("TutorialGrip").center();
    player.Drag(grip, grip + QPoint(80, 40));
    player.Tap("OK");
    EXPECT_EQ(player.PlaceOf("TutorialPanel"), QRect(first.topLeft() + way, first.size() + QSize(80, 40)));

    EXPECT_THROW(player.Tap("Start Research!"), DriverError);
    player.Tap("Skip Tutorial");
    player.Tap("Start Research!");
    EXPECT_EQ(data().tutorial, FlasksStep::Finished);
    EXPECT_THAT(player.Texts(), Not(Shows("Tutorial")));
}

TEST_F(TutorialPlay, APlayerWhoWandersOffIsCalledBack)
{
    SavedGame save = Newcomer(ContentLayer::Flasks);
    save.player.Flasks.tutorial = FlasksStep::StartFirstResearch;
    Driver& player = Start(save);
    player.Go("Guide");
    EXPECT_THAT(player.Texts(), Shows("Hey you, go to Research real quick. Like rn."));
    EXPECT_THROW(player.PlaceOf("TutorialRing"), DriverError);

    player.Go("Research");
    EXPECT_TRUE(player.PlaceOf("TutorialRing").contains(player.PlaceOf("StartButton")));
}

TEST_F(TutorialPlay, TheCostOfACraftIsToldAsTheCrafterShowsIt)
{
    SavedGame save = Newcomer(ContentLayer::Flasks);
    Data& flasks = save.player.Flasks;
    flasks.tutorial = FlasksStep::ChooseOrange - 1;
    flasks.CurrentResearch = 2;
    flasks.CraftingUnlocked = true;
    flasks.Items[ItemTier::Red] = flasks.ItemsTotal[ItemTier::Red] = 200;
    Driver& player = Start(save);
    player.Go("Crafting");
    EXPECT_THAT(player.Texts(), Shows("Press \"Next\" to put it on Orange Flasks, then OK."));

    ASSERT_EQ(data().tutorial, FlasksStep::ChooseOrange);

    // OK before "Next": the crafter still makes Red Flasks, out of Energy.
    player.Tap("OK");
    EXPECT_THAT(player.Texts(), Shows("This crafter still makes Red Flasks, for 10<sprite=\"Energy\" index=0> each"));
    EXPECT_THAT(player.Texts(), Shows("-<mspace=0.6em>10.00</mspace><sprite=\"Energy\" index=0>"));

    data().tutorial = FlasksStep::ChooseOrange;
    player.Wait(0.1);
    player.Tap("Next");
    player.Tap("OK");
    EXPECT_THAT(player.Texts(), Shows("Each one costs 10 Red Flasks, as you can see here."));
    EXPECT_THAT(player.Texts(), Shows("-<mspace=0.6em>10.00</mspace><sprite=\"FlaskSheet\""));
}

TEST_F(TutorialPlay, TheGuideTurnsToTheTopicPressed)
{
    Driver& player = Start("new-player");
    player.Go("Guide");
    EXPECT_THAT(player.Texts(), Not(Shows("Mastery")));
    data().MasteryUnlocked = true;
    player.Wait(0.1);
    player.Tap("Mastery");
    EXPECT_THAT(player.Texts(), Shows("Mystical Flasks"));
    EXPECT_THAT(player.Texts(), Not(Shows("Welcome to the Guide")));
}

TEST_F(TutorialPlay, EveryPictureOfTheGuideExistsInBothLayers)
{
    for (const ContentLayer layer : {ContentLayer::Flasks, ContentLayer::Tubes}) {
        for (const GuideTopic topic : Enumerate<GuideTopic, GuideTopicCount>()) {
            const GuidePage& page = PageOf(topic);
            std::vector<GuideNote> notes{{page.picture, page.title}};
            notes.insert(notes.end(), page.diagram.begin(), page.diagram.end());
            notes.insert(notes.end(), page.sections.begin(), page.sections.end());
            for (const GuideNote& note : notes)
                EXPECT_TRUE(IsPicture(InLayer(layer, note.picture)))
                    << InLayer(layer, note.heading) << InLayer(layer, note.text);
        }
    }
}

} // namespace
} // namespace zendrik
