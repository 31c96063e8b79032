/*
 * Keeps the player's profile in fields that mirror the settings store. loadUserData() has to run
 * before the fields mean anything: it writes the defaults on a first run, loads the texts and
 * fills the fields. After that a setter changes its field and then writes the store, while animal
 * ownership and worn suits have no field for each animal and are read from the store on every
 * call. storeTogether() groups setters and fills the fields again when the commit fails. Two time
 * stamps drive getPowerTimeNumber() and getAdTimeNumber(), which restart their stamp whenever they
 * report whole periods.
 */
#include "profile/GlobalData.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "profile/StoredValue.h"
#include "services/HostServices.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/StateDump.h"
#include "engine/storage/SettingsStore.h"

const int GlobalData::GoldAdd[9] = {0, 0, 10, 0, 5, 15, 0, 10, 20};
const int GlobalData::SocreAdd[9] = {0, 5, 10, 0, 10, 15, 0, 10, 20};
const int GlobalData::SuitUnlockLevel[6] = {0, 0, 5, 5, 9, 9};

int GlobalData::m_carrier = 4;
bool GlobalData::isPageAdLoaded = false;
bool GlobalData::firstTimeShowAd = false;
bool GlobalData::isShowNextStep = false;

namespace {

constexpr int kGuideIdsRestored = 100;  // ids above are remembered for one run only
constexpr int kMaxAdShowTimes = 3;
constexpr int kDefaultMaxPower = 20;
constexpr int kDefaultRecoveryMinutes = 15;

constexpr const char* kPropLine = "PROP_LINE";
constexpr const char* kPropSuper = "PROP_SUPER";
constexpr const char* kPropSixBubble = "PROP_SIXBUBBLE";
constexpr const char* kPropSpecial = "PROP_SPECIAL";
constexpr const char* kUnlockLine = "PROP_UNLOCK_LINE";
constexpr const char* kUnlockSuper = "PROP_UNLOCK_SUPER";
constexpr const char* kUnlockSixBubble = "PROP_UNLOCK_SIXBUBBLE";

// The slot is a function-local static, so it is built on first use and does not depend on the
// order in which the files' static objects are initialised.
std::unique_ptr<GlobalData>& singletonSlot() {
    static std::unique_ptr<GlobalData> slot;
    return slot;
}

gb::SettingsStore& store() {
    return gb::SettingsStore::instance();
}

// Animal 1 in suit 2 gives "ANIMALOWN_A01_S02". The text is the key under which ownership is
// stored, so another format would make every animal already owned look unowned.
std::string animalOwnKey(int animal, int suit) {
    char key[64];
    std::snprintf(key, sizeof key, "%s_A%02d_S%02d", "ANIMALOWN", animal, suit);
    return key;
}

std::string selectedSuitKey(int animal) {
    return "Animal" + std::to_string(animal) + "SelectedSuit";
}

std::string guideKey(int id) {
    return "GUIDE_" + std::to_string(id);
}

// Callers add in 64 bits and narrow here, so a sum past the int range saturates instead of
// overflowing. Both bounds have to fit an int themselves, or the cast would change the value.
int clampToInt(int64_t value, int64_t low = INT_MIN, int64_t high = INT_MAX) {
    return static_cast<int>(std::min(std::max(value, low), high));
}

// A worn suit outside the tables (a damaged store) gives no bonus.
int suitTable(const int (&table)[9], int animal, int suit) {
    if (animal < 0 || animal >= GlobalData::kAnimalCount) return 0;
    if (suit < 0 || suit >= GlobalData::kSuitCount) return 0;
    // The cat (2) in its second suit (2) reads entry 2 × 3 + 2 = 8, which is 20 percent in both
    // bonus tables.
    return table[animal * GlobalData::kSuitCount + suit];
}

}  // namespace

// m_texts is declared before m_wallet, so it is already built when the wallet receives it. m_power
// is declared after the wallet, so the two functions may be called only once construction is over.
// They let the wallet read and spend power; a positive amount is taken away. They capture this, so
// the profile must stay at one address.
GlobalData::GlobalData()
    : m_wallet(store(), m_texts,
               {[this] { return m_power; }, [this](int amount) { addPower(-amount); }}) {
    // The wallet runs its grouped changes through the profile, so a failed commit also restores
    // the profile's fields and not just the stored values.
    m_wallet.keepTogetherBy(
        [this](const std::function<void()>& change) { return storeTogether(change); });
}

