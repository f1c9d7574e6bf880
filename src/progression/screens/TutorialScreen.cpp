/*
 * Words the current tutorial step and puts its window where it covers as little as possible of
 * what the step is about. Refresh reads the step from game.tutorial and calls ShowStep only when
 * the step or its astray state has changed, which publishes new object names through stepChanged.
 * Arrange takes the obstacles' rectangles and looks for a place, and panelChanged announces the
 * result. Once the player drags or resizes the window, Arrange only keeps it inside the canvas
 * until another step comes.
 */
#include "progression/screens/TutorialScreen.h"

#include "core/Maths.h"
#include "progression/Tutorial.h"
#include "progression/UnlockEngine.h"
#include "ui/screens/SideBarRow.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

constexpr Vector2 FirstSize{.x = 300, .y = 140};
/// Where the window would cover what a step is about, it makes do with this.
constexpr Vector2 CompactSize{.x = 210, .y = 130};

QStringList NamesOf(const TutorialStep::Controls& controls)
{
    QStringList names;
    for (const char* control : controls) {
        // Null entries are passed over, since a QString made from one would be an empty name.
        if (control)
            names << control;
    }
    return names;
}

/// An entry in a closed group is reached by way of that group.
QStringList SlideOf(const TutorialStep& step)
{
    QStringList names = NamesOf(step.slide);
    // Order matters, as the slide points at the first name that is shown: the step's own controls,
    // then the entry, then its group, and so on up to an entry without a parent.
    for (std::optional<NavEntry> entry = step.entry; entry; entry = NavigationTree[*entry].parent)
        names << SideBarRow::ControlName(*entry);
    return names;
}

Region RegionOf(const QRectF& rectangle)
{
    return {.position = {rectangle.x(), rectangle.y()}, .size = {rectangle.width(), rectangle.height()}};
}

} // namespace

TutorialScreen::TutorialScreen(Game& game) : FeatureScreen(game)
{
    window.size = chosenSize = FirstSize;
    TutorialOkButton.SetText("OK");
    TutorialOkButton.OnPress([&game] { game.tutorial.Next(); });
}

void TutorialScreen::Refresh()
{
    const Tutorial& tutorial = game.tutorial;
    const TutorialStep& step = tutorial.Step();
    const bool astray = tutorial.IsAstray();
    // Steps are told apart by address, so Step() has to return a reference to the same object for
    // as long as the step lasts.
    if (&step != shownStep || astray != shownAstray)
        ShowStep(step, astray);

    // The Flasks tutorial's last word names the Energy at which Prestige opens.
    TutorialText.SetText(astray ? step.needs->nag
                                : fmt::format(fmt::runtime(tutorial.Text()),
                                              Notate(UnlockThreshold(UnlockId::Prestige, ContentLayer::Flasks))));
    TutorialOkButton.SetShown(tutorial.OffersOk());
    BlackScreen.SetShown(tutorial.HasBackdrop());
    if (TutorialFill.SetShown(step.task == TutorialTask::Reach)) {
        const auto [amount, capacity] = tutorial.Progress();
        TutorialFill.SetFill(Methods::ProgressToGoal(amount, capacity));
    }
}

void TutorialScreen::ShowStep(const TutorialStep& step, bool astray)
{
    // Has to run before shownStep is overwritten. A change of the astray state alone keeps the
    // player's placement; a new step gives it up.
    placedByPlayer = placedByPlayer && &step == shownStep;
    shownStep = &step;
    shownAstray = astray;

    const TutorialScript& script = game.tutorial.Script();
    TutorialTitleText.SetText(fmt::format("[{}/{}] {}", data().tutorial, script.steps.size() - 1, script.name));
    TutorialHint.SetText(astray ? "" : step.hint);
    TutorialPicture.SetPicture(astray ? "glyphs/warning" : step.picture);
    slide = astray ? QStringList() : SlideOf(step);
    keepClear = astray ? QStringList() : NamesOf(step.keepClear);
    emit stepChanged();
}

void TutorialScreen::Arrange(QSizeF canvas, QRectF room, const QVariantList& obstacles)
{
    window.area = {canvas.width(), canvas.height()};
    // Only the first call centres the window: in a room centred on (400, 300), one of 300 by 140
    // starts at (250, 230).
    if (!std::exchange(arranged, true))
        window.position = Vector2{room.center().x(), room.center().y()} - window.size / 2;
    window.PositionValidator();

    if (!placedByPlayer) {
        std::vector<Region> regions;
        for (const QVariant& obstacle : obstacles)
            regions.push_back(RegionOf(obstacle.toRectF()));
        // An earlier call may have left the compact size, so each search starts again from the
        // chosen one.
        window.size = chosenSize;
        window.PositionValidator();
        // Copied before StepAside moves the window, so that both sizes set out from the same
        // place.
        DraggableWindow compact = window;
        const double covered = window.StepAside(regions, RegionOf(room));
        if (covered > 0 && (chosenSize.x > CompactSize.x || chosenSize.y > CompactSize.y)) {
            // Neither side grows: a chosen 300 by 120 becomes 210 by 120.
            compact.size = {std::min(chosenSize.x, CompactSize.x), std::min(chosenSize.y, CompactSize.y)};
            compact.PositionValidator();
            // On a tie the larger window stays.
            if (compact.StepAside(regions, RegionOf(room)) < covered)
                window = compact;
        }
    }
    emit panelChanged();
}

void TutorialScreen::Move(QPointF movement)
{
    placedByPlayer = true;
    window.OnMove({movement.x(), movement.y()});
    emit panelChanged();
}

void TutorialScreen::Resize(QPointF movement)
{
    placedByPlayer = true;
    window.OnResize({movement.x(), movement.y()});
    // OnResize applies its own limits, so dragging a compact window 210 wide makes it at least 250
    // wide, and that becomes the chosen size.
    chosenSize = window.size;
    emit panelChanged();
}

TutorialStripScreen::TutorialStripScreen(Game& game) : FeatureScreen(game)
{
    SkipTutorialButton.SetText("Skip Tutorial");
    SkipTutorialButton.OnPress([&game] { game.tutorial.Skip(); });
}

} // namespace zendrik

#include "moc_TutorialScreen.cpp"
