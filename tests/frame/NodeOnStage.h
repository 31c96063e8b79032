#pragma once
// A node on a running scene, so that actions run on it can be sampled frame by frame.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

struct NodeOnStage : ::testing::Test {
    gb::Director* director = gb::Director::getInstance();
    gb::Node* node = nullptr;
    void SetUp() override {
        gb::Scene* scene = gb::Scene::create();
        node = gb::Node::create();
        scene->addChild(node);
        director->runWithScene(scene);
        director->mainLoop(1.0f / 60);
    }
    void TearDown() override {
        director->end();
        director->mainLoop(1.0f / 60);
    }
};
