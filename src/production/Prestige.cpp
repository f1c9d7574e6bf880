#include "production/Prestige.h"

namespace zendrik {
// TODO
LargeNumber Prestige::PrestigeGains(ContentLayer, LargeNumber) const
{
    return 1;
}
LargeNumber Prestige::PrestigeApproxTotal() const
{
    return 1;
}
LargeNumber Prestige::PassiveGains() const
{
    return 0;
}
bool Prestige::HasPassiveGains() const
{
    return false;
}
LargeNumber Prestige::PrestigeEffect(ContentLayer, LargeNumber) const
{
    return 1;
}
LargeNumber Prestige::CraftingSpeed(ContentLayer, LargeNumber) const
{
    return 1;
}
LargeNumber Prestige::PrestigeCooldown() const
{
    return 60;
}
bool Prestige::CanPrestige() const
{
    return false;
}
bool Prestige::HasAutoPrestige() const
{
    return false;
}
void Prestige::PrestigeConfirm() {}
void Prestige::PrestigeChoose() {}
void Prestige::SoftPrestige() {}
void Prestige::Update() {}
} // namespace zendrik
