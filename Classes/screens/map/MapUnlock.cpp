/*
 * Plays what happens on the map between winning a level and opening the next. walkArrowTo starts
 * the arrow's move and a repeating timer whose ticks, in stepWalk, reveal the dots, unlock the
 * button and finally ask for the level. The end of the button's animation calls offerNewProp,
 * which holds the map busy until the popup fails to open or afterNewPropPopup runs. That method
 * either schedules the level directly or lets flyNewProp do so after the picture has landed. Busy
 * and the level to open live in the shared MapState.
 */
#include "screens/map/MapUnlock.h"

#include "profile/GameConfig.h"
#include "profile/GlobalData.h"
#include "screens/map/MapLevels.h"
#include "screens/map/MapPath.h"
#include "screens/map/MapState.h"
#include "screens/map/MapTouch.h"
#include "common/SpriteNames.h"
#include "common/VisibleRect.h"
#include "common/Navigator.h"
#include "common/PopupTags.h"
#include "common/RunningScene.h"
#include "common/wmGameSound.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/UIScrollView.h"

namespace {
// Sets both the timer's interval and the arrow's travel time per dot, so the arrow keeps pace with
// the dots.
const float kStepSeconds = 0.35f;
// Counted in ticks of 0.35 s, this is reached on the fourth, about 1.4 s after the unlock. The
// button's animation calls offerNewProp at 1.25 s, so a new prop has set busy before the level is
// asked for. A value below 1.05 would turn that order round.
const float kOpenAfterUnlock = 1.2f;
const int kParticleZ = 20;
const int kFlightZ = 100;
const char* const kStepKey = "showStepList";
const char* const kUnlockSound = "res/music/ogg/unlocklevel.ogg";
const char* const kUnlockParticle = "res/effect_skill/jiesuo/jiesuo.plist";
const char* const kFlightRays = "zhujiemianshanguangaga.png";
// Levels that bring a new prop or suit, by their tutorial records, in the
// order they are looked for.
const int kUnlockGuideIds[] = {26, 28, 24, 40, 64, 68, 72};
// That record announces a prop that has no picture to fly.
const int kNoFlightGuideId = 40;
}  // namespace

// The number counts from 1 while buttons count from 0: for level 6 the arrow goes from button 4 to
// button 5, over the dots of step 5.
void MapUnlock::walkArrowTo(int levelNumber) {
    m_stepDots.clear();
    if (m_state.scrollView) {
        gb::Widget* inner = m_state.scrollView->getInnerContainer();
        for (int j = 0; j < MapPath::kDotsPerStep; ++j)
            if (gb::Widget* dot = inner->findByName(MapPath::dotName(levelNumber - 1, j)))
                m_stepDots.push_back(dot);
    }
    gb::Widget* from = m_levels.levelButton(levelNumber - 2);
    gb::Widget* to = m_levels.levelButton(levelNumber - 1);
    gb::Sprite* arrow = m_levels.ensureArrow();
    if (arrow && to) {
        // Ends a bounce that repeats forever, which would otherwise pull at the position together
        // with the move.
        arrow->stopAllActions();
        arrow->setPosition((from ? from : to)->getPosition() + gb::Vec2(0, MapLevels::kArrowLift));
        gb::Vec2 target = to->getPosition() + gb::Vec2(0, MapLevels::kArrowLift);
        // With four dots found the move lasts 1.4 s, the time of four ticks; with none it lasts 0
        // s.
        arrow->runAction(gb::Sequence::create(
            gb::MoveTo::create(m_stepDots.size() * kStepSeconds, target),
            gb::CallFunc::create([this] { m_levels.bounceMapArrow(); }), nullptr));
    }
    // Left true from an earlier walk, this would make stepWalk skip the unlock.
    m_stepPhase = false;
    m_state.host.schedule([this](float dt) { stepWalk(dt); }, kStepSeconds, kStepKey);
}

// The call that finds no dots left runs the unlock once and sets m_stepPhase; later calls only add
// up time until the level is due.
void MapUnlock::stepWalk(float dt) {
    if (!m_stepDots.empty()) {
        m_stepDots.front()->setVisible(true);
        m_stepDots.erase(m_stepDots.begin());
        return;
    }
    if (m_stepPhase) {
        m_stepTime += dt;
        if (m_stepTime >= kOpenAfterUnlock) {
            // Stops the timer first, or the level would be asked for again at each tick.
            m_state.host.unschedule(kStepKey);
            m_levels.askToOpenLevel(m_state.maxLevel);
        }
        return;
    }
    // maxLevel serves as the zero-based index of the level being unlocked.
    gb::Widget* button = m_levels.levelButton(m_state.maxLevel);
    if (button) {
        button->addTouchEventListener(
            [this](gb::Ref* sender, int event) { m_levels.openLevelOnTap(sender, event); });
        button->setTouchEnabled(true);
        // The button is at its largest at 0.5 s, when sound and burst start, and back to size at
        // 0.75 s. The touch blocker goes at 1.25 s, before a popup can be offered.
        button->runAction(gb::Sequence::create(
            gb::DelayTime::create(0.25f), gb::ScaleTo::create(0.25f, 1.25f),
            gb::CallFunc::create([] { wmGameSound::getInst()->playEffect(kUnlockSound); }),
            gb::CallFunc::create([this, button] { burstOpen(button); }),
            gb::ScaleTo::create(0.25f, 1.0f), gb::DelayTime::create(0.5f),
            gb::CallFunc::create([this] { unblockMapTouches(m_state.host); }),
            gb::CallFunc::create([this] { offerNewProp(); }), nullptr));
    } else {
        // Without a button no animation runs to lift the blocker, so it is lifted here.
        unblockMapTouches(m_state.host);
    }
    m_stepTime = 0.0f;
    m_stepPhase = true;
}

