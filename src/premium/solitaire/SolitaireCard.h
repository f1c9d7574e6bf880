#pragma once

namespace zendrik {

enum class Suit { Diamonds, Spades, Hearts, Clubs };

constexpr int SuitCount = 4;
constexpr int CardsInSuit = 13;
constexpr int DeckSize = SuitCount * CardsInSuit;

struct SolitaireCard {
    static constexpr int Ace = 0;
    static constexpr int King = 12;

    static constexpr SolitaireCard WithID(int id) { return {static_cast<Suit>(id / CardsInSuit), id % CardsInSuit}; }
    constexpr int ID() const { return static_cast<int>(suit) * CardsInSuit + Number; }
    constexpr bool IsBlack() const { return suit == Suit::Spades || suit == Suit::Clubs; }
    /// Whether this card may lie on `below` in a column.
    constexpr bool Follows(SolitaireCard below) const
    {
        return below.IsBlack() != IsBlack() && below.Number == Number + 1;
    }
    bool operator==(const SolitaireCard&) const = default;

    Suit suit = Suit::Diamonds;
    /// From `Ace` to `King`.
    int Number = Ace;
    /// Face down: the card's back faces the player.
    bool FacingFront = true;
};

} // namespace zendrik
