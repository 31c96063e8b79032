// Touches over the play area aim; lifting the finger fires. The aim's state
// and the dotted line are the AimLine's; these entries hand it the level's
// state and act on its answers.
#include <cmath>

#include "profile/GameConfig.h"
#include "level/GameLayer.h"
#include "level/bubble.h"
#include "common/kbUtil.h"
#include "engine/input/Touch.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteBatchNode.h"

namespace {

constexpr float kPi = 3.14159f;

}  // namespace

// ---- Touches ----

namespace {

// The first touch of an event in layer points. The aim works with a whole y,
// as the game has always read its touches.
gb::Vec2 layerPoint(const GameLayer* layer, const std::vector<gb::Touch*>& touches) {
    gb::Vec2 p = layer->convertToNodeSpace(touches.front()->getLocation());
    p.y = std::fabs(std::trunc(p.y));
    return p;
}

}  // namespace

void GameLayer::onTouchesBegan(const std::vector<gb::Touch*>& touches) {
    if (!touches.empty()) ccTouchesBegan(layerPoint(this, touches));
}
void GameLayer::onTouchesMoved(const std::vector<gb::Touch*>& touches) {
    if (!touches.empty()) ccTouchesMoved(layerPoint(this, touches));
}
void GameLayer::onTouchesEnded(const std::vector<gb::Touch*>& touches) {
    if (!touches.empty()) ccTouchesEnded(layerPoint(this, touches));
}
void GameLayer::onTouchesCancelled(const std::vector<gb::Touch*>&) {
    ccTouchesCancelled();
}

void GameLayer::ccTouchesBegan(gb::Vec2 point) {
    if (m_aim.touchBegan(point, m_isPaused)) takeGun(point, false);
}

void GameLayer::ccTouchesMoved(gb::Vec2 point) {
    if (m_aim.touchMoved(point, m_isPaused)) takeGun(point, false);
}

void GameLayer::ccTouchesCancelled() {
    m_aim.touchCancelled();
}

void GameLayer::ccTouchesEnded(gb::Vec2 point) {
    if (gameStep() == GameStep::Intro) m_introSpeed = 5;
    if (!m_aim.touchEnded(point, m_isPaused || m_isShooting)) return;
    takeGun(point, true);
    if (!m_aim.acceptShotAt(kbUtil::millisecondNow())) return;
    adjustGunEnd();
}

void GameLayer::takeGun(gb::Vec2, bool) {
    setBubbleToShootPosition();
}

void GameLayer::adjustGunEnd() {
    hideLine();
    if (m_isFinished || gameStep() != GameStep::Play) return;
    if (isForcedShotHeld()) return;
    playCatAnim("toss");
    shoot();
}

// ---- Geometry of the line ----

bool GameLayer::isBubbleInRect(gb::Vec2 p) const {
    return AimGeometry::insideInner(getInnerBoardRect(), p);
}

bool GameLayer::isBubbleInScreen(gb::Vec2 p) const {
    const GameConfig* config = GameConfig::getInst();
    const float width = config ? config->getDefaultWidth() : 480.f;
    return p.x >= 0.f && p.x <= width && p.y >= 0.f && p.y <= m_screenHeight;
}

float GameLayer::getPointLineDistance(gb::Vec2 a, gb::Vec2 b, gb::Vec2 p) {
    return AimGeometry::segmentDistance(a, b, p);
}

AimBoard GameLayer::aimBoard() const {
    AimBoard board;
    board.inner = getInnerBoardRect();
    board.radius = m_board.cellWidth() / 2;
    board.hasCells = m_board.heldCells() > 0;
    if (board.hasCells) board.topHome = m_board.cellHome(0).y;
    board.rowHeight = m_board.rowHeight();
    board.columns = m_board.columns();
    board.rows = m_board.rows();
    for (int key = 0; key < m_board.heldCells(); ++key) {
        const BubbleCell* cell = m_board.cell(key);
        if (cell->state == BUBBLE_WATER)
            board.water.emplace_back(key, cell->m_position);
        else if (cell->state > 0)
            board.bubbles.emplace_back(key, cell->m_position);
    }
    // The world's measures: the shot flies a radius 3 points smaller than a
    // bubble's between the walls at x 0 and the board's width, above the
    // floor through the cannon and below the ceiling half a cell over the top row.
    const float radius = m_board.cellWidth() / 2;
    const float shotRadius = radius - 3.f;
    board.leftWall = board.inner.getMinX() - radius + shotRadius;
    board.rightWall = board.inner.getMaxX() + radius - shotRadius;
    board.ceiling = board.topHome + radius - shotRadius;
    board.floor = getGunPosition().y + shotRadius;
    board.contact = radius + shotRadius;
    board.stepPerFrame = AimGeometry::shotStepPerFrame(radius);
    return board;
}

bool GameLayer::haveBubbleBetweenPoints(gb::Vec2 a, gb::Vec2 b) const {
    return AimGeometry::bubbleOnSegment(aimBoard(), a, b);
}

gb::Vec2 GameLayer::getNextPoint(gb::Vec2 p, gb::Vec2& step, bool bounce) const {
    return AimGeometry::stepFrom(getInnerBoardRect(), p, step, bounce);
}

gb::Vec2 GameLayer::sideDirection(gb::Vec2 aim, float radians) const {
    return m_aim.sideAim(aim, radians, getGunPosition());
}

// ---- The dots ----

void GameLayer::hideLine() {
    m_aim.hideDots();
}

void GameLayer::drawLine(float dt) {
    const AimLine::LineFrame line = m_aim.advanceLine(
        dt, kbUtil::millisecondNow(), gameStep() == GameStep::Play && !m_isShooting);
    if (line == AimLine::LineFrame::Off) return;
    if (line == AimLine::LineFrame::Lifted) {
        if (!isAnimalTossing()) playCatAnim(m_comboCount <= 4 ? "idle" : "high");
        return;
    }
    if (line == AimLine::LineFrame::Started) playCatAnim("aim");
    const int code = m_cannon.gunCode();
    const gb::Vec2 gun = getGunPosition();
    m_aim.layLines(aimBoard(), gun, code);
    const gb::Vec2 aim = m_aim.aimPoint();
    if (code == BUBBLE_SUPER && m_cannon.gun()->m_sprite)
        m_cannon.gun()->m_sprite->setRotation(
            std::atan2(-(gun.y - aim.y), gun.x - aim.x) * 180.f / kPi - 90.f);
}

void GameLayer::loadShootLine() {
    const int code = m_cannon.gunCode();
    gb::Node* parent = m_bubbleBatch ? static_cast<gb::Node*>(m_bubbleBatch) : this;
    m_aim.rebuildDots(parent, code);
}
