// kbStartScene: the headless dump's "map" member, with every position in the
// design points that script touches use.
#include "screens/map/kbStartScene.h"

#include "screens/map/MapPath.h"
#include "common/PopupTags.h"
#include "engine/director/Director.h"
#include "engine/platform/StateDump.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIImageView.h"
#include "engine/ui/UIScrollView.h"

namespace {
// Looks in the running scene instead of using the static instance, which may point to a map that
// is not on screen. The cast gives null if the tagged child is another kind of layer.
kbStartScene* runningMap() {
    gb::Scene* scene = gb::Director::getInstance()->getRunningScene();
    return scene ? dynamic_cast<kbStartScene*>(scene->getChildByTag(kStartLayerTag)) : nullptr;
}

// The stars a button shows, read back from its star image.
int shownStars(gb::Widget* button) {
    auto* image = dynamic_cast<gb::UIImageView*>(button->findByName("Image_star"));
    if (!image || !image->isVisible()) return 0;
    // An image name that matches none of the three counts as no stars.
    for (int stars = 3; stars > 0; --stars)
        if (image->getImage().name == MapPath::starImage(stars)) return stars;
    return 0;
}
}  // namespace

void kbStartScene::registerDumpSection() {
    // The map is looked up anew at each dump, so no pointer to a deleted layer is kept.
    gb::StateDump::addSection("map", [] {
        kbStartScene* map = runningMap();
        return map ? map->dumpState() : Json::Value();
    });
}

Json::Value kbStartScene::dumpState() const {
    Json::Value out(Json::objectValue);
    gb::UIScrollView* path = m_state.scrollView;
    out["scroll"] = path ? path->getPercentVertical() : 0.0f;
    out["newest"] = m_state.maxLevel;
    out["busy"] = m_state.busy;
    out["powerPopup"] = isPowerPopupOpen();
    out["countdown"] = getCountdownText();
    out["buttons"] = Json::Value(Json::arrayValue);
    // Without a scroll view the general members are still written and the button list stays empty.
    if (!path) return out;

    auto* director = gb::Director::getInstance();
    const gb::Vec2 origin = director->getVisibleOrigin();
    const gb::Size visible = director->getVisibleSize();
    // The corners of the scroll view's own frame, not of its larger inner container, so they mark
    // what the scrolling lets through.
    const gb::Vec2 viewLow = path->convertToWorldSpace(gb::Vec2(0, 0));
    const gb::Vec2 viewHigh =
        path->convertToWorldSpace(gb::Vec2(path->getSize().width, path->getSize().height));
    for (int level = 0; level < MapPath::kLevelCount; ++level) {
        gb::Widget* button = getLevelButton(level);
        if (!button || !button->isVisibleOnScreen()) continue;
        gb::Size size = button->getSize();
        gb::Vec2 world = button->convertToWorldSpace(gb::Vec2(size.width / 2, size.height / 2));
        // Judged by the button's centre, which must lie in the scroll view and on the visible
        // screen. A button cut by the edge is still listed while its centre shows, so a touch at
        // the dumped point lands on it.
        bool inView = world.x >= viewLow.x && world.x <= viewHigh.x && world.y >= viewLow.y &&
                      world.y <= viewHigh.y && world.x >= origin.x &&
                      world.x <= origin.x + visible.width && world.y >= origin.y &&
                      world.y <= origin.y + visible.height;
        if (!inView) continue;
        Json::Value entry(Json::objectValue);
        entry["level"] = level;
        // Moves the zero point to the visible corner: with an origin of 40, a world x of 200 is
        // written as 160.
        entry["x"] = world.x - origin.x;
        entry["y"] = world.y - origin.y;
        entry["stars"] = shownStars(button);
        // The newest level reads as closed until the unlock walk has enabled its button.
        entry["open"] = button->isTouchEnabled();
        out["buttons"].append(entry);
    }
    return out;
}
