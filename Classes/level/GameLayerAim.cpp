// Touches over the play area aim; lifting the finger fires. The dotted aim
// line runs from the cannon and flows along itself.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "level/BubbleSprites.h"
#include "profile/GameConfig.h"
#include "level/GameLayer.h"
#include "level/bubble.h"
#include "control/kbMainControl.h"
#include "common/kbUtil.h"
#include "control/wmAutoFitControl.h"
#include "engine/input/Touch.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteBatchNode.h"

namespace {

constexpr float kDotScale = 0.22f;
constexpr float kPi = 3.14159f;

gb::Vec2 normalised(gb::Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.f ? gb::Vec2{v.x / length, v.y / length} : gb::Vec2{0.f, 0.f};
}

gb::Vec2 rotated(gb::Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return gb::Vec2{v.x * c - v.y * s, v.x * s + v.y * c};
}

float length(gb::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

// ---- Touches ----

namespace {

// The first touch of an event in layer points, corrected as the screen fitting
// corrects every touch (y becomes a whole number).
gb::Vec2 layerPoint(const GameLayer* layer, const std::vector<gb::Touch*>& touches) {
    gb::Vec2 p = layer->convertToNodeSpace(touches.front()->getLocation());
    kbMainControl* control = kbMainControl::getInst();
    if (control && control->getAutoFit()) {
        control->getAutoFit()->getScreenXYByOffset(p.x, p.y);
    } else {
        p.y = std::fabs(std::trunc(p.y));
    }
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
    if (m_isPaused || point.y < m_minAimY) return;
    m_isTouching = true;
    m_aimPoint = point;
    takeGun(point, false);
}

void GameLayer::ccTouchesMoved(gb::Vec2 point) {
    if (m_isPaused || point.y < m_minAimY) return;
    m_isTouching = true;
    const int dx = static_cast<int>(point.x - m_aimPoint.x);
    const int dy = static_cast<int>(point.y - m_aimPoint.y);
    if (std::abs(dx) <= 4 && std::abs(dy) <= 4) return;
    takeGun(point, false);
    m_aimPoint = point;
}

void GameLayer::ccTouchesCancelled() {
    m_isTouching = false;
}

void GameLayer::ccTouchesEnded(gb::Vec2 point) {
    if (m_gameStep == GameStep::Intro) m_introSpeed = 5;
    m_isTouching = false;
    if (m_isPaused || m_isShooting || point.y < m_minAimY) return;
    m_shootTarget = point;
    takeGun(point, true);
    const int64_t now = kbUtil::millisecondNow();
    if (std::llabs(now - m_lastShootTime) < kShotCoolDownMs) return;
    adjustGunEnd();
    m_lastShootTime = now;
}

void GameLayer::takeGun(gb::Vec2, bool) {
    setBubbleToShootPosition();
}

void GameLayer::adjustGunEnd() {
    hideLine();
    if (m_isFinished || m_gameStep != GameStep::Play) return;
    if (isForcedShotHeld()) return;
    playCatAnim("toss");
    shoot();
}

// ---- Geometry of the line ----

bool GameLayer::isBubbleInRect(gb::Vec2 p) const {
    const gb::Rect inner = getInnerBoardRect();
    return p.x >= inner.getMinX() && p.x <= inner.getMaxX() && p.y >= inner.getMinY() &&
           p.y <= inner.getMaxY();
}

bool GameLayer::isBubbleInScreen(gb::Vec2 p) const {
    const GameConfig* config = GameConfig::getInst();
    const float width = config ? config->getDefaultWidth() : 480.f;
    return p.x >= 0.f && p.x <= width && p.y >= 0.f && p.y <= m_screenHeight;
}

float GameLayer::getPointLineDistance(gb::Vec2 a, gb::Vec2 b, gb::Vec2 p) {
    const gb::Vec2 d = b - a;
    const float dd = d.x * d.x + d.y * d.y;
    const float t = dd > 0.f ? ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / dd : 0.f;
    if (t < 0.f) return length(p - a);
    if (t > 1.f) return length(p - b);
    return length(p - (a + gb::Vec2{d.x * t, d.y * t}));
}

bool GameLayer::haveBubbleBetweenPoints(gb::Vec2 a, gb::Vec2 b) const {
    const float r = m_cellWidth / 2;
    // Every dot of three lines asks this of the whole board each frame: a cell
    // outside the segment's box grown by r cannot be nearer than r.
    const float minX = std::min(a.x, b.x) - r, maxX = std::max(a.x, b.x) + r;
    const float minY = std::min(a.y, b.y) - r, maxY = std::max(a.y, b.y) + r;
    if (m_bubbleStaticMap.empty() || m_rowHeight <= 0.f || m_colNum <= 0) return false;
    // Only the rows whose homes lie in that box, one more on either side for
    // bubbles wobbling on their springs.
    const float topHome = m_bubbleStaticMap.begin()->second->m_staticPosition.y;
    const int firstRow =
        std::max(0, static_cast<int>(std::floor((topHome - maxY) / m_rowHeight)) - 1);
    const int lastRow = static_cast<int>(std::ceil((topHome - minY) / m_rowHeight)) + 1;
    if (lastRow < firstRow) return false;
    const int endKey = std::min(lastRow + 1, m_rowNum) * m_colNum;
    for (auto it = m_bubbleStaticMap.lower_bound(firstRow * m_colNum);
         it != m_bubbleStaticMap.end() && it->first < endKey; ++it) {
        const bubble* cell = it->second;
        if (cell->state <= 0) continue;
        const gb::Vec2 p = cell->m_position;
        if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) continue;
        if (getPointLineDistance(a, b, p) < r) return true;
    }
    return false;
}

gb::Vec2 GameLayer::getNextPoint(gb::Vec2 p, gb::Vec2& step, bool bounce) const {
    gb::Vec2 q = p + step;
    if (isBubbleInRect(q)) return q;
    const gb::Rect inner = getInnerBoardRect();
    if (!bounce) {
        if (q.y < inner.getMinY() && step.y > 0.f) return q;
        return p;
    }
    if (q.y > inner.getMaxY()) return p;
    if (q.x > inner.getMaxX()) {
        q.x = 2.f * inner.getMaxX() - q.x;
        step.x = -step.x;
    } else if (q.x < inner.getMinX()) {
        q.x = 2.f * inner.getMinX() - q.x;
        step.x = -step.x;
    }
    return q;
}

gb::Vec2 GameLayer::sideDirection(gb::Vec2 aim, float radians) const {
    gb::Vec2 side = rotated(aim, radians);
    const float lowest = m_minAimY - getGunPosition().y;
    if (side.y < lowest) side.y = lowest;
    return normalised(side);
}

// ---- The dots ----

namespace {

// Lays one line of dots from `start` along `direction`; returns how many
// were placed. The rest of the list is hidden.
int layDots(const GameLayer& layer, std::vector<gb::Sprite*>& dots, gb::Vec2 start,
            gb::Vec2 direction, float phase, bool bounce) {
    gb::Vec2 step{direction.x * GameLayer::kDotStep, direction.y * GameLayer::kDotStep};
    gb::Vec2 p = start + gb::Vec2{step.x * phase, step.y * phase};
    bool ended = false;
    size_t placed = 0;
    for (gb::Sprite* dot : dots) {
        if (ended || layer.haveBubbleBetweenPoints(start, p)) break;
        dot->setPosition(p);
        dot->setScale(kDotScale);
        dot->setVisible(true);
        ++placed;
        start = p;
        p = layer.getNextPoint(p, step, bounce);
        if (length(p - start) < 0.1f) ended = true;
    }
    for (size_t i = placed; i < dots.size(); ++i) dots[i]->setVisible(false);
    return static_cast<int>(placed);
}

void hideDots(std::vector<gb::Sprite*>& dots) {
    for (gb::Sprite* dot : dots) dot->setVisible(false);
}

}  // namespace

void GameLayer::hideLine() {
    hideDots(m_lineDots);
    hideDots(m_leftLineDots);
    hideDots(m_rightLineDots);
}

void GameLayer::drawLine(float dt) {
    if (std::llabs(kbUtil::millisecondNow() - m_lastShootTime) < kShotCoolDownMs) return;
    if (m_gameStep != GameStep::Play || m_isShooting) {
        if (m_isLineShown) {
            hideLine();
            m_isLineShown = false;
        }
        return;
    }
    const int code = m_shootBubble ? m_shootBubble->state : 0;
    const bool bounce = m_lineBounce && code != BUBBLE_SUPER;
    if (!m_isTouching) {
        if (m_isLineShown) {
            hideLine();
            m_isLineShown = false;
            m_dotPhase = 0.f;
            if (!isAnimalTossing()) playCatAnim(m_comboCount <= 4 ? "idle" : "high");
        }
        return;
    }
    if (!m_isLineShown) playCatAnim("aim");
    m_isLineShown = true;
    m_dotPhase += dt;
    if (m_dotPhase > 1.f) m_dotPhase -= 1.f;

    const gb::Vec2 gun = getGunPosition();
    const gb::Vec2 aim = m_aimPoint - gun;
    layDots(*this, m_lineDots, gun, normalised(aim), m_dotPhase, bounce);
    if (code == BUBBLE_SUPER && m_shootBubble->m_sprite)
        m_shootBubble->m_sprite->setRotation(
            std::atan2(-(gun.y - m_aimPoint.y), gun.x - m_aimPoint.x) * 180.f / kPi - 90.f);
    if (code == BUBBLE_WHIRLWIND) {
        layDots(*this, m_rightLineDots, gun, sideDirection(aim, -kSideTurnRadians), m_dotPhase,
                bounce);
        layDots(*this, m_leftLineDots, gun, sideDirection(aim, kSideTurnRadians), m_dotPhase,
                bounce);
    }
}

namespace {

void rebuildDots(gb::Node* parent, std::vector<gb::Sprite*>& dots, int code) {
    for (gb::Sprite* dot : dots) dot->removeFromParentAndCleanup(true);
    dots.clear();
    for (int i = 0; i < GameLayer::kDotsPerLine; ++i) {
        gb::Sprite* dot = createBubbleSprite(code);
        dot->setVisible(false);
        parent->addChild(dot);
        dots.push_back(dot);
    }
}

}  // namespace

void GameLayer::loadShootLine() {
    const int code = m_shootBubble ? m_shootBubble->state : 0;
    gb::Node* parent = m_bubbleBatch ? static_cast<gb::Node*>(m_bubbleBatch) : this;
    rebuildDots(parent, m_lineDots, code);
    if (code == BUBBLE_WHIRLWIND) {
        rebuildDots(parent, m_leftLineDots, code);
        rebuildDots(parent, m_rightLineDots, code);
    }
}
