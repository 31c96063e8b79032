/*
 * Manages the level layer's lifetime and its physics world. init() builds the world and its
 * contact listener and makes the layer the current instance; the accessors forward to the world
 * and give null before that.
 */
#include "BubbleWorld.h"
#include "GameLayer.h"
#include "LittleCat.h"
#include "MyContactListener.h"
#include "bubble.h"

namespace {
GameLayer* s_instance = nullptr;
}

GameLayer* GameLayer::create() {
    auto* layer = new GameLayer();
    // A layer whose init() failed is not in the autorelease pool yet, so it is deleted directly.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

GameLayer* GameLayer::getInstance() {
    return s_instance;
}

GameLayer::GameLayer() = default;

GameLayer::~GameLayer() {
    // The board goes first, while the world that its bubbles' bodies belong to still exists.
    clearMap();
    for (LittleCat* cat : m_hangingCats) delete cat;
    m_hangingCats.clear();
    // Detached before the listener is deleted, so the world never holds a dangling listener.
    if (m_physics) m_physics->world()->SetContactListener(nullptr);
    delete m_contactListener;
    delete m_physics;
    // If a newer layer has already registered itself, destroying the older one must not clear the
    // pointer.
    if (s_instance == this) s_instance = nullptr;
}

bool GameLayer::init() {
    if (!kbGameLayer::init()) return false;
    m_physics = new BubbleWorld();
    m_contactListener = new MyContactListener();
    m_contactListener->init(this);
    m_physics->world()->SetContactListener(m_contactListener);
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
