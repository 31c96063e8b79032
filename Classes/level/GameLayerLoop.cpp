// One frame of the level and the board's scrolling.
#include <algorithm>
#include <cmath>

#include "level/GameLayer.h"
#include "profile/LevelData.h"
#include "level/bubble.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr float kMaxFrameSeconds = 0.1f;
constexpr float kPointsPerMetre = 1.f / PIXEL_METER_RADIO;
// The board keeps its lowest bubble this many radii above the dead line.
constexpr float kLowBand = 5.f;
constexpr float kHighBand = 7.f;
constexpr float kDeadLineY = 210.f;
// Rows of the grid that stay in view when the intro ends.
constexpr int kRowsInView = 7;

}  // namespace

void GameLayer::update(float dt) {
    if (toInt(gameStep()) != m_lastLoggedStep) {
        m_lastLoggedStep = toInt(gameStep());
        gb::log("m_gameStep = %d", m_lastLoggedStep);
    }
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
    m_lowestBubbleY = 8000.f;
    for (int key = m_board.heldCells() - 1; key >= 0; --key) {
        if (m_board.codeOf(key) > 0) {
            m_lowestBubbleY = m_board.cellHome(key).y - kDeadLineY;
            break;
        }
    }
    const float radius = m_board.cellWidth() / 2;
    if (m_lowestBubbleY < kLowBand * radius) return DeadLineState::TooLow;
    if (m_topLine && m_topLine->getPositionY() < m_board.area().getMaxY() - 4.f)
        return DeadLineState::TopLineInView;
    if (m_lowestBubbleY < kHighBand * radius) return DeadLineState::InBand;
    return DeadLineState::RoomBelow;
}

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
    // A short level has all its rows in view already.
    if (gridRows <= kRowsInView) {
        hangVisibleCells();
        return true;
    }
    moveBoardBy(dt * 10.f * static_cast<float>(m_introSpeed) * kPointsPerMetre);
    const b2Body* ceiling = getCeilingBody();
    const float risenRows = ceiling && m_board.rowHeight() > 0
                                ? ceiling->GetPosition().y / 0.05f / m_board.rowHeight()
                                : 0.f;
    if (risenRows <= static_cast<float>(gridRows - kRowsInView)) return false;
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
    if (m_waitTimer < 0.f) return true;
    m_waitTimer = 0.1f;
    float dy = 0.f;
    switch (state) {
        case DeadLineState::RoomBelow: {
            const float speed = 10.f * m_lowestBubbleY / (m_screenHeight - m_aim.lowestAimY());
            dy = -dt * speed * kPointsPerMetre;
            break;
        }
        case DeadLineState::Lost:
        case DeadLineState::TooLow:
            // The three whirlwind shots aim at a board that stands still.
            if (!(m_tripleShot && m_isShooting)) dy = dt * 10.f * kPointsPerMetre;
            break;
        case DeadLineState::TopLineInView: {
            const float target = m_board.area().getMaxY() - 5.f;
            const float off = target - (m_topLine ? m_topLine->getPositionY() : target);
            if (std::fabs(off) > 0.1f) dy = off;
            break;
        }
        case DeadLineState::InBand:
            break;
    }
    if (dy == 0.f) return true;
    moveBoardBy(dy);
    hangVisibleCells();
    return true;
}
