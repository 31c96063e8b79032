// Points in the dump are design points from the bottom left of the visible
// area, where script touches are given.
#include "level/LevelDump.h"

#include <cmath>

#include "level/GameLayer.h"
#include "level/LittleCat.h"
#include "level/PropBar.h"
#include "level/SkillHud.h"
#include "profile/GlobalData.h"
#include "profile/PropTable.h"
#include "level/bubble.h"
#include "engine/director/Director.h"
#include "engine/platform/StateDump.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Widget.h"

namespace {

// Two decimals keep the files readable; the values are exact to far less.
double rounded(float v) {
    return std::round(static_cast<double>(v) * 100.0) / 100.0;
}

// Converts layer points to script points for one dump. The visible origin is read once, so the
// points of a dump share it. The layer is held by reference and must outlive the frame.
class DumpFrame {
  public:
    explicit DumpFrame(const GameLayer& layer)
        : m_layer(layer), m_origin(gb::Director::getInstance()->getVisibleOrigin()) {}

    gb::Vec2 toScript(gb::Vec2 layerPoint) const {
        // A world point of (100, 50) with the origin at (0, 20) comes out as (100, 30). Positions
        // must be given in the layer's own space, or they come out shifted.
        return m_layer.convertToWorldSpace(layerPoint) - m_origin;
    }
    Json::Value point(gb::Vec2 layerPoint) const {
        const gb::Vec2 p = toScript(layerPoint);
        Json::Value v(Json::arrayValue);
        v.append(rounded(p.x));
        v.append(rounded(p.y));
        return v;
    }