// Creates the profile with its field defaults only; the stored values come with loadUserData().
GlobalData& GlobalData::getSingleton() {
    if (!singletonSlot()) singletonSlot().reset(new GlobalData());
    return *singletonSlot();
}

// Destroys the old profile, so a reference taken from getSingleton() before this call must not be
// used after it.
void GlobalData::resetSingletonForTesting() {
    singletonSlot().reset(new GlobalData());
    m_carrier = 4;
    isPageAdLoaded = false;
    firstTimeShowAd = false;
    isShowNextStep = false;
}

// The first-run mark is set only after the defaults have been written, so a run that stops in
// between writes them again next time. The guides are emptied here and not in readStoredValues(),
// because that method also runs after a failed commit, when guides with ids from 100 up must
// survive.
void GlobalData::loadUserData() {
    gb::SettingsStore& s = store();
    if (!s.getBool("isExisted", false)) {
        initProData();
        s.setBool("isExisted", true);
        s.flush();
    }
    loadLocalString();
    m_guides.clear();
    readStoredValues();
}

void GlobalData::readStoredValues() {
    gb::SettingsStore& s = store();
    // The maximum has to be read before the power, since it is the upper bound the power is
    // clamped to.
    m_maxPower = StoredValue::positive(s, "MAX_POWER", kDefaultMaxPower);
    m_powerTimeStamp = StoredValue::timestamp(s, "lastTimeStamp");
    m_adTimeStamp = StoredValue::timestamp(s, "AD_TIME_STAMP");
    m_power = StoredValue::clamped(s, "power", 0, 0, m_maxPower);
    m_adShowTimes = StoredValue::clamped(s, "ADShowTimes", 0, 0, kMaxAdShowTimes);
    m_wallet.loadGold();
    m_recoveryTime = StoredValue::positive(s, "RECONVER_TIME_STR", kDefaultRecoveryMinutes);
    m_propLine = StoredValue::clamped(s, kPropLine, 0, 0, INT_MAX);
    m_propSuper = StoredValue::clamped(s, kPropSuper, 0, 0, INT_MAX);
    m_propSixBubble = StoredValue::clamped(s, kPropSixBubble, 0, 0, INT_MAX);
    m_propSpecial = StoredValue::clamped(s, kPropSpecial, 0, 0, INT_MAX);
    m_unlockLine = s.getBool(kUnlockLine, false);
    m_unlockSuper = s.getBool(kUnlockSuper, false);
    m_unlockSixBubble = s.getBool(kUnlockSixBubble, false);
    // Has to come before the selected animal is read: it makes sure the penguin, the fallback
    // below, is owned.
    checkOwnership();

    // The tens hold the animal and the last digit a suit: 21 selects animal 2. The suit digit is
    // not used here, because the worn suit is stored under a key for each animal.
    int selection = s.getInt("selectedAnimalAndSuit", 0);
    int animal = selection / 10;
    m_selectedAnimal = ANIMAL_PENGUIN;
    if (animal >= 0 && animal < kAnimalCount &&
        getAnimalOwn(static_cast<ANIMAL_KINDS>(animal), SUIT_PLAIN)) {
        m_selectedAnimal = static_cast<ANIMAL_KINDS>(animal);
    } else {
        gb::log("profile: selectedAnimalAndSuit %d names no animal owned; the penguin is",
                selection);
        s.setInt("selectedAnimalAndSuit", ANIMAL_PENGUIN * 10);
        s.flush();
    }

    // Every id below the limit gets an entry, shown or not, so after a failed commit a guide
    // marked during that change goes back to what the store holds.
    for (int id = 0; id < kGuideIdsRestored; ++id) m_guides[id] = s.getBool(guideKey(id), false);
}

