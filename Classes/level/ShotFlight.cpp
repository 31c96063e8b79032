/*
 * Carries shots from the cannon to their cell or off the screen. fireTurn launches them into
 * m_flying; a contact, or the check for cells without a body, moves them to m_landed through
 * stopShot; resolveFrame then gives each a cell and passes it to the level's landedAt hook. Each
 * shot resolved lowers m_shotsLeft, and the turn ends at zero once markShooting has been called.
 * closeTurn must follow before another turn's end can be reported. connectHooks has to run before
 * any of this.
 */
#include "level/ShotFlight.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "board/Board.h"
#include "board/BubbleCodes.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "level/AimGeometry.h"
#include "level/BoardView.h"
#include "level/BubbleEffects.h"
#include "level/bubble.h"

namespace {

constexpr float kShotImpulse = 200.f;  // N s along the shot's direction

gb::Vec2 shotHeading(gb::Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // A zero vector has no direction, so it becomes straight up; (3, 4) becomes (0.6, 0.8).
    return length > 0.f ? gb::Vec2{v.x / length, v.y / length} : gb::Vec2{0.f, 1.f};
}

// A shot flies this much smaller than the bubbles it meets.
constexpr float kShotShrink = 3.f;

// The bubble without a body that a shot at `at` touches, or -1.
int bodilessCellTouched(const Board& board, gb::Vec2 at) {
    // With cells 60 wide, a shot touches once its centre is closer than 57. The lowest key in
    // reach wins, not the nearest bubble.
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
    // Without cells there is no top row to measure from, so a shot off the screen is then dropped.
    if (board.heldCells() == 0) return false;
    const gb::Rect& area = board.area();
    const float ceiling = board.cellHome(0).y + board.cellWidth() / 2;
    return at.x >= area.getMinX() && at.x <= area.getMaxX() && at.y >= 0.f && at.y <= ceiling;
}

}  // namespace

void ShotFlight::connectHooks(Board* board, ShotFlightHooks hooks) {
    m_board = board;
    m_hooks = std::move(hooks);
}

void ShotFlight::fireTurn(bubble* shot, gb::Vec2 gun, gb::Vec2 target) {
    const int code = shot->state;
    if (code <= 7)
        playGameEffect("res/music/ogg/Shot.ogg");
    else if (code != BUBBLE_COLUMN)
        playGameEffect("res/music/ogg/EN09_Fever Echo.ogg");
    const gb::Vec2 aim = target - gun;
    shot->m_position = gun;
    shot->m_direction = shotHeading(aim);
    if (shot->m_sprite) shot->m_sprite->setVisible(true);
    sendOff(shot);
    // The code was read at the top, before the shot was handed over. A whirlwind sets m_shotsLeft
    // to 3 here, and the loop below sends the two side shots that make up that number;
    // m_shotsFired still rises by one.
    beginTurn(code == BUBBLE_SUPER, code == BUBBLE_WHIRLWIND);
    m_shotsFired += 1;
    if (code != BUBBLE_WHIRLWIND) return;
    for (float turn : {-AimGeometry::kSideTurnRadians, AimGeometry::kSideTurnRadians})
        sendOff(m_hooks.sideShot(aim, turn));
}

void ShotFlight::beginTurn(bool superShot, bool tripleShot) {
    m_shotsLeft = tripleShot ? 3 : 1;
    m_superShot = superShot;
    m_superPopPlayed = false;
    // Only a new super shot clears a pending pass; an ordinary turn leaves the flag as it was.
    if (superShot) m_superPending = false;
    m_tripleShot = tripleShot;
    m_windCount = 0;
}

void ShotFlight::sendOff(bubble* b) {
    b->m_isShot = true;
    if (b->m_sprite) {
        b->m_sprite->setLocalZOrder(-5);
        b->m_sprite->runAction(gb::Sequence::create(gb::ScaleTo::create(0.06f, 0.6f),
                                                    gb::ScaleTo::create(0.05f, 1.f), nullptr));
    }
    b->m_phase = BubblePhase::Flying;
    // The old body goes first, and the new one is brought to rest before the impulse, so no
    // earlier motion adds to the shot's speed. m_direction must already be a unit vector, since it
    // scales the impulse.
    b->removeB2Body();
    b->addB2Body(false);
    if (b->m_body) {
        b->m_body->SetAngularVelocity(0.f);
        b->m_body->SetLinearVelocity(b2Vec2(0.f, 0.f));
        b->m_body->ApplyLinearImpulseToCenter(
            b2Vec2(b->m_direction.x * kShotImpulse, b->m_direction.y * kShotImpulse), true);
    }
    track(b);
}

