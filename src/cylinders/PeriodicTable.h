#pragma once

#include "core/Color.h"

#include <string>
#include <vector>

namespace zendrik {

class Chemistry;

struct PeriodicTableElement {
    enum class State { Solid, Liquid, Gas };
    enum class Type {
        AlkakiMetal,
        AklaineEarthMetal,
        Lanthanoid,
        Actinoid,
        TransitionMetal,
        OtherMetal,
        Metalloid,
        OtherNonMetal,
        Halogen,
        NobleGas,
        Unknown,
    };

    /// The side of a cell, in the units of `AtomSide`.
    static constexpr double CellSide = 50;

    /// Fills the cell from the record at its place.
    void StartAtom(const Chemistry& chemistry);
    double AtomSide() const;

    /// The column, from 1 to 18.
    int Period = 0;
    /// From 1, at the top of its own column.
    int Row = 0;
    /// From 1, at the top of the whole table.
    int Shell = 0;

    std::string Symbol;
    std::string Name;
    std::string ElectronConfiguration;
    std::string ElectronConfigurationSemantic;
    int AtomicNumber = 0;
    State state = State::Solid;
    Type type = Type::Unknown;
    Color atomColor;
};

struct PeriodicTableColumn {
    /// The group in its three notations: "11\nIB\n1B".
    std::string InfoText() const;

    /// From 1 to 18.
    int period = 0;
    int rows = 0;
    int typeNumber = 0;
    char type = 'A';
    /// From the top down.
    std::vector<PeriodicTableElement> elements;
};

} // namespace zendrik
