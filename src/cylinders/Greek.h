#pragma once

#include "core/Feature.h"

#include <string_view>
#include <vector>

namespace zendrik {

constexpr auto GreekAlphabet = Table<const char*>({"α", "β", "γ", "δ", "ε", "ζ", "η", "θ", "ι"});

/// What each atom is meant to boost. No formula reads an atom's effect, and no screen shows these.
constexpr auto GreekAlphabetEffectNames =
    Table<const char*>({"Research Speed", "Crafting Speed", "Energy", "Atom Duplication", "Element Researching",
                        "PToE Compound Processing", "Physics XP", "<space related>", "Math Speed"});

/// Nine atoms, and a molecule for each ordered pair of them.
class Greek : public Feature {
public:
    static constexpr int AtomCount = GreekAlphabet.Length;

    using Feature::Feature;

    static constexpr int Compound(int first, int second) { return AtomCount * first + second; }
    static constexpr std::pair<int, int> CompoundToAtoms(int compound)
    {
        return {compound / AtomCount, compound % AtomCount};
    }
    static bool IsDiatomic(int compound);
    /// "αβ", "βα" or "α₂".
    static std::string MoleculeName(int compound);
    /// 0 for a name that no molecule has.
    static int SearchMolecule(std::string_view name);

    // The cells are numbered row by row, each atom before the molecules that begin with it.
    static constexpr int AtomCellId(int atom) { return (AtomCount + 1) * atom; }
    static int MoleculeCellId(int compound);

    LargeNumber AtomEffect(int atom) const
    {
        return data().GreekAtoms[atom] * TotalAtomsInMolecule_Multiplicative(atom);
    }
    LargeNumber TotalAtomsInMolecule_Multiplicative(int atom) const;
    LargeNumber TotalAtomsInMolecule_Additive(int atom) const;

private:
    /// For each kind of molecule that has the atom, how many of the atom are bound in it.
    std::vector<LargeNumber> BoundAtoms(int atom) const;
};

} // namespace zendrik
