#pragma once

#include "core/Controller.h"
#include "core/Game.h"
#include "core/Notation.h"

#include <string>

namespace zendrik {

/// What rules and screens alike need at hand: the game, its live records, and the active layer's texts.
class Feature {
public:
    explicit Feature(Game& game) : game(game) {}
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

protected:
    ~Feature() = default;

    Data& data() const { return *game.controller.data; }
    GlobalData& globalData() const { return game.controller.globalData; }
    PremiumData& premiumData() const { return game.controller.premiumData; }
    ContentLayer layer() const { return data().ItemPromotion; }

    /// `number` in the player's notation.
    std::string Notate(LargeNumber number, Digits digits = {}) const;
    /// `held` beside `goal`, in the player's notation: see `Methods::NotateHeld`.
    std::string NotateHeld(LargeNumber held, LargeNumber goal, Digits digits = {}) const;
    NumberStyle Style() const;
    std::string EnergyTag() const;
    /// `picture` is a tier or an `ItemPicture`.
    std::string ItemTag(int picture) const;
    /// The tier's tag, or the lock's while the player has never reached that tier.
    std::string KnownItemTag(int tier) const { return ItemTag(ItemSprite(tier)); }
    /// The tier's picture, or the lock's while the player has never reached that tier.
    int ItemSprite(int tier) const { return ItemSpriteCustom(tier, data().HighestResearch); }

    Game& game;
};

NumberStyle NumberStyleOf(const GlobalData& settings);

} // namespace zendrik
