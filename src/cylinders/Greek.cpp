/*
 * Converts between a molecule's index, its two atoms, its name and its cell, and totals the atoms
 * bound in molecules. An index is 9 * first + second, so 11 stands for atoms 1 and 2, "βγ". The
 * totals share BoundAtoms and differ in how they fold its amounts.
 */
#include "cylinders/Greek.h"

#include "core/Strings.h"

#include <functional>
#include <numeric>

namespace zendrik {

bool Greek::IsDiatomic(int compound)
{
    const auto [first, second] = CompoundToAtoms(compound);
    return first == second;
}

std::string Greek::MoleculeName(int compound)
{
    const auto [first, second] = CompoundToAtoms(compound);
    return std::string(GreekAlphabet[first]) + (IsDiatomic(compound) ? Strings::SubTwo : GreekAlphabet[second]);
}

int Greek::SearchMolecule(std::string_view name)
{
    for (int compound = 0; compound < GreekMoleculeCount; ++compound) {
        if (MoleculeName(compound) == name)
            return compound;
    }
    // This is also the index of "α₂", so the result alone does not tell an unknown name from that
    // molecule.
    return 0;
}

int Greek::MoleculeCellId(int compound)
{
    const auto [first, second] = CompoundToAtoms(compound);
    // Each row holds the atom and then its nine molecules: compound 11 is in cell 10 + 1 + 2 = 13.
    return AtomCellId(first) + 1 + second;
}

LargeNumber Greek::TotalAtomsInMolecule_Multiplicative(int atom) const
{
    const std::vector<LargeNumber> amounts = BoundAtoms(atom);
    // One molecule kind with an amount of 0 makes the whole product 0, and AtomEffect with it.
    return std::accumulate(amounts.begin(), amounts.end(), LargeNumber(1), std::multiplies());
}

LargeNumber Greek::TotalAtomsInMolecule_Additive(int atom) const
{
    const std::vector<LargeNumber> amounts = BoundAtoms(atom);
    return std::accumulate(amounts.begin(), amounts.end(), LargeNumber(0));
}

std::vector<LargeNumber> Greek::BoundAtoms(int atom) const
{
    std::vector<LargeNumber> amounts;
    for (int compound = 0; compound < GreekMoleculeCount; ++compound) {
        const auto [first, second] = CompoundToAtoms(compound);
        // A diatomic molecule matches on both sides but is added once, with its amount doubled.
        if (first == atom || second == atom)
            amounts.push_back(data().GreekMolecules[compound] * (IsDiatomic(compound) ? 2 : 1));
    }
    return amounts;
}

} // namespace zendrik
