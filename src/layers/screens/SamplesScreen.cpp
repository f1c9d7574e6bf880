/*
 * Runs the Samples station, where Juice of a tier is processed into Samples of that tier. Each row
 * works on its own tier, while the panel works on game.assembly.SampleSelected, which the row
 * boxes set. Rows and panel only read the processors for display; pressing and holding go through
 * the assembly, which is told the tier. Refresh redraws both from the same processors.
 */
#include "layers/screens/SamplesScreen.h"

#include "core/Maths.h"
#include "core/Strings.h"
#include "core/Words.h"
#include "layers/FlasksAssembly.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

// A process under way counts as ready even if the Juice left would not pay for another, so the
// button keeps its amber tint during the cycle.
bool IsReady(const SampleProcessor& processor)
{
    return processor.Processing() || processor.Affordable();
}

// Juice pictures follow one another by tier, so the processor's id is the offset from the first.
// SampleTag works in the same way.
std::string JuiceTag(const SampleProcessor& processor)
{
    return Strings::Assembly(AssemblyPicture::Juice + processor.id);
}

std::string SampleTag(const SampleProcessor& processor)
{
    return Strings::Assembly(AssemblyPicture::Sample + processor.id);
}

} // namespace

class SampleRow : public StationRow {
    Q_OBJECT

public:
    SampleRow(Game& game, int tier)
        : StationRow(game, tier, AssemblyPicture::Sample), processor(game.assembly.SampleProcessors[tier])
    {
        Box.OnPress([&game, tier] { game.assembly.SampleSelected = tier; });
        Process.OnPress([&game, tier] { game.assembly.Process(tier); });
        // Hold names a tier but Release does not, so letting go ends whichever hold the assembly
        // has.
        Process.OnHold([&game, tier] { game.assembly.Hold(tier); }, [&game] { game.assembly.Release(); });
    }

    void Refresh() override
    {
        // Read once, so the time text and the bar are measured against the same cycle.
        const LargeNumber cycle = processor.ProduceTimeCap();
        Working.SetShown(processor.Processing());
        Box.SetSelected(game.assembly.SampleSelected == processor.id);
        Juice.SetText(Notate(processor.Juice()) + JuiceTag(processor));
        Samples.SetText(Notate(processor.Samples()) + SampleTag(processor));
        ShowTime(processor.ProcessTime(), cycle, processor.PerSecond());
        Fill.SetFill(Methods::ProgressBarByFill(processor.ProcessTime(), cycle));
        Process.SetText("Process Juice\n-" + Notate(SampleProcessor::JuiceCost) + JuiceTag(processor));
        Process.SetTint(IsReady(processor) ? Colors::Amber : Colors::White);
    }

    WIDGET(Label, Juice)
    WIDGET(Label, Samples)
    WIDGET(Button, Process)

private:
    // Read-only, unlike the producer in a Juice row: work is started through the assembly.
    const SampleProcessor& processor;
};

SamplesScreen::SamplesScreen(Game& game) : StationScreen(game, "Samples")
{
    // The handlers capture this name by reference, which binds them to the assembly itself and not
    // to the local name. They therefore go on working after the constructor returns, as long as
    // game.assembly exists.
    FlasksAssembly& assembly = game.assembly;
    Tiers.Resize<SampleRow>(TierCount, game);

    // The selection is read when the handler runs, so the button follows the row picked last.
    ProcessButton.OnPress([&assembly] { assembly.Process(assembly.SampleSelected); });
    ProcessButton.OnHold([&assembly] { assembly.Hold(assembly.SampleSelected); }, [&assembly] { assembly.Release(); });
    AutomateButton.OnPress([&assembly] { assembly.SampleProcessors[assembly.SampleSelected].ManageAutomateSample(); });
}

void SamplesScreen::Refresh()
{
    const SampleProcessor& processor = game.assembly.SampleProcessors[game.assembly.SampleSelected];

    AssemblyScreen::Refresh();
    ShowSelected(processor.id, "Sample");
    // The source picture changes with the tier, so it is set here and not in the constructor.
    Source.SetPicture(AssemblyIcon(AssemblyPicture::Juice + processor.id));

    ProcessButton.SetText(fmt::format("Process Juice\n-{}{}\n+{}{}", Notate(SampleProcessor::JuiceCost),
                                      JuiceTag(processor), Notate(processor.Reward()), SampleTag(processor)));
    ProcessButton.SetTint(IsReady(processor) ? Colors::Amber : Colors::Red);
    // Before the purchase the label shows the price, afterwards whether automation is on.
    AutomateButton.SetText(processor.AutomationBought()
                               ? "Automate: " + Methods::OnOff(processor.AutomationOn())
                               : "Automate:\n" + Notate(processor.AutomateCost()) + EnergyTag());
    // Automation that is running counts as affordable, so the button stays lit when there is
    // nothing left to buy.
    AutomateButton.SetAffordable(processor.AutomationOn() || processor.CanBuyAutomation(), Colors::Red);
}

} // namespace zendrik

#include "SamplesScreen.moc"
#include "moc_SamplesScreen.cpp"
