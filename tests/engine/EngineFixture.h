#pragma once
// A running scene on a 480x800 frame, stepped at exactly 1/60 s per frame.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

class EngineFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        director = gb::Director::getInstance();
        director->end();
        director->setFrameSize(480, 800);
        director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
        scene = gb::Scene::create();
        director->runWithScene(scene);
        director->mainLoop(0.f);  // the scene enters
    }
    void TearDown() override { director->end(); }

    void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) director->mainLoop(dt);
    }

    // A node on stage (the scene owns it).
    gb::Node* addNode(gb::Node* parent = nullptr) {
        gb::Node* node = gb::Node::create();
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    gb::Director* director = nullptr;
    gb::Scene* scene = nullptr;
};

// Sets a flag when destroyed, to see that nodes are freed (and when).
class ProbeNode : public gb::Node {
  public:
    explicit ProbeNode(bool* destroyed) : destroyed_(destroyed) {}
    ~ProbeNode() override { *destroyed_ = true; }

  private:
    bool* destroyed_;
};
