#pragma once

#include "kit/Screen.h"

namespace zendrik {

class Game;

class GreekMolecule : public Screen {
    Q_OBJECT

public:
    explicit GreekMolecule(int compound);
    void Refresh() override {}

    WIDGET(Label, Symbol)
    WIDGET(Image, LargeAtom)
    WIDGET(Image, SmallAtom)
    WIDGET(Group, Diatomic)
};

/// An atom, and the molecules that begin with it.
class GreekElement : public Screen {
    Q_OBJECT

public:
    explicit GreekElement(int atom);
    void Refresh() override {}

    WIDGET(Label, Symbol)
    WIDGET(Image, Atom)
    WIDGET(Rows, GreekMolecules)
};

/// The chart of the Greek atoms and their molecules, which never changes.
class GreekScreen : public Screen {
    Q_OBJECT

public:
    explicit GreekScreen(const Game&);
    void Refresh() override {}

    WIDGET(Rows, GreekElements)
};

} // namespace zendrik
