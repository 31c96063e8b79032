// Skeletal animation: two armatures from their animation files, each playing movements
// and told by the event callback when one starts, loops or completes. The penguin tosses
// once, then idles; the cat aims over and over. The last events are listed on screen.
#include <deque>
#include <string>

#include "ExampleHarness.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/labels/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

const char* eventName(gb::MovementEventType type) {
    switch (type) {
        case gb::MovementEventType::Start:
            return "start";
        case gb::MovementEventType::Complete:
            return "complete";
        case gb::MovementEventType::LoopComplete:
            return "loop complete";
    }
    return "?";
}

gb::Scene* makeScene() {
    auto* armatures = gb::ArmatureDataManager::getInstance();
    // The file brings its sprite sheets; false (with a log line) when it is unusable.
    if (!armatures->addArmatureFile("penguin_suit/penguin_suit.ExportJson") ||
        !armatures->addArmatureFile("cat_suit/cat_suit.ExportJson"))
        return nullptr;

    gb::Scene* scene = gb::Scene::create();
    scene->addChild(gb::LayerColor::create(gb::Color4B(70, 110, 150, 255)), -1);
    gb::LabelTTF* log = gb::LabelTTF::create("", "sans", 18);
    log->setPosition(240, 680);
    scene->addChild(log);
    auto lines = std::make_shared<std::deque<std::string>>();

    auto onEvent = [log, lines](gb::Armature* armature, gb::MovementEventType type,
                                const std::string& movement) {
        lines->push_back(armature->getName() + ": " + movement + " " + eventName(type));
        if (lines->size() > 5) lines->pop_front();
        std::string text;
        for (const std::string& line : *lines) text += line + "\n";
        log->setString(text);
        // A movement that does not loop completes once; the callback picks the next.
        if (type == gb::MovementEventType::Complete && movement == "toss")
            armature->getAnimation()->play("idle");
    };

    gb::Armature* penguin = gb::Armature::create("penguin_suit");
    penguin->setPosition(150, 200);
    penguin->getAnimation()->setMovementEventCallback(onEvent);
    penguin->getAnimation()->play("toss");
    scene->addChild(penguin);

    gb::Armature* cat = gb::Armature::create("cat_suit");
    cat->setPosition(340, 200);
    cat->getAnimation()->setMovementEventCallback(onEvent);
    cat->getAnimation()->play("aim_suit1");
    cat->getBone("bubble")->setOpacity(120);  // a bone's own opacity on top of the key frames
    scene->addChild(cat);
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    return runExample(argc, argv, "example_armature", {}, makeScene);
}
