#pragma once
// The player's gold and the one way anything is bought. pay() charges the
// price of the table once, hands over what was bought, and only then reports
// the purchase to the host's statistics, so the event always describes a
// purchase that happened. Power is the profile's; the wallet spends it through
// the account the profile lends it.
#include <functional>
#include <optional>

#include "profile/PriceTable.h"

namespace gb {
class SettingsStore;
}
class TextTable;

enum class PayRefusal {
    NotForSale,    // the item has no price here (a suit earned in play, no special prop)
    ShortOfGold,   // nothing was charged
    ShortOfPower,  // nothing was charged
    NotSaved,      // the store could not keep the payment: it was taken back whole
};

// What a payment came to: paid, or the reason it was refused.
class PayResult {
  public:
    static PayResult paid() { return PayResult(); }
    static PayResult refused(PayRefusal why) { return PayResult(why); }

    bool succeeded() const { return !m_refusal; }
    explicit operator bool() const { return succeeded(); }
    // Only meaningful when refused.
    PayRefusal reason() const { return m_refusal.value_or(PayRefusal::NotForSale); }

  private:
    PayResult() = default;
    explicit PayResult(PayRefusal why) : m_refusal(why) {}
    std::optional<PayRefusal> m_refusal;
};

class Wallet {
  public:
    static constexpr const char* kGoldKey = "glod";

    struct PowerAccount {
        std::function<int()> balance;
        std::function<void(int)> spend;  // takes a positive amount
    };

    // The wallet keeps `store` and `texts`; both outlive it.
    Wallet(gb::SettingsStore& store, const TextTable& texts, PowerAccount power);

    // Reads the gold from the store.
    void loadGold();
    int gold() const { return m_gold; }
    // Adds (or with a negative delta takes) gold, stored and flushed at once.
    // Taking more than is held is refused with false and changes nothing.
    bool changeGold(int delta);

    // Runs a change of the store whole or not at all; false when it was undone.
    using KeepTogether = std::function<bool(const std::function<void()>& change)>;
    // The profile lends its own, which also reads its values back after an undo.
    void keepTogetherBy(KeepTogether keep) { m_keepTogether = std::move(keep); }

    // Charges the item's price and runs `deliver` (what was bought reaches the
    // player's profile), both as one change of the store; then sends the item's
    // statistics event, if it has one. What the purchase does beyond the
    // profile is the caller's, once this succeeded.
    PayResult pay(const Item& item, const std::function<void()>& deliver = {});
    // The statistics event of a purchase, for things the player is given that
    // the host counts as bought (a suit won in play).
    void announcePurchase(const Item& item) const;

  private:
    gb::SettingsStore& m_store;
    const TextTable& m_texts;
    PowerAccount m_power;
    KeepTogether m_keepTogether;
    int m_gold = 0;
};
