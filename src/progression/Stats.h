#pragma once

#include "core/Feature.h"

namespace zendrik {

/// What the crafting slots make of each item, for the crafting screen's rows and the offline credit.
class Stats : public Feature {
public:
    using Feature::Feature;

    /// One slot of `tier` uses more in a second than is in stock.
    bool FastNotAffordable(int tier) const;
    /// What the stock pays for, counted once for each slot of `tier`.
    LargeNumber NotFastProduction(int tier) const;
    /// Per second, less what the next item's slots use; `NotFastProduction` while the input is short.
    LargeNumber Production(int tier) const;
    /// `Production`, less what the automated cauldrons use.
    LargeNumber NetProduction(int tier) const;
};

} // namespace zendrik
