/*
 * Fills a chart with one entry for each first atom, which holds a molecule for each second atom.
 * Texts, tints and object names are all set in the constructors, so there is nothing to refresh.
 */
#include "cylinders/screens/GreekScreen.h"

#include "cylinders/Greek.h"
#include "production/Lab.h"

namespace zendrik {

GreekMolecule::GreekMolecule(int compound)
{
    // Splits the number that `GreekElement` made with `Greek::Compound`; the first atom tints the
    // large picture, the second the small one.
    const auto [first, second] = Greek::CompoundToAtoms(compound);
    setObjectName(QString("GreekCell%1").arg(Greek::MoleculeCellId(compound)));
    Symbol.SetText(Greek::MoleculeName(compound));
    LargeAtom.SetTint(NormalInformationColors[first]);
    SmallAtom.SetTint(NormalInformationColors[second]);
    Diatomic.SetShown(Greek::IsDiatomic(compound));
}

GreekElement::GreekElement(int atom)
{
    setObjectName(QString("GreekCell%1").arg(Greek::AtomCellId(atom)));
    Symbol.SetText(GreekAlphabet[atom]);
    Atom.SetTint(NormalInformationColors[atom]);
    // Runs over all atoms, the same one included, so two different atoms meet in both orders.
    for (int second = 0; second < Greek::AtomCount; ++second)
        GreekMolecules.Add<GreekMolecule>(Greek::Compound(atom, second));
}

GreekScreen::GreekScreen(const Game&)
{
    GreekElements.Resize<GreekElement>(Greek::AtomCount);
}

} // namespace zendrik

#include "moc_GreekScreen.cpp"