// Repairs a store whose entries contradict each other. The penguin comes first, so that at least
// one animal can be selected; then each worn suit that is not owned is replaced by the plain one.
void GlobalData::checkOwnership() {
    gb::SettingsStore& s = store();
    if (!getAnimalOwn(ANIMAL_PENGUIN, SUIT_PLAIN)) {
        gb::log("profile: the penguin was not owned; it is again");
        storeAnimalOwn(ANIMAL_PENGUIN, true, SUIT_PLAIN);
    }
    for (int animal = 0; animal < kAnimalCount; ++animal) {
        const std::string key = selectedSuitKey(animal);
        const int suit = StoredValue::clamped(s, key, 0, 0, kSuitCount - 1);
        if (suit != SUIT_PLAIN &&
            !getAnimalOwn(static_cast<ANIMAL_KINDS>(animal), static_cast<SUIT_KINDS>(suit))) {
            gb::log("profile: %s names suit %d, which is not owned; 0 written back", key.c_str(),
                    suit);
            s.setInt(key, 0);
            s.flush();
        }
    }
}

// The setters inside the change update their fields before anything is committed. An empty
// function counts as a change of nothing.
bool GlobalData::storeTogether(const std::function<void()>& change) {
    gb::SettingsStore& s = store();
    gb::SettingsStore::Transaction transaction(s);
    if (change) change();
    // The commit is tried first, and its failure counts as success when the store is closed or
    // read-only, because the change then lives in memory.
    if (transaction.commit() || !s.isOpen() || s.isReadOnly()) return true;
    // The store has undone the change but the fields still carry it, so they are read back before
    // the caller hears of the failure.
    readStoredValues();
    return false;
}

// Writes only to the store, so the fields follow when readStoredValues() runs. Values not set
// here, such as gold and props, take the defaults given when they are read.
void GlobalData::initProData() {
    gb::SettingsStore& s = store();
    s.setInt("power", 20);
    s.setInt("MAX_POWER", 20);
    s.setInt("RECONVER_TIME_STR", 15);
    s.setBool(kUnlockLine, false);
    s.setBool(kUnlockSuper, false);
    s.setBool(kUnlockSixBubble, false);
    for (int animal = 0; animal < kAnimalCount; ++animal) {
        for (int suit = 0; suit < kSuitCount; ++suit) {
            // Only the penguin in its plain suit starts out owned.
            s.setBool(animalOwnKey(animal, suit), animal == 0 && suit == 0);
        }
        s.setInt(selectedSuitKey(animal), 0);
    }
    s.flush();
}

int64_t GlobalData::getCurrentTimeStamp() {
    return static_cast<int64_t>(gb::Clock::nowSeconds());
}

void GlobalData::saveCurrentTimeStamp() {
    m_powerTimeStamp = getCurrentTimeStamp();
    store().setInt64("lastTimeStamp", m_powerTimeStamp);
    store().flush();
}

void GlobalData::saveCurrentAdTimeStamp() {
    m_adTimeStamp = getCurrentTimeStamp();
    store().setInt64("AD_TIME_STAMP", m_adTimeStamp);
    store().flush();
}

// A positive delta gives power and a negative one spends it; the result stays within 0 and the
// maximum. With a maximum of 20, going from 20 to 19 restarts the clock, while going on to 18
// leaves it running, so the time already waited is kept. Spending more than there is ends at 0
// without an error, so a caller that must refuse has to check getPower() first.
void GlobalData::addPower(int delta) {
    // The regeneration clock starts when power first drops below full.
    if (delta < 0 && m_power == m_maxPower) saveCurrentTimeStamp();
    int64_t power = static_cast<int64_t>(m_power) + delta;
    m_power = clampToInt(std::max<int64_t>(std::min<int64_t>(power, m_maxPower), 0));
    store().setInt("power", m_power);
    store().flush();
    gb::log("power = %d", m_power);
}

// The current power is not touched, even when it lies above the new maximum; the next addPower()
// or load clamps it.
void GlobalData::setMaxPower(int maxPower) {
    if (maxPower <= 0) {
        gb::log("setMaxPower: %d is not positive; kept %d", maxPower, m_maxPower);
        return;
    }
    m_maxPower = maxPower;
    store().setInt("MAX_POWER", maxPower);
    store().flush();
}

