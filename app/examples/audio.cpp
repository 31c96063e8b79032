// Audio: background music on a loop and a short effect every second. A window plays
// them through the SDL mixer; headless runs keep the null backend, which plays nothing
// and records each call, so the screen lists what was asked for either way.
#include <memory>
#include <string>

#include "ExampleHarness.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/labels/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"

namespace {

const char* const kMusic = "res/music/ogg/Frolicpuffin_Ingame1.ogg";
const char* const kEffect = "res/music/ogg/Click.ogg";

gb::Scene* makeScene() {
    gb::Scene* scene = gb::Scene::create();
    scene->addChild(gb::LayerColor::create(gb::Color4B(50, 40, 30, 255)), -1);
    gb::LabelTTF* status = gb::LabelTTF::create("", "sans", 20);
    status->setPosition(240, 300);
    scene->addChild(status);
    gb::Sprite* beat = gb::Sprite::create("bubble_6.png");
    beat->setScale(2);
    beat->setPosition(240, 540);
    scene->addChild(beat);

    gb::AudioEngine* audio = gb::AudioEngine::getInstance();
    audio->preloadEffect(kEffect);  // decoded now rather than on the first play
    audio->setBackgroundMusicVolume(0.6f);
    // Music starts when the scene is on stage: the window's mixer is open by then.
    scene->scheduleOnce([audio](float) { audio->playBackgroundMusic(kMusic, true); }, 0, "music");

    auto plays = std::make_shared<int>(0);
    scene->schedule(
        [audio, plays, beat](float) {
            if (audio->playEffect(kEffect) < 0) return;
            ++*plays;
            beat->runAction(gb::Sequence::create(gb::ScaleTo::create(0.08f, 2.6f),
                                                 gb::ScaleTo::create(0.3f, 2.0f), nullptr));
        },
        1.0f, "effect");
    scene->schedule(
        [audio, status, plays](float) {
            std::string text = std::string("music ") +
                               (audio->isBackgroundMusicPlaying() ? "playing" : "stopped") + "\n" +
                               audio->getBackgroundMusicFile() +
                               "\neffects played: " + std::to_string(*plays);
            if (auto* silent = dynamic_cast<gb::NullAudioBackend*>(audio->getBackend()))
                text += "\n(null backend: " + std::to_string(silent->calls().size()) +
                        " calls recorded)";
            status->setString(text);
        },
        0.25f, "status");
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    ExampleOptions options;
    options.openAudio = true;
    return runExample(argc, argv, "example_audio", options, makeScene);
}
