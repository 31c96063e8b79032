/*
 * Sizes a scene once, in init, from the stage's visible area and makes its centre the pivot.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Stage.h"

namespace gb {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Stage::current()->getVisibleSize());
    return true;
}

}  // namespace gb