void GlobalData::setRecoveryTime(int minutes) {
    if (minutes <= 0) {
        gb::log("setRecoveryTime: %d is not positive; kept %d", minutes, m_recoveryTime);
        return;
    }
    m_recoveryTime = minutes;
    store().setInt("RECONVER_TIME_STR", minutes);
}

// Only counts the periods; adding the power is up to the caller. The first call, with no stamp
// yet, starts the clock. On both early returns the out-values keep what the caller put in them.
int GlobalData::getPowerTimeNumber(int minutes, int& minutesLeft, int& secondsLeft) {
    if (m_powerTimeStamp == 0) {
        saveCurrentTimeStamp();
        return 0;
    }
    if (minutes <= 0) {
        gb::log("getPowerTimeNumber: recovery time %d is not positive", minutes);
        return 0;
    }
    int64_t elapsed = getCurrentTimeStamp() - m_powerTimeStamp;
    if (elapsed < 0) {
        // The clock was set back: waiting for it to catch up would stall
        // regeneration, so the period starts again now.
        saveCurrentTimeStamp();
        elapsed = 0;
    }
    int64_t elapsedMinutes = elapsed / 60;
    int64_t periods = elapsedMinutes / minutes;
    minutesLeft = static_cast<int>(minutes - elapsedMinutes % minutes - 1);
    secondsLeft = static_cast<int>(59 - elapsed % 60);
    if (periods > 0) {
        // Restarting the clock keeps the same periods from being reported again by the next call.
        saveCurrentTimeStamp();
        return clampToInt(periods);
    }
    return 0;
}

int GlobalData::getPropNumber(const char* name) const {
    if (!name) return 0;
    if (!std::strcmp(name, kPropLine)) return m_propLine;
    if (!std::strcmp(name, kPropSuper)) return m_propSuper;
    if (!std::strcmp(name, kPropSixBubble)) return m_propSixBubble;
    if (!std::strcmp(name, kPropSpecial)) return m_propSpecial;
    return 0;
}

// Spending is all or nothing: with 2 left, a delta of −3 returns false and changes nothing. The
// delta is negated in 64 bits because the lowest int has no positive counterpart. Adding stops at
// the largest int.
bool GlobalData::addPropNumber(const char* name, int delta) {
    if (!name) return false;
    int count = getPropNumber(name);
    if (delta < 0 && static_cast<int64_t>(count) < -static_cast<int64_t>(delta)) return false;
    count = clampToInt(static_cast<int64_t>(count) + delta);
    if (!std::strcmp(name, kPropLine)) m_propLine = count;
    if (!std::strcmp(name, kPropSuper)) m_propSuper = count;
    if (!std::strcmp(name, kPropSixBubble)) m_propSixBubble = count;
    if (!std::strcmp(name, kPropSpecial)) m_propSpecial = count;
    store().setInt(name, count);
    store().flush();
    return true;
}

bool GlobalData::getUnlockProp(const char* name) const {
    if (!name) return false;
    if (!std::strcmp(name, kUnlockLine)) return m_unlockLine;
    if (!std::strcmp(name, kUnlockSuper)) return m_unlockSuper;
    if (!std::strcmp(name, kUnlockSixBubble)) return m_unlockSixBubble;
    return false;
}

// There is no way back from an unlock here; only initProData() writes false. The name doubles as
// the store key, so an unknown one is refused before it reaches the store.
void GlobalData::setUnlockProp(const char* name) {
    if (!name) return;
    bool* flag = nullptr;
    if (!std::strcmp(name, kUnlockLine)) flag = &m_unlockLine;
    if (!std::strcmp(name, kUnlockSuper)) flag = &m_unlockSuper;
    if (!std::strcmp(name, kUnlockSixBubble)) flag = &m_unlockSixBubble;
    if (!flag) {
        gb::log("setUnlockProp: unknown prop %s", name);
        return;
    }
    *flag = true;
    store().setBool(name, true);
    store().flush();
}

// Reads the store directly, so there is no copy to refresh when a grouped change is undone.
bool GlobalData::getAnimalOwn(ANIMAL_KINDS animal, SUIT_KINDS suit) {
    return store().getBool(animalOwnKey(animal, suit), false);
}

