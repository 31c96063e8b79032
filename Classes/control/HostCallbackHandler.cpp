/*
 * Applies what the host reports to the profile, the sound switches and the controller. Numbers
 * that arrive as text go through parseDecimal() before use. Calls meant for the controller go to
 * the registered receiver and are dropped when there is none.
 */
#include "control/HostCallbackHandler.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "profile/AnimalUnlock.h"
#include "profile/GlobalData.h"
#include "services/kbGameJaveCallbackInterface.h"
#include "common/wmGameSound.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"

namespace {
// Gives the animal in suit 0 and selects it at once, replacing the player's current choice.
void giveAnimal(ANIMAL_KINDS animal) {
    GlobalData::setAnimalOwn(animal, true, SUIT_KINDS(0));
    GlobalData& profile = GlobalData::getSingleton();
    profile.setSelectedAnimal(animal, SUIT_KINDS(0));
    profile.setSelectedSuitForAnimal(animal, SUIT_KINDS(0));
}
}  // namespace

// On false, value keeps what the caller put there.
bool HostCallbackHandler::parseDecimal(const std::string& text, int& value) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    // Refuses "" and a lone "-". INT_MAX, 2147483647, has ten digits, so longer text is refused,
    // leading zeros included; 9999999999 passes here and fails the range check below.
    if (i == text.size() || text.size() - i > 10) return false;
    // strtoll() alone would accept leading spaces, a plus sign and trailing text, so the
    // characters are checked first.
    for (size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9') return false;
    errno = 0;
    long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    if (errno != 0 || parsed < INT_MIN || parsed > INT_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

void HostCallbackHandler::adShown(const std::string& rewardId) {
    GlobalData& profile = GlobalData::getSingleton();
    // A missing text table reads every reward id as "": an empty id names no reward.
    auto names = [&](const char* key) {
        return !rewardId.empty() && rewardId == profile.getLocalString(key, 0);
    };
    if (names("SDK_ID_GOLD_ITEM_1")) {
        profile.addGold(100);
    } else if (names("SDK_ID_POWER_RECOVERY")) {
        profile.addPower(1);
    } else {
        gb::log("ADShownCallback: no reward for \"%s\"; not counted", rewardId.c_str());
        return;
    }

    auto& store = gb::SettingsStore::instance();
    // This is the count before the current advertisement. The marks are compared with it before it
    // is raised; counting first would give the animals one advertisement early.
    int shown = store.getInt(AnimalUnlock::kShownAdsKey, 0);
    if (shown == AnimalUnlock::kLionAdMark) giveAnimal(ANIMAL_LION);
    if (shown == AnimalUnlock::kCatAdMark) giveAnimal(ANIMAL_CAT);
    store.setInt(AnimalUnlock::kShownAdsKey, shown + 1);
    store.flush();
}

void HostCallbackHandler::runTogether(const std::function<void()>& callbacks) {
    GlobalData::getSingleton().storeTogether(callbacks);
}

void HostCallbackHandler::convertPoint(const std::string& number) {
    int points = 0;
    if (!parseDecimal(number, points) || points < 0) {
        gb::log("ConvertPointCallback: refused \"%s\" (not a non-negative decimal)",
                number.c_str());
        return;
    }
    GlobalData& profile = GlobalData::getSingleton();
    // Written as a subtraction so that the check itself cannot overflow; points is known to be
    // non-negative here. With 100 points, gold above INT_MAX - 100 is refused.
    if (profile.getGlod() > INT_MAX - points) {
        gb::log("ConvertPointCallback: refused %d (gold would overflow)", points);
        return;
    }
    profile.addGold(points);
}

void HostCallbackHandler::setOperator(const std::string& number) {
    int carrier = 0;
    if (!parseDecimal(number, carrier)) {
        gb::log("getOperatorCallback: refused \"%s\" (not a decimal)", number.c_str());
        return;
    }
    // Negative numbers are accepted. Refused text leaves the former carrier in place.
    GlobalData::m_carrier = carrier;
}

void HostCallbackHandler::pageAdViewLoaded(const std::string& number) {
    int loaded = 0;
    // Unreadable text clears the flag instead of keeping its old value.
    GlobalData::isPageAdLoaded = parseDecimal(number, loaded) && loaded == 1;
}

void HostCallbackHandler::closeAllSound(int value) {
    int off = value == 1 ? 1 : 0;
    wmGameSound::getInst()->setBgSoundEnable(off);
    wmGameSound::getInst()->setEffectSoundEnable(off);
}

void HostCallbackHandler::javaCall(int kind, int value, int extra) {
    // kbMainControl::setInst() registers the receiver and removes it with null, so a callback
    // outside the controller's life does nothing.
    if (auto* control = kbGameJaveCallbackInterface::receiver())
        control->onJavaCall(kind, value, extra);
}

void HostCallbackHandler::leaderBoard(const LeaderBoardEntry& entry) {
    // The pointers belong to the entry's strings, so the receiver must copy what it keeps.
    if (auto* control = kbGameJaveCallbackInterface::receiver())
        control->onJavaCallLeaderBoard(entry.name.c_str(), entry.picture.c_str(),
                                       entry.score.c_str(), entry.extra.c_str(), entry.isMe);
}
