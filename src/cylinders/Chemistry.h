#pragma once

#include "cylinders/PeriodicTable.h"
#include "platform/Platform.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zendrik {

/// The periodic table, built from its data file.
class Chemistry {
public:
    static constexpr int ShellCount = 7;

    /// Temperatures are in kelvin, energies in electronvolts.
    struct ElementsJson {
        std::optional<std::string> name;
        std::optional<std::string> symbol;
        std::optional<std::string> category;
        std::optional<std::string> phase;
        std::optional<std::string> electron_configuration;
        std::optional<std::string> electron_configuration_semantic;
        double atomic_mass = 0;
        double density = 0;
        double boil = 0;
        double melt = 0;
        double molar_heat = 0;
        double electron_affinity = 0;
        double electronegativity_pauling = 0;
        int xpos = 0;
        int ypos = 0;
        int number = 0;
        std::vector<double> ionization_energies;
        std::vector<int> shells;
    };

    /// If the file is missing or damaged, the table has no columns and the log says why.
    explicit Chemistry(const Platform& platform);

    // Each answers from the first record at that place; without one, or for an unknown `type`, with an empty value.
    /// Has no value if the record lacks the member.
    std::optional<std::string> ElementsSearch_String(std::string_view type, int xpos, int ypos) const;
    double ElementsSearch_Double(std::string_view type, int xpos, int ypos) const;
    int ElementsSearch_Int(std::string_view type, int xpos, int ypos) const;
    std::vector<int> ElementsSearch_IntArray(std::string_view type, int xpos, int ypos) const;
    std::vector<double> ElementsSearch_DoubleArray(std::string_view type, int xpos, int ypos) const;

    std::vector<ElementsJson> elementsFromJson;
    std::vector<PeriodicTableColumn> columns;

private:
    void BuildColumns();
};

} // namespace zendrik
