// Particle systems from their files: two that emit for ever (fire, snow) and a firework
// that lasts a tenth of a second and removes itself when its last particle is gone; a
// new one is set off at a random place every 0.6 s.
#include <cstdlib>
#include <string>

#include "ExampleHarness.h"
#include "engine/labels/LabelTTF.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

gb::Scene* makeScene() {
    gb::Scene* scene = gb::Scene::create();
    scene->addChild(gb::LayerColor::create(gb::Color4B(15, 15, 35, 255)), -1);

    gb::ParticleSystem* fire = gb::ParticleSystem::create("res/effect_bubble/Fire/Fire.plist");
    gb::ParticleSystem* snow = gb::ParticleSystem::create("res/effect_bubble/Snow/Snow.plist");
    if (!fire || !snow) return nullptr;  // the log line names the file
    fire->setPosition(140, 200);
    fire->setScale(2);
    scene->addChild(fire);
    snow->setPosition(340, 200);
    snow->setScale(2);
    snow->setEmissionRate(snow->getEmissionRate() * 2);
    scene->addChild(snow);

    gb::Node* fireworks = gb::Node::create();
    scene->addChild(fireworks);
    gb::LabelTTF* count = gb::LabelTTF::create("", "sans", 20);
    count->setPosition(240, 760);
    scene->addChild(count);

    auto launch = [fireworks](float) {
        gb::ParticleSystem* burst =
            gb::ParticleSystem::create("res/effect_bubble/yanhua/yanhua.plist");
        if (!burst) return;
        burst->setPosition(80 + float(lrand48() % 320), 420 + float(lrand48() % 280));
        burst->setScale(2);
        fireworks->addChild(burst);  // it leaves its parent by itself when finished
    };
    launch(0);
    scene->schedule(launch, 0.6f, "launch");
    scene->schedule(
        [count, fireworks](float) {
            count->setString("fireworks alive: " + std::to_string(fireworks->getChildrenCount()));
        },
        0, "count");
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    return runExample(argc, argv, "example_particles", {}, makeScene);
}
