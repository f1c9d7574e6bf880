/*
 * Runs the Juice station of the assembly, with a row per tier and a larger panel for the selected
 * one. The selection is kept in game.assembly.JuiceSelected: pressing a row's box writes it, and
 * the panel looks it up again for each press and each Refresh. Both the rows and the panel act on
 * the same JuiceProducer objects, so a change made in one shows in the other once it is redrawn.
 */
#include "layers/screens/JuiceScreen.h"

#include "core/Maths.h"
#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/TimeText.h"
#include "core/Words.h"
#include "layers/FlasksAssembly.h"

#include <fmt/core.h>

namespace zendrik {

// Its own buttons act on its own tier, selected or not. Because a Q_OBJECT class is defined in a
// source file, JuiceScreen.moc must be included at the end.
class JuiceRow : public StationRow {
    Q_OBJECT

public:
    JuiceRow(Game& game, int tier)
        : StationRow(game, tier, AssemblyPicture::Juice), producer(game.assembly.JuiceProducers[tier])
    {
        Count.SetColor(ItemColors[tier]);
        Box.OnPress([&game, tier] { game.assembly.JuiceSelected = tier; });
        Spend.OnPress([this] { producer.AllocateJuice(); });
        IncreaseCap.OnPress([this] { producer.UpgradeCapJuice(); });
    }

    void Refresh() override
    {
        const bool working = Working.SetShown(producer.Flasks() > 0);
        Box.SetSelected(game.assembly.JuiceSelected == producer.id);
        // The box also signals a cap that can be bought, so the player can see it without
        // selecting the tier.
        Box.SetAffordable(producer.CanUpgradeCap());
        Count.SetText(Notate(producer.Juice()) + Strings::Assembly(AssemblyPicture::Juice + producer.id));
        ShowTime(producer.ProduceTime(), producer.ProduceTimeCap(), producer.PerSecond());
        // A station without flasks shows a full bar instead of the progress of a cycle.
        Fill.SetFill(working ? Methods::ProgressBarByFill(producer.ProduceTime(), producer.ProduceTimeCap()) : 1);

        Spend.SetText(fmt::format("Spend <color=purple>{}</color>:\n{}/{}", producer.FlasksPerAllocation(),
                                  producer.Flasks(), producer.Cap()));
        Spend.SetAffordable(producer.CanAllocate());
        IncreaseCap.SetText("Increase Cap:\n" + Notate(producer.Cost()) + EnergyTag());
        IncreaseCap.SetAffordable(producer.CanUpgradeCap());
    }

    WIDGET(Label, Count)
    WIDGET(Button, Spend)
    WIDGET(Button, IncreaseCap)

private:
    // Refers to an element of the assembly's own list, so that element has to stay in place for as
    // long as the row exists.
    JuiceProducer& producer;
};

JuiceScreen::JuiceScreen(Game& game) : StationScreen(game, "Juice")
{
    Tiers.Resize<JuiceRow>(TierCount, game);
    Source.SetPicture(ItemIcon(ContentLayer::Flasks, ItemPicture::Mystical));

    // These handlers ask for the producer when pressed. Storing it here would tie them to the tier
    // selected at construction.
    AllocateButton.OnPress([this] { Producer().AllocateJuice(); });
    MaxAllocateButton.OnPress([this] { Producer().MaxAllocateJuice(); });
    CapButton.OnPress([this] { Producer().UpgradeCapJuice(); });
    RefundButton.OnPress([this] { Producer().RefundMystical(); });
}

// JuiceSelected is used as an index without a check, so whatever sets it must keep it within the
// producers.
JuiceProducer& JuiceScreen::Producer() const
{
    return game.assembly.JuiceProducers[game.assembly.JuiceSelected];
}

void JuiceScreen::Refresh()
{
    const JuiceProducer& producer = Producer();
    const std::string mystical = Strings::Flask(ItemPicture::Mystical);
    const int each = producer.FlasksPerAllocation();
    // Above zero the refund button shows the time left; at zero or below it reads "Ready!".
    const double wait = producer.RefundCooldownLeft();

    // Named with its class, since a plain Refresh() would call this method again without end.
    AssemblyScreen::Refresh();
    ShowSelected(producer.id, "Juice");
    SpeedText.SetText(
        fmt::format("Juice Speed:\n{}x => {}x", Notate(producer.ProduceSpeed()), Notate(producer.ProduceSpeedNext())));

    AllocateButton.SetText(fmt::format("Spend <color=purple>{}</color> {}:\n{}/{}", each,
                                       Methods::Plural("Mystical Flask", each), producer.Flasks(), producer.Cap()));
    AllocateButton.SetAffordable(producer.CanAllocate());
    MaxAllocateButton.SetAffordable(producer.CanAllocate());
    CapButton.SetText(fmt::format("Increase{}Cap:\n{}{}", mystical, Notate(producer.Cost()), EnergyTag()));
    CapButton.SetAffordable(producer.CanUpgradeCap(), Colors::Red);
    RefundButton.SetText(
        fmt::format("Refund {}\n{}", mystical, wait > 0 ? Methods::FormatMinutesClock(wait) : "Ready!"));
}

} // namespace zendrik

#include "JuiceScreen.moc"
#include "moc_JuiceScreen.cpp"
