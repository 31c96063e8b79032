/*
 * Turns the running level into plain values for the bot. Most of them come from the state dump's
 * sections, while touch points, the gun's position and the board come from the level layer itself.
 * Each call collects afresh and keeps nothing between calls, so a view goes stale as soon as a
 * frame runs. With no level running, the queries that need one return defaults instead of failing.
 */
#include "LevelProbe.h"

#include "BoardCopy.h"

#include <algorithm>
#include <cmath>

#include "board/SkillTable.h"
#include "engine/director/Director.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/StateDump.h"
#include "engine/ui/Widget.h"
#include "level/GameLayer.h"

namespace {

// A layer that exists but is not running counts as no level, so callers need only test for null.
GameLayer* runningLevel() {
    GameLayer* layer = GameLayer::getInstance();
    return layer && layer->isRunning() ? layer : nullptr;
}

// Where a node's centre is touched, in design points.
gb::Vec2 touchPointOf(const gb::Node* node) {
    // The position is relative to the parent, so without one there is nothing to convert and the
    // default point is returned.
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
    // The dump's game member is the level's state as the headless run shows it.
    const Json::Value sections = gb::StateDump::collectSections();
    const Json::Value& game = sections["game"];
    // inLevel is set only after this test, so a view without a game section reads as no level at
    // all.
    if (!game.isObject()) return view;
    view.inLevel = true;
    view.step = game["step"].asInt();
    view.finishKind = game["finishKind"].asInt();
    view.finished = game["finished"].asBool();
    view.paused = game["paused"].asBool();
    view.shooting = game["shooting"].asBool();
    view.movesLeft = game["movesLeft"].asInt();
    view.shotsFired = game["shotsFired"].asInt();
    view.score = game["score"].asInt();
    view.stars = game["stars"].asInt();
    view.gun = game["gun"].asInt();
    view.next = game["next"].asInt();
    view.flying = static_cast<int>(game["flying"].size());
    view.hangingCats = static_cast<int>(game["cats"]["hanging"].size());
    view.lineBounce = game["lineBounce"].asBool();
    const Json::Value& board = game["board"];
    view.boardTop = board["top"].asFloat();
    for (const Json::Value& cell : board["cells"]) {
        // The distance is a straight line: 3 across and 4 up from home counts as 5. The view keeps
        // the largest over the cells, and an empty board leaves it at 0.
        const float dx = cell["x"].asFloat() - cell["homeX"].asFloat();
        const float dy = cell["y"].asFloat() - cell["homeY"].asFloat();
        view.farthestFromHome = std::max(view.farthestFromHome, std::sqrt(dx * dx + dy * dy));
    }
    const Json::Value& guide = sections["guide"];
    view.guideId = guide.isObject() ? guide["id"].asInt() : 0;
    for (int c = 0; c < kSkillCount; ++c) {
        const Json::Value& skill = game["skills"][skillLook(c).name];
        LanternView& out = view.lanterns[c];
        out.shown = skill["shown"].asBool();
        out.full = skill["percent"].asFloat() >= 100.f;
        out.code = skillLook(c).bubbleCode;
        out.touchPoint = touchPointOf(layer->findWidget(skillLook(c).button));
    }
    // A swap is tried whenever the two bubbles differ; the bot checks that it took.
    view.canSwap = view.next > 0 && view.next != view.gun;
    view.swapPoint = touchPointOf(layer->m_swapButton);
    view.gun_spot = layer->getGunPosition();
    // This is where the layer's own origin lies in design points. Adding it to a layer point gives
    // the touch point as long as the layer is only shifted, not scaled or turned.
    view.toTouch =
        layer->convertToWorldSpace(gb::Vec2{}) - gb::Director::getInstance()->getVisibleOrigin();
    view.radius = layer->board().cellWidth() / 2;
    return view;
}

std::unique_ptr<Board> boardNow() {
    GameLayer* layer = runningLevel();
    // Without a level the caller still gets a board, an empty-constructed one, and may dereference
    // the result unchecked.
    return layer ? copyBoard(layer->board()) : std::make_unique<Board>();
}

// The marks are indexed by cell key, so a list taken before a shot can be compared with one taken
// after it to find the fresh mark.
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
    // The type is tested so that a popup without a star count gives -1 and is not mistaken for a
    // result of 0 stars.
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
    // The arrow counts only as a pair of x and y; otherwise hasArrow stays false and the point
    // must not be used.
    if (arrow.isArray() && arrow.size() == 2) {
        view.hasArrow = true;
        view.arrow = gb::Vec2{arrow[0].asFloat(), arrow[1].asFloat()};
    }
    return view;
}

}  // namespace LevelProbe
