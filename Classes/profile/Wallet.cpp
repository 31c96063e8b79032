/*
 * Keeps the gold count in memory and in the store, and carries out purchases. pay() asks the price
 * table for the price, refuses before touching anything if the item is not for sale or the balance
 * is short, then charges and delivers as one step and reports the event. loadGold() has to run
 * before the first change, because m_gold starts at 0 and changeGold() overwrites the stored
 * count.
 */
#include "profile/Wallet.h"

#include <climits>
#include <cstdint>
#include <string>

#include "engine/storage/SettingsStore.h"
#include "profile/StoredValue.h"
#include "profile/TextTable.h"
#include "services/HostServices.h"

namespace {

struct PurchaseEvent {
    const char* id = nullptr;  // key of the event id in the text table; null: none
    int value = 0;
};

// The continue after a death bubble has never been reported.
PurchaseEvent eventOf(const Item& item) {
    switch (item.kind) {
        case ItemKind::Suit:
            // Animals and levels count from 0, but are reported from 1.
            return {"STATISTICS_ID_BUY_SUIT", item.which + 1};
        case ItemKind::LevelStart:
            return {"STATISTICS_ID_LEVEL_START", item.level + 1};
        case ItemKind::Prop:
            return {"STATISTICS_ID_BUY_PROP", propInfo(item.which).buyValue};
        case ItemKind::ContinueMoves:
            return {"STATISTICS_ID_RELIVE", item.level + 1};
        case ItemKind::Revive:
            break;
    }
    return {};
}

}  // namespace

Wallet::Wallet(gb::SettingsStore& store, const TextTable& texts, PowerAccount power)
    : m_store(store), m_texts(texts), m_power(std::move(power)) {}

void Wallet::loadGold() {
    m_gold = StoredValue::clamped(m_store, kGoldKey, 0, 0, INT_MAX);
}

bool Wallet::changeGold(int delta) {
    // Summed in 64 bits so that it cannot overflow; a gain beyond INT_MAX stops there and still
    // succeeds.
    const int64_t gold = static_cast<int64_t>(m_gold) + delta;
    if (delta < 0 && gold < 0) return false;
    m_gold = static_cast<int>(gold > INT_MAX ? INT_MAX : gold);
    m_store.setInt(kGoldKey, m_gold);
    m_store.flush();
    return true;
}

PayResult Wallet::pay(const Item& item, const std::function<void()>& deliver) {
    const Price price = PriceTable::priceOf(item);
    if (!price.forSale) return PayResult::refused(PayRefusal::NotForSale);
    const bool inPower = price.currency == Currency::Power;
    // Without a balance function, power purchases are refused as short of power.
    if (inPower && (!m_power.balance || m_power.balance() < price.amount))
        return PayResult::refused(PayRefusal::ShortOfPower);
    if (!inPower && m_gold < price.amount) return PayResult::refused(PayRefusal::ShortOfGold);
    // Captures locals by reference, so it must run before pay() returns. A free item skips
    // changeGold() and its flush.
    auto chargeAndDeliver = [&] {
        if (inPower)
            m_power.spend(price.amount);
        else if (price.amount > 0)
            changeGold(-price.amount);
        if (deliver) deliver();
    };
    // With no m_keepTogether set, the change runs directly and nothing can undo it.
    if (!m_keepTogether)
        chargeAndDeliver();
    else if (!m_keepTogether(chargeAndDeliver))
        return PayResult::refused(PayRefusal::NotSaved);
    announcePurchase(item);
    return PayResult::paid();
}

void Wallet::announcePurchase(const Item& item) const {
    const PurchaseEvent event = eventOf(item);
    if (!event.id) return;
    HostServices::instance().extrasEvent(m_texts.phrase(event.id, 0), std::to_string(event.value));
}