void MapUnlock::burstOpen(gb::Widget* button) {
    if (gb::Node* selected = button->getChildByTag(MapLevels::kSelectedTag))
        selected->setVisible(true);
    if (gb::ParticleSystem* burst = gb::ParticleSystem::create(kUnlockParticle)) {
        burst->setAutoRemoveOnFinish(true);
        // The burst becomes a sibling of the button, so the button's position can be used as it
        // is.
        burst->setPosition(button->getPosition());
        if (button->getParent()) button->getParent()->addChild(burst, kParticleZ);
    }
    MapLevels::paintOpenButton(button, m_state.maxLevel);
}

void MapUnlock::offerNewProp(bool thenOpenNewest) {
    GameConfig* config = GameConfig::getInst();
    if (!config) return;
    GlobalData& profile = GlobalData::getSingleton();
    for (int id : kUnlockGuideIds) {
        TutorialData record = config->getALevelTutorialData(id);
        if (record.isEmpty() || record.Level != m_state.maxLevel || profile.isGuideShown(id))
            continue;
        // Set now although the popup comes 0.2 s later, so that the map already counts as busy
        // during the wait.
        m_state.busy = true;
        m_pendingGuide = record;
        m_openNewestAfter = thenOpenNewest;
        m_pendingSpriteKind = id != kNoFlightGuideId ? record.sui : 0;
        m_state.host.scheduleOnce([this](float) { openPendingNewProp(); }, 0.2f, "newPropOwned");
        // One record per level.
        return;
    }
}

void MapUnlock::openPendingNewProp() {
    if (Navigator* nav = Navigator::active()) nav->openNewPropPopup(m_pendingGuide);
    // Marked only once the popup is up: it grants the reward as it opens, and
    // one that could not open comes again with the next map.
    if (runningSceneChild(kNewPropOwnedLayerTag)) {
        GlobalData::getSingleton().setGuideShown(m_pendingGuide.GuideID);
        return;
    }
    // No popup means no closing to clean up after, so the map is freed here.
    m_pendingSpriteKind = 0;
    m_state.busy = false;
}

// Opens the newest level if the offer said so, else a level asked for earlier, else none; the
// picture can fly in all three cases.
void MapUnlock::afterNewPropPopup() {
    m_state.busy = false;
    if (m_openNewestAfter) m_state.levelToOpen = m_state.maxLevel;
    const bool opensLevel = m_openNewestAfter || m_state.levelAsked;
    const int kind = m_pendingSpriteKind;
    // Cleared so that a second call does not fly the same picture again.
    m_pendingSpriteKind = 0;
    if (!MapPath::hasPropPicture(kind) || !m_levels.newestLevelButton()) {
        if (opensLevel) m_levels.openChosenLevelAfter(0.5f);
        return;
    }
    flyNewProp(kind, opensLevel);
}

// Needs a newest level button, which the caller has checked. The early return must still schedule
// the level, or it would never open.
void MapUnlock::flyNewProp(int kind, bool thenOpenLevel) {
    gb::Widget* newest = m_levels.newestLevelButton();
    gb::Node* parent = newest->getParent();
    gb::Sprite* picture = SpriteNames::sprite(MapPath::spriteName(kind));
    if (!picture || !parent) {
        if (thenOpenLevel) m_levels.openChosenLevelAfter(0.5f);
        return;
    }
    // Lets the rays, a child of the picture, fade in with it.
    picture->setCascadeOpacityEnabled(true);
    picture->setOpacity(0);
    picture->setScale(0.1f);
    picture->setPosition(VisibleRect::center().x, newest->getPositionY() + 200);
    if (gb::Sprite* rays = SpriteNames::sprite(kFlightRays)) {
        rays->setPosition(picture->getContentSize().width / 2,
                          picture->getContentSize().height / 2);
        rays->runAction(gb::RepeatForever::create(gb::RotateBy::create(1.0f, 90)));
        picture->addChild(rays, -1);
    }
    parent->addChild(picture, kFlightZ);
    blockMapTouches(m_state.host);
    // Appears in 0.6 s and flies in 1 s, so a level that follows is asked for about 2.1 s after
    // the start.
    picture->runAction(gb::Sequence::create(
        gb::Spawn::create(gb::FadeIn::create(0.6f), gb::ScaleTo::create(0.6f, 1.0f), nullptr),
        gb::Spawn::create(gb::ScaleTo::create(1.0f, 0.1f),
                          gb::MoveTo::create(1.0f, newest->getPosition()), nullptr),
        gb::CallFunc::create([this, thenOpenLevel] {
            unblockMapTouches(m_state.host);
            if (thenOpenLevel) m_levels.openChosenLevelAfter(0.5f);
        }),
        gb::RemoveSelf::create(), nullptr));
}
