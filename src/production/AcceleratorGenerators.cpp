#include "production/NewAccelerators.h"

namespace zendrik {

bool NewAccelerators::CanBuyGenerator(AcceleratorRow row) const
{
    return !Record(row).GeneratorUnlocked && data().Fire >= GeneratorCost(row);
}

void NewAccelerators::BuyGenerator(AcceleratorRow row)
{
    if (!CanBuyGenerator(row))
        return;
    data().Fire -= GeneratorCost(row);
    MutableRecord(row).GeneratorUnlocked = true;
}

void NewAccelerators::Update() {} // TODO

} // namespace zendrik
