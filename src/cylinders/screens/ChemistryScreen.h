#pragma once

#include "kit/Screen.h"

namespace zendrik {

class Game;

/// The periodic table, which is filled once and never changes.
class ChemistryScreen : public Screen {
    Q_OBJECT

public:
    explicit ChemistryScreen(const Game& game);
    void Refresh() override {}

    WIDGET(Group, TablePanel)
    WIDGET(Rows, Columns)
    WIDGET(Rows, Legend)
    WIDGET(Rows, StateLegend)
};

} // namespace zendrik
