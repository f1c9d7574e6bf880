#pragma once

#include "core/Items.h"

#include <string>
#include <string_view>

/// The words and rich-text tags that many labels share.
namespace zendrik::Strings {

inline constexpr const char* FlasksString = "Flasks";
inline constexpr const char* TubesString = "Tubes";
inline constexpr const char* CylindersString = "Cylinders";
inline constexpr const char* NewLineString = "\n";
inline constexpr const char* TabString = "\t";
inline constexpr const char* SpaceString = " ";
inline constexpr const char* ExplanationMark = "!";
inline constexpr const char* Negative = "-";
inline constexpr const char* Plus = "+";
inline constexpr const char* Empty = "";
inline constexpr const char* Zero = "0";
inline constexpr const char* PerSecond = "/s";
inline constexpr const char* SubTwo = "₂";

inline constexpr const char* Accelerator = R"(<sprite="Accelerator" index=0>)";
inline constexpr const char* GreenEnergyAccelerator = R"(<sprite="EnergyAccelerator" index=0>)";
inline constexpr const char* BlueEnergyAccelerator = R"(<sprite="BlueEnergyAccelerator" index=0>)";
inline constexpr const char* RedEnergyAccelerator = R"(<sprite="RedEnergyAccelerator" index=0>)";
inline constexpr const char* SkillShard = R"(<sprite="skillshard" index=0>)";
inline constexpr const char* GreenEnergy = R"(<sprite="Energy" index=0>)";
inline constexpr const char* BlueEnergy = R"(<sprite="BlueEnergy" index=0>)";
inline constexpr const char* RedEnergy = R"(<sprite="RedEnergy" index=0>)";
inline constexpr const char* DarkGreenEnergy = R"(<sprite="darkenergy" index=0>)";
inline constexpr const char* DarkBlueEnergy = R"(<sprite="darkblueenergy" index=0>)";
inline constexpr const char* DarkGreenMatter = R"(<sprite="darkmatter" index=0>)";
inline constexpr const char* DarkBlueMatter = R"(<sprite="darkbluematter" index=0>)";
inline constexpr const char* Diamond = R"(<sprite="Diamonds" index=0>)";

/// "Flasks". Like everything that takes a layer, empty for a layer that does not exist.
std::string LayerName(ContentLayer layer);
/// "Flask"
std::string LayerNameSingular(ContentLayer layer);
/// "Green Energy"
std::string EnergyColor(ContentLayer layer);
std::string Energy(ContentLayer layer);
std::string EnergyAccelerator(ContentLayer layer);

std::string Sprite(std::string_view sheet, int index = 0);

/// `picture` is a tier or an `ItemPicture`; `ItemSpriteCustom` gives the lock for a tier not yet reached.
std::string Item(ContentLayer layer, int picture);
std::string Flask(int picture);
std::string Tube(int picture);
std::string Cylinder(int picture);

std::string Assembly(int picture);
std::string Planet(int picture);
std::string ShardSheet(int picture);
/// Colour 0 is red; the others have no tint.
std::string Particles(int color);

/// `text` and a diamond, in the diamond colour, which is left open for whatever follows.
std::string Diamonds(std::string_view text);
/// "0", then "I" to "X"; empty for any other number.
std::string Roman(int number);

} // namespace zendrik::Strings