// The announcement is a statistics event, which does not belong inside storeTogether(); use
// storeAnimalOwn() there. Being static, the method reaches the wallet through the singleton.
void GlobalData::setAnimalOwn(ANIMAL_KINDS animal, bool owned, SUIT_KINDS suit) {
    if (suit != SUIT_PLAIN) getSingleton().m_wallet.announcePurchase(Item::suit(animal, suit));
    storeAnimalOwn(animal, owned, suit);
}

void GlobalData::storeAnimalOwn(ANIMAL_KINDS animal, bool owned, SUIT_KINDS suit) {
    store().setBool(animalOwnKey(animal, suit), owned);
    store().flush();
}

// An animal that is not owned is ignored without a message. The suit goes into the last digit
// only; what the animal wears is set by setSelectedSuitForAnimal().
void GlobalData::setSelectedAnimal(ANIMAL_KINDS animal, SUIT_KINDS suit) {
    if (!getAnimalOwn(animal, SUIT_PLAIN)) return;
    m_selectedAnimal = animal;
    store().setInt("selectedAnimalAndSuit", animal * 10 + suit);
    store().flush();
}

// Checks that the animal is owned, not the suit, so the caller passes a suit the player has.
// checkOwnership() puts a wrong one right on the next load.
void GlobalData::setSelectedSuitForAnimal(ANIMAL_KINDS animal, SUIT_KINDS suit) {
    store().setInt(selectedSuitKey(animal), getAnimalOwn(animal, SUIT_PLAIN) ? suit : 0);
    store().flush();
}

SUIT_KINDS GlobalData::getSelectedSuitForAnimal(ANIMAL_KINDS animal) const {
    if (!getAnimalOwn(animal, SUIT_PLAIN)) return SUIT_PLAIN;
    return static_cast<SUIT_KINDS>(store().getInt(selectedSuitKey(animal), 0));
}

SUIT_KINDS GlobalData::getSelectedSuit() const {
    return getSelectedSuitForAnimal(m_selectedAnimal);
}

std::string GlobalData::getAnimalAramatureName(ANIMAL_KINDS animal) {
    switch (animal) {
        case ANIMAL_LION:
            return "lion_suit";
        case ANIMAL_CAT:
            return "cat_suit";
        case ANIMAL_NONE:
            return "";
        default:
            return "penguin_suit";
    }
}

std::string GlobalData::getSelectedAnimalAramatureName() const {
    return getAnimalAramatureName(m_selectedAnimal);
}

// Only the listed movements have a version for each suit: "win" in suit 2 becomes "win_suit2",
// while other names, and all names in the plain suit, come back unchanged. Null gives an empty
// name.
std::string GlobalData::getSuitActionName(ANIMAL_KINDS animal, const char* movement) const {
    std::string name = movement ? movement : "";
    int suit = getSelectedSuitForAnimal(animal);
    if (suit == SUIT_PLAIN) return name;
    static const char* const kSuitedMovements[] = {"lose", "win",  "toss", "aim",
                                                   "idle", "high", "cheer"};
    for (const char* suited : kSuitedMovements) {
        if (name == suited) return name + "_suit" + std::to_string(suit);
    }
    return name;
}

int GlobalData::getSuitGoldAddInt() const {
    return suitTable(GoldAdd, m_selectedAnimal, getSelectedSuit());
}

// Turns the percentage into a factor: 15 becomes 1.15, and no bonus gives 1.0.
float GlobalData::getSuitGoldAdd() const {
    return getSuitGoldAddInt() / 100.0f + 1.0f;
}

float GlobalData::getSuitGoldAdd(ANIMAL_KINDS animal) const {
    return suitTable(GoldAdd, animal, getSelectedSuitForAnimal(animal)) / 100.0f + 1.0f;
}

int GlobalData::getsuitScoreAddInt() const {
    return suitTable(SocreAdd, m_selectedAnimal, getSelectedSuit());
}

float GlobalData::getsuitScoreAdd() const {
    return getsuitScoreAddInt() / 100.0f + 1.0f;
}

// Each level counts for 0 to 3 stars even if the store holds something else, so 60 levels give at
// most 180.
int GlobalData::getCurrentAllStars() {
    int stars = 0;
    for (int level = 0; level < 60; ++level) {
        stars += std::clamp(store().getInt("star" + std::to_string(level), 0), 0, 3);
    }
    return stars;
}

