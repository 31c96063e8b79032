/*
 * Looks only at the direct children of the running scene, so a view nested deeper is not found.
 */
#include "common/RunningScene.h"

#include "common/PopupTags.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

gb::Node* runningSceneChild(int tag) {
    gb::Scene* scene = gb::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByTag(tag) : nullptr;
}

bool runningSceneShowsOtherView() {
    gb::Scene* scene = gb::Director::getInstance()->getRunningScene();
    if (!scene) return false;
    // Both ends count: tag 117 matches, while the guide's 116 does not.
    for (gb::Node* child : scene->getChildren())
        if (child->getTag() >= kOtherViewFirst && child->getTag() <= kOtherViewLast) return true;
    return false;
}
