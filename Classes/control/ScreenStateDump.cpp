/*
 * Describes the screen as JSON for the state dump. registerSections() hands over the section
 * functions, and each one here reads the director afresh when called, so the result shows the
 * moment of the dump. A missing controller or running scene gives a zero or an empty object
 * instead of a failure.
 */
#include "control/ScreenStateDump.h"

#include <string>

#include "guide/GuideStateDump.h"
#include "common/PopupTags.h"
#include "control/kbMainControl.h"
#include "common/wmAutoFitControl.h"
#include "engine/director/Director.h"
#include "engine/platform/StateDump.h"
#include "engine/scene/Scene.h"

namespace {
// A size becomes a two-element array, width first: 640 by 960 gives [640, 960].
Json::Value sizeValue(const gb::Size& size) {
    Json::Value v(Json::arrayValue);
    v.append(size.width);
    v.append(size.height);
    return v;
}

// A tag without a case here is still listed, as "other"; a new popup needs a case to get its own
// name.
const char* popupName(int tag) {
    switch (tag) {
        case kPauseLayerTag:
            return "pause";
        case kStartLayerTag:
            return "map";
        case kFinishLayerTag:
            return "finish";
        case kGuideLayerTag:
            return "guide";
        case kShoopLayerTag:
            return "shop";
        case kSettingLayerTag:
            return "settings";
        case kNewPropOwnedLayerTag:
            return "newProp";
        default:
            return "other";
    }
}
}  // namespace

void ScreenStateDump::registerSections() {
    gb::StateDump::addSection("fit", &ScreenStateDump::fitSection);
    gb::StateDump::addSection("popups", &ScreenStateDump::popupsSection);
    gb::StateDump::addSection(GuideStateDump::kSection, &GuideStateDump::section);
}

Json::Value ScreenStateDump::fitSection() {
    auto* director = gb::Director::getInstance();
    Json::Value fit(Json::objectValue);
    fit["frameSize"] = sizeValue(director->getFrameSize());
    fit["designSize"] = sizeValue(director->getDesignResolutionSize());
    gb::Vec2 origin = director->getVisibleOrigin();
    fit["visibleOrigin"] = Json::Value(Json::arrayValue);
    fit["visibleOrigin"].append(origin.x);
    fit["visibleOrigin"].append(origin.y);
    fit["visibleSize"] = sizeValue(director->getVisibleSize());
    kbMainControl* control = kbMainControl::getInst();
    // The controller may be absent, and its fitting is null until fitScreen() has run. scaleY is
    // then written as 0, so the member is present either way.
    wmAutoFitControl* autoFit = control ? control->getAutoFit() : nullptr;
    fit["scaleY"] = autoFit ? autoFit->getScaleY() : 0.0f;
    return fit;
}

Json::Value ScreenStateDump::popupsSection() {
    Json::Value popups(Json::objectValue);
    gb::Scene* scene = gb::Director::getInstance()->getRunningScene();
    if (!scene) return popups;
    for (gb::Node* child : scene->getChildren()) {
        // Only direct children of the scene are looked at, and those without a tag are left out.
        if (child->getTag() == gb::Node::kInvalidTag) continue;
        // The tag is the key, so two children sharing a tag make one entry.
        popups[std::to_string(child->getTag())] = popupName(child->getTag());
    }
    return popups;
}