bool GlobalData::isGuideShown(int id) const {
    auto found = m_guides.find(id);
    return found != m_guides.end() && found->second;
}

// Any id is stored, but after a restart only those below kGuideIdsRestored are read back.
void GlobalData::setGuideShown(int id) {
    m_guides[id] = true;
    store().setBool(guideKey(id), true);
    store().flush();
}

void GlobalData::addADShowTimes(int delta) {
    m_adShowTimes = clampToInt(static_cast<int64_t>(m_adShowTimes) + delta, 0, kMaxAdShowTimes);
    store().setInt("ADShowTimes", m_adShowTimes);
    store().flush();
}

// Works like the power clock but without a countdown. With a spacing of 4 hours, 500 minutes make
// 500 / 240 = 2 periods, and the stamp then restarts. The first call only sets the stamp and
// returns 0.
int GlobalData::getAdTimeNumber(int hours) {
    if (m_adTimeStamp == 0) {
        saveCurrentAdTimeStamp();
        return 0;
    }
    if (hours <= 0) {
        gb::log("getAdTimeNumber: spacing of %d hours is not positive", hours);
        return 0;
    }
    int64_t elapsedMinutes = (getCurrentTimeStamp() - m_adTimeStamp) / 60;
    int64_t periods = elapsedMinutes / (static_cast<int64_t>(hours) * 60);
    if (periods > 0) {
        saveCurrentAdTimeStamp();
        return clampToInt(periods);
    }
    return 0;
}

void GlobalData::SDKExtrasEvents(const char* eventId, const char* value) {
    HostServices::instance().extrasEvent(eventId ? eventId : "", value ? value : "");
}

Json::Value GlobalData::dumpProfile() const {
    Json::Value out(Json::objectValue);
    out["localStrings"] = m_texts.document();
    out["maxPower"] = m_maxPower;
    out["powerTimeStamp"] = m_powerTimeStamp;
    out["adTimeStamp"] = m_adTimeStamp;
    out["power"] = m_power;
    out["adShowTimes"] = m_adShowTimes;
    out["gold"] = m_wallet.gold();
    out["recoveryTime"] = m_recoveryTime;
    Json::Value props(Json::objectValue);
    props["line"] = m_propLine;
    props["super"] = m_propSuper;
    props["sixBubble"] = m_propSixBubble;
    props["special"] = m_propSpecial;
    out["props"] = props;
    Json::Value unlocked(Json::objectValue);
    unlocked["line"] = m_unlockLine;
    unlocked["super"] = m_unlockSuper;
    unlocked["sixBubble"] = m_unlockSixBubble;
    out["propsUnlocked"] = unlocked;
    Json::Value guides(Json::arrayValue);
    for (const auto& guide : m_guides) {
        // The map also holds false entries for guides loaded as not shown, so they are filtered
        // out here.
        if (guide.second) guides.append(guide.first);
    }
    out["guidesShown"] = guides;
    out["selectedAnimal"] = static_cast<int>(m_selectedAnimal);
    out["selectedSuit"] = static_cast<int>(getSelectedSuit());
    Json::Value owned(Json::arrayValue);
    for (int animal = 0; animal < kAnimalCount; ++animal) {
        Json::Value suits(Json::arrayValue);
        for (int suit = 0; suit < kSuitCount; ++suit) {
            suits.append(
                getAnimalOwn(static_cast<ANIMAL_KINDS>(animal), static_cast<SUIT_KINDS>(suit)));
        }
        owned.append(suits);
    }
    out["animalsOwned"] = owned;
    out["carrier"] = m_carrier;
    out["isPageAdLoaded"] = isPageAdLoaded;
    out["firstTimeShowAd"] = firstTimeShowAd;
    out["isShowNextStep"] = isShowNextStep;
    return out;
}

void GlobalData::registerDumpSection() {
    // The profile is looked up when the dump is taken, so the section stays valid after
    // resetSingletonForTesting() has replaced it.
    gb::StateDump::addSection("profile", [] { return GlobalData::getSingleton().dumpProfile(); });
}
