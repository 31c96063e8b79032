#include "Launch.h"

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"

void launch() {
    // The game's start-up is not wired in yet: an empty scene keeps the loop honest.
    gb::Director::getInstance()->runWithScene(gb::Scene::create());
}
