/*
 * Owns a level's physics world and ties its contacts, the board's view and the bubbles back to the
 * layer through hook lambdas. The constructor prepares the board and its view hooks; init then
 * builds the world, the contact listener and the level, publishes the instance and sets the bubble
 * hooks. The lambdas capture the layer, so the destructor has to clear the shared bubble hooks.
 * Until init has built the world, the body and fixture getters return null, and stepping the world
 * or resetting its edges does nothing.
 */
#include "level/BubbleWorld.h"
#include "level/GameLayer.h"
#include "level/LittleCat.h"
#include "level/MyContactListener.h"
#include "level/PropBar.h"
#include "level/SkillHud.h"
#include "level/bubble.h"
#include "engine/base/Log.h"

namespace {
// Set near the end of init and cleared by the destructor, so getInstance returns null while no
// level is set up.
GameLayer* s_instance = nullptr;
}

GameLayer* GameLayer::create() {
    return gb::createAutoreleased<GameLayer>();
}

GameLayer* GameLayer::getInstance() {
    return s_instance;
}

GameLayer::GameLayer() {
    // The board's own empty cells are bubbles too, so the level can draw them.
    m_board.setCellMaker([] { return std::make_unique<bubble>(); });
    hookUpBoardView();
    loadResources();
}

GameLayer::~GameLayer() {
    releaseResources();
    // Bubbles leave the world before it goes.
    m_cannon.dropBubbles();
    clearMap();
    if (m_physics) m_physics->world()->SetContactListener(nullptr);
    // A newer layer may already have taken over the instance and the shared bubble hooks, and an
    // older one that dies later must leave both alone.
    if (s_instance == this) {
        s_instance = nullptr;
        bubble::hooks() = BubbleHooks{};
    }
}

bool GameLayer::init() {
    // A second world would orphan every body and spring of the first.
    if (m_physics) {
        gb::log("GameLayer::init: already initialised");
        return true;
    }
    if (!kbGameLayer::init()) return false;
    m_physics = std::make_unique<BubbleWorld>();
    m_contactListener = std::make_unique<MyContactListener>();
    hookUpContacts();
    m_physics->world()->SetContactListener(m_contactListener.get());
    buildLevelLayer();
    s_instance = this;
    hookUpBubbles();
    return true;
}

void GameLayer::hookUpContacts() {
    MyContactListener::Hooks hooks;
    hooks.isShooting = [this] { return m_isShooting; };
    hooks.shotTouched = [this](bubble* boardBubble, bubble* shot) {
        throughBubble(boardBubble, shot);
        addMoveEndBubble(shot, boardBubble);
    };
    // With no board bubble involved, the shot stands in for both arguments.
    hooks.shotHitCeiling = [this](bubble* shot) { addMoveEndBubble(shot, shot); };
    hooks.ceilingFixture = [this] { return getCeilingFixture(); };
    hooks.wallBody = [this] { return getWallBody(); };
    hooks.floorFixture = [this] { return m_physics ? m_physics->floorFixture() : nullptr; };
    m_contactListener->init(std::move(hooks));
}

void GameLayer::hookUpBoardView() {
    BoardView::Hooks hooks;
    hooks.catFreed = [this](int key, float delay) { removeCatByMapKey(key, delay); };
    hooks.pointsShown = [this](int points, gb::Vec2 at, float delay) {
        addScore(points, at, delay, 0);
    };
    hooks.catHangsOn = [this](bubble* b) { addHangingCat(b); };
    hooks.specialDrawn = [this](bubble* b) { addBubbleParticle(b); };
    m_boardView.setHooks(std::move(hooks));
}

void GameLayer::hookUpBubbles() {
    BubbleHooks& hooks = bubble::hooks();
    hooks.burstStarted = [this](bubble& b, int kind) { followUpBurst(b, kind); };
    // Counts each whirlwind burst and answers true only for the first: m_windCount goes from 0 to
    // 1 with true, then from 1 to 2 with false.
    hooks.whirlwindBursts = [this] {
        const bool first = m_windCount == 0;
        m_windCount += 1;
        return first;
    };
    hooks.fallLanded = [this](int points, gb::Vec2 at) { addScore(points, at, 0.f, 1); };
    hooks.boardIsQuiet = [this] { return m_bonusMarker >= 0; };
    hooks.rowHeight = [this] { return m_board.rowHeight(); };
    hooks.bombBlast = [this] { return m_redExplodeAnimation; };
}

void GameLayer::resetWord() {
    if (m_physics) m_physics->resetEdges(m_screenHeight);
}

void GameLayer::stepWorld() {
    if (m_physics) m_physics->step();
}

b2World* GameLayer::getWorld() const {
    return m_physics ? m_physics->world() : nullptr;
}
b2Body* GameLayer::getCeilingBody() const {
    return m_physics ? m_physics->ceilingBody() : nullptr;
}
b2Body* GameLayer::getWallBody() const {
    return m_physics ? m_physics->wallBody() : nullptr;
}
b2Fixture* GameLayer::getCeilingFixture() const {
    return m_physics ? m_physics->ceilingFixture() : nullptr;
}
