// One frame of the level and the board's scrolling.
#include <algorithm>

#include "level/GameLayer.h"
#include "profile/LevelData.h"
#include "level/bubble.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"

namespace {

// Advances the level by one frame: the frame time is capped, the lowest bubble is measured against
// the dead line, the board scrolls, and then physics, bubbles, cats and HUD are refreshed.
// moveUpBubbleMap scrolls during the intro and moveDownBubbleMap after it. checkDeadLine leaves
// its measurement in m_lowestBubbleY, which boardStand packs up for BoardScroll to turn into a
// state and a distance. moveBoardBy then shifts ceiling, top line and cells together, and cells
// that come into view get bodies jointed to the ceiling.
constexpr float kMaxFrameSeconds = 0.1f;
constexpr float kPointsPerMetre = 1.f / PIXEL_METER_RADIO;

}  // namespace

void GameLayer::update(float dt) {
    if (toInt(gameStep()) != m_lastLoggedStep) {
        m_lastLoggedStep = toInt(gameStep());
        gb::log("m_gameStep = %d", m_lastLoggedStep);
    }
    // A 0.5 s hitch counts as 0.1 s, which bounds the scroll and every timer fed below. stepWorld
    // takes no time and is unaffected.
    dt = std::min(dt, kMaxFrameSeconds);
    m_deadLineState = checkDeadLine();
    if (gameStep() == GameStep::Intro) {
        if (moveUpBubbleMap(dt)) {
            m_flow.introScrolled();
            playReadyGo();
            showUI(0.5f);
        }
    } else {
        if (gameStep() == GameStep::GuideAfterReadyGo) guideAfterReadyGo();
        moveDownBubbleMap(dt, m_deadLineState);
    }
    // Comes after the scroll, so the world steps with the ceiling already in this frame's place.
    stepWorld();
    drawLine(dt);
    updateReloadBubble(dt);
    updateAllBubble(dt);
    updateBubble(dt);
    updateEnergyBar(dt);
    updateLittleCats(dt);
    showGoldNum();
    checkLevelEnd(dt);
    updatePropNumber();
    updatePropTouchable();
    updateSkillButtonLight();
    showAnimalFillParticle(dt);
}

void GameLayer::updateAllBubble(float dt) {
    for (bubble* b : m_flyingBubbles) b->update(dt);
    for (const auto& cell : m_board.cells()) asBubble(cell.get())->update(dt);
}

DeadLineState GameLayer::checkDeadLine() {
    if (gameStep() == GameStep::Intro) return DeadLineState::InBand;
    if (m_flow.isLost(!m_cats.hanging().empty())) return DeadLineState::Lost;
    // With no occupied cell the value stays at 8000, far above the line. The scan below stops at
    // the first occupied cell from the highest key, so it relies on keys growing down the board.
    m_lowestBubbleY = 8000.f;
    for (int key = m_board.heldCells() - 1; key >= 0; --key) {
        if (m_board.codeOf(key) > 0) {
            m_lowestBubbleY = m_board.cellHome(key).y - BoardScroll::kDeadLineY;
            break;
        }
    }
    return BoardScroll::standing(boardStand());
}

BoardStand GameLayer::boardStand() const {
    BoardStand stand;
    stand.lowestAboveLine = m_lowestBubbleY;
    stand.radius = m_board.cellWidth() / 2;
    stand.hasTopLine = m_topLine != nullptr;
    if (m_topLine) stand.topLineY = m_topLine->getPositionY();
    stand.boardTop = m_board.area().getMaxY();
    return stand;
}

// dy is in points; only the ceiling's body needs it converted to world units. Home and current
// positions move by the same amount, so a bubble away from its home keeps that offset.
void GameLayer::moveBoardBy(float dy) {
    if (b2Body* ceiling = getCeilingBody()) {
        const b2Vec2 at = ceiling->GetPosition();
        ceiling->SetTransform(b2Vec2(at.x, at.y + dy / kPointsPerMetre), ceiling->GetAngle());
    }
    if (m_topLine) m_topLine->setPositionY(m_topLine->getPositionY() + dy);
    for (const auto& cell : m_board.cells()) {
        bubble* b = asBubble(cell.get());
        b->m_staticPosition.y += dy;
        b->m_position.y += dy;
        if (b->m_sprite) b->m_sprite->setPosition(b->m_position);
    }
}

// Only occupied cells whose home is under the screen's top gain a body; a home exactly at
// m_screenHeight counts as above it. The body must exist before the joint that ties it to the
// ceiling.
void GameLayer::hangVisibleCells() {
    for (const auto& cell : m_board.cells()) {
        bubble* b = asBubble(cell.get());
        if (b->m_staticPosition.y < m_screenHeight) {
            b->setB2BodyAwakeActive(true, true);
            if (b->state > 0 && !b->m_body) {
                b->m_position = b->m_staticPosition;
                b->addB2Body(false);
                b->addB2Joint(getCeilingBody());
            }
        } else {
            b->removeB2Body();
        }
    }
}

bool GameLayer::moveUpBubbleMap(float dt) {
    if (m_isFinished) return false;
    const int gridRows = m_levelData ? m_levelData->totalLineNum : 0;
    if (BoardScroll::startsInView(gridRows)) {
        hangVisibleCells();
        return true;
    }
    moveBoardBy(BoardScroll::introDistance(dt, m_introSpeed));
    const b2Body* ceiling = getCeilingBody();
    // Dividing by 0.05 turns world units into points: a ceiling at y = 10 is 200 points, or 5 rows
    // of height 40. Without a ceiling or a row height, no rows count as risen.
    const float risenRows = ceiling && m_board.rowHeight() > 0
                                ? ceiling->GetPosition().y / 0.05f / m_board.rowHeight()
                                : 0.f;
    if (!BoardScroll::introOver(risenRows, gridRows)) return false;
    for (const auto& cell : m_board.cells()) {
        bubble* b = asBubble(cell.get());
        if (b->state <= 0 || b->m_body || b->m_staticPosition.y >= m_screenHeight) continue;
        b->m_position = b->m_staticPosition;
        b->addB2Body(false);
        b->addB2Joint(getCeilingBody());
    }
    return true;
}

bool GameLayer::moveDownBubbleMap(float dt, DeadLineState state) {
    if (m_isFinished) return false;
    m_waitTimer += dt;
    // A negative timer is a hold set by endBatch: at -0.8 the board stays still for about 0.8 s of
    // frame time.
    if (m_waitTimer < 0.f) return true;
    m_waitTimer = 0.1f;
    const float dy = BoardScroll::playDistance(state, dt, boardStand(), m_screenHeight,
                                               m_aim.lowestAimY(), m_tripleShot && m_isShooting);
    if (dy == 0.f) return true;
    moveBoardBy(dy);
    hangVisibleCells();
    return true;
}
