#pragma once

#include "core/screens/FeatureScreen.h"
#include "ui/NavigationTree.h"

namespace zendrik {

/// One entry of the side bar.
class SideBarRow : public FeatureScreen {
    Q_OBJECT

public:
    SideBarRow(Game& game, NavEntry entry);
    void Refresh() override;

    /// The object name of an entry's control, by which the tutorial and the tests find it.
    static QString ControlName(NavEntry entry);

    WIDGET(Button, Entry)
    WIDGET(Image, Icon)
    WIDGET(Number, Depth)
    /// In layout units.
    WIDGET(Number, Indent)
    WIDGET(Group, Green)
    WIDGET(Group, Blue)
    WIDGET(Group, Red)
    WIDGET(Group, ExpandedArrow)
    WIDGET(Group, CollapsedArrow)

private:
    std::string IconPicture() const;
    std::string Title() const;
    std::string ResearchTitle() const;
    std::string BoostersTitle() const;
    std::string ItemAcceleratorsTitle() const;
    std::string PrestigeTitle() const;

    const NavEntry entry;
};

} // namespace zendrik
