#include "level/BubbleWorld.h"
#include "level/GameLayer.h"
#include "level/LittleCat.h"
#include "level/MyContactListener.h"
#include "level/bubble.h"
#include "engine/base/Log.h"

namespace {
GameLayer* s_instance = nullptr;
}

GameLayer* GameLayer::create() {
    return gb::createAutoreleased<GameLayer>();
}

GameLayer* GameLayer::getInstance() {
    return s_instance;
}

GameLayer::GameLayer() {
    loadResources();
}

GameLayer::~GameLayer() {
    releaseResources();
    // Bubbles leave the world before it goes.
    m_cannon.dropBubbles();
    clearMap();
    if (m_physics) m_physics->world()->SetContactListener(nullptr);
    if (s_instance == this) s_instance = nullptr;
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
    m_contactListener->init(this);
    m_physics->world()->SetContactListener(m_contactListener.get());
    buildLevelLayer();
    s_instance = this;
    return true;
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
