#include "LevelProbe.h"

#include "BoardCopy.h"

#include "board/SkillTable.h"
#include "common/Navigator.h"
#include "engine/director/Director.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/StateDump.h"
#include "engine/ui/Widget.h"
#include "level/GameLayer.h"

namespace {

GameLayer* runningLevel() {
    GameLayer* layer = GameLayer::getInstance();
    return layer && layer->isRunning() ? layer : nullptr;
}

// Where a node's centre is touched, in design points.
gb::Vec2 touchPointOf(const gb::Node* node) {
    if (!node || !node->getParent()) return gb::Vec2{};
    const gb::Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
    return world - gb::Director::getInstance()->getVisibleOrigin();
}

}  // namespace

namespace LevelProbe {

LevelView look() {
    LevelView view;
    GameLayer* layer = runningLevel();
    if (!layer) return view;
    view.inLevel = true;
    view.step = toInt(layer->m_gameStep);
    view.finishKind = toInt(layer->m_finishKind);
    view.finished = layer->m_isFinished;
    view.paused = layer->m_isPaused;
    view.shooting = layer->m_isShooting;
    view.movesLeft = layer->m_movesLeft;
    view.shotsFired = layer->m_shotsFired;
    view.score = layer->m_score;
    view.stars = layer->getFinalStar();
    view.gun = layer->cannon().gunCode();
    view.next = layer->cannon().next() ? layer->cannon().next()->state : 0;
    view.canSwap = layer->cannon().canSwapGun() && layer->m_swapButton &&
                   layer->m_swapButton->isVisible() && layer->m_swapButton->isEnabled();
    view.swapPoint = touchPointOf(layer->m_swapButton);
    view.hangingCats = static_cast<int>(layer->m_hangingCats.size());
    if (Navigator* nav = Navigator::active())
        view.guideId = nav->shownGuideId ? nav->shownGuideId() : 0;
    view.flying = static_cast<int>(layer->m_flyingBubbles.size());
    for (int c = 0; c < kSkillCount; ++c) {
        const auto& lantern = layer->m_lanterns[c];
        LanternView& out = view.lanterns[c];
        out.shown = layer->isSkillShown(static_cast<Skill_Color>(c)) && lantern.button;
        out.full = lantern.value >= 100.f;
        out.code = skillLook(c).bubbleCode;
        out.touchPoint = touchPointOf(lantern.button);
    }
    view.gun_spot = layer->getGunPosition();
    view.toTouch =
        layer->convertToWorldSpace(gb::Vec2{}) - gb::Director::getInstance()->getVisibleOrigin();
    view.lineBounce = layer->aimLine().bounces();
    view.radius = layer->board().cellWidth() / 2;
    return view;
}

std::unique_ptr<Board> boardNow() {
    GameLayer* layer = runningLevel();
    return layer ? copyBoard(layer->board()) : std::make_unique<Board>();
}

std::vector<bool> shotMarks() {
    std::vector<bool> marks;
    GameLayer* layer = runningLevel();
    if (!layer) return marks;
    const Board& board = layer->board();
    marks.resize(static_cast<size_t>(board.heldCells()));
    for (int key = 0; key < board.heldCells(); ++key) {
        const BubbleCell* c = board.cell(key);
        marks[key] = c && c->m_isShot;
    }
    return marks;
}

int finishStars() {
    const Json::Value sections = gb::StateDump::collectSections();
    const Json::Value& finish = sections["finish"];
    if (!finish.isObject() || !finish["stars"].isInt()) return -1;
    return finish["stars"].asInt();
}

}  // namespace LevelProbe

namespace LevelProbe {

GuideView guide() {
    GuideView view;
    const Json::Value sections = gb::StateDump::collectSections();
    const Json::Value& guide = sections["guide"];
    if (!guide.isObject()) return view;
    view.id = guide["id"].asInt();
    view.dismiss = guide["dismiss"].asInt();
    const Json::Value& arrow = guide["arrow"];
    if (arrow.isArray() && arrow.size() == 2) {
        view.hasArrow = true;
        view.arrow = gb::Vec2{arrow[0].asFloat(), arrow[1].asFloat()};
    }
    return view;
}

}  // namespace LevelProbe
