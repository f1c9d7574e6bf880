#include "production/Mastery.h"

namespace zendrik {
// TODO
LargeNumber Mastery::MasteryEffect(int) const
{
    return 1;
}
LargeNumber Mastery::MasteryCap(int) const
{
    return 100;
}
LargeNumber Mastery::XPGain() const
{
    return 1;
}
LargeNumber Mastery::MysticalItems() const
{
    return 0;
}
LargeNumber Mastery::MysticalEffect() const
{
    return 1;
}
int Mastery::MasterySlotsCap() const
{
    return 1;
}
int Mastery::MasterySlotsUsed() const
{
    return 0;
}
void Mastery::Update() {}
} // namespace zendrik
