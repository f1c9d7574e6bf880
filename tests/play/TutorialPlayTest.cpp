#include "drive/ItemSearch.h"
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

private:
    QQuickItem* Find(const std::string& name) const
    {
        return FirstItemNamed(*driver->window.rootObject(), name.c_str());
    }
    QRectF Place(const QQuickItem& item) const { return PartInSight(item, *driver->window.rootObject()); }
    QRectF Place(const std::string& name) const { return Find(name) ? Place(*Find(name)) : QRectF(); }

    /// Of the words on the screen, not those of the tutorial itself.
    void ExpectNoWordsUnder(const QQuickItem& item) const
    {
        QQuickItem& root = *driver->window.rootObject();
        const QQuickItem* tutorial = Find("TutorialPanel")->parentItem();
        const QRectF place = Place(item).adjusted(1, 1, -1, -1);
        for (QQuickItem* words : ShownItems(root)) {
            const QString text = words->property("text").toString();
            if (!words->inherits("zendrik::RichText") || text.isEmpty() || tutorial->isAncestorOf(words))
                continue;
            // Where its letters are, not the whole of its box.
            QRectF letters;
            QMetaObject::invokeMethod(words, "WordsPlace", Q_RETURN_ARG(QRectF, letters));
            EXPECT_FALSE((Place(*words) & words->mapRectToItem(&root, letters)).intersects(place))
                << item.objectName().toStdString() << " on " << text.toStdString();
        }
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
        for (const char* kept : step.keepClear) {
            if (kept && !game().tutorial.IsAstray()) {
                EXPECT_FALSE(Place("TutorialPanel").intersects(Place(kept))) << kept;
            }
        }
        EXPECT_TRUE(ReachablePoint(*driver->window.rootObject(), *Find("SkipTutorialButton")));

        // The arrow looks for a place off the words once the screen has settled, a shorter one where a whole one
        // finds none, as beside the arena's kill bar on a small screen.
        if (Find("TutorialArrow")) {
            driver->Wait(1.2);
            const QQuickItem& arrow = *Find("TutorialArrow");
            const auto* finder = arrow.parentItem()->property("words").value<QObject*>();
            EXPECT_GE(finder->property("clearLane").toInt(), 0);
            ExpectNoWordsUnder(arrow);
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
        {39, wait},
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
