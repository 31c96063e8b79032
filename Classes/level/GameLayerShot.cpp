#include <algorithm>
#include <cmath>

#include "level/BubbleEffects.h"
#include "level/NodeTags.h"
#include "level/GameLayer.h"
#include "profile/PropTable.h"
#include "common/ShakeAction.h"
#include "level/bubble.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Widget.h"

bool GameLayer::throughBubble(bubble* boardBubble, bubble* shot) {
    if (!boardBubble || !shot) return false;
    if (!checkState(boardBubble->state, shot->state, FILTER_PASS_THROUGH, boardBubble->m_mapKey))
        return false;
    const int key = boardBubble->m_mapKey;
    if (!m_board.geometry().isOnBoard(key)) return false;
    boardBubble->m_eraseMark = 12;
    m_eraseList.push_back(key);
    if (!m_superShot) playGameEffect("res/music/waterhit.ogg");
    return true;
}

void GameLayer::addMoveEndBubble(bubble* shot, bubble* other) {
    auto it = std::find(m_flyingBubbles.begin(), m_flyingBubbles.end(), shot);
    if (it == m_flyingBubbles.end() || !other) return;
    if (checkState(other->state, shot->state, FILTER_PASS_THROUGH, other->m_mapKey)) return;
    shot->m_phase = BubblePhase::OnBoard;
    m_flyingBubbles.erase(it);
    m_landedBubbles.push_back(shot);
    shot->playHitEffect();
    playGameEffect(other->state == BUBBLE_STONE ? "res/music/stonehit.ogg"
                                                : "res/music/ogg/Blockdown.ogg");
}

// ---- Firing ----

namespace {

gb::Vec2 unit(gb::Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.f ? gb::Vec2{v.x / length, v.y / length} : gb::Vec2{0.f, 1.f};
}

constexpr float kShotImpulse = 200.f;  // N s along the shot's direction
// A shot flies this much smaller than the bubbles it meets.
constexpr float kShotShrink = 3.f;

// The bubble without a body that a shot at `at` touches, or -1.
int bodilessCellTouched(const Board& board, gb::Vec2 at) {
    const float contact = board.cellWidth() - kShotShrink;
    for (int key = 0; key < board.heldCells(); ++key) {
        const bubble* c = asBubble(board.cell(key));
        // Water lets a shot through.
        if (c->state <= 0 || c->state == BUBBLE_WATER || c->m_body) continue;
        if (c->m_position.distance(at) < contact) return key;
    }
    return -1;
}

// Within the board's width and below its ceiling, half a cell over the top row.
bool isBelowBoardTop(const Board& board, gb::Vec2 at) {
    if (board.heldCells() == 0) return false;
    const gb::Rect& area = board.area();
    const float ceiling = board.cellHome(0).y + board.cellWidth() / 2;
    return at.x >= area.getMinX() && at.x <= area.getMaxX() && at.y >= 0.f && at.y <= ceiling;
}

}  // namespace

bool GameLayer::shoot() {
    if (!m_cannon.gun()) reloadGun();
    if (!m_cannon.gun()) return false;
    bubble* shot = m_cannon.releaseGun().release();  // the flying list owns it from here
    const int code = shot->state;
    while (shot->m_sprite && shot->m_sprite->getChildByTag(kPropParticleTag))
        removeParticle(shot->m_sprite, kPropParticleTag);
    if (code == BUBBLE_SUPER) restorePropButton(PROP_KIND_SUPER);
    if (code == BUBBLE_SIX_COLOUR) restorePropButton(PROP_KIND_SIX);
    if (code <= 7)
        playGameEffect("res/music/ogg/Shot.ogg");
    else if (code != BUBBLE_COLUMN)
        playGameEffect("res/music/ogg/EN09_Fever Echo.ogg");

    m_shootNum = 1;
    const gb::Vec2 gun = getGunPosition();
    const gb::Vec2 aim = m_aim.shootTarget() - gun;
    shot->m_position = gun;
    shot->m_direction = unit(aim);
    if (shot->m_sprite) shot->m_sprite->setVisible(true);
    m_superShot = false;
    m_superPopPlayed = false;
    shootIn(shot);
    m_tripleShot = false;
    m_windCount = 0;
    if (code == BUBBLE_SUPER) {
        m_superShot = true;
        m_superPopPlayed = false;
        m_superPending = false;
    }
    if (code == BUBBLE_WHIRLWIND) {
        m_tripleShot = true;
        m_shootNum = 3;
        for (float turn : {-kSideTurnRadians, kSideTurnRadians}) {
            bubble* side = getBubble(BUBBLE_WHIRLWIND);
            side->m_direction = sideDirection(aim, turn);
            shootIn(side);
        }
    }
    m_reloadedOnShoot = movesLeft() >= 2;
    if (m_reloadedOnShoot) reloadGun();
    m_isShooting = true;
    m_shotsFired += 1;
    showLastBubble(movesLeft() - 1);
    clearChosenSkills();
    gb::NotificationCenter::getInstance()->postNotification("DidShootToArrowNotification");
    return true;
}

void GameLayer::shootIn(bubble* b) {
    b->m_isShot = true;
    if (b->m_sprite) {
        b->m_sprite->setLocalZOrder(-5);
        b->m_sprite->runAction(gb::Sequence::create(gb::ScaleTo::create(0.06f, 0.6f),
                                                    gb::ScaleTo::create(0.05f, 1.f), nullptr));
    }
    b->m_phase = BubblePhase::Flying;
    b->removeB2Body();
    b->addB2Body(false);
    if (b->m_body) {
        b->m_body->SetAngularVelocity(0.f);
        b->m_body->SetLinearVelocity(b2Vec2(0.f, 0.f));
        b->m_body->ApplyLinearImpulseToCenter(
            b2Vec2(b->m_direction.x * kShotImpulse, b->m_direction.y * kShotImpulse), true);
    }
    m_flyingBubbles.push_back(b);
}

