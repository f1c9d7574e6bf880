#pragma once

#include "persistence/screens/SaveTextBoxes.h"

namespace zendrik {

class Game;

/// Import and export in the running game. A screen declares it as a `WIDGET` and calls `Start`; its view imports this
/// folder and places `SaveSystemSaveSection { section: ... }`.
class SaveSystemSaveSection : public SaveTextBoxes {
public:
    using SaveTextBoxes::SaveTextBoxes;

    void Start(Game& game);
};

} // namespace zendrik
