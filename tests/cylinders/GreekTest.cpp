/*
 * Checks how Greek molecules are numbered and how they raise the effect of the atoms they contain.
 */
#include "cylinders/Greek.h"

#include "core/RecordJson.h"
#include "support/GameTest.h"

namespace zendrik {
namespace {

class GreekTest : public GameTest {
protected:
    Greek greek{game};
};

TEST_F(GreekTest, MoleculesAreNamedByTheirAtomsInOrder)
{
    // Order matters, as αβ and βα differ. A doubled atom is written with ₂; "ιι" is no name and
    // yields 0.
    EXPECT_EQ(Greek::SearchMolecule("αβ"), 1);
    EXPECT_EQ(Greek::SearchMolecule("βα"), 9);
    EXPECT_EQ(Greek::SearchMolecule("ι₂"), 80);
    EXPECT_EQ(Greek::SearchMolecule("ιι"), 0);
    // Both results fit id + id / 9 + 1: 9 + 1 + 1 = 11 and 80 + 8 + 1 = 89.
    EXPECT_EQ(Greek::MoleculeCellId(9), 11);
    EXPECT_EQ(Greek::MoleculeCellId(80), 89);
}

TEST_F(GreekTest, ADiatomicMoleculeCountsDouble)
{
    data().GreekMolecules.fill(1);
    EXPECT_EQ(greek.TotalAtomsInMolecule_Multiplicative(4), 2);
    EXPECT_EQ(greek.TotalAtomsInMolecule_Additive(4), 18);

    data().GreekAtoms.fill(5);
    data().GreekMolecules[Greek::SearchMolecule("βα")] = 3;
    // Five atoms times 3 for βα times 2 for the diatomic molecule gives 30; atom 2 lacks the 3.
    EXPECT_EQ(greek.AtomEffect(0), 30);
    EXPECT_EQ(greek.AtomEffect(1), 30);
    EXPECT_EQ(greek.AtomEffect(2), 10);
}

TEST_F(GreekTest, ShortOrAbsentSavedArraysReadAsZeros)
{
    data() = FromJson<Data>(R"({"GreekAtoms": null, "GreekMolecules": [{"mantissa": 4, "exponent": 0}]})");
    EXPECT_EQ(greek.TotalAtomsInMolecule_Additive(0), 8);
    EXPECT_EQ(greek.AtomEffect(8), 0);
}

} // namespace
} // namespace zendrik