void ShotFlight::track(bubble* shot) {
    m_flying.push_back(shot);
}

void ShotFlight::untrack(bubble* shot) {
    m_flying.remove(shot);
    m_landed.remove(shot);
}

void ShotFlight::markShooting(bool reloaded) {
    // Until m_shooting is set, resolveFrame reports no end of turn, even with no shots left.
    m_reloadedOnShoot = reloaded;
    m_shooting = true;
}

void ShotFlight::closeTurn() {
    m_shooting = false;
    m_turnEndScheduled = false;
}

void ShotFlight::restoreTurn(int shotsLeft, bool shooting, bool comboKept,
                             std::vector<int> turnKeys) {
    m_turnKeys = std::move(turnKeys);
    m_shotsLeft = shotsLeft;
    m_shooting = shooting;
    m_comboKept = comboKept;
}

bool ShotFlight::stopShot(bubble* shot, bubble* other) {
    // A shot can meet several bubbles at once. After the first stop it is no longer in m_flying,
    // so further contacts return false and it is not listed twice.
    auto it = std::find(m_flying.begin(), m_flying.end(), shot);
    if (it == m_flying.end() || !other) return false;
    if (m_board->passes(other->state, shot->state, FILTER_PASS_THROUGH, other->m_mapKey))
        return false;
    shot->m_phase = BubblePhase::OnBoard;
    // Only the lists change here; the cell, the new body and the joint wait for placeLandedShots.
    m_flying.erase(it);
    m_landed.push_back(shot);
    shot->playHitEffect();
    playGameEffect(other->state == BUBBLE_STONE ? "res/music/stonehit.ogg"
                                                : "res/music/ogg/Blockdown.ogg");
    return true;
}

int ShotFlight::takeCell(bubble* shot, b2Body* ceiling) {
    if (!shot) return -1;
    const int key = m_board->snapKeyFor(*shot);
    // Nothing has been changed yet, so on -1 the caller still owns the shot and must dispose of
    // it.
    if (key == -1) return -1;
    shot->m_staticPosition = m_board->cellHome(key);
    // The board owns the shot from here, and whatever bubble put hands back is disposed of.
    BoardView::dispose(asBubble(m_board->put(key, std::unique_ptr<bubble>(shot))));
    shot->m_mapKey = key;
    shot->m_phase = BubblePhase::OnBoard;
    shot->addB2Body(false);
    shot->addB2Joint(ceiling);
    return key;
}

void ShotFlight::moveToLanded(bubble* shot) {
    m_flying.remove(shot);
    m_landed.push_back(shot);
}

int ShotFlight::crossedKey(bubble* boardBubble, const bubble* shot) const {
    if (!boardBubble || !shot) return -1;
    const int key = boardBubble->m_mapKey;
    if (!m_board->passes(boardBubble->state, shot->state, FILTER_PASS_THROUGH, key)) return -1;
    if (!m_board->geometry().isOnBoard(key)) return -1;
    boardBubble->m_eraseMark = 12;
    if (!m_superShot) playGameEffect("res/music/waterhit.ogg");
    return key;
}

bool ShotFlight::resolveFrame(std::vector<int>& turnKeys) {
    // The order matters: a shot touching a cell above the screen must leave m_flying before the
    // off-screen check could drop it, and shots stopped in this frame still land in it.
    stopAtBodilessCells();
    dropShotsOffScreen();
    placeLandedShots();
    if (m_shotsLeft != 0 || !m_shooting || m_turnEndScheduled) return false;
    m_turnEndScheduled = true;
    turnKeys = std::move(m_turnKeys);
    // A moved-from vector has no guaranteed content, so it is emptied for the next turn.
    m_turnKeys.clear();
    return true;
}

