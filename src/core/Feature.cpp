/*
 * Turns numbers, energy and items into text for the player. Settings and the active layer are read
 * from the game's records at each call, so a change of notation or layer shows in the next text
 * made.
 */
#include "core/Feature.h"

#include "core/Strings.h"

namespace zendrik {

NumberStyle NumberStyleOf(const GlobalData& settings)
{
    return {.notation = settings.notation, .mixedNotation = settings.mixedNotation, .monospace = settings.Monospace};
}

std::string Feature::Notate(LargeNumber number, Digits digits) const
{
    return Methods::Notate(Style(), number, digits);
}

std::string Feature::NotateHeld(LargeNumber held, LargeNumber goal, Digits digits) const
{
    return Methods::NotateHeld(Style(), held, goal, digits);
}

NumberStyle Feature::Style() const
{
    return NumberStyleOf(globalData());
}

std::string Feature::EnergyTag() const
{
    return Strings::Energy(layer());
}

std::string Feature::ItemTag(int picture) const
{
    return Strings::Item(layer(), picture);
}

} // namespace zendrik
