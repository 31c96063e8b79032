/*
 * Looks up what an item costs and whether it can be bought at all. priceOf() branches on the
 * item's kind: suits go through suitOffer(), props through propGold(), the rest have fixed prices.
 * An amount of 0 is ambiguous, so forSale tells a gift from something unavailable.
 */
#include "profile/PriceTable.h"

namespace {

constexpr int kPenguin = 0;
constexpr int kFirstSuit = 1;
constexpr int kSecondSuit = 2;

// By PropKind; the special prop's price depends on the level's special type.
constexpr int kPropPrices[kPropKinds] = {600, 600, 400, 0};
constexpr int kSpecialPropPrices[] = {0, 800, 800, 600};

Price inGold(int amount, bool forSale = true) {
    return {Currency::Gold, amount, forSale};
}

Price suitOffer(int animal, int suit) {
    if (animal < 0 || animal >= PriceTable::kAnimals) return inGold(0, false);
    if (suit == kSecondSuit) return inGold(PriceTable::suitGold(animal, suit));
    // The penguin earns its first suit in play; the others' is free in the shop.
    if (suit == kFirstSuit && animal != kPenguin) return inGold(0);
    // suitGold() still returns a label price for a first suit, 400 for the penguin, though it is
    // never charged.
    return inGold(0, false);
}

}  // namespace

namespace PriceTable {

int suitGold(int animal, int suit) {
    if (animal < 0 || animal >= kAnimals || suit < kFirstSuit || suit > kSecondSuit) return 0;
    // Animal 1, suit 2 reads index 1 * 2 + 2 - 1 = 3, which is 4000.
    return kSuitPrices[animal * 2 + suit - 1];
}

int propGold(int kind, int specialType) {
    if (kind < 0 || kind >= kPropKinds) return 0;
    // The special prop leaves this path, so its 0 in kPropPrices is never read.
    if (kind != PROP_KIND_SPECIAL) return kPropPrices[kind];
    return specialType >= 1 && specialType <= 3 ? kSpecialPropPrices[specialType] : 0;
}

Price priceOf(const Item& item) {
    switch (item.kind) {
        case ItemKind::Suit:
            return suitOffer(item.which, item.detail);
        case ItemKind::LevelStart:
            return {Currency::Power, kLevelStartPower, true};
        case ItemKind::Prop: {
            const int price = propGold(item.which, item.detail);
            // Unlike a suit, a prop priced 0 is not for sale.
            return inGold(price, price > 0);
        }
        case ItemKind::ContinueMoves:
            return inGold(kContinueMovesGold);
        case ItemKind::Revive:
            return inGold(kReviveGold);
    }
    return inGold(0, false);
}

}  // namespace PriceTable