// Cells above the screen carry no body, so the world never reports a shot
// touching them: it touches them here, at the distance it would.
void ShotFlight::stopAtBodilessCells() {
    // A copy, because stopShot erases from m_flying during the loop.
    const std::vector<bubble*> flying(m_flying.begin(), m_flying.end());
    for (bubble* shot : flying) {
        if (shot->state == BUBBLE_SUPER) continue;
        const int key = bodilessCellTouched(*m_board, shot->m_position);
        if (key >= 0) stopShot(shot, asBubble(m_board->cell(key)));
    }
}

// Shots that left the screen are resolved without landing. Only a super
// bubble can: a normal shot above the screen still flies among the board's
// rows, up to the ceiling at worst.
void ShotFlight::dropShotsOffScreen() {
    for (auto it = m_flying.begin(); it != m_flying.end();) {
        bubble* shot = *it;
        if (m_hooks.withinScreen(shot->m_position) ||
            (shot->state != BUBBLE_SUPER && isBelowBoardTop(*m_board, shot->m_position))) {
            // A shot still in play clears the flag each frame, so it stays set only from a super
            // bubble leaving after a pass that burst something.
            m_comboKept = false;
            ++it;
            continue;
        }
        if (shot->state == BUBBLE_SUPER && m_superPending) {
            m_comboKept = true;
            m_hooks.comboGrows();
            m_superPending = false;
        }
        BoardView::dispose(std::unique_ptr<bubble>(shot));
        it = m_flying.erase(it);
        gb::log("outScreen m_shootNum = %d", m_shotsLeft);
        m_shotsLeft -= 1;
    }
}

// Shots that touched something take their cell.
void ShotFlight::placeLandedShots() {
    while (!m_landed.empty()) {
        bubble* shot = m_landed.front();
        m_landed.pop_front();
        const int key = takeCell(shot, m_hooks.holdingBody());
        if (key != -1) {
            // m_turnKeys gathers over all shots of the turn, and the shot being landed is still
            // counted in m_shotsLeft during this call.
            m_hooks.landedAt(shot, key, m_turnKeys);
        } else {
            // A full board has no cell for it: it bursts where it is rather
            // than staying behind with a live body.
            gb::log("moveEnd: no free cell, the shot bursts");
            burstWhereItIs(*shot);
            BoardView::dispose(std::unique_ptr<bubble>(shot));
        }
        gb::log("moveEnd m_shootNum = %d", m_shotsLeft);
        m_shotsLeft -= 1;
    }
}

int ShotFlight::nextCombo(int combo, size_t bursts, bool kept) {
    // From a combo of 4: no bursts gives 4 if kept, else 0; one burst gives 0; two or more give 5.
    if (bursts == 0) return kept ? combo : 0;
    return bursts > 1 ? combo + 1 : 0;
}

void ShotFlight::burstWhereItIs(bubble& b) {
    if (b.m_sprite) b.m_sprite->setLocalZOrder(10);
    b.playEraseAnim(0.f, false);
    // The animation removes the sprite, so the bubble must not keep pointing to it when it is
    // disposed of.
    b.m_sprite = nullptr;
}

bool ShotFlight::takeSuperPop() {
    // True once per turn, until beginTurn resets the flag.
    const bool pop = !m_superPopPlayed;
    m_superPopPlayed = true;
    return pop;
}

bool ShotFlight::firstWhirlwind() {
    const bool first = m_windCount == 0;
    m_windCount += 1;
    return first;
}

void ShotFlight::clearForLevel() {
    m_windCount = 0;
    m_shotsFired = 0;
    for (bubble* b : m_flying) BoardView::dispose(std::unique_ptr<bubble>(b));
    m_flying.clear();
}

void ShotFlight::discardAll() {
    // Deletes the shots in both lists but leaves the turn's counters and flags as they are.
    for (bubble* b : m_flying) BoardView::dispose(std::unique_ptr<bubble>(b));
    m_flying.clear();
    for (bubble* b : m_landed) BoardView::dispose(std::unique_ptr<bubble>(b));
    m_landed.clear();
}
