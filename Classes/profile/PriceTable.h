#pragma once
// Everything the game sells and what it costs: suits, the power a level start
// takes, the props of a level and the two continue offers after a loss. The
// shop's and the HUD's price labels read the same table the wallet charges.
#include "profile/PropTable.h"

enum class Currency { Gold, Power };

struct Price {
    Currency currency = Currency::Gold;
    int amount = 0;
    bool forSale = false;  // a price of 0 that is for sale is a gift
};

enum class ItemKind { Suit, LevelStart, Prop, ContinueMoves, Revive };

// One thing to buy. Build it with the named makers below.
struct Item {
    ItemKind kind = ItemKind::Revive;
    int which = 0;   // suit: the animal; prop: its PropKind; otherwise the level index
    int detail = 0;  // suit: the suit; prop: the level's special type
    int level = 0;   // 0-based index of the level the purchase is made on (or for)

    static Item suit(int animal, int suit) { return {ItemKind::Suit, animal, suit, 0}; }
    static Item levelStart(int level) { return {ItemKind::LevelStart, 0, 0, level}; }
    static Item prop(int kind, int specialType) { return {ItemKind::Prop, kind, specialType, 0}; }
    static Item continueMoves(int level) { return {ItemKind::ContinueMoves, 0, 0, level}; }
    static Item revival(int level) { return {ItemKind::Revive, 0, 0, level}; }
};

namespace PriceTable {

constexpr int kAnimals = 3;
// The two suits of each animal, by animal × 2 + (suit − 1): the prices the shop
// shows. Only the second suit is sold for gold; the lion's and the cat's first
// suit are given away in the shop, the penguin's is earned in play.
inline constexpr int kSuitPrices[kAnimals * 2] = {400, 1600, 800, 4000, 800, 6000};
constexpr int kLevelStartPower = 3;
constexpr int kContinueMovesGold = 800;  // 8 more moves after they ran out
constexpr int kReviveGold = 200;         // play on after the death bubble

Price priceOf(const Item& item);
// The price label of an animal's suit 1 or 2; 0 outside the table.
int suitGold(int animal, int suit);
// The price label of a prop on a level of that special type; 0 when the level
// sells none (the special prop on a level of type 0).
int propGold(int kind, int specialType);

}  // namespace PriceTable
