// What follows a guide popup once it has shrunk away: the suit bonus step
// after the suit step, the forced vertical shot after some level steps, and
// the notification the map waits for.
#include "profile/GameConfig.h"
#include "profile/GlobalData.h"
#include "guide/GuideLayer.h"
#include "common/Navigator.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"

namespace {
const int kSuitGuide = 51;
const int kSuitBonusGuide = 52;
const int kGiftGuide = 58;

void showRecord(int guideId) {
    Navigator* nav = Navigator::active();
    GameConfig* config = GameConfig::getInst();
    if (nav && config) nav->openGuide(config->getALevelTutorialData(guideId));
}
}  // namespace

void GuideLayer::showSuitBonusGuide() {
    GlobalData& profile = GlobalData::getSingleton();
    if (!profile.isGuideShown(kSuitGuide) || profile.isGuideShown(kSuitBonusGuide)) return;
    showRecord(kSuitBonusGuide);
    profile.setGuideShown(kSuitBonusGuide);
}

// The steps that teach a special bubble end with one shot aimed straight up.
void GuideLayer::showForceShootGuide() {
    struct FollowUp {
        int after;
        int forcedShot;
    };
    for (const FollowUp& f :
         {FollowUp{15, 53}, FollowUp{32, 54}, FollowUp{21, 55}, FollowUp{36, 56}}) {
        if (m_data.GuideID == f.after) showRecord(f.forcedShot);
    }
}

void GuideLayer::removeAnimEnd() {
    gb::log("GuideLayer::removeAnimEnd");
    showSuitBonusGuide();
    showForceShootGuide();
    const bool gift = m_data.GuideID == kGiftGuide;
    auto* centre = gb::NotificationCenter::getInstance();
    centre->postNotification(gift ? "DidRemoveGiftGuideNotification"
                                  : "DidRemoveGuideLayerNotification");
    centre->removeAllObservers(this);
    setTouchEnabled(false);
    removeFromParent();
}
