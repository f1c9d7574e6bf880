#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// What the Assembly's three pages share: the title, the free mystical flasks, the charge and a row for each tier.
class AssemblyScreen : public FeatureScreen {
    Q_OBJECT

public:
    AssemblyScreen(Game& game, const std::string& page);
    void Refresh() override;

    WIDGET(Label, TitleText)
    WIDGET(Label, MysticalText)
    WIDGET(Button, ChargeButton)
    WIDGET(Rows, Tiers)

private:
    void RefreshCharge();
};

/// What a producer's and a processor's row share.
class StationRow : public FeatureScreen {
    Q_OBJECT

public:
    /// `pictures` is the `AssemblyPicture` of what the station makes.
    StationRow(Game& game, int tier, int pictures);

    WIDGET(Button, Box)
    WIDGET(Image, Icon)
    WIDGET(Image, Glow)
    WIDGET(Image, Fill)
    WIDGET(Label, Time)
    WIDGET(Group, Working)
    /// The cycles are too quick to see.
    WIDGET(Group, Flowing)

protected:
    void ShowTime(LargeNumber elapsed, LargeNumber cycle, LargeNumber perSecond);
};

/// A page of stations, of which the selected one stands large on the bench.
class StationScreen : public AssemblyScreen {
    Q_OBJECT
    Q_PROPERTY(QObject* Selected MEMBER selected NOTIFY selectedChanged)

public:
    using AssemblyScreen::AssemblyScreen;

    WIDGET(Label, SelectedTitle)
    /// What goes into the selected station.
    WIDGET(Image, Source)

signals:
    void selectedChanged();

protected:
    void ShowSelected(int tier, const char* product);

private:
    QObject* selected = nullptr;
};

/// `picture` is an `AssemblyPicture` plus a tier.
std::string AssemblyIcon(int picture);

} // namespace zendrik
