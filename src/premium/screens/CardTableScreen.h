#pragma once

#include "core/screens/FeatureScreen.h"
#include "ui/InputWidgets.h"

namespace zendrik {

class SolitaireTable;

/// One of the 52 cards. It keeps its identity from deal to deal, so that its view can glide wherever it goes.
class PlayingCardRow : public FeatureScreen {
    Q_OBJECT

public:
    PlayingCardRow(Game& game, SolitaireTable& table, int id);
    void Refresh() override;

    Q_INVOKABLE void Drag();
    /// Takes the numbers of the foundations and of the columns that the card touches.
    Q_INVOKABLE void Release(const QList<int>& foundations, const QList<int>& columns);
    Q_INVOKABLE void Click();

    WIDGET(Image, Card)
    WIDGET(Image, SimpleCard)
    WIDGET(Image, SuitSymbol)
    WIDGET(Label, BigNumber)
    WIDGET(Group, FaceUp)

    /// A `PileKind`.
    WIDGET(Number, Kind)
    WIDGET(Number, PileNumber)
    WIDGET(Number, Index)
    WIDGET(Number, PileSize)
    WIDGET(Number, FaceDownInPile)
    /// The card's place in the run that the player holds, or -1.
    WIDGET(Number, IndexInHand)

private:
    SolitaireTable& table;
    int id;
    DoubleClick doubleClick;
};

/// The cards and the stock.
class CardTableScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit CardTableScreen(Application& app);
    void Refresh() override;

    WIDGET(Rows, Cards)
    WIDGET(Button, DrawButton)
    WIDGET(Label, StockSize)
    WIDGET(Label, WasteSize)
    WIDGET(Cue, Shuffle)

private:
    SolitaireTable& table;
};

} // namespace zendrik