  private:
    const GameLayer& m_layer;
    gb::Vec2 m_origin;
};

// An empty place reads as code 0, so the dump's member stays a number.
int codeOf(const bubble* b) {
    return b ? b->state : 0;
}

// Walks the cell keys from 0 to heldCells and lists the occupied ones. Because empty cells are
// left out, an entry's place in the array is not its key; a reader must use the "key" member.
Json::Value boardSection(const GameLayer& layer, const DumpFrame& frame) {
    Json::Value board(Json::objectValue);
    board["rows"] = layer.board().rows();
    board["cols"] = layer.board().columns();
    // Without a top line, layer height 0 is used and still converted, so "top" need not be 0 in
    // the dump.
    const float top = layer.m_topLine ? layer.m_topLine->getPositionY() : 0.f;
    board["top"] = rounded(frame.toScript(gb::Vec2{0.f, top}).y);
    Json::Value cells(Json::arrayValue);
    for (int key = 0; key < layer.board().heldCells(); ++key) {
        const BubbleCell* b = layer.board().cell(key);
        // A cell may be missing or present with state 0; both count as empty, and the null test
        // must come first.
        if (!b || b->state == 0) continue;
        const gb::Vec2 at = frame.toScript(b->m_position);
        // The static position is written beside the current one, so a reader can tell a displaced
        // bubble from one at its place.
        const gb::Vec2 home = frame.toScript(b->m_staticPosition);
        Json::Value cell(Json::objectValue);
        cell["key"] = key;
        cell["code"] = b->state;
        cell["x"] = rounded(at.x);
        cell["y"] = rounded(at.y);
        cell["homeX"] = rounded(home.x);
        cell["homeY"] = rounded(home.y);
        cells.append(cell);
    }
    board["cells"] = cells;
    return board;
}

// Builds one object keyed by name: an entry for each skill colour, then "animal". The loop index
// serves both as Skill_Color and as the argument of skillLook, so the two must keep the same
// order.
Json::Value skillsSection(const GameLayer& layer) {
    const SkillMeters& meters = layer.skillHud().meters();
    Json::Value skills(Json::objectValue);
    for (int colour = 0; colour < kSkillCount; ++colour) {
        Json::Value skill(Json::objectValue);
        const auto lantern = static_cast<Skill_Color>(colour);
        skill["shown"] = meters.isShown(lantern);
        skill["percent"] = rounded(meters.valueOf(lantern));
        skills[skillLook(colour).name] = skill;
    }
    Json::Value animal(Json::objectValue);
    animal["percent"] = rounded(meters.animalValue());
    animal["usable"] = meters.isAnimalUsable();
    skills["animal"] = animal;
    return skills;
}

// A bubble in the air: {code, x, y}.
Json::Value shotEntry(const bubble& b, const DumpFrame& frame) {
    const gb::Vec2 at = frame.toScript(b.m_position);
    Json::Value shot(Json::objectValue);
    shot["code"] = b.state;
    shot["x"] = rounded(at.x);
    shot["y"] = rounded(at.y);
    return shot;
}

// The four props by their dump names: what the player owns, what one costs,
// whether the button takes a tap now and whether the prop is in use.
Json::Value propsSection(const GameLayer& layer) {
    Json::Value props(Json::objectValue);
    for (int kind = 0; kind < kPropKinds; ++kind) {
        const PropInfo& info = propInfo(kind);
        const gb::Widget* button = layer.propButton(kind);
        Json::Value prop(Json::objectValue);
        prop["owned"] = GlobalData::getSingleton().getPropNumber(info.countKey);
        prop["price"] = layer.propPrice(kind);
        // A prop without a button reads as not touchable; the null test guards the call after it.
        prop["touchable"] = button && button->isTouchEnabled();
        prop["inUse"] = layer.propBar().rules().isInUse(kind);
        props[info.dumpName] = prop;
    }
    return props;
}

// Gathers the whole section afresh from the running level when called. Without a running level it
// returns a null value instead of an object, so a reader must test for that before looking up
// members.
Json::Value gameSection() {
    GameLayer* layer = GameLayer::getInstance();
    if (!layer || !layer->isRunning()) return Json::Value();
    // Built after the test above because it binds a reference to the layer, and then shared by the
    // sections below so their points agree.
    const DumpFrame frame(*layer);
    Json::Value game(Json::objectValue);
    game["step"] = toInt(layer->gameStep());
    game["level"] = layer->m_levelIndex;
    game["movesLeft"] = layer->movesLeft();
    game["shotsFired"] = layer->shotFlight().firedThisLevel();
    game["score"] = layer->m_score;
    game["combo"] = layer->m_comboCount;
    game["finishKind"] = toInt(layer->finishKind());
    game["finished"] = layer->m_isFinished;
    game["paused"] = layer->m_isPaused;
    game["shooting"] = layer->shotFlight().turnUnderway();
    game["gun"] = layer->cannon().gunCode();
    // The next bubble may be absent, which codeOf turns into 0.
    game["next"] = codeOf(layer->cannon().next());
    Json::Value flying(Json::arrayValue);
    for (const bubble* b : layer->shotFlight().inFlight()) flying.append(shotEntry(*b, frame));
    game["flying"] = flying;
    Json::Value bonus(Json::arrayValue);
    for (const auto& b : layer->winShow().bonusBubbles()) bonus.append(shotEntry(*b, frame));
    game["bonus"] = bonus;
    Json::Value dots(Json::arrayValue);
    // Hidden dots are skipped, so the list is empty when no aim line is visible.
    for (const gb::Sprite* dot : layer->aimLine().mainDots())
        if (dot->isVisible()) dots.append(frame.point(dot->getPosition()));
    game["aimDots"] = dots;
    game["skills"] = skillsSection(*layer);
    Json::Value chosen(Json::arrayValue);
    for (int code : layer->skillHud().meters().chosen()) chosen.append(code);
    game["chosen"] = chosen;
    game["board"] = boardSection(*layer, frame);
    Json::Value cats(Json::objectValue);
    Json::Value hanging(Json::arrayValue);
    // Hanging cats are listed by key, the freed ones as a count.
    for (const auto& cat : layer->cats().hanging()) hanging.append(cat->m_key);
    cats["hanging"] = hanging;
    cats["saved"] = layer->cats().savedCount();
    game["cats"] = cats;
    // Worked out from the current score at the time of the dump, so it can change between dumps of
    // the same level.
    game["stars"] = layer->getFinalStar();
    game["props"] = propsSection(*layer);
    game["lineBounce"] = layer->aimLine().bounces();
    return game;
}

}  // namespace

void LevelDump::registerSection() {
    // Hands over the function itself, not its result: the level is read when the function is
    // called, so registering needs no level to exist.
    gb::StateDump::addSection("game", &gameSection);
}
