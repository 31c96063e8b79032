/*
 * Turns the guide popup on the running scene, if there is one, into JSON: values from its tutorial
 * record plus the arrow's spot, or null without an arrow.
 */
#include "guide/GuideStateDump.h"

#include <cmath>

#include "guide/GuideLayer.h"
#include "common/PopupTags.h"
#include "common/RunningScene.h"
#include "engine/director/Director.h"

namespace {
// Works in double so that the JSON shows short numbers: 12.346 becomes 1234.6, then 1235, then
// 12.35. A float result would bring back a long tail of digits.
double twoDecimals(float v) {
    return std::round(static_cast<double>(v) * 100) / 100;
}
}  // namespace

Json::Value GuideStateDump::describe(const GuideLayer& guide) {
    const TutorialData& data = guide.getData();
    Json::Value out(Json::objectValue);
    out["id"] = data.GuideID;
    out["appear"] = static_cast<int>(data.tutorialAppear);
    out["dismiss"] = data.dismissMethod;
    if (guide.getArrow()) {
        // As script touches are given: from the bottom left of the visible area.
        const gb::Vec2 origin = gb::Director::getInstance()->getVisibleOrigin();
        const gb::Vec2 at = guide.getArrowSpot();
        out["arrow"] = Json::Value(Json::arrayValue);
        out["arrow"].append(twoDecimals(at.x - origin.x));
        out["arrow"].append(twoDecimals(at.y - origin.y));
    } else {
        out["arrow"] = Json::Value::null;
    }
    return out;
}

Json::Value GuideStateDump::section() {
    // The cast also gives null when the child under this tag is of another type.
    auto* guide = dynamic_cast<GuideLayer*>(runningSceneChild(kGuideLayerTag));
    return guide ? describe(*guide) : Json::Value::null;
}
