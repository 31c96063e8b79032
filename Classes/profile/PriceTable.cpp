#include "profile/PriceTable.h"

namespace {

constexpr int kPenguin = 0;
constexpr int kFirstSuit = 1;
constexpr int kSecondSuit = 2;

// By PropKind; the special prop's price depends on the level's special type.
constexpr int kPropPrices[kPropKinds] = {600, 600, 400, 0};
constexpr int kSpecialPropPrices[] = {0, 800, 800, 600};

Price gold(int amount, bool forSale = true) {
    return {Currency::Gold, amount, forSale};
}

Price suitOffer(int animal, int suit) {
    if (animal < 0 || animal >= PriceTable::kAnimals) return gold(0, false);
    if (suit == kSecondSuit) return gold(PriceTable::suitGold(animal, suit));
    // The penguin earns its first suit in play; the others' is free in the shop.
    if (suit == kFirstSuit && animal != kPenguin) return gold(0);
    return gold(0, false);
}

}  // namespace

namespace PriceTable {

int suitGold(int animal, int suit) {
    if (animal < 0 || animal >= kAnimals || suit < kFirstSuit || suit > kSecondSuit) return 0;
    return kSuitPrices[animal * 2 + suit - 1];
}

int propGold(int kind, int specialType) {
    if (kind < 0 || kind >= kPropKinds) return 0;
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
            return gold(price, price > 0);
        }
        case ItemKind::ContinueMoves:
            return gold(kContinueMovesGold);
        case ItemKind::Revive:
            return gold(kReviveGold);
    }
    return gold(0, false);
}

}  // namespace PriceTable
