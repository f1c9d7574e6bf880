/*
 * Declares the Warehouse screen, which adds one combined sector to the assembly's tiers.
 */
#pragma once

#include "layers/screens/AssemblyScreen.h"

namespace zendrik {

class WarehouseScreen : public AssemblyScreen {
    Q_OBJECT

public:
    explicit WarehouseScreen(Game& game);
    void Refresh() override;

    /// Holds one row.
    WIDGET(Rows, FireSector)
};

} // namespace zendrik