// ---- Resolving the shots of a turn ----

void GameLayer::updateBubble(float) {
    // 1. A super bubble bursts what it passes as it goes.
    if (m_superShot && !m_eraseList.empty()) {
        m_superPending = true;
        m_eraseStagger = 0.f;
        m_turn.prepareSuperPass(m_eraseList);
        const float delay = countEraseDeley(m_eraseList);
        m_removedColourCount = m_removedSpecialCount = m_removedCatCount = 0;
        m_removedOtherCount = 1;
        m_turnScore = 0;
        const bool pop = !m_superPopPlayed;
        m_superPopPlayed = true;
        burstAndDrop(delay, false, pop);
    }

    // 2. Cells above the screen carry no body, so the world never reports a
    // shot touching them: it touches them here, at the distance it would.
    const std::vector<bubble*> flying(m_flyingBubbles.begin(), m_flyingBubbles.end());
    for (bubble* shot : flying) {
        if (shot->state == BUBBLE_SUPER) continue;
        const int key = bodilessCellTouched(m_board, shot->m_position);
        if (key >= 0) addMoveEndBubble(shot, bubbleAt(key));
    }

    // Shots that left the screen are resolved without landing. Only a super
    // bubble can: a normal shot above the screen still flies among the
    // board's rows, up to the ceiling at worst.
    for (auto it = m_flyingBubbles.begin(); it != m_flyingBubbles.end();) {
        bubble* shot = *it;
        if (isBubbleInScreen(shot->m_position) ||
            (shot->state != BUBBLE_SUPER && isBelowBoardTop(m_board, shot->m_position))) {
            m_comboKept = false;
            ++it;
            continue;
        }
        if (shot->state == BUBBLE_SUPER && m_superPending) {
            m_comboKept = true;
            m_comboCount += 1;
            showCombo(0);
            m_superPending = false;
        }
        deleteBubble(std::unique_ptr<bubble>(shot));
        it = m_flyingBubbles.erase(it);
        gb::log("outScreen m_shootNum = %d", m_shootNum);
        m_shootNum -= 1;
    }

    // 3. Shots that touched something take their cell and are matched.
    while (!m_landedBubbles.empty()) {
        bubble* shot = m_landedBubbles.front();
        m_landedBubbles.pop_front();
        const int key = setBubbleToMap(shot);
        if (key != -1) {
            // What a pass-through shot crossed on its way counts no more.
            m_eraseList.clear();
            if (m_turn.collectLanding(key, m_turnEraseList)) {
                m_eraseStagger = TurnRules::kBurstStagger;
                if (shot->m_filterType != FILTER_SAME_COLOUR) shakeScene();
            }
        } else {
            // A full board has no cell for it: it bursts where it is rather
            // than staying behind with a live body.
            gb::log("moveEnd: no free cell, the shot bursts");
            if (shot->m_sprite) shot->m_sprite->setLocalZOrder(10);
            shot->playEraseAnim(0.f, false);
            shot->m_sprite = nullptr;  // its burst animation removes it
            deleteBubble(std::unique_ptr<bubble>(shot));
        }
        gb::log("moveEnd m_shootNum = %d", m_shootNum);
        m_shootNum -= 1;
    }

    // 4. When every shot is resolved the turn's keys burst together.
    if (m_shootNum != 0 || !m_isShooting || m_turnEndScheduled) return;
    m_turnEndScheduled = true;
    m_eraseList = m_turnEraseList;
    m_turnEraseList.clear();
    const size_t n = m_eraseList.size();
    float delay = 0.f;
    if (n == 0) {
        if (!m_comboKept) m_comboCount = 0;
    } else {
        if (n > 1)
            m_comboCount += 1;
        else
            m_comboCount = 0;
        delay = countEraseDeley(m_eraseList);
        m_removedColourCount = m_removedSpecialCount = m_removedCatCount = m_removedOtherCount = 0;
        m_turnScore = 0;
        burstAndDrop(delay, needChnageColor(m_eraseList), false);
    }
    showCombo(0);
    runAction(gb::Sequence::create(gb::DelayTime::create(delay),
                                   gb::CallFunc::create([this] { endShoot(); }), nullptr));
}

void GameLayer::endShoot() {
    m_isShooting = false;
    m_turnEndScheduled = false;
    if (!m_reloadedOnShoot) reloadGun();
    changeRandomBubble();
    resetShoot();
    guideAfterFirstShoot();
}

void GameLayer::resetShoot() {
    if (m_cannon.gun() && !checkBubbleIsMapHave(m_cannon.gun()->state)) {
        // Its colour left the board: it bursts in the cannon and another comes.
        if (m_cannon.gun()->m_sprite) m_cannon.gun()->m_sprite->setLocalZOrder(10);
        m_cannon.gun()->removeB2Body();
        m_cannon.gun()->playEraseAnim(0.f, false);
        m_cannon.gun()->m_sprite = nullptr;  // its burst animation removes it
        m_cannon.dropGun();
        reloadGun();
    }
    m_flow.spendMove();
    loadNewBubble();
    if (m_flow.warnsOfLastMoves()) warningLastBubble();
}

void GameLayer::shakeScene() {
    if (gb::Scene* scene = gb::Director::getInstance()->getRunningScene())
        scene->runAction(ShakeAction::create(0.2f, 3.3f, 0.1f));
}
