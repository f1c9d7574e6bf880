/*
 * Mirrors the solitaire table into widgets and hands the player's gestures back to it. The rows
 * are built once, one for a card id, and on Refresh a row looks up where its id lies now and
 * publishes the pile, the position and the held state. Gestures pass that id to the same table, so
 * no row keeps a copy of the deal.
 */
#include "premium/screens/CardTableScreen.h"

#include "app/Application.h"
#include "core/Pictures.h"
#include "premium/solitaire/Solitaire.h"

namespace zendrik {
namespace {

// Indexed by a card number that counts from 0: 0 gives A, 9 gives 10 and 12 gives K.
constexpr auto RankTexts = Table<const char*>({"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"});
constexpr Color Black{0, 0, 0};

} // namespace

PlayingCardRow::PlayingCardRow(Game& game, SolitaireTable& table, int id) : FeatureScreen(game), table(table), id(id)
{
    // Suit and number follow from the id alone, so the pictures and colours are set here once and
    // Refresh leaves them be.
    const SolitaireCard card = SolitaireCard::WithID(id);
    setObjectName(QString("Card%1").arg(id));
    Card.SetPicture(SheetPicture("cards", id));
    SimpleCard.SetPicture(card.IsBlack() ? "cards/light" : "cards/dark");
    SuitSymbol.SetPicture(SheetPicture("suits", static_cast<int>(card.suit)));
    SuitSymbol.SetTint(card.IsBlack() ? Black : Colors::White);
    BigNumber.SetText(RankTexts[card.Number]);
    BigNumber.SetColor(card.IsBlack() ? Black : Colors::White);
}

void PlayingCardRow::Refresh()
{
    // A card found in no pile is hidden, and the early return keeps the empty place from being
    // dereferenced.
    const std::optional<CardPlace> place = table.piles.Find(id);
    if (!SetShown(place.has_value()))
        return;
    const Pile& pile = table.piles.PileAt(*place);
    Kind.SetValue(static_cast<int>(place->kind));
    PileNumber.SetValue(place->pile);
    Index.SetValue(place->index);
    PileSize.SetValue(static_cast<int>(pile.size()));
    FaceDownInPile.SetValue(FaceDownCount(pile));
    FaceUp.SetShown(!table.piles.CardAt(*place).FacingFront);
    SimpleCard.SetShown(globalData().SimpleCards);

    // The held place marks the start of a run that reaches to the end of its pile. With index 4
    // held, the card at 6 of that pile gets 2, while the card at 3 gets -1.
    const std::optional<CardPlace> held = table.HeldPlace();
    const bool inHand = held && &table.piles.PileAt(*held) == &pile && place->index >= held->index;
    IndexInHand.SetValue(inHand ? place->index - held->index : -1);
}

void PlayingCardRow::Drag()
{
    table.Drag(id);
}

void PlayingCardRow::Release(const QList<int>& foundations, const QList<int>& columns)
{
    // Turns the lists into one flag for each foundation and column. Duplicates and numbers out of
    // range have no effect, and empty lists leave no target.
    DropTargets touched;
    for (int suit = 0; suit < SuitCount; ++suit)
        touched.foundations[suit] = foundations.contains(suit);
    for (int column = 0; column < ColumnCount; ++column)
        touched.columns[column] = columns.contains(column);
    table.Release(id, touched);
}

void PlayingCardRow::Click()
{
    if (doubleClick.Click(game.app.realTime))
        table.DoubleClick(id);
}

CardTableScreen::CardTableScreen(Application& app) : FeatureScreen(*app.game), table(app.solitaire->table)
{
    Cards.Resize<PlayingCardRow>(DeckSize, game, table);
    DrawButton.OnPress([this] { table.Draw(); });
}

void CardTableScreen::Refresh()
{
    Cards.Refresh();
    StockSize.SetText(std::to_string(table.piles.Stock.size()));
    WasteSize.SetText(std::to_string(table.piles.Waste.size()));
    Shuffle.Follow(table.TimesShuffled());
}

} // namespace zendrik

#include "moc_CardTableScreen.cpp"
