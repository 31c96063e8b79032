#pragma once
// The player's profile: power and its regeneration clock, props and their
// unlocks, animals and suits, guides shown and advertisement counters. It owns
// the wallet (gold, and every purchase) and the local text table, and keeps
// thin entries for both under their old names. Every change is written to the
// settings store and flushed at once, so a crash loses no completed change;
// storeTogether() makes several changes one.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <json/json.h>

#include "profile/PriceTable.h"
#include "profile/TextTable.h"
#include "profile/Wallet.h"

enum ANIMAL_KINDS : int {
    ANIMAL_PENGUIN = 0,
    ANIMAL_LION = 1,
    ANIMAL_CAT = 2,
    ANIMAL_NONE = 3,
};

enum SUIT_KINDS : int {
    SUIT_PLAIN = 0,
    SUIT_FIRST = 1,
    SUIT_SECOND = 2,
};

class GlobalData {
  public:
    static constexpr int kAnimalCount = 3;
    static constexpr int kSuitCount = 3;

    // Percent bonuses by animal × 3 + suit (GoldAdd, SocreAdd), and by animal × 2
    // + (suit − 1) the suit prices (CostSuit, from the price table) and
    // SuitUnlockLevel.
    static const int GoldAdd[9];
    static const int SocreAdd[9];
    static constexpr const int* CostSuit = PriceTable::kSuitPrices;
    static const int SuitUnlockLevel[6];

    // Values the host reports; one copy per process.
    static int m_carrier;
    static bool isPageAdLoaded;
    static bool firstTimeShowAd;
    static bool isShowNextStep;

    static GlobalData& getSingleton();
    // Tests only: forget the profile and the static values as a fresh process.
    static void resetSingletonForTesting();
    // Adds the headless dump's "profile" section.
    static void registerDumpSection();

    void loadUserData();
    void initProData();
    int loadLocalString() { return m_texts.readFile(); }
    std::string getLocalString(const char* key, int index = 0) const {
        return m_texts.phrase(key, index);
    }
    const TextTable& texts() const { return m_texts; }
    Wallet& wallet() { return m_wallet; }

    // Runs `change` (any of the setters here and the wallet's) as one change of
    // the store: all of its values are saved in one transaction, or none. When
    // the store could not save it, it undoes the change and the profile reads
    // its values back; false then. A store that saves nothing (none open, or a
    // read-only one) keeps the change in memory as it keeps any other: true.
    // Statistics events are no part of a change: send them after it.
    bool storeTogether(const std::function<void()>& change);

    // Times are whole seconds since 1970, kept in 64 bits (past 2038).
    static int64_t getCurrentTimeStamp();
    void saveCurrentTimeStamp();
    int64_t getLastTimeStamp() const { return m_powerTimeStamp; }
    void saveCurrentAdTimeStamp();
    int64_t getAdLastTimeStamp() const { return m_adTimeStamp; }

    int getPower() const { return m_power; }
    int getMaxPower() const { return m_maxPower; }
    int getRecoveryTime() const { return m_recoveryTime; }
    void addPower(int delta);
    void setMaxPower(int maxPower);
    void setRecoveryTime(int minutes);
    // Whole periods of `minutes` regenerated since the clock last restarted; the
    // countdown to the next one goes to the out-values.
    int getPowerTimeNumber(int minutes, int& minutesLeft, int& secondsLeft);

    int getGlod() const { return m_wallet.gold(); }
    bool addGold(int delta) { return m_wallet.changeGold(delta); }

    int getPropNumber(const char* name) const;
    bool addPropNumber(const char* name, int delta);
    bool getUnlockProp(const char* name) const;
    void setUnlockProp(const char* name);

    static bool getAnimalOwn(ANIMAL_KINDS animal, SUIT_KINDS suit);
    // A suit given (not bought in the shop) is reported as bought.
    static void setAnimalOwn(ANIMAL_KINDS animal, bool owned, SUIT_KINDS suit);
    // The ownership flag alone; the purchase that led to it has been reported.
    static void storeAnimalOwn(ANIMAL_KINDS animal, bool owned, SUIT_KINDS suit);
    void setSelectedAnimal(ANIMAL_KINDS animal, SUIT_KINDS suit);
    void setSelectedSuitForAnimal(ANIMAL_KINDS animal, SUIT_KINDS suit);
    SUIT_KINDS getSelectedSuitForAnimal(ANIMAL_KINDS animal) const;
    ANIMAL_KINDS getSelectedAnimal() const { return m_selectedAnimal; }
    SUIT_KINDS getSelectedSuit() const;
    static std::string getAnimalAramatureName(ANIMAL_KINDS animal);
    std::string getSelectedAnimalAramatureName() const;
    std::string getSuitActionName(ANIMAL_KINDS animal, const char* movement) const;

    int getSuitGoldAddInt() const;
    float getSuitGoldAdd() const;
    float getSuitGoldAdd(ANIMAL_KINDS animal) const;
    int getsuitScoreAddInt() const;
    float getsuitScoreAdd() const;

    static int getCurrentAllStars();
    bool isGuideShown(int id) const;
    void setGuideShown(int id);

    int geADLastShowTimes() const { return m_adShowTimes; }
    void addADShowTimes(int delta);
    int getAdTimeNumber(int hours);

    static int getCarrier() { return m_carrier; }
    static void SDKExtrasEvents(const char* eventId, const char* value);

    Json::Value dumpProfile() const;

  private:
    GlobalData();
    // The stored values into the fields, each put right (and written back) when
    // out of range; guides shown this run stay shown.
    void readStoredValues();
    // The penguin is always owned, and a worn suit is one the animal owns.
    void checkOwnership();

    TextTable m_texts;
    Wallet m_wallet;
    int m_maxPower = 20;
    int64_t m_powerTimeStamp = 0;
    int64_t m_adTimeStamp = 0;
    int m_power = 0;
    int m_adShowTimes = 0;
    int m_recoveryTime = 15;
    int m_propLine = 0;
    int m_propSuper = 0;
    int m_propSixBubble = 0;
    int m_propSpecial = 0;
    bool m_unlockLine = false;
    bool m_unlockSuper = false;
    bool m_unlockSixBubble = false;
    std::map<int, bool> m_guides;
    ANIMAL_KINDS m_selectedAnimal = ANIMAL_PENGUIN;
};
